#pragma once
// The pixels that overlays (captions, hint, labels, error box) cover on the
// screen, kept while they lie there: taking the overlays off again then
// gives back the frame beneath without a copy of the whole frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/sdl/pixel_view.h"

namespace platform {

class SavedUnder {
 public:
  // Keeps what lies inside r (the part on the screen), before an overlay covers it.
  void save(PixelView screen, TRect r);
  // Puts back everything kept, the newest first, then forgets it.
  void restore(PixelView screen);
  void forget();
  bool empty() const { return patches_.empty(); }

 private:
  struct Patch {
    TRect rect;
    std::size_t offset;  // into pixels_
  };
  std::vector<Patch> patches_;
  std::vector<uint32_t> pixels_;
  std::size_t used_ = 0;  // of pixels_
};

}  // namespace platform
