// Reading and writing Windows bitmap files. The reader trusts nothing in the
// file: every offset and size is checked against the bytes actually read
// before it is used, and all size arithmetic runs in 64 bits.
#include "platform/canvas/bitmap.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace platform {

// Negative sizes become zero and give an empty bitmap; the pixel count is multiplied in size_t.
Bitmap::Bitmap(int32_t width, int32_t height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

namespace {

// The largest width or height accepted both on load and on save.
constexpr int64_t kMaxSide = 16384;
// A cap on width x height too, since a 1-bit file 32 MiB long could
// otherwise ask for a gigabyte of pixels.
constexpr int64_t kMaxPixels = int64_t{1} << 26;
constexpr int64_t kFileHeaderSize = 14;
constexpr int64_t kInfoHeaderSize = 40;
// The largest file a valid picture of kMaxSide squared at 32 bits can need,
// with generous room for headers and a palette.
constexpr int64_t kMaxFileSize = kMaxSide * kMaxSide * 4 + (1 << 20);

// Compression codes from the info header: plain RGB, and the two bit-field forms whose masks are
// read for 16- and 32-bit pixels.
constexpr uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

// A fault in the file's contents; loadBitmap adds the path.
struct Invalid {
  const char* reason;
};

// Falls back to the path as given if it cannot be made absolute, so an error message can still be
// built.
std::string fullPath(const std::filesystem::path& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).string();
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// error is evaluated at the call site before fullPath runs, so the path lookup cannot change the
// error that is reported.
[[noreturn]] void failOpen(const std::string& verb, const std::filesystem::path& path, int error) {
  throw BitmapError(verb + " file \"" + fullPath(path) + "\". " + std::strerror(error));
}

std::vector<uint8_t> readWholeFile(const std::filesystem::path& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) failOpen("Cannot open", path, errno);
  std::vector<uint8_t> bytes;
  uint8_t chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.insert(bytes.end(), chunk, chunk + got);
    // Checked after each 64 KiB chunk, so at most one chunk beyond the cap is held before the file
    // is refused.
    if (static_cast<int64_t>(bytes.size()) > kMaxFileSize) throw Invalid{"the file is too large"};
    // A short read means end of file or an error; ferror below tells the two apart.
    if (got < sizeof chunk) break;
  }
  // fread need not set errno, so EIO is reported when errno is zero.
  if (std::ferror(file.get())) failOpen("Cannot read", path, errno ? errno : EIO);
  return bytes;
}

// Little-endian fields at checked offsets.
class Bytes {
 public:
  explicit Bytes(const std::vector<uint8_t>& data) : data_(data) {}
  int64_t size() const { return static_cast<int64_t>(data_.size()); }
  bool has(int64_t offset, int64_t length) const {
    // Written as length <= size - offset, so offset + length is never formed and cannot overflow.
    return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
  }
  uint32_t u32(int64_t offset) const {
    need(offset, 4);
    const uint8_t* p = &data_[static_cast<std::size_t>(offset)];
    // p[3] is widened to uint32_t first, because shifting the promoted int left by 24 could run
    // into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  uint16_t u16(int64_t offset) const {
    need(offset, 2);
    const uint8_t* p = &data_[static_cast<std::size_t>(offset)];
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  // Unchecked; callers prove the range first with has or need.
  const uint8_t* at(int64_t offset) const { return data_.data() + offset; }
  void need(int64_t offset, int64_t length) const {
    if (!has(offset, length)) throw Invalid{"the file is truncated"};
  }

 private:
  const std::vector<uint8_t>& data_;
};

// One colour channel of a 16- or 32-bit pixel, taken from a bit mask.
struct Channel {
  uint32_t mask = 0;
  int shift = 0, bits = 0;

