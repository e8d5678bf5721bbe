// Ten copies play for one simulated hour on a LAN that loses, duplicates and
// reorders datagrams. Throughout: no id ever holds two roster slots, every
// roster comes back to the planes actually in play within 3 seconds of any
// difference, and every copy keeps running its clocks.
//
// Nothing is ever resent, so with one datagram in ten lost a receiver now and
// then misses three statistics messages of a plane in a row (one time in a
// thousand) and sees it a second later per further loss. The test therefore
// holds the 3 seconds for all but a handful of such runs of bad luck, and
// bounds even those.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "game_lan.h"

namespace {

using support::GameCopy;
using support::GameLan;

constexpr int kCopies = 10;
constexpr int64_t kHourMs = 3600 * 1000;
constexpr int64_t kCheckEveryMs = 250;
constexpr int64_t kConvergeMs = 3000;
constexpr int64_t kWorstMs = 6000;  // would take six losses in a row

// A player with a seeded hand: steers, fires, now and then a special key;
// back in the air a few seconds after being shot down, and once in a while
// leaving a game for a rest.
class Player {
 public:
  Player(GameCopy& copy, uint32_t seed) : copy_(copy), random_(seed) {}

  void act(int64_t now) {
    if (!copy_.own().playing) {
      if (restartAt_ < 0) restartAt_ = now + pick(500, 6000);
      if (now >= restartAt_) {
        copy_.clickStart();
        restartAt_ = -1;
      }
      return;
    }
    const int roll = pick(0, 999);
    if (roll < 300) copy_.type('5');
    else if (roll < 420) copy_.type('4');
    else if (roll < 540) copy_.type('6');
    else if (roll < 570) copy_.type('2');
    else if (roll < 573) copy_.type('/');
    else if (roll < 575) copy_.type('.');
    else if (roll < 577) copy_.type('*');
    else if (roll == 999 && pick(0, 9) == 0) copy_.form.endgame();  // a rest
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  GameCopy& copy_;
  std::mt19937 random_;
  int64_t restartAt_ = -1;
};

std::set<int32_t> rosterIds(const GameCopy& c) {
  std::set<int32_t> ids;
  for (const world::TPlaneInfo& p : c.form.world.planes)
    if (p.id != world::kFreeId) ids.insert(p.id);
  return ids;
}

TEST(LossyLan, TenCopiesPlayAnHourAndTheirRostersConverge) {
  GameLan lan(2024);
  lan.bus.setLatency(1, 15);
  lan.bus.setLoss(0.10);
  lan.bus.setDuplication(0.01);
  lan.bus.setReordering(0.05, 40);

  std::vector<Player> players;
  for (int i = 0; i < kCopies; ++i) {
    GameCopy& c = lan.addCopy("P" + std::to_string(i), 1000u + static_cast<uint32_t>(i) * 7919u);
    // Frames change no state; an hour of them would only slow the test.
    c.form.timers.setEnabled(c.form.painttimer, false, lan.now());
    c.form.timers.setEnabled(c.form.cleantime, false, lan.now());
    players.emplace_back(c, 77u + static_cast<uint32_t>(i));
  }
  std::set<int32_t> ids;
  for (const auto& c : lan.copies) ids.insert(c->own().myid);
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(kCopies)) << "pick seeds that give distinct ids";

  std::vector<int64_t> divergedSince(kCopies, -1);
  std::vector<uint64_t> ticksBefore(kCopies, 0);
  int64_t longestDivergence = 0;
  int divergences = 0, slowDivergences = 0;
  for (int64_t t = 0; t < kHourMs; t += kCheckEveryMs) {
    for (int64_t step = 0; step < kCheckEveryMs; step += 50) {
      for (Player& p : players) p.act(lan.now());
      lan.runFor(50);
    }
    std::set<int32_t> inPlay;
    for (const auto& c : lan.copies)
      if (c->own().playing) inPlay.insert(c->own().myid);
    for (int i = 0; i < kCopies; ++i) {
      const GameCopy& c = *lan.copies[static_cast<std::size_t>(i)];
      int occupied = 0;
      for (const world::TPlaneInfo& p : c.form.world.planes) occupied += p.id != world::kFreeId;
      const std::set<int32_t> roster = rosterIds(c);
      ASSERT_EQ(static_cast<int>(roster.size()), occupied) << "an id holds two slots at " << lan.now() << " ms";
      int64_t& since = divergedSince[static_cast<std::size_t>(i)];
      if (roster == inPlay) {
        if (since >= 0) {
          const int64_t lasted = lan.now() - since;
          ++divergences;
          slowDivergences += lasted > kConvergeMs;
          longestDivergence = std::max(longestDivergence, lasted);
        }
        since = -1;
      } else if (since < 0) {
        since = lan.now();
      } else {
        ASSERT_LE(lan.now() - since, kWorstMs) << "copy " << i << " disagrees with the planes in play at " << lan.now()
                                                << " ms";
      }
    }
    if (t % 60000 == 0) {
      for (int i = 0; i < kCopies; ++i) {
        const uint64_t ticks = lan.copies[static_cast<std::size_t>(i)]->form.activity.worldTicks;
        ASSERT_GT(ticks, ticksBefore[static_cast<std::size_t>(i)]) << "copy " << i << " stopped";
        ticksBefore[static_cast<std::size_t>(i)] = ticks;
      }
    }
  }
  std::printf("%d roster divergences, %d over %lld ms, the longest %lld ms\n", divergences, slowDivergences,
              static_cast<long long>(kConvergeMs), static_cast<long long>(longestDivergence));
  EXPECT_GT(divergences, 100) << "the players hardly changed anything";
  EXPECT_LE(slowDivergences * 200, divergences) << "more than one in 200 took over 3 seconds";
  for (const auto& c : lan.copies) EXPECT_TRUE(c->errors.size() <= 1u);  // only the missing picture
}

}  // namespace
