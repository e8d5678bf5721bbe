/*
 * Drives an EventPump against a recording form that logs each handler call with the time it saw.
 * The tests check that datagrams come before due clocks, that the wait reaches the next deadline,
 * that datagrams are capped per turn, and that failing handlers are reported while the turn goes
 * on.
 */
#include "platform/event_pump.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "recording_form.h"

namespace {

using uitest::RecordingForm;
using Log = std::vector<std::string>;

TEST(EventPumpTest, DeliversDatagramsBeforeDueClocksWithTheTurnsTime) {
  RecordingForm form;
  form.addClock("tick", 50);
  platform::ArrivalQueue arrivals;
  platform::EventPump pump(form, &arrivals);
  arrivals.push("a");
  arrivals.push("b");

  pump.turn(49);
  EXPECT_EQ(form.log, (Log{"udp a", "udp b"}));
  pump.turn(50);
  EXPECT_EQ(form.log, (Log{"udp a", "udp b", "tick"}));
  // Each handler sees the time of the turn it runs in: both datagrams see 49, the clock sees 50.
  EXPECT_EQ(form.times, (std::vector<int64_t>{49, 49, 50}));
}

TEST(EventPumpTest, WaitReachesToTheNextDeadlineOrForeverWithoutClocks) {
  RecordingForm form;
  platform::EventPump pump(form, nullptr);
  EXPECT_EQ(pump.waitMs(0), -1);
  form.addClock("tick", 50);
  // The clock is first due at 50, so from 20 the wait is 50 − 20 = 30.
  EXPECT_EQ(pump.waitMs(20), 30);
  EXPECT_EQ(pump.waitMs(80), 0);  // overdue
}

TEST(EventPumpTest, AFloodIsSpreadOverTurnsAndTheClocksKeepTheirPace) {
  RecordingForm form;
  form.addClock("tick", 50);
  platform::ArrivalQueue arrivals;
  platform::EventPump pump(form, &arrivals, 3);
  for (char c : std::string("abcde")) arrivals.push(std::string(1, c));

  // With a limit of three, this turn handles a, b and c and then the due clock, leaving d and e.
  pump.turn(50);
  EXPECT_EQ(form.log, (Log{"udp a", "udp b", "udp c", "tick"}));
  EXPECT_EQ(pump.waitMs(50), 0) << "datagrams are still waiting";

  arrivals.push("f");  // arrives behind the ones already taken
  pump.turn(100);
  pump.turn(100);
  EXPECT_EQ(form.log, (Log{"udp a", "udp b", "udp c", "tick", "udp d", "udp e", "tick", "udp f"}));
  // The clock ran at 50 and at 100, so the next run is due at 150, 50 ms after 100.
  EXPECT_EQ(pump.waitMs(100), 50);
}

TEST(EventPumpTest, AFailingHandlerIsReportedAndTheTurnGoesOn) {
  RecordingForm form;
  form.throwOnDatagram = "bad";
  form.timers.add(
      "broken", 10, true, [] { throw std::runtime_error("clock failed"); }, 0);
  form.addClock("tick", 10);
  platform::ArrivalQueue arrivals;
  platform::EventPump pump(form, &arrivals);
  arrivals.push("bad");
  arrivals.push("good");

  pump.turn(10);
  pump.turn(20);
  EXPECT_EQ(form.log, (Log{"udp bad", "udp good", "tick", "tick"}));
  // The broken clock, repeating every 10, fails at both turns, and the tick registered after it
  // still runs each time.
  EXPECT_EQ(form.errors, (Log{"bad datagram", "clock failed", "clock failed"}));
}

TEST(EventPumpTest, RunHandlerReportsExceptionsOfAnyType) {
  RecordingForm form;
  platform::runHandler(form, 7, [&] {
    EXPECT_EQ(form.now, 7);
    throw 42;
  });
  EXPECT_EQ(form.errors, (Log{"unknown error"}));
}

}  // namespace
