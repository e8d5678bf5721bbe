#pragma once
// The real broadcast channel: one UDP endpoint on the game's port, sending to
// the broadcast address and handing every arrival to the arrival queue, which
// the user-interface thread empties. Each datagram comes back to its sender
// exactly once, whether the kernel loops it back or the channel does.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/channel.h"
#include "platform/arrival_queue.h"
#include "platform/socket/datagram_receiver.h"
#include "platform/socket/ipv4.h"
#include "platform/socket/route_kind.h"
#include "platform/socket/udp_socket.h"

namespace net {

inline constexpr uint16_t kGamePort = 800;

struct BroadcastOptions {
  uint16_t port = kGamePort;
  // Empty: the host's own address cut after its second "." plus "255.255".
  std::string broadcastAddress;
};

// How a sent datagram reaches the sender's own arrivals.
struct EchoPlan {
  bool send = false;           // hand it to the network
  bool echoInProcess = false;  // push it into the own arrival queue directly
  bool operator==(const EchoPlan&) const = default;
};

// Kernel broadcast loops back by itself: send only. A local destination would
// reach one arbitrary socket of this host: echo in-process only. Anything else
// never comes back (and an unbound socket hears nothing): send and echo.
EchoPlan echoPlan(platform::RouteKind destination, bool bound);

struct ChannelStats {
  uint64_t received = 0;        // datagrams read from the socket
  uint64_t droppedByQueue = 0;  // arrivals (echoes included) the full queue refused
  uint64_t sent = 0;            // datagrams the system accepted
  uint64_t sendFailed = 0;      // datagrams the system refused
  uint64_t echoedInProcess = 0;
};

class BroadcastChannel : public Channel {
 public:
  // Hands one arrival (a datagram read from the socket, or an in-process
  // echo) on; false when it was refused. Called on the reader thread and on
  // the sending thread, so it must be thread-safe.
  using Deliver = std::function<bool(std::string)>;

  explicit BroadcastChannel(Deliver deliver, BroadcastOptions options = {});
  // Every arrival goes into `arrivals`, in the order it came.
  explicit BroadcastChannel(platform::ArrivalQueue& arrivals, BroadcastOptions options = {})
      : BroadcastChannel([&arrivals](std::string d) { return arrivals.push(std::move(d)); }, std::move(options)) {}
  ~BroadcastChannel() override;
  BroadcastChannel(const BroadcastChannel&) = delete;
  BroadcastChannel& operator=(const BroadcastChannel&) = delete;

  // Binds the port, forms the broadcast address and starts reading. On a bind
  // failure it explains and goes on in local-only mode (own echo only).
  std::optional<std::string> setup() override;
  // Sends at most the first 255 bytes of `text` as one datagram.
  void send(std::string_view text) override;

  const std::string& remoteHost() const { return remoteHost_; }
  uint16_t port() const { return options_.port; }
  // True when nothing from the network can arrive: only the own echo does.
  bool localOnly() const { return !listening(); }
  EchoPlan plan() const { return plan_; }
  ChannelStats stats() const;

 private:
  void arrive(std::string datagram);
  bool listening() const;
  std::optional<std::string> chooseDestination();

  Deliver deliver_;
  BroadcastOptions options_;
  std::string remoteHost_;
  std::optional<platform::Ipv4> destination_;
  EchoPlan plan_;
  platform::UdpSocket socket_;
  // Declared after the socket: it stops before the socket closes.
  std::unique_ptr<platform::DatagramReceiver> receiver_;

  std::atomic<uint64_t> received_{0};
  std::atomic<uint64_t> droppedByQueue_{0};
  uint64_t sent_ = 0;
  uint64_t sendFailed_ = 0;
  uint64_t echoedInProcess_ = 0;
};

// The text shown when the port cannot be bound: the port, the reason and
// what to do about it.
std::string bindFailureMessage(uint16_t port, const platform::BindError& error);

}  // namespace net
