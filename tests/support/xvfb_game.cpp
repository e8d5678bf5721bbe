/*
 * Starts the game binary on a given display with its datagrams kept on loopback. Its --help output
 * decides between explicit port and broadcast options or a private network namespace.
 */
#include "xvfb_game.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace xvfb {

namespace {

std::string gameBinary() {
  const char* binary = std::getenv("ZK_BINARY");
  if (!binary || !*binary) throw std::runtime_error("ZK_BINARY is not set");
  return binary;
}

bool takesLoopbackOptions(const std::string& binary) {
  const auto help = runCommand({binary, "--help"}, {}, milliseconds(5000));
  // Only a zero exit whose output mentions --broadcast counts as support.
  return help.exitCode == 0 && help.output.find("--broadcast") != std::string::npos;
}

}  // namespace

int freeUdpPort() {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  // Binding to port 0 makes the kernel pick a port, which getsockname reads back; any failure
  // leaves 0.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

GameProcess::GameProcess(const XvfbDisplay& display, const std::filesystem::path& workDir,
                         const std::filesystem::path& stderrFile, const std::vector<std::string>& environment, int port)
    : stderrFile_(stderrFile) {
  const std::string binary = gameBinary();
  SpawnSpec launch;
  if (takesLoopbackOptions(binary)) {
    port_ = port != 0 ? port : freeUdpPort();
    launch.argv = {binary, "--port", std::to_string(port_), "--broadcast", "127.255.255.255"};
  } else {
    // sh receives the binary as $0, so once lo is up, exec replaces the shell with the game inside
    // the namespace from unshare -n; port_ stays 0 here.
    launch.argv = {"unshare", "-n", "sh", "-c", "ip link set lo up && exec \"$0\"", binary};
  }
  launch.environment = display.environment(environment);
  launch.workDir = workDir;
  launch.stderrFile = stderrFile;
  process_ = std::make_unique<ChildProcess>(launch);
}

}  // namespace xvfb
