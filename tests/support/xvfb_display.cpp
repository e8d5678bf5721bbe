#include "xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace xvfb {

namespace {

constexpr milliseconds kStartTimeout(15000);
// Numbers are drawn at random from a range that servers started without a
// number (those count up from 0) seldom reach: a number another server has
// just given up may still be in the middle of being torn down, and its
// teardown can remove the socket of the next server to take it.
constexpr int kFirstDisplay = 100;
constexpr int kDisplayCount = 900;
constexpr int kAttempts = 8;
// The descriptor on which Xvfb tells its display number, as the child sees it.
constexpr int kDisplayFd = 9;

// Reads the display number Xvfb writes once it is ready.
std::string readDisplayNumber(int fd) {
  std::string text;
  const auto end = std::chrono::steady_clock::now() + kStartTimeout;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  const auto newline = text.find('\n');
  return newline == std::string::npos ? "" : text.substr(0, newline);
}

}  // namespace

std::string XvfbDisplay::missingTools() {
  for (const char* tool : {"Xvfb", "xdotool", "import"})
    if (!findProgram(tool)) return std::string(tool) + " is not installed (packages xvfb, xdotool, imagemagick)";
  if (std::getenv("ZK_BINARY") == nullptr) return "ZK_BINARY does not name the game binary";
  return "";
}

XvfbDisplay::XvfbDisplay(int depth) {
  std::mt19937 pick(std::random_device{}());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int display = kFirstDisplay + static_cast<int>(pick() % kDisplayCount);
    if (std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock")) continue;
    if (tryStart(display, depth)) return;
  }
  throw std::runtime_error("Xvfb did not start on any of " + std::to_string(kAttempts) + " display numbers");
}

bool XvfbDisplay::tryStart(int display, int depth) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // dup2 onto the same number would keep close-on-exec; move it first.
  int writeEnd = fds[1];
  if (writeEnd == kDisplayFd) {
    writeEnd = fcntl(fds[1], F_DUPFD_CLOEXEC, kDisplayFd + 1);
    close(fds[1]);
  }
  SpawnSpec launch;
  const std::string screen = "1024x768x" + std::to_string(depth);
  launch.argv = {"Xvfb",       ":" + std::to_string(display),
               "-displayfd", std::to_string(kDisplayFd),
               "-screen",    "0",
               screen,       "-nolisten",
               "tcp"};
  launch.passFds = {{writeEnd, kDisplayFd}};
  try {
    server_ = std::make_unique<ChildProcess>(launch);
  } catch (...) {
    server_.reset();
  }
  close(writeEnd);
  const std::string number = server_ ? readDisplayNumber(fds[0]) : "";
  close(fds[0]);
  if (number.empty()) {
    server_.reset();
    return false;
  }
  name_ = ":" + number;
  // Ready by its own account; make sure a client really gets through.
  const bool reachable = waitUntil(
      [this] {
        return runCommand({"xdotool", "getdisplaygeometry"}, environment(), milliseconds(5000)).exitCode == 0;
      },
      milliseconds(5000), milliseconds(50));
  if (!reachable) {
    server_.reset();
    name_.clear();
  }
  return reachable;
}

XvfbDisplay::~XvfbDisplay() = default;

}  // namespace xvfb
