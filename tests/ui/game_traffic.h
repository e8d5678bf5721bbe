#pragma once
// What a running game broadcasts, heard from outside: a socket bound to the
// game's port on loopback (shared, as the game's own is) receives a copy of
// every datagram the game sends to the loopback broadcast address.
#include <poll.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/socket/udp_socket.h"

namespace uitest {

// "s:id:name:health:color:kills:"
struct Statistics {
  int32_t id = 0;
  int32_t health = 0;
  int32_t color = 0;
  int32_t kills = 0;
};

// "p:id:x:y:heading:roll:pitch:"
struct Position {
  int32_t id = 0, x = 0, y = 0, heading = 0, roll = 0, pitch = 0;
};

// The fields between the colons; a name may hold colons of its own, so
// statistics are read from both ends.
inline std::vector<std::string> fieldsOf(std::string_view message) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in{std::string(message)};
  while (std::getline(in, field, ':')) fields.push_back(field);
  return fields;
}

inline std::optional<int32_t> numberOf(const std::string& text) {
  try {
    std::size_t used = 0;
    const long v = std::stol(text, &used);
    if (used != text.size()) return std::nullopt;
    return static_cast<int32_t>(v);
  } catch (...) {
    return std::nullopt;
  }
}

inline std::optional<Statistics> parseStatistics(std::string_view message) {
  const auto f = fieldsOf(message);
  if (f.size() < 6 || f[0] != "s") return std::nullopt;
  const auto id = numberOf(f[1]);
  const auto health = numberOf(f[f.size() - 3]);
  const auto color = numberOf(f[f.size() - 2]);
  const auto kills = numberOf(f[f.size() - 1]);
  if (!id || !health || !color || !kills) return std::nullopt;
  return Statistics{*id, *health, *color, *kills};
}

inline std::optional<Position> parsePosition(std::string_view message) {
  const auto f = fieldsOf(message);
  if (f.size() != 7 || f[0] != "p") return std::nullopt;
  std::array<int32_t, 6> v{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto n = numberOf(f[i + 1]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  return Position{v[0], v[1], v[2], v[3], v[4], v[5]};
}

class GameTraffic {
 public:
  // Binds the port at once, so that nothing sent from now on is missed.
  explicit GameTraffic(uint16_t port) { bound_ = port != 0 && !socket_.open(port, true); }
  bool bound() const { return bound_; }

  // The next datagram that `wanted` accepts, reading (and dropping) those
  // before it, or nothing once `timeout` has passed.
  std::optional<std::string> next(const std::function<bool(std::string_view)>& wanted,
                                  std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::array<char, 512> buffer{};
    for (;;) {
      if (const auto n = socket_.receive(buffer, false)) {
        const std::string datagram(buffer.data(), std::min(*n, buffer.size()));
        if (wanted(datagram)) return datagram;
        continue;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd p{socket_.descriptor(), POLLIN, 0};
      poll(&p, 1, static_cast<int>(left));
    }
  }

  // The next statistics message, of the plane `id` when it is not 0.
  std::optional<Statistics> nextStatistics(std::chrono::milliseconds timeout, int32_t id = 0) {
    std::optional<Statistics> found;
    const auto got = next(
        [&](std::string_view d) {
          found = parseStatistics(d);
          return found && (id == 0 || found->id == id);
        },
        timeout);
    return got ? found : std::nullopt;
  }

  // The next position message of the plane `id` that `wanted` accepts.
  std::optional<Position> nextPosition(
      int32_t id, std::chrono::milliseconds timeout,
      const std::function<bool(const Position&)>& wanted = [](const Position&) { return true; }) {
    std::optional<Position> found;
    const auto got = next(
        [&](std::string_view d) {
          found = parsePosition(d);
          return found && found->id == id && wanted(*found);
        },
        timeout);
    return got ? found : std::nullopt;
  }

 private:
  platform::UdpSocket socket_;
  bool bound_ = false;
};

}  // namespace uitest
