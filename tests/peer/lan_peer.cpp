// A game copy without a window, for tests that run several copies as real
// processes on real sockets: the same main window, channel and event loop as
// the game, with a player who clicks "Start Game!" and a report at the end.
//
//   lan_peer --name A [--port N] [--broadcast ADDRESS] [--run-ms MS]
//
// Prints one line: "peer id=<id> sent=<p sent> echoed=<own p back> roster=<ids>".
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "net/broadcast_channel.h"
#include "platform/arrival_queue.h"
#include "platform/headless_loop.h"

namespace {

// Counts the position messages this copy sends.
class CountingChannel : public net::Channel {
 public:
  explicit CountingChannel(net::Channel& inner) : inner_(inner) {}
  std::optional<std::string> setup() override { return inner_.setup(); }
  void send(std::string_view text) override {
    if (text.starts_with("p:")) ++positionsSent;
    inner_.send(text);
  }
  int positionsSent = 0;

 private:
  net::Channel& inner_;
};

// Counts the copy's own position messages as they come back.
class PeerForm : public app::TForm2 {
 public:
  using TForm2::TForm2;
  void UDP1DataReceived(std::string_view datagram) override {
    if (datagram.starts_with("p:" + std::to_string(world.own.myid) + ":")) ++echoed;
    if (trace && !datagram.starts_with("p:")) std::fprintf(stderr, "%lld arrival %.*s\n", static_cast<long long>(now), static_cast<int>(datagram.size()), datagram.data());
    TForm2::UDP1DataReceived(datagram);
  }
  int echoed = 0;
  bool trace = false;
};

struct Snapshot {
  int sent = 0, echoed = 0;
  std::string roster;
};

}  // namespace

int main(int argc, char** argv) {
  std::string name = "peer", broadcast;
  uint16_t port = 800;
  int64_t runMs = 2000;
  bool trace = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--name") name = value;
    if (flag == "--port") port = static_cast<uint16_t>(std::stoi(value));
    if (flag == "--broadcast") broadcast = value;
    if (flag == "--run-ms") runMs = std::stoll(value);
    if (flag == "--trace") trace = value == "1";
  }

  platform::ArrivalQueue arrivals;
  net::BroadcastChannel udp(arrivals, {port, broadcast});
  CountingChannel counting(udp);
  PeerForm form(app::Environment{name, "/nonexistent", static_cast<uint32_t>(::getpid()) * 7919u}, counting);
  form.trace = trace;
  form.showError = [](const std::string& m) { std::fprintf(stderr, "error: %s\n", m.c_str()); };

  // The player clicks "Start Game!" shortly after the window opens, and
  // the report keeps what the copy saw until just before it closes.
  Snapshot last;
  int64_t startedAt = 0;
  form.timers.add("player", 200, true, [&] { if (!form.world.own.playing) form.StaticText1Click(); }, 0);
  // Copies start and stop a little apart; the report is taken well before
  // any of them closes (and withdraws its plane).
  const int64_t snapshotUntil = runMs - 800;
  form.timers.add("snapshot", 100, true, [&] {
    if (form.now - startedAt > snapshotUntil) return;
    last = {counting.positionsSent, form.echoed, ""};
    for (const world::TPlaneInfo& p : form.world.planes)
      if (p.id != world::kFreeId) last.roster += (last.roster.empty() ? "" : ",") + std::to_string(p.id);
  }, 0);

  startedAt = form.now;
  platform::HeadlessLoop(form, &arrivals).run(runMs);
  const net::ChannelStats stats = udp.stats();
  std::printf("peer id=%d sent=%d echoed=%d roster=%s received=%llu local=%d\n", form.world.own.myid, last.sent,
              last.echoed, last.roster.c_str(), static_cast<unsigned long long>(stats.received), udp.localOnly() ? 1 : 0);
  return 0;
}
