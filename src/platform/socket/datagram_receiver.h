#pragma once
// The thread that only reads datagrams: it waits on a bound socket, keeps the
// first bytes of each datagram and hands them on. It never touches the game.
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

#include "platform/socket/udp_socket.h"

namespace platform {

class DatagramReceiver {
 public:
  // Starts reading at once. `onDatagram` runs on the reader thread, once per
  // datagram, with at most `keep` bytes of it.
  DatagramReceiver(UdpSocket& socket, std::size_t keep, std::function<void(std::string)> onDatagram);
  // Wakes the reader and joins it; the socket is left open.
  ~DatagramReceiver();
  DatagramReceiver(const DatagramReceiver&) = delete;
  DatagramReceiver& operator=(const DatagramReceiver&) = delete;

  // False when the wake-up descriptor could not be made and nothing is read.
  bool running() const { return thread_.joinable(); }

 private:
  void run();
  void drain(std::string& buffer);

  UdpSocket& socket_;
  std::size_t keep_;
  std::function<void(std::string)> onDatagram_;
  int wake_ = -1;  // eventfd written once to stop the reader
  std::thread thread_;
};

}  // namespace platform
