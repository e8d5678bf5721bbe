// Bitmap files: every pixel layout the reader accepts, the writer's round
// trip, and the hostile or broken files that must end in a BitmapError that
// names the file.
#include "platform/canvas/bitmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Bitmap;
using platform::BitmapError;
namespace fs = std::filesystem;

// The value is written low byte first, over `bytes` bytes.
struct Field {
  uint32_t value;
  int bytes;
};
// For example, {0x0102, 2} appends 02 then 01.
void put(std::vector<uint8_t>& out, std::initializer_list<Field> fields) {
  for (const Field& f : fields)
    for (int i = 0; i < f.bytes; ++i) out.push_back(static_cast<uint8_t>(f.value >> (8 * i)));
}

// What a test file holds; rows are given top first, as raw pixel values
// (palette indices, or the packed 16/24/32-bit value).
struct BmpSpec {
  int bitsPerPixel = 8;
  // When set, the header's height is written negated, and rows are stored top first.
  bool topDown = false;
  // The cases use 3 together with masks.
  uint32_t compression = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  std::vector<uint32_t> masks;    // red, green, blue; written after a 40-byte header
  std::vector<std::vector<uint32_t>> rows;
};

// Below 8 bits, the first pixel takes the high bits of its byte. At 4 bits, x=0 shifts by 4 and
// x=1 by 0. At 1 bit and 9 wide, pixel 8 starts a second byte. Every row is then padded to a
// multiple of 4 bytes.
std::vector<uint8_t> packRow(const BmpSpec& layout, const std::vector<uint32_t>& row) {
  std::vector<uint8_t> out;
  const int bpp = layout.bitsPerPixel;
  if (bpp < 8) {
    out.assign((row.size() * bpp + 7) / 8, 0);
    for (std::size_t x = 0; x < row.size(); ++x)
      out[x * bpp / 8] |= static_cast<uint8_t>(row[x] << (8 - bpp - static_cast<int>(x * bpp % 8)));
  } else {
    // Each pixel takes bpp/8 bytes, low byte first, so 24 bits keep only the low three bytes of
    // the value.
    for (uint32_t v : row)
      for (int byte = 0; byte < bpp / 8; ++byte) out.push_back(static_cast<uint8_t>(v >> (8 * byte)));
  }
  // For example, 9 bytes become 12, and 2 bytes become 4.
  out.resize((out.size() + 3) / 4 * 4, 0);
  return out;
}

