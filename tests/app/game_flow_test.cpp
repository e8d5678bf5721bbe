// Starting, playing and ending games on the in-process LAN, as players do it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_lan.h"
#include "world/kinds.h"

namespace {

using support::GameCopy;
using support::GameLan;

// Counts texts beginning with the prefix, to tally one message kind such as "p:".
int countPrefix(const std::vector<std::string>& texts, std::string_view prefix) {
  return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(prefix); }));
}

// Messages sent from index from onward; a from past the end is clamped to the size, giving an
// empty list rather than an out-of-range iterator.
std::vector<std::string> sentSince(const GameCopy& c, std::size_t from) {
  const std::vector<std::string> all = c.sent();
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

// True if any back-buffer pixel in the square of half-width radius around (cx, cy), clipped to the
// bitmap, differs from the sky bitmap.
bool backbufferDiffersFromSkyNear(const app::TForm2& f, int32_t cx, int32_t cy, int32_t radius) {
  for (int32_t y = std::max(0, cy - radius); y < std::min(f.backbuffer.height(), cy + radius); ++y)
    for (int32_t x = std::max(0, cx - radius); x < std::min(f.backbuffer.width(), cx + radius); ++x)
      if (f.backbuffer.pixel(x, y) != f.skybitmap.pixel(x, y)) return true;
  return false;
}

// An unloadable background gives exactly one error naming the path, yet the copy keeps its
// start-up values and composes frames.
TEST(StartingUp, MissingBackgroundIsReportedAndTheCopyRunsOn) {
  GameLan lan;
  GameCopy& a = lan.addCopy("PC17", 42, "/nonexistent/folder");
  ASSERT_EQ(a.errors.size(), 1u);
  EXPECT_NE(a.errors[0].find("/nonexistent/folder/sky.bmp"), std::string::npos) << a.errors[0];
  EXPECT_EQ(a.form.backbuffer.width(), 640);
  EXPECT_EQ(a.form.backbuffer.height(), 480);
  // The computer name is followed by one blank.
  EXPECT_EQ(a.own().myname, "PC17 ");
  EXPECT_EQ(a.form.StaticText3.caption, "PC17 ");
  EXPECT_GE(a.own().myid, 1);
  EXPECT_LE(a.own().myid, 10000);
  EXPECT_EQ(a.own().health, 99);
  EXPECT_EQ(a.own().planex, 320);
  EXPECT_EQ(a.own().planey, 240);
  EXPECT_TRUE(a.form.StaticText5.visible);
  EXPECT_FALSE(a.form.StaticText4.visible);
  // Two simulated seconds must produce more than 30 frames even without the sky picture.
  lan.runFor(2000);
  EXPECT_GT(a.form.activity.framesComposed, 30u);
}

TEST(StartingUp, UnreadableComputerNameGivesASingleBlank) {
  GameLan lan;
  GameCopy& a = lan.addCopy("", 42);
  EXPECT_EQ(a.form.StaticText3.caption, " ");
}

TEST(StartingAGame, SendsOneStatisticsMessageAtOnceThenPositions) {
  GameLan lan;
  GameCopy& a = lan.addCopy("PC17", 7);
  // 1010 ms lets the one-per-second clock fire once and only once.
  lan.runFor(1010);
  // Waiting: a delete message every second keeps the plane out of every roster.
  EXPECT_EQ(a.sent(), std::vector<std::string>{"d:" + std::to_string(a.own().myid) + ":"});

  const std::size_t before = a.sent().size();
  a.clickStart();
  const std::vector<std::string> atOnce = sentSince(a, before);
  ASSERT_EQ(atOnce.size(), 1u);
  // Format s:id:name:health:color:kills:, here with health 99 and no kills; it is sent
  // synchronously inside the click.
  EXPECT_EQ(atOnce[0], "s:" + std::to_string(a.own().myid) + ":PC17 :99:" + std::to_string(a.own().mycolor) + ":0:");

  lan.runFor(1000);
  // before + 1 skips the statistics message already checked, so only the following second is
  // counted: 20 positions, one statistics message, no deletes.
  const std::vector<std::string> second = sentSince(a, before + 1);
  EXPECT_EQ(countPrefix(second, "p:"), 20);
  EXPECT_EQ(countPrefix(second, "s:"), 1);
  EXPECT_EQ(countPrefix(second, "d:"), 0);
  // Every caption, the start and colour captions included, must be hidden and disabled while
  // playing.
  for (platform::StaticText* c : {&a.form.StaticText1, &a.form.StaticText2, &a.form.StaticText3,
                                  &a.form.StaticText4, &a.form.StaticText5})
    EXPECT_FALSE(c->visible || c->enabled) << c->name;
}

TEST(StartingAGame, OwnPlaneAppearsOnlyWhenItsEchoComesBack) {
  GameLan lan;
  // A fixed 20 ms latency separates sending from the echo, so the test can look before and after
  // it arrives.
  lan.bus.setLatency(20, 20);
  GameCopy& a = lan.addCopy("PC17", 7);
  lan.runFor(100);
  a.clickStart();
  const int32_t id = a.own().myid;
  EXPECT_EQ(a.rosterEntry(id), nullptr);
  a.form.updatescreen();
  // Nothing is drawn at the centre yet: the own entry comes only from the echo.
  EXPECT_FALSE(backbufferDiffersFromSkyNear(a.form, 320, 240, 30));

  lan.runFor(19);  // the statistics echo is still on its way
  EXPECT_EQ(a.rosterEntry(id), nullptr);
  // 19 plus 60 ms is past the 20 ms latency of both the statistics echo and a later position
  // message.
  lan.runFor(60);  // echo and the first position message are back
  const world::TPlaneInfo* entry = a.rosterEntry(id);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->health, 99);
  EXPECT_EQ(entry->name, "PC17 ");
  a.form.updatescreen();
  EXPECT_TRUE(backbufferDiffersFromSkyNear(a.form, entry->x, entry->y, 20));
}

