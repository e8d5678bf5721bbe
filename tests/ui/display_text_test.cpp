/*
 * Checks that isValidUtf8 accepts only well-formed UTF-8, and that toDisplayUtf8 passes such text
 * through unchanged. Text that fails the check is instead re-encoded byte by byte, each byte
 * becoming the Latin-1 character of the same number.
 */
#include "platform/sdl/display_text.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
  const char* name;
  std::string in;
  bool valid;
  std::string shown;
};

// Names each case by its label in test output instead of printing the struct's bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayTextTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTextTest, ValidUtf8StaysAndCodePageBytesBecomeLatin1) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(platform::isValidUtf8(c.in), c.valid);
  EXPECT_EQ(platform::toDisplayUtf8(c.in), c.shown);
}

// In the failing cases every byte is widened on its own. The cut lead byte 0xC3 becomes 0xC3 0x83,
// and the three surrogate bytes give three two-byte pairs, while ASCII bytes stay single.
INSTANTIATE_TEST_SUITE_P(Cases, DisplayTextTest,
                         testing::Values(DisplayCase{"ascii", "pilot 7 ", true, "pilot 7 "},
                                         DisplayCase{"utf8_name", "J\xC3\xBCrgen", true, "J\xC3\xBCrgen"},
                                         DisplayCase{"four_byte", "\xF0\x9F\x9B\xA9", true, "\xF0\x9F\x9B\xA9"},
                                         DisplayCase{"code_page_name", "J\xFCrgen", false, "J\xC3\xBCrgen"},
                                         DisplayCase{"cut_sequence", "ab\xC3", false, "ab\xC3\x83"},
                                         DisplayCase{"overlong", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
                                         DisplayCase{"surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xC2\x80"}),
                         [](const testing::TestParamInfo<DisplayCase>& p) { return p.param.name; });

}  // namespace
