#pragma once
// The window's caption controls as they look: a box with a one-pixel black
// border, filled with its colour, its text centred in bold (greyed out when
// disabled). Each face is drawn once, into a picture of the caption's size,
// and again only when what it shows changes; frames merely copy it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/form.h"
#include "platform/sdl/font_cache.h"

namespace platform {

Bitmap renderCaptionFace(const StaticText& caption, FontCache& fonts);

class CaptionFaces {
 public:
  explicit CaptionFaces(FontCache& fonts) : fonts_(fonts) {}

  // The face of the caption in the given slot (its place in the form's list).
  const Bitmap& face(std::size_t slot, const StaticText& caption);
  // How many faces have been drawn so far.
  int renders() const { return renders_; }

 private:
  // Everything a face shows, so that a change to any of it draws it afresh.
  struct Look {
    std::string caption;
    TColor color = 0;
    TColor textColor = 0;
    int32_t fontPx = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool enabled = false;
  };
  struct Entry {
    bool drawn = false;
    Look look;
    Bitmap face;
  };
  static Look lookOf(const StaticText& caption);
  static bool shows(const Look& look, const StaticText& caption);

  FontCache& fonts_;
  std::vector<Entry> entries_;
  int renders_ = 0;
};

}  // namespace platform