  explicit Channel(uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    bits = std::popcount(m);
    // Shifting out the trailing zeros must leave a run of ones as long as the popcount. Mask 0x0F0
    // passes with shift 4 and bits 4, while 0x0A0 is refused.
    if (std::countr_one(m >> shift) != bits) throw Invalid{"a colour mask is not contiguous"};
  }
  uint32_t value(uint32_t raw) const {
    if (bits == 0) return 0;
    const uint32_t v = (raw & mask) >> shift;
    // Eight or more bits keep the top eight; fewer bits are scaled to 0..255. A 5-bit 31 gives
    // 255, and a 5-bit 16 gives 16*255/31 = 131.
    if (bits >= 8) return v >> (bits - 8);
    return v * 255u / ((1u << bits) - 1u);
  }
};

struct Layout {
  int32_t width = 0, height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  // pixelOffset is where the row data starts in the file; stride is the number of bytes per row
  // after padding.
  int64_t pixelOffset = 0, stride = 0;
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue
  std::vector<uint32_t> palette;
};

void readSize(const Bytes& b, Layout& l) {
  // Both are signed 32-bit fields; a negative height marks a top-down picture.
  const int64_t width = static_cast<int32_t>(b.u32(18));
  const int64_t height = static_cast<int32_t>(b.u32(22));
  if (width <= 0 || height == 0) throw Invalid{"the picture has no pixels"};
  const int64_t rows = height < 0 ? -height : height;
  // 16384 x 16384 passes the side check but is refused by kMaxPixels = 2^26.
  if (width > kMaxSide || rows > kMaxSide || width * rows > kMaxPixels) throw Invalid{"the picture is too large"};
  l.width = static_cast<int32_t>(width);
  l.height = static_cast<int32_t>(rows);
  l.topDown = height < 0;
}

void readMasks(const Bytes& b, Layout& l, uint32_t compression) {
  if (compression == kBiRgb) {
    // With no masks in the file, 16 bits mean 5-5-5 and 32 bits mean 8-8-8.
    if (l.bitsPerPixel == 16) {
      l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
    } else {
      l.masks[0] = 0xFF0000, l.masks[1] = 0x00FF00, l.masks[2] = 0x0000FF;
    }
    return;
  }
  // The masks follow a 40-byte header, or sit inside a longer one.
  const int64_t at = kFileHeaderSize + kInfoHeaderSize;
  // u32 checks each offset, so a file that ends before the masks is refused as truncated.
  for (int i = 0; i < 3; ++i) l.masks[i] = b.u32(at + 4 * i);
}

void readPalette(const Bytes& b, Layout& l, int64_t headerSize) {
  const int64_t most = int64_t{1} << l.bitsPerPixel;
  // Offset 46 holds the number of colours used. Zero means all 2^bpp entries, and a larger count
  // is capped at that number, at most 256.
  const int64_t used = b.u32(46);
  const int64_t count = used == 0 ? most : std::min(used, most);
  const int64_t at = kFileHeaderSize + headerSize;
  // The whole table is checked at once before any entry is read; count * 4 is at most 1024.
  b.need(at, count * 4);
  l.palette.resize(static_cast<std::size_t>(count));
  // Entries are stored as blue, green, red, then an unused byte, so after the mask the value is
  // already 0x00RRGGBB.
  for (int64_t i = 0; i < count; ++i) l.palette[static_cast<std::size_t>(i)] = b.u32(at + 4 * i) & 0xFFFFFFu;
}

Layout readLayout(const Bytes& b) {
  // Both headers, 54 bytes, must exist before any fixed offset is read.
  if (b.size() < kFileHeaderSize + kInfoHeaderSize) throw Invalid{"the file is truncated"};
  if (b.at(0)[0] != 'B' || b.at(0)[1] != 'M') throw Invalid{"the file does not start with \"BM\""};
  const int64_t headerSize = b.u32(14);
  if (headerSize < kInfoHeaderSize) throw Invalid{"the header format is not supported"};
  // The whole declared header must lie within the file, and the palette starts right after it.
  b.need(kFileHeaderSize, headerSize);

  Layout l;
  readSize(b, l);
  if (b.u16(26) != 1) throw Invalid{"the number of colour planes is not 1"};
  l.bitsPerPixel = b.u16(28);
  const uint32_t compression = b.u32(30);
  const int bpp = l.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    throw Invalid{"the number of bits per pixel is not supported"};
  const bool masked = compression == kBiBitfields || compression == kBiAlphaBitfields;
  // Bit fields are accepted only for 16 and 32 bits; every other compression code is refused.
  if (compression != kBiRgb && !(masked && (bpp == 16 || bpp == 32)))
    throw Invalid{"compressed pictures are not supported"};

  if (bpp <= 8) readPalette(b, l, headerSize);
  if (bpp == 16 || bpp == 32) readMasks(b, l, compression);

  l.pixelOffset = b.u32(10);
  // Rows are padded to a multiple of 4 bytes. Width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16
  // bytes.
  l.stride = (int64_t{l.width} * bpp + 31) / 32 * 4;
  // stride * height is at most about 2^30 here, and has never adds it to the offset, so a huge
  // offset in the file cannot wrap around.
  if (!b.has(l.pixelOffset, l.stride * l.height)) throw Invalid{"the pixel data is truncated"};
  return l;
}

uint32_t paletteColour(const Layout& l, uint32_t index) {
  return index < l.palette.size() ? l.palette[index] : 0;  // out of range: black
}

void decodeIndexedRow(const Layout& l, const uint8_t* src, uint32_t* dst) {
  const int bpp = l.bitsPerPixel;
  // For 1, 4 or 8 bits this gives 0x1, 0xF or 0xFF.
  const uint32_t valueMask = (1u << bpp) - 1u;
  for (int32_t x = 0; x < l.width; ++x) {
    const int64_t bit = int64_t{x} * bpp;
    // At 4 bits per pixel, x = 0 reads the high nibble of byte 0 (shift 4) and x = 1 reads its low
    // nibble (shift 0).
    const int shift = 8 - bpp - static_cast<int>(bit % 8);  // leftmost pixel in the high bits
    dst[x] = paletteColour(l, (src[bit / 8] >> shift) & valueMask);
  }
}

void decodeMaskedRow(const Layout& l, const Channel (&ch)[3], const uint8_t* src, uint32_t* dst) {
  const int bytes = l.bitsPerPixel / 8;
  for (int32_t x = 0; x < l.width; ++x, src += bytes) {
    // 16-bit pixels use two bytes; 32-bit pixels add the upper two.
    uint32_t raw = src[0] | (src[1] << 8);
    if (bytes == 4) raw |= (src[2] << 16) | (static_cast<uint32_t>(src[3]) << 24);
    dst[x] = (ch[0].value(raw) << 16) | (ch[1].value(raw) << 8) | ch[2].value(raw);
  }
}

void decodeRgbRow(const Layout& l, const uint8_t* src, uint32_t* dst) {
  // The file stores blue, green, red, in that order.
  for (int32_t x = 0; x < l.width; ++x, src += 3) dst[x] = (src[2] << 16) | (src[1] << 8) | src[0];
}

Bitmap decode(const Bytes& b, const Layout& l) {
  Bitmap bitmap(l.width, l.height);
  // Channels are built, and their masks checked, for every depth; zero masks from indexed or
  // 24-bit pictures return early and pass.
  const Channel channels[3] = {Channel(l.masks[0]), Channel(l.masks[1]), Channel(l.masks[2])};
  for (int32_t fileRow = 0; fileRow < l.height; ++fileRow) {
    const uint8_t* src = b.at(l.pixelOffset + l.stride * fileRow);
    // A bottom-up file stores the last picture row first, so file row 0 goes to picture row height
    // - 1.
    uint32_t* dst = bitmap.row(l.topDown ? fileRow : l.height - 1 - fileRow);
    if (l.bitsPerPixel <= 8) {
      decodeIndexedRow(l, src, dst);
    } else if (l.bitsPerPixel == 24) {
      decodeRgbRow(l, src, dst);
    } else {
      decodeMaskedRow(l, channels, src, dst);
    }
  }
  return bitmap;
}

// Little-endian header fields of 2 or 4 bytes, in file order.
struct Field {
  uint32_t value;
  int bytes;
};
// Emits the low byte of each field first, giving the little-endian layout the reader expects.
void put(std::vector<uint8_t>& out, std::initializer_list<Field> fields) {
  for (const Field& f : fields)
    for (int i = 0; i < f.bytes; ++i) out.push_back(static_cast<uint8_t>(f.value >> (8 * i)));
}

std::vector<uint8_t> encode24(const Bitmap& bitmap) {
  // Width 5 has 15 bytes of pixels, padded to a stride of 16.
  const auto stride = static_cast<uint32_t>((int64_t{bitmap.width()} * 3 + 3) / 4 * 4);
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(bitmap.height());
  const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<uint8_t> out;
  out.reserve(offset + pixelBytes);
  // File header: the "BM" magic, the total size, two reserved words, and the pixel offset of 54.
  put(out, {{'B' | ('M' << 8), 2}, {offset + pixelBytes, 4}, {0, 4}, {offset, 4}});
  put(out, {{kInfoHeaderSize, 4},
            {static_cast<uint32_t>(bitmap.width()), 4},
            {static_cast<uint32_t>(bitmap.height()), 4},
            {1, 2},
            {24, 2},
            {kBiRgb, 4},
            {pixelBytes, 4},
            {2835, 4},  // 72 dpi
            {2835, 4},
            {0, 4},  // no palette
            {0, 4}});
  // Rows are written from the bottom up, so the height field stays positive.
  for (int32_t y = bitmap.height() - 1; y >= 0; --y) {
    const uint32_t* row = bitmap.row(y);
    for (int32_t x = 0; x < bitmap.width(); ++x) {
      out.push_back(static_cast<uint8_t>(row[x]));  // blue, green, red
      out.push_back(static_cast<uint8_t>(row[x] >> 8));
      out.push_back(static_cast<uint8_t>(row[x] >> 16));
    }
    // Pads each row with zeros up to the stride.
    out.resize(out.size() + (stride - static_cast<uint32_t>(bitmap.width()) * 3), 0);
  }
  return out;
}

}  // namespace

