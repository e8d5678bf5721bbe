/*
 * Holds the fixed layout tables the main window builds its controls from. Each caption has bounds,
 * colors, font size, starting visibility and hint, and each label has a position.
 */
#pragma once
// The main window's layout: five caption controls and four labels, as the
// window was laid out (client-area pixels).
#include <array>

#include "platform/form.h"

namespace app {

struct CaptionLayout {
  const char* name;
  const char* caption;
  platform::TRect bounds;  // left, top, right, bottom
  platform::TColor color;
  platform::TColor textColor;
  int32_t fontPx;
  bool visible;
  const char* hint;
};

inline constexpr platform::TColor clGreen = platform::rgb(0, 128, 0);
inline constexpr platform::TColor clYellow = platform::rgb(255, 255, 0);
inline constexpr platform::TColor clNavy = platform::rgb(0, 0, 128);
inline constexpr platform::TColor clRed = platform::rgb(255, 0, 0);
inline constexpr platform::TColor clWhite = platform::rgb(255, 255, 255);
inline constexpr platform::TColor clBlack = platform::rgb(0, 0, 0);

// Entries are read by index into StaticText1 to StaticText5, so their order matters. Right and
// bottom are left or top plus a size: StaticText1 spans 248..385 across and 320..348 down. Only
// "Game Over" starts hidden.
inline constexpr std::array<CaptionLayout, 5> kCaptionLayout{{
    {"StaticText1", "Start Game!", {248, 320, 248 + 137, 320 + 28}, clGreen, clWhite, 21, true, "start playing"},
    {"StaticText2", "airplane color", {264, 296, 264 + 105, 296 + 17}, clYellow, clBlack, 11, true,
     "change airplane color"},
    {"StaticText3", "name", {264, 272, 264 + 105, 272 + 17}, clNavy, clWhite, 11, true, ""},
    {"StaticText4", "Game Over", {176, 144, 176 + 288, 144 + 49}, clRed, clWhite, 40, false, ""},
    {"StaticText5", "ZOOMARIKS", {80, 128, 80 + 481, 128 + 65}, clRed, clWhite, 53, true, ""},
}};

struct LabelLayout {
  const char* name;
  const char* caption;
  platform::TPoint position;
};

// Labels carry only a name, a caption and a top-left point, with no colors, size or hint.
inline constexpr std::array<LabelLayout, 4> kLabelLayout{{
    {"Label1", "painter", {40, 304}},
    {"Label2", "mover", {40, 344}},
    {"Label3", "cleaner", {40, 384}},
    {"Label4", "broadcaster", {40, 424}},
}};

}  // namespace app
