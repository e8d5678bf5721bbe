#pragma once
// An off-screen picture: 32-bit pixels, 0x00RRGGBB, row by row from the top.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int32_t width, int32_t height, uint32_t fill = 0);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  uint32_t* row(int32_t y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const uint32_t* row(int32_t y) const { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  uint32_t pixel(int32_t x, int32_t y) const { return row(y)[x]; }
  void setPixel(int32_t x, int32_t y, uint32_t rgb) { row(y)[x] = rgb; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  std::vector<uint32_t>& pixels() { return pixels_; }

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

// Thrown when a picture file cannot be read; what() is the message for the player.
struct BitmapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads an uncompressed Windows bitmap (1, 4, 8, 24 or 32 bits per pixel,
// bottom-up or top-down). Throws BitmapError naming the full path on any fault.
Bitmap loadBitmap(const std::filesystem::path& path);

// Writes a 24-bit bottom-up Windows bitmap.
void saveBitmap(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace platform
