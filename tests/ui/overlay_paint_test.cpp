// Text coverage laid over a picture, checked pixel by pixel against the
// plain rule wherever the text lies and however it is clipped.
#include "platform/sdl/overlay_paint.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::TRect;

// Colour in 0xRRGGBB form; blended() works on the bytes at shifts 0, 8 and 16.
constexpr uint32_t kInk = 0x20C0F0;

// Runs of blank coverage of every length up to 12, between full and partial pixels.
platform::TextMask patchyMask() {
  // For row y, run starts at y and grows by 5. Each step appends run % 13 blank pixels and then
  // one covered pixel: 255 when run is a multiple of 3, otherwise run * 40 % 254 + 1, which lies
  // in 1..254. Row 0 begins 255, five blanks, 201, ten blanks, 147. Each row is cut to 61 pixels.
  platform::TextMask mask;
  mask.width = 61;
  mask.height = 5;
  for (int32_t y = 0; y < mask.height; ++y) {
    std::vector<uint8_t> row;
    for (int32_t run = y; static_cast<int32_t>(row.size()) < mask.width; run += 5) {
      row.insert(row.end(), static_cast<std::size_t>(run % 13), 0);
      row.push_back(run % 3 == 0 ? 255 : static_cast<uint8_t>(run * 40 % 254 + 1));
    }
    mask.coverage.insert(mask.coverage.end(), row.begin(), row.begin() + mask.width);
  }
  return mask;
}

// For each channel it computes over * a + under * (255 - a), adding 127 before the division by 255
// so the result rounds to nearest. a = 255 gives over exactly, a = 0 gives under exactly, and the
// top byte stays 0.
uint32_t blended(uint32_t under, uint32_t over, uint32_t a) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    out |= ((((over >> shift) & 255) * a + ((under >> shift) & 255) * (255 - a) + 127) / 255) << shift;
  return out;
}

platform::Bitmap background() {
  platform::Bitmap b(80, 12);
  for (int32_t y = 0; y < b.height(); ++y)
    for (int32_t x = 0; x < b.width(); ++x) b.setPixel(x, y, static_cast<uint32_t>(x * 3 << 16 | y * 20 << 8 | 7));
  return b;
}

struct Placement {
  int32_t x, y;
  std::optional<TRect> clip;
};

class OverlayPaintTest : public ::testing::TestWithParam<bool> {};

// With and without the index of covered stretches, the same pixels.
TEST_P(OverlayPaintTest, TextCoverageIsLaidPixelByPixelWhereverItLies) {
  platform::TextMask mask = patchyMask();
  // With the parameter true, the mask indexes its covered stretches before drawing; the expected
  // pixels are the same either way.
  if (GetParam()) mask.indexRuns();
  ASSERT_EQ(mask.coverage.size(), static_cast<std::size_t>(mask.width * mask.height));
  // The placements put the text inside the bitmap, partly off each edge, clipped to a box, and
  // clipped to a single column. The last two lie at 32-bit extremes where x plus the width, or y
  // itself, would overflow.
  const Placement placements[] = {
      {0, 0, std::nullopt},         {5, 3, std::nullopt},
      {-9, -2, std::nullopt},       {30, 9, std::nullopt},
      {3, 1, TRect{7, 2, 30, 4}},   {-20, 0, TRect{0, 0, 13, 12}},
      {4, 4, TRect{50, 0, 51, 12}}, {INT32_MAX - 3, 0, std::nullopt},
      {0, INT32_MIN, std::nullopt},
  };
  for (const Placement& p : placements) {
    platform::Bitmap target = background();
    const platform::Bitmap before = target;
    platform::overlay::drawMask(target, p.x, p.y, mask, kInk, p.clip);
    for (int32_t y = 0; y < target.height(); ++y)
      for (int32_t x = 0; x < target.width(); ++x) {
        // Offsets are taken in 64 bits so the extreme placements do not overflow in the
        // expected-value check.
        const int64_t mx = int64_t{x} - p.x, my = int64_t{y} - p.y;
        const bool clipped =
            p.clip && (x < p.clip->Left || x >= p.clip->Right || y < p.clip->Top || y >= p.clip->Bottom);
        const bool onText = mx >= 0 && mx < mask.width && my >= 0 && my < mask.height && !clipped;
        const uint32_t a = onText ? mask.at(static_cast<int32_t>(mx), static_cast<int32_t>(my)) : 0;
        // Pixels off the text, clipped away or with zero coverage must keep the background
        // exactly.
        const uint32_t want = a == 0 ? before.pixel(x, y) : blended(before.pixel(x, y), kInk, a);
        ASSERT_EQ(target.pixel(x, y), want) << "text at " << p.x << "," << p.y << ": pixel " << x << "," << y;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Masks, OverlayPaintTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "indexed" : "scanned"; });

TEST(OverlayPaint, ABlitCopiesThePartOfThePictureThatLiesOnTheTarget) {
  platform::Bitmap picture(6, 4);
  // The values 1..24 never equal the target's fill of 0, so every copied pixel shows.
  for (int32_t i = 0; i < 24; ++i) picture.pixels()[static_cast<std::size_t>(i)] = static_cast<uint32_t>(i + 1);
  // The cases are: fully inside, cut at the top-left, 3×2 left over at the bottom-right, entirely
  // left of the target, and at INT32_MAX.
  for (auto [x, y] : {std::pair{0, 0}, {-3, -2}, {7, 5}, {-6, 0}, {INT32_MAX, 0}}) {
    platform::Bitmap target(10, 7, 0);
    platform::overlay::blit(target, x, y, picture);
    for (int32_t ty = 0; ty < 7; ++ty)
      for (int32_t tx = 0; tx < 10; ++tx) {
        const int64_t px = int64_t{tx} - x, py = int64_t{ty} - y;
        const bool on = px >= 0 && px < 6 && py >= 0 && py < 4;
        ASSERT_EQ(target.pixel(tx, ty), on ? picture.pixel(static_cast<int32_t>(px), static_cast<int32_t>(py)) : 0u)
            << "picture at " << x << "," << y << ": pixel " << tx << "," << ty;
      }
  }
}

}  // namespace
