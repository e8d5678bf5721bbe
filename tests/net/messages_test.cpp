// The worked examples of the message set: each builder writes the datagram
// text byte for byte, and each handler puts it into the tables.
#include <gtest/gtest.h>

#include "net/messages.h"
#include "support/recording_sender.h"
#include "tables.h"

namespace {

using support::RecordingSender;

// Every field is chosen to reappear in the expected texts below. The name keeps its trailing
// space, which the statistics message carries unchanged.
world::OwnPlane examplePlane() {
  world::OwnPlane own;
  own.myid = 731;
  own.planex = 320;
  own.planey = 240;
  own.heading = 90;
  own.roll = -15;
  own.pitch = 0;
  own.myname = "PC17 ";
  own.health = 99;
  own.mycolor = 255;
  own.kills = 2;
  return own;
}

// Every field, the last one included, is followed by a colon. addshot's arguments run x, y, kind,
// life, vx, vy, owner. The kind goes out as its number (kBullet shows as -5), and each velocity
// goes out in twentieths: 16.0 × 20 = 320 and -2.5 × 20 = -50.
TEST(Builders, WriteTheWorkedExamples) {
  const world::OwnPlane own = examplePlane();
  RecordingSender out;
  net::sendplanepos(own, out);
  net::sendplanestatistics(own, out);
  net::sendplanedel(own, out);
  net::sendplanekill(58, out);
  net::addshot(out, 340, 240, world::kBullet, 100, 16.0, -2.5, 731);
  EXPECT_EQ(out.sent, (std::vector<std::string>{"p:731:320:240:90:-15:0:", "s:731:PC17 :99:255:2:", "d:731:",
                                                 "k:58:", "i:340:240:-5:100:320:-50:731:"}));
}

// INT32_MIN must come out as its full decimal digits. For the shot, only the prefix up to the kind
// is compared, because the velocity fields wrap.
TEST(Builders, WriteExtremeNumbersInPlainDecimal) {
  RecordingSender out;
  net::sendplanekill(INT32_MIN, out);
  net::addshot(out, INT32_MAX, 0, 0, 0, 1e300, -1e300, -1);
  EXPECT_EQ(out.sent[0], "k:-2147483648:");
  // Velocities beyond any 32-bit count of twentieths wrap, as the game's Round does.
  EXPECT_EQ(out.sent[1].substr(0, 17), "i:2147483647:0:0:");
}

// One velocity's journey: the value given to addshot, the field text it must produce, and the
// value the handler stores, which is the field divided by 20.
struct VelocityCase {
  double sent;
  std::string field;
  double received;
};

class VelocityOnTheWire : public nettest::Tables, public ::testing::WithParamInterface<VelocityCase> {};

// Worked cases: 0.63 × 20 = 12.6 rounds to 13, and 13 / 20 = 0.65. Ties go to the even neighbour:
// 0.125 × 20 = 2.5 gives 2, read back as 0.1, and -0.375 × 20 = -7.5 gives -8, read back as -0.4.
TEST_P(VelocityOnTheWire, TravelsAsRoundedTwentieths) {
  const VelocityCase& c = GetParam();
  RecordingSender out;
  net::addshot(out, 0, 0, world::kBullet, 1, c.sent, c.sent, 1);
  ASSERT_EQ(out.sent.size(), 1u);
  EXPECT_EQ(out.sent[0], "i:0:0:-5:1:" + c.field + ":" + c.field + ":1:");
  // In the fixture every shot slot is free, so the arriving shot lands in slot 1.
  ASSERT_EQ(apply(out.sent[0]), net::Arrival::Applied);
  EXPECT_DOUBLE_EQ(shot(1).vx, c.received);
  EXPECT_DOUBLE_EQ(shot(1).vy, c.received);
}

INSTANTIATE_TEST_SUITE_P(Examples, VelocityOnTheWire,
                         ::testing::Values(VelocityCase{0.63, "13", 0.65}, VelocityCase{0.125, "2", 0.1},
                                           VelocityCase{-0.375, "-8", -0.4}, VelocityCase{16.0, "320", 16.0},
                                           VelocityCase{-2.5, "-50", -2.5}, VelocityCase{0.0, "0", 0.0}));

using Handlers = nettest::Tables;

// Statistics go first, because a position for an id without a roster slot is ignored. Slot 1 is
// the first free roster slot.
TEST_F(Handlers, PositionAndStatisticsExamplesFillTheSlot) {
  ASSERT_EQ(apply("s:731:PC17 :99:255:2:"), net::Arrival::Applied);
  ASSERT_EQ(apply("p:731:320:240:90:-15:0:"), net::Arrival::Applied);
  const world::TPlaneInfo& p = slot(1);
  EXPECT_EQ(p.id, 731);
  EXPECT_EQ(p.name, "PC17 ");
  EXPECT_EQ(p.health, 99);
  EXPECT_EQ(p.color, 255);
  EXPECT_EQ(p.kills, 2);
  EXPECT_EQ(p.age, 0);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 240);
  EXPECT_EQ(p.heading, 90);
  EXPECT_EQ(p.roll, -15);
  EXPECT_EQ(p.pitch, 0);
}

// Velocities come back as field / 20, so 320 and -50 return to exactly 16.0 and -2.5.
TEST_F(Handlers, ShotExampleTakesTheLowestFreeSlot) {
  shot(1).kind = world::kMine;  // slot 1 busy
  ASSERT_EQ(apply("i:340:240:-5:100:320:-50:731:"), net::Arrival::Applied);
  const world::TShot& s = shot(2);
  EXPECT_EQ(s.x, 340.0);
  EXPECT_EQ(s.y, 240.0);
  EXPECT_EQ(s.vx, 16.0);
  EXPECT_EQ(s.vy, -2.5);
  EXPECT_EQ(s.kind, world::kBullet);
  EXPECT_EQ(s.life, 100);
  EXPECT_EQ(s.owner, 731);
}

// The fixture gives the own plane id 58, so only "k:58:" counts: 4 becomes 5. Other ids, including
// negative ones and zero, change nothing.
TEST_F(Handlers, KillMessageCreditsOnlyTheNamedPlane) {
  w.own.kills = 4;
  for (const char* text : {"k:59:", "k:-1:", "k:0:", "k:58:"}) apply(text);
  EXPECT_EQ(w.own.kills, 5);
}

// Adding one kill to INT32_MAX must give INT32_MIN.
TEST_F(Handlers, KillCountWrapsInsteadOfOverflowing) {
  w.own.kills = INT32_MAX;
  apply("k:58:");
  EXPECT_EQ(w.own.kills, INT32_MIN);
}

// The explicit length of 5 keeps the embedded zero byte, which construction from a C string would
// cut off. The empty name must also be stored as empty.
TEST_F(Handlers, NameIsTakenAsAnyBytes) {
  const std::string name("\xff\x01 \0\x7f", 5);
  apply(nettest::statistics(9, name));
  apply(nettest::statistics(10, ""));
  EXPECT_EQ(slot(1).name, name);
  EXPECT_EQ(slot(2).name, "");
}

}  // namespace
