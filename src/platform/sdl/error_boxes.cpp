/*
 * Lays out and draws the error message box. layoutErrorBox wraps the message to a width bounded by
 * the client area and drops lines beyond what the client height holds. It then sizes the box
 * around the icon, the text and the button, and centres it. errorBoxFace shifts that layout to the
 * origin and paints it into a bitmap of the box's size. ErrorBoxes keeps the waiting messages
 * first in, first out, and drops any message pushed while kMaxWaiting are already waiting.
 */
#include "platform/sdl/error_boxes.h"

#include <algorithm>

#include "platform/sdl/overlay_paint.h"

namespace platform {

namespace {

constexpr int32_t kEdge = 3;  // raised frame and the pixel inside it
constexpr int32_t kTitleHeight = 18;
constexpr int32_t kMargin = 12;
constexpr int32_t kIconSize = 32;
constexpr int32_t kMaxTextWidth = 400;
constexpr int32_t kMinBoxWidth = 220;
constexpr int32_t kButtonWidth = 75;
constexpr int32_t kButtonHeight = 23;
constexpr int32_t kButtonGap = 14;
// The text starts 59 pixels in: 3 edge, 12 margin, 32 icon, 12 margin.
constexpr int32_t kTextLeft = kEdge + kMargin + kIconSize + kMargin;  // from the box's left edge
// Everything but the message body: 3 + 18 + 12 + 14 + 23 + 12 + 3 = 85 pixels.
constexpr int32_t kChromeHeight = kEdge + kTitleHeight + kMargin + kButtonGap + kButtonHeight + kMargin + kEdge;

std::string_view trimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
  return s;
}

// Lines that do not fit in the window are left out, the last one kept shows "...".
void fitLines(std::vector<std::string>& lines, int32_t lineHeight, int32_t clientHeight) {
  // At least one line is kept; e.g. client height 480 and line height 13 give (480 - 85) / 13 = 30
  // lines.
  const int32_t room = std::max<int32_t>(1, (clientHeight - kChromeHeight) / std::max(lineHeight, 1));
  if (static_cast<int32_t>(lines.size()) <= room) return;
  lines.resize(static_cast<std::size_t>(room));
  lines.back() += "...";
}

void paintIcon(PixelView screen, TRect icon) {
  const int32_t cx = icon.Left + kIconSize / 2;
  const int32_t cy = icon.Top + kIconSize / 2;
  // A darker disc one pixel larger under the red one leaves a one-pixel rim.
  overlay::fillDisc(screen, cx, cy, 15, overlay::pixelRgb(128, 0, 0));
  overlay::fillDisc(screen, cx, cy, 14, overlay::kErrorRed);
  overlay::thickLine(screen, cx - 6, cy - 6, cx + 6, cy + 6, 3, overlay::kWhite);
  overlay::thickLine(screen, cx - 6, cy + 6, cx + 6, cy - 6, 3, overlay::kWhite);
}

void paintButton(PixelView screen, TRect r, std::string_view label, FontCache& fonts) {
  overlay::fillRect(screen, r, overlay::kButtonFace);
  // The default button wears a black frame around its raised edge.
  overlay::frameRect(screen, r, overlay::kBlack);
  // The raised edge sits one pixel inside the black frame.
  overlay::edge3d(screen, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, false);
  const auto mask = fonts.text(label, false, kWindowFontPx);
  overlay::drawMask(screen, r.Left + (r.Right - r.Left - mask->width) / 2,
                    r.Top + (r.Bottom - r.Top - mask->height) / 2, *mask, overlay::kBlack, r);
}

TRect movedRect(TRect r, int32_t dx, int32_t dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

ErrorBoxLayout moved(const ErrorBoxLayout& l, int32_t dx, int32_t dy) {
  ErrorBoxLayout m = l;
  m.box = movedRect(l.box, dx, dy);
  m.titleBar = movedRect(l.titleBar, dx, dy);
  m.icon = movedRect(l.icon, dx, dy);
  m.text = {l.text.X + dx, l.text.Y + dy};
  m.okButton = movedRect(l.okButton, dx, dy);
  return m;
}

void paintBox(PixelView screen, const ErrorBoxLayout& l, std::string_view title, FontCache& fonts) {
  overlay::fillRect(screen, l.box, overlay::kButtonFace);
  overlay::edge3d(screen, l.box, false);
  overlay::fillRect(screen, l.titleBar, overlay::kTitleBar);
  const auto titleMask = fonts.text(title, true, kWindowFontPx);
  overlay::drawMask(screen, l.titleBar.Left + 4, l.titleBar.Top + (kTitleHeight - titleMask->height) / 2, *titleMask,
                    overlay::kWhite, l.titleBar);
  paintIcon(screen, l.icon);
  // The text is clipped between the title bar and the button, and short of the right edge.
  const TRect textClip{l.text.X, l.titleBar.Bottom, l.box.Right - kEdge, l.okButton.Top};
  int32_t y = l.text.Y;
  for (const auto& line : l.lines) {
    overlay::drawMask(screen, l.text.X, y, *fonts.text(line, false, kWindowFontPx), overlay::kBlack, textClip);
    y += l.lineHeight;
  }
  paintButton(screen, l.okButton, "OK", fonts);
}

}  // namespace

void ErrorBoxes::push(std::string message) {
  if (boxes_.size() < kMaxWaiting) boxes_.push_back(std::move(message));
}

void ErrorBoxes::dismiss() {
  if (!boxes_.empty()) boxes_.pop_front();
}

ErrorBoxLayout layoutErrorBox(std::string_view message, const TextMeasure& measure, int32_t lineHeight,
                              int32_t clientWidth, int32_t clientHeight) {
  ErrorBoxLayout l;
  l.lineHeight = lineHeight;
  // The room for text is the client width less 20 and the box's fixed parts, kept between 40 and
  // 400; e.g. a 640 client gives 640 - 20 - 59 - 12 - 3 = 546, clamped to 400.
  const int32_t maxText = std::clamp(clientWidth - 20 - kTextLeft - kMargin - kEdge, 40, kMaxTextWidth);
  l.lines = wrapText(trimEnd(message), maxText, measure, true);
  fitLines(l.lines, lineHeight, clientHeight);

  int32_t textWidth = 0;
  for (const auto& line : l.lines) textWidth = std::max(textWidth, measure(line));
  const int32_t textHeight = lineHeight * static_cast<int32_t>(l.lines.size());
  const int32_t content = std::max(kIconSize, textHeight);
  // The box covers text, margin and right edge, and is never narrower than 220; e.g. 150-pixel
  // text gives 59 + 150 + 12 + 3 = 224.
  const int32_t width = std::max(kMinBoxWidth, kTextLeft + std::min(textWidth, maxText) + kMargin + kEdge);
  const int32_t height = kChromeHeight + content;

  // Only top is held at 0; left goes negative when the box is wider than the client.
  const int32_t left = (clientWidth - width) / 2;
  const int32_t top = std::max(0, (clientHeight - height) / 2);
  l.box = {left, top, left + width, top + height};
  l.titleBar = {left + kEdge, top + kEdge, left + width - kEdge, top + kEdge + kTitleHeight};
  const int32_t bodyTop = l.titleBar.Bottom + kMargin;
  l.icon = {left + kEdge + kMargin, bodyTop, left + kEdge + kMargin + kIconSize, bodyTop + kIconSize};
  // A message shorter than the icon is centred against the icon's 32 pixels.
  l.text = {left + kTextLeft, bodyTop + (content - textHeight) / 2};
  const int32_t buttonTop = bodyTop + content + kButtonGap;
  const int32_t buttonLeft = left + (width - kButtonWidth) / 2;
  l.okButton = {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight};
  return l;
}

Bitmap errorBoxFace(const ErrorBoxLayout& l, std::string_view title, FontCache& fonts) {
  const int32_t width = std::max(l.box.Right - l.box.Left, 0);
  const int32_t height = std::max(l.box.Bottom - l.box.Top, 0);
  Bitmap face(width, height);
  // Shifting by minus the box's corner puts the box at 0,0 inside the bitmap; the caller lays the
  // bitmap back at the box's top-left.
  const ErrorBoxLayout at = moved(l, -l.box.Left, -l.box.Top);
  paintBox(face, at, title, fonts);
  return face;
}

}  // namespace platform
