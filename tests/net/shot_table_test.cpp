// Shot messages and the shot table's slot rules.
#include <gtest/gtest.h>

#include "tables.h"

namespace {

using ShotTable = nettest::Tables;

// Only the owner varies, so each test can tell which message filled which slot.
std::string shotFrom(int owner) { return "i:1:2:-5:100:0:0:" + std::to_string(owner) + ":"; }

// clearTables alone leaves start-up placeholders, without the fixture's step that marks slots
// free. No slot is free, yet the message still reports Applied.
TEST_F(ShotTable, ShotBeforeTheFirstWorldTickIsDropped) {
  w.clearTables();  // start-up placeholders: no slot is free yet
  const world::World before = w;
  EXPECT_EQ(apply(shotFrom(1)), net::Arrival::Applied);
  EXPECT_TRUE(nettest::sameTables(before, w));
}

// Once all kShotSlots slots are taken, one more shot leaves every table as it was.
TEST_F(ShotTable, FullTableDropsTheShot) {
  for (int i = 0; i < world::kShotSlots; ++i) apply(shotFrom(i + 1));
  ASSERT_EQ(shot(world::kShotSlots).owner, world::kShotSlots);
  const world::World before = w;
  apply(shotFrom(999));
  EXPECT_TRUE(nettest::sameTables(before, w));
}

// With slots 3 and 5 freed, the next shot takes slot 3.
TEST_F(ShotTable, ShotsTakeTheLowestFreeSlotsInOrder) {
  apply(shotFrom(1));
  apply(shotFrom(2));
  EXPECT_EQ(shot(1).owner, 1);
  EXPECT_EQ(shot(2).owner, 2);
  for (int k = 3; k <= 6; ++k) apply(shotFrom(k));
  shot(3).kind = world::kFreeSlot;
  shot(5).kind = world::kFreeSlot;
  apply(shotFrom(7));
  EXPECT_EQ(shot(3).owner, 7);
  EXPECT_EQ(shot(5).owner, 5) << "the higher free slot is untouched";
}

// A placeholder slot is skipped, so the shot goes to slot 2.
TEST_F(ShotTable, PlaceholderSlotsAreNotFree) {
  shot(1).kind = world::kStartupPlaceholder;
  apply(shotFrom(4));
  EXPECT_EQ(shot(1).kind, world::kStartupPlaceholder);
  EXPECT_EQ(shot(2).owner, 4);
}

}  // namespace
