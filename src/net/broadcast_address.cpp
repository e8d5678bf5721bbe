/*
 * Cuts after the second dot, when there is one, then appends "255.255"; "10.4" has one dot and
 * becomes "10.4255.255".
 */
#include "net/broadcast_address.h"

namespace net {

std::string broadcastAddressText(std::string_view ownAddress) {
  std::size_t cut = ownAddress.size();
  const std::size_t first = ownAddress.find('.');
  if (first != std::string_view::npos) {
    const std::size_t second = ownAddress.find('.', first + 1);
    if (second != std::string_view::npos) cut = second + 1;
  }
  return std::string(ownAddress.substr(0, cut)) + "255.255";
}

}  // namespace net
