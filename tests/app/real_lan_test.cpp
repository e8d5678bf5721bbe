// Whole game copies as separate processes on real sockets: two on loopback,
// and three in network namespaces of the test's own joined by a bridge, on
// the game's own port 800 and with the default broadcast address.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "xvfb_game.h"
#include "xvfb_process.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

struct PeerReport {
  int id = 0, sent = 0, echoed = 0;
  std::vector<int> roster;
};

PeerReport parseReport(const std::string& output) {
  static const std::regex line(R"(peer id=(\d+) sent=(\d+) echoed=(\d+) roster=([\d,]*))");
  std::smatch m;
  PeerReport r;
  if (!std::regex_search(output, m, line)) return r;
  r.id = std::stoi(m[1]);
  r.sent = std::stoi(m[2]);
  r.echoed = std::stoi(m[3]);
  const std::string roster = m[4];
  for (std::size_t pos = 0; pos < roster.size();) {
    const std::size_t comma = roster.find(',', pos);
    r.roster.push_back(std::stoi(roster.substr(pos, comma - pos)));
    pos = comma == std::string::npos ? roster.size() : comma + 1;
  }
  return r;
}

// Starts every command at once and returns each one's report.
std::vector<PeerReport> runPeers(const std::vector<std::vector<std::string>>& commands) {
  const fs::path dir = fs::temp_directory_path() / ("zk-peers-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<std::unique_ptr<xvfb::ChildProcess>> children;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    xvfb::SpawnSpec launch;
    launch.argv = commands[i];
    launch.stdoutFile = dir / ("peer" + std::to_string(i) + ".out");
    launch.stderrFile = dir / ("peer" + std::to_string(i) + ".err");
    children.push_back(std::make_unique<xvfb::ChildProcess>(launch));
  }
  std::vector<PeerReport> reports;
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_TRUE(children[i]->waitExit(milliseconds(30000)));
    const std::string out = xvfb::readFile(dir / ("peer" + std::to_string(i) + ".out"));
    reports.push_back(parseReport(out));
    EXPECT_NE(reports.back().id, 0) << out << xvfb::readFile(dir / ("peer" + std::to_string(i) + ".err"));
  }
  fs::remove_all(dir);
  return reports;
}

void expectEveryoneSeesEveryone(const std::vector<PeerReport>& reports) {
  for (const PeerReport& r : reports) {
    for (const PeerReport& other : reports)
      EXPECT_NE(std::find(r.roster.begin(), r.roster.end(), other.id), r.roster.end())
          << "copy " << r.id << " does not see " << other.id;
    // Each own message comes back exactly once: never twice, at most the
    // last one or two still on the way when the report was taken.
    EXPECT_GT(r.sent, 20);
    EXPECT_LE(r.echoed, r.sent);
    EXPECT_GE(r.echoed, r.sent - 2);
  }
}

// The windowless copy is built next to the game, under tests/.
std::string peerBinary() {
  const char* game = std::getenv("ZK_BINARY");
  if (!game) return "";
  return (fs::path(game).parent_path() / "tests" / "lan_peer").string();
}

TEST(RealLan, TwoCopiesOnLoopbackSeeEachOther) {
  ASSERT_FALSE(peerBinary().empty()) << "ZK_BINARY is not set";
  const std::string port = std::to_string(xvfb::freeUdpPort());
  std::vector<std::vector<std::string>> commands;
  for (const char* name : {"A", "B"})
    commands.push_back({peerBinary(), "--name", name, "--port", port, "--broadcast", "127.255.255.255", "--run-ms", "3000"});
  expectEveryoneSeesEveryone(runPeers(commands));
}

// Three hosts on a bridge of their own: namespaces made and removed here.
class BridgedLan : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make network namespaces";
    if (!xvfb::findProgram("ip")) GTEST_SKIP() << "needs iproute2's ip";
    tag_ = std::to_string(::getpid());
    bridge_ = "zkbr" + tag_;
    ASSERT_TRUE(ip({"netns", "add", bridge_}));
    made_.push_back(bridge_);
    ASSERT_TRUE(ip({"-n", bridge_, "link", "add", "br0", "type", "bridge"}));
    ASSERT_TRUE(ip({"-n", bridge_, "link", "set", "br0", "up"}));
    for (int i = 1; i <= 3; ++i) addHost(i);
  }

  void TearDown() override {
    for (const std::string& ns : made_) ip({"netns", "del", ns});
  }

  void addHost(int i) {
    const std::string ns = host(i), port = "v" + std::to_string(i);
    ASSERT_TRUE(ip({"netns", "add", ns}));
    made_.push_back(ns);
    ASSERT_TRUE(ip({"-n", bridge_, "link", "add", port, "type", "veth", "peer", "name", "eth0", "netns", ns}));
    ASSERT_TRUE(ip({"-n", bridge_, "link", "set", port, "master", "br0", "up"}));
    ASSERT_TRUE(ip({"-n", ns, "addr", "add", "10.77.0." + std::to_string(i) + "/16", "brd", "+", "dev", "eth0"}));
    ASSERT_TRUE(ip({"-n", ns, "link", "set", "eth0", "up"}));
    ASSERT_TRUE(ip({"-n", ns, "link", "set", "lo", "up"}));
  }

  std::string host(int i) const { return "zkh" + std::to_string(i) + "-" + tag_; }

  static bool ip(std::vector<std::string> args) {
    args.insert(args.begin(), "ip");
    return xvfb::runCommand(args, {}, milliseconds(10000)).exitCode == 0;
  }

  std::string tag_, bridge_;
  std::vector<std::string> made_;
};

TEST_F(BridgedLan, ThreeCopiesOnPort800SeeAllThreePlanes) {
  ASSERT_FALSE(peerBinary().empty()) << "ZK_BINARY is not set";
  std::vector<std::vector<std::string>> commands;
  // No --port and no --broadcast: port 800 and 10.77.255.255 from the address rule.
  for (int i = 1; i <= 3; ++i)
    commands.push_back({"ip", "netns", "exec", host(i), peerBinary(), "--name", "H" + std::to_string(i), "--run-ms", "3500"});
  const std::vector<PeerReport> reports = runPeers(commands);
  ASSERT_EQ(reports.size(), 3u);
  expectEveryoneSeesEveryone(reports);
}

}  // namespace
