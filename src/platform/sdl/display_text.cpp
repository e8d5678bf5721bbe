/*
 * Checks whether bytes are well-formed UTF-8; when they are not, every byte is read as a Latin-1
 * code point, so any byte string becomes displayable UTF-8.
 */
#include "platform/sdl/display_text.h"

namespace platform {

namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int n = sequenceLength(lead);
    if (n == 0 || i + n > text.size()) return false;
    for (int k = 1; k < n; ++k)
      if (!isContinuation(static_cast<unsigned char>(text[i + k]))) return false;
    const auto second = n > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
      return false;
    i += n;
  }
  return true;
}

std::string toDisplayUtf8(std::string_view text) {
  // Valid text passes unchanged; otherwise the whole string is converted, even any parts of it
  // that were valid multi-byte sequences.
  if (isValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      // Bytes 0x80 to 0xFF become two bytes; e.g. 0xE9 gives 0xC3 0xA9, since 0xE9 >> 6 is 3 and
      // 0xE9 & 0x3F is 0x29.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform
