#pragma once
// Working space for one figure: on the stack for the small figures a frame
// draws by the hundred, on the heap only for larger ones, so the common case
// costs no allocation.
#include <array>
#include <cstddef>
#include <vector>

namespace platform::raster {

template <class T, std::size_t kOnStack>
class ScratchArray {
 public:
  explicit ScratchArray(std::size_t size) {
    if (size > kOnStack) heap_.resize(size);
    data_ = size > kOnStack ? heap_.data() : local_.data();
  }
  ScratchArray(const ScratchArray&) = delete;
  ScratchArray& operator=(const ScratchArray&) = delete;

  T* data() { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  std::array<T, kOnStack> local_;  // left unset: every slot is written before it is read
  std::vector<T> heap_;
  T* data_;
};

}  // namespace platform::raster
