#pragma once
// The broadcast channel as the game sees it: one text message per datagram,
// sent to every copy on the segment, the sender included. Arrivals come back
// through the owner's arrival handler on the user-interface thread.
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Longest message text; longer datagrams are cut and longer texts are cut on send.
inline constexpr std::size_t kMaxMessage = 255;

class Sender {
 public:
  virtual ~Sender() = default;
  // Sends one datagram. Never reports whether it went out.
  virtual void send(std::string_view text) = 0;
};

class Channel : public Sender {
 public:
  // Binds the endpoint and works out the broadcast address. On failure the
  // channel still delivers its own echo (local-only mode) and the returned
  // text tells the player why and what to do.
  virtual std::optional<std::string> setup() = 0;
};

}  // namespace net
