// A copy under a flood: about 20,000 datagrams a second for 10 seconds on
// loopback (garbage, oversize datagrams, malformed numbers and valid shots).
// It must keep its 20 frames and 20 world ticks a second, keep applying what
// is valid, keep its memory flat and send its own messages on time.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "xvfb_display.h"
#include "xvfb_game.h"
#include "xvfb_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// 20,000 datagrams a second are sent as 20 slices of 1,000, one slice every 50 ms, so the 10
// seconds make 200 slices.
constexpr int kPerSecond = 20000;
constexpr int kSeconds = 10;

// One line of the copy's --stats output; going by the test's checks, the copy writes one such line
// per second.
struct StatsLine {
  long frames = 0, ticks = 0, handled = 0, dropped = 0, malformed = 0;
};

// Rereads the whole file on each call and keeps only lines where all five fields parse. A line
// still being written and cut off before its last number is skipped, because sscanf then matches
// fewer than 5 fields.
std::vector<StatsLine> readStats(const fs::path& file) {
  std::vector<StatsLine> out;
  std::istringstream in(xvfb::readFile(file));
  std::string line;
  while (std::getline(in, line)) {
    StatsLine s;
    if (std::sscanf(line.c_str(), "frames=%ld ticks=%ld handled=%ld dropped=%ld malformed=%ld", &s.frames, &s.ticks,
                    &s.handled, &s.dropped, &s.malformed) == 5)
      out.push_back(s);
  }
  return out;
}

// Linux reports VmRSS in kB. The result is -1 if the key never appears, for example when the
// process has already gone.
long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
  }
  return -1;
}

// SO_REUSEADDR lets the watcher bind the same port as the game copy, and SO_BROADCAST is needed to
// send to 127.255.255.255. With bindPort 0 the socket stays unbound and is only used to send.
int udpSocket(uint16_t bindPort) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  if (bindPort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(bindPort);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  return fd;
}

// The mix a hostile or broken host might send.
class FloodMaker {
 public:
  std::string next() {
    const int pick = static_cast<int>(random_() % 100);
    if (pick < 25) return garbage();
    // Oversize datagrams are 300 to 999 bytes long, all beyond the 255 bytes a copy reads.
    if (pick < 35) return std::string(300 + random_() % 700, 'i');
    if (pick < 60) return malformedNumber();
    // The remaining 40% are well-formed "i" messages with x below 640 and y below 480.
    return "i:" + std::to_string(random_() % 640) + ":" + std::to_string(random_() % 480) + ":-5:3:16:0:4242:";
  }

 private:
  std::string garbage() {
    // From 1 to 60 random bytes, which may include NULs and colons.
    std::string s(1 + random_() % 60, '\0');
    for (char& c : s) c = static_cast<char>(random_());
    return s;
  }
  std::string malformedNumber() {
    static const char* forms[] = {"i:1:2:x:4:5:6:7:", "p:99999999999:1:2:3:4:5:", "s:12:name:+5:0:0:",
                                  "i:1:2:-5:4:5:6", "k::", "d:-:", "p:1: 2:3:4:5:6:"};
    return forms[random_() % std::size(forms)];
  }
  // A fixed seed makes every run send the same flood.
  std::mt19937 random_{20261217};
};

// "d:<id>:", as the copy sends it (the flood's malformed "d:-:" is not one).
bool isDelete(std::string_view d) {
  // "d:1:" is the shortest valid form, at 4 characters. The id runs from index 2 up to the final
  // ":"; for "d:731:", substr(2, 3) is "731".
  if (d.size() < 4 || !d.starts_with("d:") || !d.ends_with(":")) return false;
  const std::string_view id = d.substr(2, d.size() - 3);
  return !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
}

