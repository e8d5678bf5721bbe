#include "sim/collisions.h"

#include <cmath>

#include "net/messages.h"
#include "world/round.h"
#include "world/wrap32.h"

namespace sim {

namespace {

constexpr int32_t kExplosionLife = 20;
constexpr int32_t kSmokeLife = 10;
// Smoke drifts this fast along the heading.
constexpr long double kSmokeDrift = 0.9L;

// The burst of a plane shot down: offsets from the striking shot, and lives.
struct Burst {
  int dx, dy;
  int32_t life;
};
constexpr Burst kShotDownBurst[] = {{4, 3, 40}, {-4, -3, 30}, {0, 0, 60}, {4, -2, 50}, {-6, 2, 30}};

// Explosions, taunts, smoke and free slots pass through the plane.
bool passesThrough(int32_t kind) {
  return kind == world::kFreeSlot || kind == world::kExplosion || kind == world::kSmoke ||
         kind == world::kTaunt;
}

bool touches(const world::TShot& s, const world::OwnPlane& own) {
  const double dx = s.x - own.planex;
  const double dy = s.y - own.planey;
  return std::sqrt(dx * dx + dy * dy) <= kHitRadius;
}

void explodeAt(net::Sender& out, const world::TShot& s, int dx, int dy, int32_t life) {
  const int32_t x = world::Round(static_cast<long double>(s.x) + dx);
  const int32_t y = world::Round(static_cast<long double>(s.y) + dy);
  net::addshot(out, x, y, world::kExplosion, life, 0, 0, -1);
}

void applyEffect(world::OwnPlane& own, int32_t kind) {
  switch (kind) {
    case world::kBullet: own.health = world::sub32(own.health, kBulletDamage); break;
    case world::kMine: own.health = world::sub32(own.health, kMineDamage); break;
    case world::kHealthPack: own.health = world::add32(own.health, kHealthPackHealing); break;
    case world::kWeaponCrate: own.weapon = -1; break;
    default: break;
  }
}

// The burst, the point lost, the kill credited to the shooter, the plane
// withdrawn from every roster, and the end of the game.
void shootDown(world::World& w, net::Sender& out, GameShell& shell, const world::TShot& s) {
  w.own.health = 0;
  for (const Burst& b : kShotDownBurst) explodeAt(out, s, b.dx, b.dy, b.life);
  w.own.kills = world::sub32(w.own.kills, 1);
  net::sendplanekill(s.owner, out);
  net::sendplanedel(w.own, out);
  shell.endgame();
}

void applyHit(world::World& w, net::Sender& out, GameShell& shell, world::TShot& s) {
  applyEffect(w.own, s.kind);
  // Consumed here only: the next shot step frees it in this copy alone.
  s.life = 0;
  if (s.kind < 0) {
    explodeAt(out, s, 0, 0, kExplosionLife);
    if (w.own.health <= 0) shootDown(w, out, shell, s);
  }
  if (w.own.health > kFullHealth) w.own.health = kFullHealth;
}

void smoke(world::World& w, net::Sender& out) {
  const int32_t dy = w.random(5) - 2;
  const int32_t dx = w.random(5) - 2;
  // The heading goes into the cosine as radians, unconverted: the puff's
  // drift direction has always been this odd one.
  const long double h = w.own.heading;
  net::addshot(out, world::add32(w.own.planex, dx), world::add32(w.own.planey, dy), world::kSmoke, kSmokeLife,
               static_cast<double>(kSmokeDrift * std::cos(h)), static_cast<double>(kSmokeDrift * std::sin(h)), 0);
}

}  // namespace

void hitplane(world::World& w, net::Sender& out, GameShell& shell) {
  for (world::TShot& s : w.shots) {
    // Once shot down, the rest of the table is not examined.
    if (!w.own.playing) continue;
    if (passesThrough(s.kind)) continue;
    if (!touches(s, w.own)) continue;
    applyHit(w, out, shell, s);
  }
  if (w.own.health <= kSmokeHealth) smoke(w, out);
}

}  // namespace sim