TEST(ChangingColour, TheCaptionShowsItAndOthersSeeItFromTheNextGame) {
  GameLan lan;
  GameCopy& a = lan.addCopy("A", 11);
  GameCopy& b = lan.addCopy("B", 22);
  a.clickStart();
  lan.runFor(200);
  const int32_t firstColour = a.own().mycolor;
  ASSERT_NE(b.rosterEntry(a.own().myid), nullptr);
  EXPECT_EQ(b.rosterEntry(a.own().myid)->color, firstColour);

  a.form.endgame();
  a.click(a.form.StaticText2);
  const int32_t newColour = a.own().mycolor;
  EXPECT_EQ(a.form.StaticText2.color, newColour);
  a.click(a.form.StaticText2);
  EXPECT_NE(a.own().mycolor, newColour);  // every click draws a new colour
  const int32_t nextColour = a.own().mycolor;
  EXPECT_EQ(a.form.StaticText2.color, nextColour);

  // The delete messages sent while waiting remove A from B's roster until the next start.
  lan.runFor(1500);
  EXPECT_EQ(b.rosterEntry(a.own().myid), nullptr);  // withdrawn while waiting
  a.clickStart();
  lan.runFor(100);
  ASSERT_NE(b.rosterEntry(a.own().myid), nullptr);
  // The new colour reaches B only through the statistics message of the new game.
  EXPECT_EQ(b.rosterEntry(a.own().myid)->color, nextColour);
}

TEST(ClosingTheWindow, WhileWaitingStillSendsADeleteMessage) {
  GameLan lan;
  GameCopy& a = lan.addCopy("A", 5);
  lan.runFor(300);
  const std::size_t before = a.sent().size();
  const int32_t kills = a.own().kills;
  // Closing while waiting sends exactly one delete and leaves the kill count alone.
  a.form.FormClose();
  EXPECT_EQ(sentSince(a, before), std::vector<std::string>{"d:" + std::to_string(a.own().myid) + ":"});
  EXPECT_EQ(a.own().kills, kills);
  const uint64_t frames = a.form.activity.framesComposed;
  a.form.updatescreen();  // no frame after the bitmaps are gone
  EXPECT_EQ(a.form.activity.framesComposed, frames);
}

TEST(ClickingTheName, ChangesNothing) {
  GameLan lan;
  GameCopy& a = lan.addCopy("A", 5);
  const std::size_t before = a.sent().size();
  const world::OwnPlane own = a.own();
  a.click(a.form.StaticText3);
  EXPECT_EQ(a.sent().size(), before);
  EXPECT_EQ(a.own().mycolor, own.mycolor);
  EXPECT_FALSE(a.own().playing);
}

}  // namespace
