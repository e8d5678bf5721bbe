#pragma once
// The five text messages that keep the copies in step: builders (which only
// send) and handlers (which apply an arrival to the world tables).
#include <cstdint>
#include <string_view>

#include "net/channel.h"
#include "world/world.h"

namespace net {

// Builders. Each builds its text from the own plane's variables or its
// arguments and sends it; nothing is written into the local tables.
void sendplanepos(const world::OwnPlane& own, Sender& out);         // p:id:x:y:heading:roll:pitch:
void sendplanestatistics(const world::OwnPlane& own, Sender& out);  // s:id:name:health:color:kills:
void sendplanedel(const world::OwnPlane& own, Sender& out);         // d:id:
void sendplanekill(int32_t id, Sender& out);                        // k:id:
void addshot(Sender& out, int32_t x, int32_t y, int32_t kind, int32_t life, double vx, double vy,
             int32_t owner);  // i:x:y:kind:life:vx*20:vy*20:owner:

// What became of one arrival.
enum class Arrival {
  Applied,    // a message that was handled (it may still have changed nothing)
  Ignored,    // empty text or an unknown first character
  Malformed,  // a message whose fields could not be read; it changed nothing
};

// Handlers. Each reads every field first and writes only when all of them
// were read; a malformed message changes nothing and reports false.
bool receiveplanepos(world::World& w, std::string_view text);
bool receiveplanestatistics(world::World& w, std::string_view text);
bool receiveplanedel(world::World& w, std::string_view text);
bool receiveshot(world::World& w, std::string_view text);
bool updatepoints(world::World& w, std::string_view text);

// Dispatches one datagram by its first character. Datagrams over 255 bytes
// are cut to their first 255.
Arrival UDP1DataReceived(world::World& w, std::string_view datagram);

// Roster ageing, run at the end of every statistics-clock tick.
void agePlanes(world::World& w);

}  // namespace net
