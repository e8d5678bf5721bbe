/*
 * Drives a window on a test display through the xdotool command line and reads its pixels back as
 * binary PPM from ImageMagick's import. find polls xdotool search until a window with the exact
 * name and an id outside `known` appears. Every other action is one or two xdotool runs on that
 * id, each bounded by kToolTimeout, with success judged by exit code.
 */
#include "xvfb_window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace xvfb {

namespace {

constexpr milliseconds kToolTimeout(10000);

// Skips blanks and '#' comments between the fields of a PPM header.
bool readHeaderNumber(const std::string& data, std::size_t& pos, int& value) {
  while (pos < data.size()) {
    if (data[pos] == '#') {
      while (pos < data.size() && data[pos] != '\n') ++pos;
    } else if (std::isspace(static_cast<unsigned char>(data[pos]))) {
      ++pos;
    } else {
      break;
    }
  }
  // No digit means failure; digits stop being taken once the value reaches 1000000, so a long
  // number cannot overflow int.
  if (pos >= data.size() || !std::isdigit(static_cast<unsigned char>(data[pos]))) return false;
  value = 0;
  while (pos < data.size() && std::isdigit(static_cast<unsigned char>(data[pos])) && value < 1000000)
    value = value * 10 + (data[pos++] - '0');
  return true;
}

}  // namespace

std::optional<RgbImage> decodePpm(const std::string& data) {
  if (data.size() < 2 || data[0] != 'P' || data[1] != '6') return std::nullopt;
  std::size_t pos = 2;
  int width = 0, height = 0, maxValue = 0;
  if (!readHeaderNumber(data, pos, width) || !readHeaderNumber(data, pos, height) ||
      !readHeaderNumber(data, pos, maxValue) || width <= 0 || height <= 0 || maxValue <= 0 || maxValue > 65535)
    return std::nullopt;
  // Exactly one whitespace byte ends the header, so samples start right after it even when their
  // bytes look like blanks.
  ++pos;  // the one blank after the header
  // Samples with a maximum above 255 take two bytes, most significant first.
  const std::size_t sampleBytes = maxValue > 255 ? 2 : 1;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  // All width × height × 3 samples must be present; a 2×2 image at 8 bits needs 12 bytes after the
  // header.
  if (data.size() < pos + count * 3 * sampleBytes) return std::nullopt;
  RgbImage image{width, height, std::vector<Rgb>(count)};
  const auto sample = [&](std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos + i * sampleBytes);
    const int v = sampleBytes == 2 ? (p[0] << 8 | p[1]) : p[0];
    // Scales to 0..255 with rounding: with maxValue 65535, sample 32768 gives (32768·255 + 32767)
    // / 65535 = 128.
    return static_cast<uint8_t>((v * 255 + maxValue / 2) / maxValue);
  };
  for (std::size_t i = 0; i < count; ++i) image.pixels[i] = {sample(3 * i), sample(3 * i + 1), sample(3 * i + 2)};
  return image;
}

std::optional<XWindow> XWindow::find(const XvfbDisplay& display, const std::string& name, milliseconds timeout,
                                     const std::function<bool()>& worthWaiting, const std::vector<std::string>& known) {
  std::string id;
  waitUntil(
      [&] {
        // Returning true ends the wait early; id stays empty, so find reports no window.
        if (worthWaiting && !worthWaiting()) return true;
        // The anchors make the pattern match the whole title; characters in `name` keep their
        // pattern meaning.
        const auto result =
            runCommand({"xdotool", "search", "--name", "^" + name + "$"}, display.environment(), kToolTimeout);
        if (result.exitCode != 0) return false;
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);)
          if (!line.empty() && std::find(known.begin(), known.end(), line) == known.end()) {
            id = line;
            return true;
          }
        return false;
      },
      timeout, milliseconds(50));
  if (id.empty()) return std::nullopt;
  return XWindow(display, id);
}

bool XWindow::xdotool(std::vector<std::string> args, std::string* output) const {
  args.insert(args.begin(), "xdotool");
  const auto result = runCommand(args, display_->environment(), kToolTimeout);
  if (output) *output = result.output;
  return result.exitCode == 0;
}

bool XWindow::exists() const { return xdotool({"getwindowname", id_}); }

std::optional<Geometry> XWindow::geometry() const {
  std::string out;
  // --shell prints KEY=value lines; other keys are ignored, and missing ones stay 0.
  if (!xdotool({"getwindowgeometry", "--shell", id_}, &out)) return std::nullopt;
  Geometry g;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value;
    if (key == "Y") g.y = value;
    if (key == "WIDTH") g.width = value;
    if (key == "HEIGHT") g.height = value;
  }
  return g;
}

bool XWindow::moveTo(int x, int y) const {
  return xdotool({"mousemove", "--window", id_, std::to_string(x), std::to_string(y)});
}

bool XWindow::click(int x, int y) const {
  return xdotool({"mousemove", "--window", id_, std::to_string(x), std::to_string(y), "click", "1"});
}

bool XWindow::type(const std::string& text) const {
  // Focusing with --sync first sends the keystrokes to this window, typed 20 ms apart.
  return xdotool({"windowfocus", "--sync", id_}) && xdotool({"type", "--delay", "20", text});
}

bool XWindow::key(const std::string& keysym) const {
  return xdotool({"windowfocus", "--sync", id_}) && xdotool({"key", keysym});
}

bool XWindow::resize(int width, int height) const {
  return xdotool({"windowsize", id_, std::to_string(width), std::to_string(height)});
}

bool XWindow::move(int x, int y) const {
  if (!xdotool({"windowmove", id_, std::to_string(x), std::to_string(y)})) return false;
  // Polled: --sync waits for a change that a window already in place never makes.
  return waitUntil(
      [&] {
        const auto g = geometry();
        // Geometry is polled until both coordinates match, for up to kToolTimeout.
        return g && g->x == x && g->y == y;
      },
      kToolTimeout);
}

bool XWindow::raise() const { return xdotool({"windowraise", id_}); }

std::optional<RgbImage> XWindow::screenshot() const {
  // ppm:- makes import write PPM to standard output, which runCommand captures.
  const auto result = runCommand({"import", "-window", id_, "ppm:-"}, display_->environment(), kToolTimeout);
  if (result.exitCode != 0) return std::nullopt;
  return decodePpm(result.output);
}

}  // namespace xvfb
