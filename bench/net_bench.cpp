// What a datagram costs: applying one to the tables, against the system's
// cost of carrying one 40-byte datagram over loopback.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "net/messages.h"
#include "platform/socket/udp_socket.h"
#include "world/world.h"

namespace {

// One second of a four-plane game as one copy hears it: positions, a
// statistics message per plane, shots and explosions, a copy out of play
// repeating its delete message, and a kill.
std::vector<std::string> oneSecondOfTraffic() {
  std::vector<std::string> mix;
  const int ids[] = {731, 58, 4000, 9999};
  for (int tick = 0; tick < 20; ++tick) {
    for (int id : ids) {
      mix.push_back("p:" + std::to_string(id) + ":" + std::to_string(100 + tick * 7) + ":" + std::to_string(240 - tick) +
                    ":" + std::to_string(tick * 15) + ":-15:0:");
    }
    mix.push_back("i:" + std::to_string(300 + tick) + ":240:-5:100:320:-50:731:");
    if (tick % 4 == 0) mix.push_back("i:412:97:100:20:0:0:-1:");
  }
  for (int id : ids) mix.push_back("s:" + std::to_string(id) + ":PC" + std::to_string(id) + " :99:255:2:");
  mix.push_back("d:1234:");
  mix.push_back("k:58:");
  return mix;
}

void BM_HandleDatagram(benchmark::State& state) {
  const std::vector<std::string> mix = oneSecondOfTraffic();
  world::World w;
  w.clearTables();
  w.own.myid = 58;
  std::size_t next = 0;
  for (auto _ : state) {
    if (next % 256 == 0) {
      // The world tick would expire shots; free them so new ones keep landing.
      for (world::TShot& s : w.shots) s.kind = world::kFreeSlot;
    }
    benchmark::DoNotOptimize(net::UDP1DataReceived(w, mix[next % mix.size()]));
    ++next;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandleDatagram);

void BM_LoopbackReceive(benchmark::State& state) {
  platform::UdpSocket receiver, sender;
  if (receiver.open(0) || sender.open(0)) {
    state.SkipWithError("cannot open UDP sockets");
    return;
  }
  const uint16_t port = receiver.localPort();
  const std::string datagram = "i:340:240:-5:100:320:-50:731:" + std::string(11, '0');  // 40 bytes
  std::array<char, 65536> buffer{};
  for (auto _ : state) {
    sender.sendTo(platform::kLoopbackAddress, port, datagram);
    benchmark::DoNotOptimize(receiver.receive(buffer));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoopbackReceive);

}  // namespace