// The file is a 14-byte file header and a 40-byte info header, then the masks, the palette, and
// the pixel rows. Unless topDown is set, the bottom row is written first.
std::vector<uint8_t> bmpFile(const BmpSpec& layout) {
  const auto width = static_cast<uint32_t>(layout.rows.front().size());
  const auto height = static_cast<uint32_t>(layout.rows.size());
  std::vector<uint8_t> pixels;
  for (std::size_t k = 0; k < layout.rows.size(); ++k) {
    const auto& row = layout.rows[layout.topDown ? k : layout.rows.size() - 1 - k];
    const auto packed = packRow(layout, row);
    pixels.insert(pixels.end(), packed.begin(), packed.end());
  }
  // The pixel offset: 54, plus 4 bytes per palette entry and per mask. Two palette entries give
  // 62.
  const auto offset = static_cast<uint32_t>(54 + 4 * layout.palette.size() + 4 * layout.masks.size());
  std::vector<uint8_t> out;
  // 'B' | 'M' << 8, written low byte first, puts "BM" at the start. Then come the file size, a
  // reserved zero, and the pixel offset.
  put(out, {{'B' | ('M' << 8), 2}, {offset + static_cast<uint32_t>(pixels.size()), 4}, {0, 4}, {offset, 4}});
  // The fields lie at file offsets 14 (header size), 18 (width), 22 (height), 26 (planes), 28
  // (bits per pixel), 30 (compression) and 46 (colours used). The broken-file cases patch exactly
  // these offsets.
  put(out, {{40, 4},
            {width, 4},
            {layout.topDown ? 0u - height : height, 4},
            {1, 2},
            {static_cast<uint32_t>(layout.bitsPerPixel), 2},
            {layout.compression, 4},
            {static_cast<uint32_t>(pixels.size()), 4},
            {2835, 4},
            {2835, 4},
            {static_cast<uint32_t>(layout.palette.size()), 4},
            {0, 4}});
  // The masks come right after the 40-byte header, ahead of any palette.
  for (uint32_t m : layout.masks) put(out, {{m, 4}});
  for (uint32_t c : layout.palette) put(out, {{c, 4}});
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// The pixels are flattened top row first, the order the loaded bitmap is compared in.
std::vector<uint32_t> pixelsOf(const std::vector<std::vector<uint32_t>>& rows) {
  std::vector<uint32_t> out;
  for (const auto& row : rows) out.insert(out.end(), row.begin(), row.end());
  return out;
}

class BitmapFileTest : public ::testing::Test {
 protected:
  // The directory name carries the process id and test name, so concurrent runs and tests never
  // share files.
  BitmapFileTest() {
    dir = fs::temp_directory_path() /
          ("zk_bitmap_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  ~BitmapFileTest() override { fs::remove_all(dir); }

  // The temporary stream is closed at the end of its statement, so the bytes are on disk before
  // the path is used.
  fs::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Loading must fail with a message that names the full path and the reason.
  void expectRefused(const fs::path& path, const std::string& reason) {
    // Loading without an error fails the test. Only BitmapError is caught, so any other exception
    // fails it too. The message must hold the quoted absolute path and the reason.
    try {
      platform::loadBitmap(path);
      ADD_FAILURE() << "loaded " << path;
    } catch (const BitmapError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + fs::absolute(path).string() + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }

  fs::path dir;
};

TEST_F(BitmapFileTest, ReadsEveryPixelLayout) {
  const uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, grey = 0x808080;
  struct Case {
    const char* what;
    BmpSpec layout;
    std::vector<std::vector<uint32_t>> expected;
  };
  // Expected rows are top first in every case. The cases cover these rules: an index past the
  // palette gives 0. The top byte of a plain 32-bit pixel is dropped. Masks put red in the low
  // byte, so 0x00563412 reads 0x123456. A full 5-bit or 6-bit field expands to 0xFF, and plain
  // 16-bit is 5-5-5.
  const Case cases[] = {
      {"1 bit, 9 wide (a row spills into a second byte)",
       {1, false, 0, {0x000000, 0xFFFFFF}, {}, {{1, 0, 1, 0, 0, 0, 0, 1, 1}, {0, 1, 0, 1, 1, 1, 1, 0, 0}}},
       {{0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF}, {0, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0}}},
      {"4 bit, odd width", {4, false, 0, {red, green, blue}, {}, {{0, 1, 2}, {2, 2, 1}}}, {{red, green, blue}, {blue, blue, green}}},
      {"8 bit, bottom-up", {8, false, 0, {grey, red}, {}, {{1, 0}, {0, 1}, {1, 1}}}, {{red, grey}, {grey, red}, {red, red}}},
      {"8 bit, top-down", {8, true, 0, {grey, red}, {}, {{1, 0}, {0, 1}, {1, 1}}}, {{red, grey}, {grey, red}, {red, red}}},
      {"8 bit, index past the palette is black", {8, false, 0, {grey}, {}, {{0, 7}}}, {{grey, 0}}},
      {"24 bit", {24, false, 0, {}, {}, {{0x123456, 0xABCDEF, 0x010203}}}, {{0x123456, 0xABCDEF, 0x010203}}},
      {"32 bit, plain", {32, true, 0, {}, {}, {{0xFF123456, 0x00654321}}}, {{0x123456, 0x654321}}},
      {"32 bit, red in the low byte", {32, false, 3, {}, {0x000000FF, 0x0000FF00, 0x00FF0000}, {{0x00563412}}}, {{0x123456}}},
      {"16 bit, 5-6-5", {16, false, 3, {}, {0xF800, 0x07E0, 0x001F}, {{0xF800, 0x07E0, 0x001F, 0xFFFF}}},
       {{red, green, blue, 0xFFFFFF}}},
      {"16 bit, plain 5-5-5", {16, false, 0, {}, {}, {{0x7C00, 0x03E0}}}, {{red, green}}},
  };
  // Every case overwrites the same file name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bitmap b = platform::loadBitmap(write("layout.bmp", bmpFile(c.layout)));
    EXPECT_EQ(b.width(), static_cast<int32_t>(c.expected.front().size()));
    EXPECT_EQ(b.height(), static_cast<int32_t>(c.expected.size()));
    EXPECT_EQ(b.pixels(), pixelsOf(c.expected));
  }
}

// The widths give 24-bit rows of 3, 9, 12 and 15 bytes, padded to 4, 12, 12 and 16.
TEST_F(BitmapFileTest, SavedPicturesLoadBackUnchanged) {
  for (const int32_t width : {1, 3, 4, 5}) {  // every row padding
    Bitmap original(width, 3);
    // Odd pixels add 0x800000, so the top colour byte varies too.
    for (std::size_t i = 0; i < original.pixels().size(); ++i) original.pixels()[i] = static_cast<uint32_t>(0x10203 * (i + 1) + 0x800000 * (i % 2));
    const fs::path path = dir / "round.bmp";
    platform::saveBitmap(original, path);
    // Width 5, for example: 54 + 3 × 16 = 102 bytes.
    EXPECT_EQ(fs::file_size(path), 54 + 3 * ((width * 3 + 3) / 4 * 4)) << width;
    const Bitmap loaded = platform::loadBitmap(path);
    EXPECT_EQ(loaded.width(), width);
    EXPECT_EQ(loaded.height(), 3);
    EXPECT_EQ(loaded.pixels(), original.pixels()) << width;
  }
}

TEST_F(BitmapFileTest, RefusesBrokenFilesNamingThem) {
  // The good file is 8-bit and 2 × 2, with one palette entry: offset 58 plus two 4-byte rows makes
  // 66 bytes.
  const std::vector<uint8_t> good = bmpFile({8, false, 0, {0x808080}, {}, {{0, 0}, {0, 0}}});
  ASSERT_NO_THROW(platform::loadBitmap(write("good.bmp", good)));
  // The good file with 32-bit fields at the given offsets replaced.
  auto with32 = [&](std::initializer_list<std::pair<std::size_t, uint32_t>> fields) {
    auto bytes = good;
    for (const auto& [at, v] : fields)
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    return bytes;
  };
  auto with16 = [&](std::size_t at, uint16_t v) {
    auto bytes = good;
    bytes[at] = static_cast<uint8_t>(v), bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // 16384 passes as a single side, but 16384 × 16384 is refused as an area. 0x80000000 is the most
  // negative height, and it is reported as too large. A colours-used count of 0 implies 256
  // entries for 8 bits, which runs past the end of the file.
  const Case cases[] = {
      {"empty file", {}, "truncated"},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 30), "truncated"},
      {"pixels cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), "pixel data is truncated"},
      {"wrong magic", with16(0, 0x4D58), "\"BM\""},
      {"core header", with32({{14, 12}}), "header format"},
      {"header size past the end", with32({{14, 0xFFFFFFF0}}), "truncated"},
      {"zero width", with32({{18, 0}}), "no pixels"},
      {"negative width", with32({{18, 0xFFFFFFFE}}), "no pixels"},
      {"absurd width", with32({{18, 100000}}), "too large"},
      {"each side allowed, the area absurd", with32({{18, 16384}, {22, 16384}}), "too large"},
      {"zero height", with32({{22, 0}}), "no pixels"},
      {"most negative height", with32({{22, 0x80000000}}), "too large"},
      {"planes not 1", with16(26, 0), "planes"},
      {"7 bits per pixel", with16(28, 7), "bits per pixel"},
      {"run-length compressed", with32({{30, 1}}), "compressed"},
      {"pixel offset past the end", with32({{10, 0xFFFFFFFF}}), "pixel data is truncated"},
      {"palette past the end", with32({{46, 0}}) /* 256 entries implied */, "truncated"},
      {"scattered colour mask", bmpFile({32, false, 3, {}, {0x00FF00FF, 0xFF00, 0xFF0000}, {{0}}}), "not contiguous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectRefused(write("broken.bmp", c.bytes), c.reason);
  }
}

TEST_F(BitmapFileTest, MissingFileSaysItCannotBeOpened) {
  // The same path is checked twice, once for the reader's own wording and once for the system's
  // error text.
  expectRefused(dir / "sky.bmp", "Cannot open file");
  expectRefused(dir / "sky.bmp", "No such file or directory");
}

TEST_F(BitmapFileTest, SavingWhereNoFileCanBeMadeNamesThePath) {
  // The parent directory does not exist, so no file can be made. The message need only contain the
  // path's text as given.
  const fs::path path = dir / "no-such-dir" / "out.bmp";
  try {
    platform::saveBitmap(Bitmap(2, 2), path);
    ADD_FAILURE() << "saved";
  } catch (const BitmapError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
}

// The pictures the game ships are made by tools/make-sky.py.
TEST(ShippedPictures, LoadAtTheSizesTheGameExpects) {
  const char* env = std::getenv("ZK_SOURCE_DIR");
  // ZK_SOURCE_DIR takes priority. Otherwise the path goes two directories up from this source
  // file's own directory, as __FILE__ names it.
  const fs::path assets = (env ? fs::path(env) : fs::path(__FILE__).parent_path() / ".." / "..") / "assets";
  const Bitmap sky = platform::loadBitmap(assets / "sky.bmp");
  EXPECT_EQ(sky.width(), 640);
  EXPECT_EQ(sky.height(), 480);
  const Bitmap icon = platform::loadBitmap(assets / "icon.bmp");
  ASSERT_EQ(icon.width(), 32);
  ASSERT_EQ(icon.height(), 32);
  EXPECT_EQ(icon.pixel(0, 0), 0xFF00FFu) << "the corners show the magenta colour key";
  EXPECT_NE(icon.pixel(16, 12), 0xFF00FFu) << "the plane covers the middle";
}

}  // namespace
