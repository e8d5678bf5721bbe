/*
 * Pins down the two text helpers that message handling rests on: getfield, which cuts a
 * colon-separated message into fields, and parseInt32, which turns one field into a 32-bit number
 * or nothing. Both are checked through tables of parameterized cases, so a new case is one more
 * entry in a Values list.
 */
#include "net/fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Field numbers count from 0, and field 0 is whatever stands before the first ":", so the tag is
// field 0 and the id is field 1.
struct FieldCase {
  std::string text;
  int n;
  std::string expected;
};

class GetField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(GetField, ReturnsTheNthFieldUnchanged) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(net::getfield(c.text, c.n), c.expected);
}

// "p:5::" shows an empty field between two adjacent colons. The last case builds its strings with
// explicit lengths, so an embedded NUL byte is kept and must come back inside the field.
INSTANTIATE_TEST_SUITE_P(
    Messages, GetField,
    ::testing::Values(FieldCase{"p:731:320:240:90:-15:0:", 6, "0"}, FieldCase{"p:731:320:240:90:-15:0:", 1, "731"},
                      FieldCase{"s:731:PC17 :99:255:2:", 1, "731"}, FieldCase{"s:731:PC17 :99:255:2:", 2, "PC17 "},
                      FieldCase{"s:731:PC17 :99:255:2:", 5, "2"}, FieldCase{"p:5::", 2, ""},
                      // the tag itself, and whatever stands between it and the first ":"
                      FieldCase{"pos:5:1:", 0, "pos"}, FieldCase{"pos:5:1:", 1, "5"},
                      // texts that end early: the unclosed last field runs to the end...
                      FieldCase{"p:5:12", 2, "12"}, FieldCase{"p:5", 1, "5"},
                      // ...and a field beyond the end is empty
                      FieldCase{"p:5:", 2, ""}, FieldCase{"p:5:", 9, ""}, FieldCase{"", 1, ""},
                      FieldCase{"x", 1, ""}, FieldCase{std::string("s:1:a\0b:", 8), 2, std::string("a\0b", 3)}));

// An expected nullopt means the text is rejected rather than read as some number.
struct NumberCase {
  std::string text;
  std::optional<int32_t> expected;
};

class ParseInt32 : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseInt32, AcceptsPlainDecimalWithin32Bits) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(net::parseInt32(c.text), c.expected) << '"' << c.text << '"';
}

// The accepted form is an optional "-" followed only by digits. Leading zeros do not count against
// the range, so 22 characters can still give INT32_MAX. A "+" sign, spaces, hex, exponents and a
// trailing NUL are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt32,
    ::testing::Values(NumberCase{"0", 0}, NumberCase{"731", 731}, NumberCase{"-15", -15},
                      NumberCase{"2147483647", INT32_MAX}, NumberCase{"-2147483648", INT32_MIN},
                      // leading zeros are accepted, though the builders never write them
                      NumberCase{"007", 7}, NumberCase{"-0", 0}, NumberCase{"000000000000002147483647", INT32_MAX},
                      NumberCase{"", std::nullopt}, NumberCase{"x", std::nullopt}, NumberCase{"-", std::nullopt},
                      NumberCase{"2147483648", std::nullopt}, NumberCase{"-2147483649", std::nullopt},
                      NumberCase{"99999999999999999999999", std::nullopt}, NumberCase{"+1", std::nullopt},
                      NumberCase{" 1", std::nullopt}, NumberCase{"1 ", std::nullopt}, NumberCase{"--1", std::nullopt},
                      NumberCase{"0x10", std::nullopt}, NumberCase{"1e3", std::nullopt},
                      NumberCase{"12a", std::nullopt}, NumberCase{std::string("1\0", 2), std::nullopt}));

}  // namespace
