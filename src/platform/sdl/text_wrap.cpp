/*
 * Breaks each newline-separated paragraph into lines by greedy filling. A word joins the current
 * line while the measured joined text fits; otherwise the line is closed and the word starts the
 * next one. A word too wide on its own is first cut into pieces when cutting is allowed. Every
 * paragraph yields at least one line, so blank lines survive.
 */
#include "platform/sdl/text_wrap.h"

namespace platform {

namespace {

// False only for UTF-8 continuation bytes (10xxxxxx), so a cut never splits a character.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Running up to text.size() emits the last part too. "a  b" gives "a", "" and "b", and an empty
  // text gives one empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Cuts a long word into pieces that fit, at least one character each.
void cutWord(std::string_view word, int32_t maxWidth, const TextMeasure& measure, std::vector<std::string>& lines) {
  while (!word.empty()) {
    std::size_t fit = 0;
    for (std::size_t end = 1; end <= word.size(); ++end) {
      if (end < word.size() && !startsCharacter(word[end])) continue;
      // The first character is kept even when it is too wide on its own (fit is still 0), so each
      // pass removes something and the loop ends.
      if (fit > 0 && measure(word.substr(0, end)) > maxWidth) break;
      fit = end;
    }
    lines.emplace_back(word.substr(0, fit));
    word.remove_prefix(fit);
  }
}

void wrapParagraph(std::string_view paragraph, int32_t maxWidth, const TextMeasure& measure, bool breakLongWords,
                   std::vector<std::string>& lines) {
  std::string line;
  for (std::string_view word : splitOn(paragraph, ' ')) {
    if (word.empty()) continue;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (measure(joined) <= maxWidth) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    if (measure(word) <= maxWidth || !breakLongWords) {
      line = std::string(word);
    } else {
      cutWord(word, maxWidth, measure, lines);
      // The last piece stays open as the current line, so the words that follow can join it.
      line = std::move(lines.back());
      lines.pop_back();
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int32_t maxWidth, const TextMeasure& measure,
                                  bool breakLongWords) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : splitOn(text, '\n')) {
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    wrapParagraph(paragraph, maxWidth, measure, breakLongWords, lines);
  }
  return lines;
}

}  // namespace platform
