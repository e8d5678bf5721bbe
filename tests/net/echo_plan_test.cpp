// How the channel gets each datagram back to its sender exactly once, and
// what it tells the player when the port cannot be bound.
#include <gtest/gtest.h>

#include "net/broadcast_channel.h"

namespace {

using platform::RouteKind;

struct PlanCase {
  RouteKind destination;
  bool bound;
  net::EchoPlan plan;
};

class EchoPlanChoice : public ::testing::TestWithParam<PlanCase> {};

TEST_P(EchoPlanChoice, DeliversTheEchoExactlyOnce) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(net::echoPlan(c.destination, c.bound), c.plan);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, EchoPlanChoice,
    ::testing::Values(PlanCase{RouteKind::Broadcast, true, {true, false}},  // the kernel loops it back
                      PlanCase{RouteKind::Broadcast, false, {true, true}},  // but not to an unbound socket
                      PlanCase{RouteKind::Local, true, {false, true}},  // would reach one arbitrary local socket
                      PlanCase{RouteKind::Local, false, {false, true}},
                      PlanCase{RouteKind::Elsewhere, true, {true, true}},  // a /24 LAN, or no network
                      PlanCase{RouteKind::Elsewhere, false, {true, true}}));

TEST(BindFailureMessage, NamesThePortTheReasonAndTheRemedy) {
  const std::string denied =
      net::bindFailureMessage(800, {platform::BindError::Kind::PermissionDenied, "Permission denied"});
  for (const char* part : {"800", "Permission denied", "--port", "1024", "CAP_NET_BIND_SERVICE"})
    EXPECT_NE(denied.find(part), std::string::npos) << part << " in: " << denied;
  const std::string inUse =
      net::bindFailureMessage(20000, {platform::BindError::Kind::AddressInUse, "Address already in use"});
  for (const char* part : {"20000", "Address already in use", "--port"})
    EXPECT_NE(inUse.find(part), std::string::npos) << part << " in: " << inUse;
}

}  // namespace
