// The roster's slot rules as the messages drive them: statistics claim and
// update, positions only move, deletes and ageing free.
#include <gtest/gtest.h>

#include "tables.h"

namespace {

using Roster = nettest::Tables;

// The later statistics claim slot 1, and its x still holds the cleared value, so the early
// position was never stored.
TEST_F(Roster, PositionBeforeStatisticsIsIgnored) {
  apply("p:731:100:100:0:0:0:");
  EXPECT_EQ(w.occupiedPlanes(), 0);
  apply(nettest::statistics(731));
  EXPECT_EQ(slot(1).x, 0) << "the early position left no trace";
}

// Ids 1 to 5 fill slots 1 to 5. Deleting 1, 2 and 4 frees those slots. Then 70 and 80 take slots 1
// and 2, and slot 4 stays free.
TEST_F(Roster, NewIdsTakeTheLowestFreeSlotsInOrderOfArrival) {
  join({1, 2, 3, 4, 5});
  apply("d:1:");
  apply("d:2:");
  apply("d:4:");
  join({70, 80});
  EXPECT_EQ(slot(1).id, 70);
  EXPECT_EQ(slot(2).id, 80);
  EXPECT_EQ(slot(4).id, world::kFreeId);
}

TEST_F(Roster, StatisticsForAPresentIdUpdatesItsSlotOnly) {
  join({5, 6});
  apply("s:6:renamed:50:7:3:");
  EXPECT_EQ(w.occupiedPlanes(), 2);
  EXPECT_EQ(slot(2).name, "renamed");
  EXPECT_EQ(slot(2).health, 50);
  EXPECT_EQ(slot(2).color, 7);
  EXPECT_EQ(slot(2).kills, 3);
}

// Claiming a slot does not reset the position fields. The new id shows 11, 22, 33, 44, 55 until a
// position of its own arrives.
TEST_F(Roster, ClaimedSlotKeepsThePreviousOccupantsPosition) {
  join({5});
  apply("p:5:11:22:33:44:55:");
  apply("d:5:");
  join({9});
  const world::TPlaneInfo& p = slot(1);
  EXPECT_EQ(p.id, 9);
  EXPECT_EQ(std::tie(p.x, p.y, p.heading, p.roll, p.pitch), std::make_tuple(11, 22, 33, 44, 55));
}

// Ten ids fill the roster. The eleventh id's statistics still report Applied, but neither they nor
// its position change any table.
TEST_F(Roster, EleventhPlaneIsDroppedWithItsPositions) {
  join({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const world::World before = w;
  EXPECT_EQ(apply(nettest::statistics(11)), net::Arrival::Applied);
  apply("p:11:5:5:5:5:5:");
  EXPECT_TRUE(nettest::sameTables(before, w));
}

// Slot 3 is forced to a duplicate id, and one delete frees both slots. Repeating the delete, or
// naming an unknown id, leaves the tables as they were.
TEST_F(Roster, DeleteFreesEverySlotWithTheIdAndOnlyOnce) {
  join({5, 6, 7});
  slot(3).id = 5;  // the same id twice, as only a hand-made table can have it
  apply("d:5:");
  EXPECT_EQ(slot(1).id, world::kFreeId);
  EXPECT_EQ(slot(2).id, 6);
  EXPECT_EQ(slot(3).id, world::kFreeId);
  const world::World before = w;
  apply("d:5:");
  apply("d:4321:");
  EXPECT_TRUE(nettest::sameTables(before, w));
}

// Positions do not reset the age: it reaches 1, then 2, and the third ageing frees the slot.
TEST_F(Roster, SilentPlaneAgesOutOnTheThirdTickDespitePositions) {
  join({5});
  const int expectedAge[] = {1, 2};
  for (int age : expectedAge) {
    apply("p:5:1:1:1:1:1:");
    net::agePlanes(w);
    ASSERT_EQ(slot(1).id, 5);
    EXPECT_EQ(slot(1).age, age);
  }
  net::agePlanes(w);
  EXPECT_EQ(slot(1).id, world::kFreeId);
  apply("p:5:9:9:9:9:9:");
  EXPECT_EQ(slot(1).x, 1) << "positions of a plane that left the roster are ignored";
}

// Each tick, the statistics set the age to 0 and ageing raises it to 1, so the plane never reaches
// removal.
TEST_F(Roster, OwnPlaneStaysWhileItsStatisticsComeBackEveryTick) {
  for (int tick = 0; tick < 10; ++tick) {
    apply(nettest::statistics(58));  // the echo of this tick's message
    net::agePlanes(w);
    ASSERT_EQ(slot(1).id, 58);
    EXPECT_EQ(slot(1).age, 1);
  }
}

TEST_F(Roster, AgeingLeavesFreeSlotsAlone) {
  slot(1).age = 7;
  net::agePlanes(w);
  EXPECT_EQ(slot(1).age, 7);
}

}  // namespace
