// A whole match on the in-process LAN: A shoots B down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_lan.h"
#include "recording_sender.h"
#include "world/kinds.h"

namespace {

using support::GameCopy;
using support::GameLan;

// Health field of a statistics message "s:id:name:health:color:kills:".
int32_t statisticsField(const std::string& text, int field) {
  std::size_t pos = 0;
  for (int i = 0; i < field; ++i) pos = text.find(':', pos) + 1;
  return std::stoi(text.substr(pos, text.find(':', pos) - pos));
}

class Match : public ::testing::Test {
 protected:
  void SetUp() override {
    a = &lan.addCopy("A", 1001);
    b = &lan.addCopy("B", 2002);
    a->clickStart();
    b->clickStart();
    lan.runFor(100);
  }

  // Holds both planes in place, A 150 pixels behind B and aiming at it, and
  // fires one bullet a tick until B is down or `ticks` have passed.
  void fireUntilBIsDown(int ticks) {
    for (int i = 0; i < ticks && b->own().playing; ++i) {
      hold(a->own(), 250, 240);
      hold(b->own(), 400, 240);
      a->type('5');
      lan.runFor(50);
    }
  }

  static void hold(world::OwnPlane& p, int32_t x, int32_t y) {
    p.planex = x;
    p.planey = y;
    p.heading = 0;
    p.pitch = 0;
  }

  GameLan lan;
  GameCopy* a = nullptr;
  GameCopy* b = nullptr;
};

TEST_F(Match, AShootsBDown) {
  const int32_t aId = a->own().myid;
  const int32_t bId = b->own().myid;
  ASSERT_NE(aId, bId);
  ASSERT_NE(a->rosterEntry(bId), nullptr);
  const std::size_t bSentBefore = b->sent().size();

  fireUntilBIsDown(200);
  ASSERT_FALSE(b->own().playing) << "B was not shot down";
  lan.runFor(50);

  const std::vector<std::string> all = b->sent();
  const std::vector<std::string> bSent(all.begin() + static_cast<std::ptrdiff_t>(bSentBefore), all.end());

  // B's health falls in its statistics messages.
  std::vector<int32_t> healths;
  for (const std::string& t : bSent)
    if (t.starts_with("s:")) healths.push_back(statisticsField(t, 3));
  ASSERT_GE(healths.size(), 1u);
  EXPECT_TRUE(std::is_sorted(healths.rbegin(), healths.rend())) << "health rose during the match";
  EXPECT_LT(healths.back(), 99);

  // The messages leave B in the stated order: the striking shot's explosion,
  // five more explosions, the kill, the delete, the delete of ending the game.
  const auto kill = std::find(bSent.begin(), bSent.end(), "k:" + std::to_string(aId) + ":");
  ASSERT_NE(kill, bSent.end());
  ASSERT_GE(kill - bSent.begin(), 6);
  const int32_t lives[] = {20, 40, 30, 60, 50, 30};
  for (int i = 0; i < 6; ++i) {
    const auto shot = support::decodeShot(*(kill - 6 + i));
    ASSERT_TRUE(shot.has_value()) << *(kill - 6 + i);
    EXPECT_EQ(shot->kind, world::kExplosion);
    EXPECT_EQ(shot->life, lives[i]);
    EXPECT_EQ(shot->owner, -1);
  }
  ASSERT_LE(kill + 2, bSent.end() - 1);
  EXPECT_EQ(*(kill + 1), "d:" + std::to_string(bId) + ":");
  EXPECT_EQ(*(kill + 2), "d:" + std::to_string(bId) + ":");

  // Every roster drops B, and A is credited.
  EXPECT_EQ(a->rosterEntry(bId), nullptr);
  EXPECT_EQ(b->rosterEntry(bId), nullptr);
  EXPECT_EQ(a->own().kills, 1);
  EXPECT_EQ(b->own().kills, -1);
  lan.runFor(1000);
  ASSERT_NE(b->rosterEntry(aId), nullptr);
  EXPECT_EQ(b->rosterEntry(aId)->kills, 1);

  // B shows "Game Over" with the start, colour and name captions; the banner stays away.
  EXPECT_TRUE(b->form.StaticText4.visible);
  EXPECT_TRUE(b->form.StaticText1.visible && b->form.StaticText1.enabled);
  EXPECT_TRUE(b->form.StaticText2.visible);
  EXPECT_TRUE(b->form.StaticText3.visible);
  EXPECT_FALSE(b->form.StaticText5.visible);
}

TEST_F(Match, ALostGameKeepsItsScoreAndRestartsAtTheCentre) {
  fireUntilBIsDown(200);
  ASSERT_FALSE(b->own().playing);
  lan.runFor(500);
  EXPECT_EQ(b->own().planex, 320);
  EXPECT_EQ(b->own().planey, 240);
  EXPECT_EQ(b->own().heading, 0);
  EXPECT_EQ(b->own().health, 99);

  const std::size_t before = b->sent().size();
  b->clickStart();
  const std::string stats = b->sent().at(before);
  EXPECT_EQ(statisticsField(stats, 3), 99);
  EXPECT_EQ(statisticsField(stats, 5), -1);
  lan.runFor(60);
  const world::TPlaneInfo* entry = a->rosterEntry(b->own().myid);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kills, -1);
  EXPECT_EQ(entry->roll, 0);
  EXPECT_EQ(entry->pitch, 0);
}

}  // namespace