// Collects the times at which the copy's own delete messages arrive.
class OwnMessageWatch {
 public:
  // The 100 ms receive timeout makes recv return regularly, so run() notices stop_ and the
  // destructor's join finishes within about 100 ms.
  explicit OwnMessageWatch(uint16_t port) : fd_(udpSocket(port)) {
    timeval tv{0, 100000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    thread_ = std::thread([this] { run(); });
  }
  ~OwnMessageWatch() {
    // The thread is stopped and joined before the socket is closed, so run() never reads from a
    // closed descriptor.
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  // Returns a copy taken under the lock, because the receiving thread may still be appending.
  std::vector<Clock::time_point> deletes() {
    std::lock_guard lock(mutex_);
    return deletes_;
  }

 private:
  void run() {
    char buf[2048];
    while (!stop_) {
      // On a timeout recv returns -1. That is read as an empty text, which isDelete rejects.
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (isDelete(std::string_view(buf, n > 0 ? static_cast<std::size_t>(n) : 0))) {
        std::lock_guard lock(mutex_);
        // The time is taken on arrival, so gaps between entries measure how evenly the copy sends.
        deletes_.push_back(Clock::now());
      }
    }
  }
  int fd_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Clock::time_point> deletes_;
  std::thread thread_;
};

TEST(Flood, ACopyKeepsItsPaceUnderTwentyThousandDatagramsASecond) {
  // The test is skipped, not failed, when the display tools are absent.
  if (const std::string missing = xvfb::XvfbDisplay::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
  const char* binary = std::getenv("ZK_BINARY");
  ASSERT_NE(binary, nullptr);
  xvfb::XvfbDisplay display;
  // Naming the directory after the pid keeps parallel runs apart.
  const fs::path dir = fs::temp_directory_path() / ("zk-flood-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto port = static_cast<uint16_t>(xvfb::freeUdpPort());

  OwnMessageWatch watch(port);
  xvfb::SpawnSpec launch;
  launch.argv = {binary, "--port", std::to_string(port), "--broadcast", "127.255.255.255", "--stats"};
  // A small quarantine, so the sanitizer's own bookkeeping cannot pass for a leak.
  launch.environment = display.environment({"ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=4"});
  launch.workDir = dir;
  launch.stdoutFile = dir / "stats.txt";
  launch.stderrFile = dir / "stderr.txt";
  xvfb::ChildProcess game(launch);
  // Two stats lines show that the copy is up and reporting before the flood starts.
  ASSERT_TRUE(xvfb::waitUntil([&] { return readStats(dir / "stats.txt").size() >= 2; }, milliseconds(20000)))
      << xvfb::readFile(dir / "stderr.txt");

  const int out = udpSocket(0);
  sockaddr_in dest{};
  dest.sin_family = AF_INET;
  dest.sin_port = htons(port);
  dest.sin_addr.s_addr = htonl(0x7FFFFFFF);  // 127.255.255.255
  FloodMaker flood;
  // Lines from this index on were written during or after the flood.
  const std::size_t statsBefore = readStats(dir / "stats.txt").size();
  const auto start = Clock::now();
  long rssEarly = -1;
  for (int slice = 0; slice < kSeconds * 20; ++slice) {
    for (int i = 0; i < kPerSecond / 20; ++i) {
      const std::string d = flood.next();
      ::sendto(out, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&dest), sizeof dest);
    }
    // Slice 40 is 2 seconds in, so growth during startup stays out of the memory comparison.
    if (slice == 40) rssEarly = residentKb(game.pid());
    // Sleeping until an absolute deadline keeps the slices from drifting even when sending 1,000
    // datagrams takes a while.
    std::this_thread::sleep_until(start + milliseconds(50 * (slice + 1)));
  }
  const long rssLate = residentKb(game.pid());
  const auto end = Clock::now();
  ::close(out);
  // kSeconds + 1 new lines make sure every second of the flood has its own line.
  ASSERT_TRUE(xvfb::waitUntil([&] { return readStats(dir / "stats.txt").size() >= statsBefore + kSeconds + 1; },
                              milliseconds(5000)));
  ASSERT_TRUE(game.running()) << xvfb::readFile(dir / "stderr.txt");

  // Every whole second inside the flood.
  const std::vector<StatsLine> lines = readStats(dir / "stats.txt");
  // The first and last flood seconds only partly overlap the flood, so they are skipped. With
  // statsBefore = 3, i runs from 4 to 11, which is 8 whole seconds.
  for (std::size_t i = statsBefore + 1; i < statsBefore + kSeconds - 1; ++i) {
    // 19 out of 20 allows for one frame or tick lost at a second's boundary.
    EXPECT_GE(lines[i].frames, 19) << "second " << i;
    EXPECT_GE(lines[i].ticks, 19) << "second " << i;
    // The bar is 5,000, a quarter of the rate; valid "i" shots alone are about 40% of the mix,
    // around 8,000 a second.
    EXPECT_GT(lines[i].handled, kPerSecond / 4) << "second " << i;
    EXPECT_GT(lines[i].malformed, 0) << "second " << i;
    std::printf("second %zu: frames %ld ticks %ld handled %ld dropped %ld malformed %ld\n", i, lines[i].frames,
                lines[i].ticks, lines[i].handled, lines[i].dropped, lines[i].malformed);
  }
  std::printf("resident memory %ld kB after 2 s of flood, %ld kB at its end\n", rssEarly, rssLate);
  // 8 * 1024 kB is 8 MiB of growth allowed between 2 seconds in and the end.
  EXPECT_LT(rssLate - rssEarly, 8 * 1024) << "memory grew under the flood";

  // The copy's delete message still goes out once a second, on time.
  std::vector<Clock::time_point> deletes;
  for (const Clock::time_point t : watch.deletes())
    if (t > start && t < end) deletes.push_back(t);
  // A 10-second window holds at least 9 once-a-second messages.
  ASSERT_GE(deletes.size(), static_cast<std::size_t>(kSeconds - 1));
  for (std::size_t i = 1; i < deletes.size(); ++i) {
    const auto gap = std::chrono::duration_cast<milliseconds>(deletes[i] - deletes[i - 1]).count();
    // Each gap must fall between 850 and 1150 ms.
    EXPECT_NEAR(gap, 1000, 150) << "own message " << i;
  }
  game.stop();
  fs::remove_all(dir);
}

}  // namespace
