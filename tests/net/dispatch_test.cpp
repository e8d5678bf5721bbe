// UDP1DataReceived: the first character picks the handler, long datagrams are
// cut, and a message that cannot be read changes nothing.
#include <gtest/gtest.h>

#include "tables.h"

namespace {

using Dispatch = nettest::Tables;

TEST_F(Dispatch, IgnoresEmptyTextsAndUnknownTags) {
  join({5});
  const world::World before = w;
  for (const std::string& text : std::vector<std::string>{"", "x:5:1:2:3:4:5:", "P:5:1:2:3:4:5:", ":5:1:2:3:4:5:", std::string(1, '\0')}) {
    EXPECT_EQ(apply(text), net::Arrival::Ignored) << text;
  }
  EXPECT_TRUE(nettest::sameTables(before, w));
}

TEST_F(Dispatch, OnlyTheFirstCharacterDecides) {
  join({5});
  ASSERT_EQ(apply("pos:5:1:2:3:4:5:"), net::Arrival::Applied);
  EXPECT_EQ(slot(1).x, 1);
  EXPECT_EQ(slot(1).pitch, 5);
}

TEST_F(Dispatch, UsesOnlyTheFirst255BytesOfALongDatagram) {
  // The kills field "2" ends exactly at byte 255; the "3" after it is cut off.
  std::string text = "s:7:" + std::string(242, 'n') + ":99:255:2";
  ASSERT_EQ(text.size(), 255u);
  text += "3:" + std::string(300 - 257, 'z');
  ASSERT_EQ(text.size(), 300u);
  ASSERT_EQ(apply(text), net::Arrival::Applied);
  EXPECT_EQ(slot(1).id, 7);
  EXPECT_EQ(slot(1).kills, 2);
}

class MalformedMessage : public nettest::Tables, public ::testing::WithParamInterface<std::string> {};

TEST_P(MalformedMessage, ChangesNothing) {
  join({731});
  shot(1).kind = world::kBullet;
  const world::World before = w;
  EXPECT_EQ(apply(GetParam()), net::Arrival::Malformed);
  EXPECT_TRUE(nettest::sameTables(before, w));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedMessage,
    ::testing::Values("p:731:320:x:90:-15:0:",        // a bad field in the middle
                      "p:731:320:240:90:-15:",        // the last field missing
                      "p:731:320:240:90:-15:+0:",     // a form the builders never write
                      "s:731:PC17 :99:255::",         // empty kills
                      "s:731:PC17:X :99:255:2:",      // a ":" in the name shifts the fields
                      "s:99999999999:PC :99:255:2:",  // id out of range
                      "d::", "d", "k:abc:", "k: 58:", "i:1:2:3:4:5:6:", "i:1:2:3:4:5:6:2147483648:",
                      "i:1:2:-5:100:0x10:0:7:"));

}  // namespace
