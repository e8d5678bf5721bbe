/*
 * Table tests of wrapText, which breaks text into lines no wider than a width under a supplied
 * measure. Each case gives the text, the width, whether an over-long word may be cut, and the
 * expected lines, and is named after its name field.
 */
#include "platform/sdl/text_wrap.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Every character 6 pixels wide, counting a UTF-8 sequence as one.
int32_t sixPerCharacter(std::string_view s) {
  int32_t n = 0;
  // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so each multi-byte sequence
  // counts once.
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return 6 * n;
}

struct WrapCase {
  const char* name;
  std::string text;
  int32_t width;
  bool breakLong;
  Lines expected;
};

// Makes gtest print the case's name rather than the struct's bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAsExpected) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(platform::wrapText(c.text, c.width, sixPerCharacter, c.breakLong), c.expected);
}

// At 6 pixels per character, width 36 holds six characters, so the long path is cut as "/a/ver",
// "y/long", "/path". Width 12 holds two é. Width 3 is narrower than any character and still puts
// one per line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    testing::Values(
        WrapCase{"fits", "Start Game!", 66, false, {"Start Game!"}}, WrapCase{"empty", "", 60, true, {""}},
        WrapCase{"at_blanks", "cannot open file now", 66, true, {"cannot open", "file now"}},
        WrapCase{"runs_of_blanks", "a   b", 60, true, {"a b"}},
        WrapCase{"trailing_blank_of_a_name", "host ", 60, false, {"host"}},
        WrapCase{"keeps_line_breaks", "one\r\ntwo\n\nthree", 600, true, {"one", "two", "", "three"}},
        WrapCase{"long_word_cut", "/a/very/long/path", 36, true, {"/a/ver", "y/long", "/path"}},
        WrapCase{"long_word_kept", "x averyveryverylongname", 36, false, {"x", "averyveryverylongname"}},
        WrapCase{"cut_between_characters", "\xC3\xA9\xC3\xA9\xC3\xA9", 12, true, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        WrapCase{"narrower_than_a_character", "abc", 3, true, {"a", "b", "c"}}),
    [](const testing::TestParamInfo<WrapCase>& p) { return p.param.name; });

}  // namespace
