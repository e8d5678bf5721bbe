/*
 * Builds the five colon-separated message texts (position, statistics, removal, kill and shot)
 * from the own plane or the arguments, and hands each to the Sender in a single send. Every number
 * is written in decimal followed by a colon, so each text ends with ':'.
 */
#include <cstdio>
#include <string>

#include "net/messages.h"
#include "world/round.h"

namespace net {

namespace {

void appendNumber(std::string& s, int32_t v) {
  char buf[16];
  // Sixteen bytes hold any int32 in decimal with its sign: the longest, -2147483648, is 11
  // characters, so snprintf never cuts the text short.
  const int n = std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
  s.append(buf, static_cast<std::size_t>(n));
  s.push_back(':');
}

}  // namespace

void sendplanepos(const world::OwnPlane& own, Sender& out) {
  std::string s = "p:";
  for (int32_t v : {own.myid, own.planex, own.planey, own.heading, own.roll, own.pitch}) appendNumber(s, v);
  out.send(s);
}

void sendplanestatistics(const world::OwnPlane& own, Sender& out) {
  std::string s = "s:";
  appendNumber(s, own.myid);
  s += own.myname;
  s.push_back(':');
  for (int32_t v : {own.health, own.mycolor, own.kills}) appendNumber(s, v);
  out.send(s);
}

void sendplanedel(const world::OwnPlane& own, Sender& out) {
  std::string s = "d:";
  appendNumber(s, own.myid);
  out.send(s);
}

void sendplanekill(int32_t id, Sender& out) {
  std::string s = "k:";
  appendNumber(s, id);
  out.send(s);
}

void addshot(Sender& out, int32_t x, int32_t y, int32_t kind, int32_t life, double vx, double vy, int32_t owner) {
  std::string s = "i:";
  // Velocities travel as whole twentieths of a pixel per tick.
  const long double twenty = 20;
  // For example, vx 1.5 goes out as 30, and the reader divides by 20 to get 1.5 back.
  for (int32_t v : {x, y, kind, life, world::Round(static_cast<long double>(vx) * twenty),
                    world::Round(static_cast<long double>(vy) * twenty), owner})
    appendNumber(s, v);
  out.send(s);
}

}  // namespace net
