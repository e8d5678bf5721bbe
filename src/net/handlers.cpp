// The five message handlers and the dispatch of an arrival. Every handler
// reads all of its fields before it writes anything, so a message that cannot
// be read changes nothing.
#include <array>
#include <optional>

#include "net/fields.h"
#include "net/messages.h"
#include "world/wrap32.h"

namespace net {

namespace {

// The numbers in fields 1..N, or nullopt if any of them is not a number.
template <std::size_t N>
std::optional<std::array<int32_t, N>> readNumbers(std::string_view text, const std::array<int, N>& fields) {
  std::array<int32_t, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto v = intField(text, fields[i]);
    if (!v) return std::nullopt;
    values[i] = *v;
  }
  return values;
}

// The first roster slot holding `id`, or nullptr.
world::TPlaneInfo* slotOf(world::World& w, int32_t id) {
  for (world::TPlaneInfo& p : w.planes)
    if (p.id == id) return &p;
  return nullptr;
}

world::TShot* firstFreeShot(world::World& w) {
  for (world::TShot& s : w.shots)
    if (s.kind == world::kFreeSlot) return &s;
  return nullptr;
}

}  // namespace

bool receiveplanepos(world::World& w, std::string_view text) {
  const auto f = readNumbers<6>(text, {1, 2, 3, 4, 5, 6});
  if (!f) return false;
  const auto [id, x, y, heading, roll, pitch] = *f;
  // A position message never takes a slot.
  if (world::TPlaneInfo* p = slotOf(w, id)) {
    p->id = id;
    p->x = x;
    p->y = y;
    p->heading = heading;
    p->roll = roll;
    p->pitch = pitch;
  }
  return true;
}

bool receiveplanestatistics(world::World& w, std::string_view text) {
  const auto f = readNumbers<4>(text, {1, 3, 4, 5});
  if (!f) return false;
  const auto [id, health, color, kills] = *f;
  const std::string_view name = getfield(text, 2);
  world::TPlaneInfo* p = slotOf(w, id);
  if (p == nullptr) p = slotOf(w, world::kFreeId);
  if (p == nullptr) return true;  // an eleventh plane: no room
  // Position and attitude stay as the slot last held them.
  p->id = id;
  p->name.assign(name);
  p->health = health;
  p->color = color;
  p->kills = kills;
  p->age = 0;
  return true;
}

bool receiveplanedel(world::World& w, std::string_view text) {
  const auto id = intField(text, 1);
  if (!id) return false;
  for (world::TPlaneInfo& p : w.planes)
    if (p.id == *id) p.id = world::kFreeId;
  return true;
}

bool updatepoints(world::World& w, std::string_view text) {
  const auto id = intField(text, 1);
  if (!id) return false;
  if (*id == w.own.myid) w.own.kills = world::add32(w.own.kills, 1);
  return true;
}

bool receiveshot(world::World& w, std::string_view text) {
  const auto f = readNumbers<7>(text, {1, 2, 3, 4, 5, 6, 7});
  if (!f) return false;
  const auto [x, y, kind, life, vx20, vy20, owner] = *f;
  world::TShot* s = firstFreeShot(w);
  if (s == nullptr) return true;  // table full: the shot is lost here
  // Velocities travel as whole twentieths of a pixel per tick.
  *s = world::TShot{static_cast<double>(x), static_cast<double>(y), static_cast<double>(vx20) / 20.0,
                    static_cast<double>(vy20) / 20.0, kind, life, owner};
  return true;
}

Arrival UDP1DataReceived(world::World& w, std::string_view datagram) {
  const std::string_view text = datagram.substr(0, kMaxMessage);
  if (text.empty()) return Arrival::Ignored;
  bool read = false;
  switch (text.front()) {
    case 'p': read = receiveplanepos(w, text); break;
    case 's': read = receiveplanestatistics(w, text); break;
    case 'd': read = receiveplanedel(w, text); break;
    case 'k': read = updatepoints(w, text); break;
    case 'i': read = receiveshot(w, text); break;
    default: return Arrival::Ignored;
  }
  return read ? Arrival::Applied : Arrival::Malformed;
}

void agePlanes(world::World& w) {
  for (world::TPlaneInfo& p : w.planes) {
    if (p.id == world::kFreeId) continue;
    p.age = world::add32(p.age, 1);
    if (p.age > 2) p.id = world::kFreeId;
  }
}

}  // namespace net
