/*
 * Implements the UDP broadcast channel. setup binds the socket and starts a DatagramReceiver whose
 * thread passes each datagram to arrive. It then picks the destination and the echo plan. send
 * follows that plan: it hands the text to the network, delivers it straight into the own arrivals,
 * or both. The plan depends on whether the receiver is running, so binding must come before
 * choosing the destination. Counters touched on the reader thread are atomic; the others change
 * only in send.
 */
#include "net/broadcast_channel.h"

#include "net/broadcast_address.h"
#include "platform/socket/host_addresses.h"

namespace net {

EchoPlan echoPlan(platform::RouteKind destination, bool bound) {
  switch (destination) {
    case platform::RouteKind::Local: return {false, true};
    // A broadcast with a bound socket gives {true, false}, so the kernel's loopback is the one
    // echo. When unbound, the channel echoes it as well.
    case platform::RouteKind::Broadcast: return {true, !bound};
    case platform::RouteKind::Elsewhere: break;
  }
  return {true, true};
}

std::string bindFailureMessage(uint16_t port, const platform::BindError& error) {
  std::string text = "Cannot receive on UDP port " + std::to_string(port) + ": " + error.reason +
                     ". This copy sees only its own plane and shots. ";
  switch (error.kind) {
    case platform::BindError::Kind::PermissionDenied:
      return text +
             "Use --port with a number of 1024 or more (the same on every computer), "
             "or give the program the CAP_NET_BIND_SERVICE capability.";
    case platform::BindError::Kind::AddressInUse:
      return text +
             "Another program holds the port: close it, or use --port with another number "
             "(the same on every computer).";
    case platform::BindError::Kind::Other: break;
  }
  return text + "Use --port with another number of 1024 or more (the same on every computer).";
}

BroadcastChannel::BroadcastChannel(Deliver deliver, BroadcastOptions options)
    : deliver_(std::move(deliver)), options_(std::move(options)) {}

// The receiver is stopped before the socket member closes.
BroadcastChannel::~BroadcastChannel() { receiver_.reset(); }

std::optional<std::string> BroadcastChannel::setup() {
  receiver_.reset();  // a second set-up starts afresh
  std::optional<std::string> problem;
  // A bind failure is reported but not fatal; the receiver is started only on a bound socket.
  if (const auto failure = socket_.open(options_.port)) problem = bindFailureMessage(options_.port, *failure);
  if (socket_.isBound())
    receiver_ = std::make_unique<platform::DatagramReceiver>(socket_, kMaxMessage,
                                                             [this](std::string d) { arrive(std::move(d)); });
  if (auto addressProblem = chooseDestination())
    problem = problem ? *problem + "\n" + *addressProblem : *addressProblem;
  return problem;
}

// Forms the broadcast address and decides how the echo comes back.
std::optional<std::string> BroadcastChannel::chooseDestination() {
  remoteHost_ = options_.broadcastAddress.empty()
                    ? broadcastAddressText(platform::formatIpv4(platform::ownIpv4Address()))
                    : options_.broadcastAddress;
  destination_ = platform::parseIpv4(remoteHost_);
  if (!destination_) {
    // An address that does not parse leaves only the in-process echo, so the own plane still
    // shows.
    plan_ = {false, true};
    return "The broadcast address \"" + remoteHost_ + "\" is not an IPv4 address; nothing is sent.";
  }
  plan_ = echoPlan(platform::classifyDestination(*destination_), listening());
  return std::nullopt;
}

void BroadcastChannel::send(std::string_view text) {
  // Longer texts are cut to kMaxMessage, and the echo carries the same cut text.
  text = text.substr(0, kMaxMessage);
  if (plan_.send && destination_) {
    if (socket_.sendTo(*destination_, options_.port, text))
      ++sent_;
    else
      ++sendFailed_;
  }
  if (plan_.echoInProcess) {
    ++echoedInProcess_;
    // An echo the queue refuses is counted with the dropped arrivals, as stats reports.
    if (!deliver_(std::string(text))) ++droppedByQueue_;
  }
}

bool BroadcastChannel::listening() const { return receiver_ && receiver_->running(); }

// Runs on the reader thread.
void BroadcastChannel::arrive(std::string datagram) {
  ++received_;
  if (!deliver_(std::move(datagram))) ++droppedByQueue_;
}

ChannelStats BroadcastChannel::stats() const {
  return {received_.load(), droppedByQueue_.load(), sent_, sendFailed_, echoedInProcess_};
}

}  // namespace net
