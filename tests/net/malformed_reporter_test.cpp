/*
 * Checks the rate-limited report of dropped datagrams and the excerpt helper it uses. The reporter
 * is given a sink for lines and is told the time at each count and poll. It writes a line at most
 * once a second, giving how many were dropped since the last line and an excerpt of the latest. A
 * count that arrives a second or more after the last line reports at once.
 */
#include "net/malformed_reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MalformedReport : public ::testing::Test {
 protected:
  std::vector<std::string> lines;
  net::MalformedReporter reporter{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(MalformedReport, ReportsAtMostOnceASecondWithTheCountSinceTheLastReport) {
  reporter.count("p:x:", 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("dropped 1 malformed datagram "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"p:x:\""), std::string::npos) << lines[0];

  // The counts at 100 and 999 come within a second of the report at 0, so they are held. poll(999)
  // stays silent and poll(1000) reports both.
  reporter.count("k:a:", 100);
  reporter.count("d::", 999);
  reporter.poll(999);
  EXPECT_EQ(lines.size(), 1u);

  reporter.poll(1000);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("dropped 2 malformed datagrams"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("\"d::\""), std::string::npos) << "names the latest one: " << lines[1];

  reporter.poll(5000);
  EXPECT_EQ(lines.size(), 2u) << "nothing new, nothing to say";
  // Time 5000 is well past the last line at 1000, so this count reports immediately.
  reporter.count("i:", 5000);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(reporter.total(), 4u);
}

TEST_F(MalformedReport, ClockGoingBackwardsDoesNotSilenceIt) {
  reporter.count("p:", 10'000);
  // A time earlier than the last report also reports, so the limiter does not stay silent until
  // the clock catches up.
  reporter.count("p:", 500);
  EXPECT_EQ(lines.size(), 2u);
}

TEST(PrintableExcerpt, EscapesBytesAndCutsLongTexts) {
  // Bytes outside plain printable text, along with the quote and the backslash, become \xNN. The
  // optional length cuts the text and appends "...".
  EXPECT_EQ(net::printableExcerpt(std::string("s:1:\xff\0\"\\:", 9)), "s:1:\\xff\\x00\\x22\\x5c:");
  EXPECT_EQ(net::printableExcerpt(std::string(50, 'a'), 4), "aaaa...");
}

}  // namespace