Bitmap loadBitmap(const std::filesystem::path& path) {
  try {
    const std::vector<uint8_t> data = readWholeFile(path);
    const Bytes bytes(data);
    // readLayout runs and may throw before decode starts, so no pixel is read from an unchecked
    // layout.
    return decode(bytes, readLayout(bytes));
  } catch (const Invalid& fault) {
    throw BitmapError("\"" + fullPath(path) + "\" is not a valid bitmap: " + fault.reason + ".");
  }
}

void saveBitmap(const Bitmap& bitmap, const std::filesystem::path& path) {
  // The side limit matches the one used on load, and it keeps stride * height within 32 bits.
  if (bitmap.width() <= 0 || bitmap.height() <= 0 || bitmap.width() > kMaxSide || bitmap.height() > kMaxSide)
    throw BitmapError("Cannot save a picture of " + std::to_string(bitmap.width()) + " x " +
                      std::to_string(bitmap.height()) + " pixels to \"" + fullPath(path) + "\".");
  const std::vector<uint8_t> bytes = encode24(bitmap);
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) failOpen("Cannot create", path, errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // errno is saved right after fwrite, because fclose may overwrite it.
  const int writeError = errno;
  // release hands the FILE to fclose, so it is closed exactly once. The fclose error is reported
  // only when the write itself succeeded.
  if (std::fclose(file.release()) != 0 || !written) failOpen("Cannot write", path, written ? errno : writeError);
}

}  // namespace platform
