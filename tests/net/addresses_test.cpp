// Address texts: the broadcast address rule and dotted quads.
#include <gtest/gtest.h>

#include "net/broadcast_address.h"
#include "platform/socket/ipv4.h"

namespace {

// An address text as the host owns it and the broadcast text the rule must give for it.
struct RuleCase {
  std::string own, broadcast;
};

class BroadcastAddressRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(BroadcastAddressRule, KeepsTheFirstTwoNumbers) {
  EXPECT_EQ(net::broadcastAddressText(GetParam().own), GetParam().broadcast);
}

// The cases show a rule applied to the text: it keeps everything up to and including the second
// dot, or the whole text if there are fewer than two dots, then appends "255.255". That is why
// "10.4" gives "10.4255.255" and "" gives "255.255".
INSTANTIATE_TEST_SUITE_P(Addresses, BroadcastAddressRule,
                         ::testing::Values(RuleCase{"192.168.1.17", "192.168.255.255"},
                                           RuleCase{"10.0.3.17", "10.0.255.255"}, RuleCase{"10.4.20.7", "10.4.255.255"},
                                           RuleCase{"127.0.0.1", "127.0.255.255"}, RuleCase{"10.4", "10.4255.255"},
                                           RuleCase{"", "255.255"}));

// A quad is strict only with exactly four parts, each of 1 to 3 decimal digits with a value of 255
// or less, and nothing around them: no spaces, signs, trailing dot or names.
TEST(Ipv4Text, ParsesOnlyStrictDottedQuads) {
  EXPECT_EQ(platform::parseIpv4("192.168.255.255"), platform::Ipv4{0xC0A8FFFFu});
  EXPECT_EQ(platform::parseIpv4("0.0.0.0"), platform::Ipv4{0});
  for (const char* bad : {"", "1.2.3", "1.2.3.4.", "1.2.3.256", "1..3.4", " 1.2.3.4", "1.2.3.4 ", "a.b.c.d", "1.2.3.0004",
                          "-1.2.3.4", "localhost"})
    EXPECT_EQ(platform::parseIpv4(bad), std::nullopt) << bad;
}

TEST(Ipv4Text, FormatsAsFourDecimals) {
  // 0x0A000311 splits into the bytes 0A, 00, 03, 11, which print as 10.0.3.17.
  EXPECT_EQ(platform::formatIpv4(platform::Ipv4{0x0A000311u}), "10.0.3.17");
  EXPECT_EQ(platform::formatIpv4(platform::kLimitedBroadcast), "255.255.255.255");
}

}  // namespace
