#pragma once
// The address every copy broadcasts to: the host's own address cut right
// after its second ".", followed by "255.255".
#include <string>
#include <string_view>

namespace net {

// "192.168.1.17" gives "192.168.255.255". A text with fewer than two dots is
// kept whole before the "255.255".
std::string broadcastAddressText(std::string_view ownAddress);

}  // namespace net
