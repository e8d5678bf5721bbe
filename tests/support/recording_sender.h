#pragma once
// A net::Sender that keeps every text it is given, in order, so tests can
// check what the game broadcast. Shot messages ("i:") decode into their fields.
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "net/channel.h"

namespace support {

// The seven fields of a shot message; the velocities as sent, in twentieths.
struct ShotMessage {
  int32_t x = 0, y = 0, kind = 0, life = 0, vx20 = 0, vy20 = 0, owner = 0;
  bool operator==(const ShotMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ShotMessage& m) {
  return os << "i:" << m.x << ':' << m.y << ':' << m.kind << ':' << m.life << ':' << m.vx20 << ':' << m.vy20 << ':'
            << m.owner << ':';
}

// The fields of "i:x:y:kind:life:vx20:vy20:owner:"; nullopt for any other text.
inline std::optional<ShotMessage> decodeShot(std::string_view text) {
  if (!text.starts_with("i:")) return std::nullopt;
  text.remove_prefix(2);
  int32_t f[7];
  for (int32_t& v : f) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + colon, v);
    if (ec != std::errc() || end != text.data() + colon) return std::nullopt;
    text.remove_prefix(colon + 1);
  }
  if (!text.empty()) return std::nullopt;
  return ShotMessage{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

class RecordingSender : public net::Sender {
 public:
  void send(std::string_view text) override { sent.emplace_back(text); }

  // The shot messages among the texts sent, in order.
  std::vector<ShotMessage> shots() const {
    std::vector<ShotMessage> out;
    for (const std::string& s : sent)
      if (const auto m = decodeShot(s)) out.push_back(*m);
    return out;
  }

  std::vector<ShotMessage> shotsOfKind(int32_t kind) const {
    std::vector<ShotMessage> out;
    for (const ShotMessage& m : shots())
      if (m.kind == kind) out.push_back(m);
    return out;
  }

  void clear() { sent.clear(); }

  std::vector<std::string> sent;
};

}  // namespace support
