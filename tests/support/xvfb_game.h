#pragma once
// The game binary (ZK_BINARY) started on a test's own display, its traffic
// kept on loopback: a free high port and the loopback broadcast address, or,
// for a binary without those options, a network namespace of its own.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "xvfb_display.h"
#include "xvfb_process.h"

namespace xvfb {

// A UDP port on 127.0.0.1 that nothing uses at the moment.
int freeUdpPort();

class GameProcess {
 public:
  // Starts the game in `workDir`, its standard error going to `stderrFile`;
  // `environment` ("NAME=value") is added to the display's. It talks on
  // `port`, or on a free one when that is 0.
  GameProcess(const XvfbDisplay& display, const std::filesystem::path& workDir, const std::filesystem::path& stderrFile,
              const std::vector<std::string>& environment = {}, int port = 0);

  ChildProcess& process() { return *process_; }
  // The UDP port its datagrams go to on loopback; 0 when it runs in a
  // network namespace of its own, out of the test's reach.
  int port() const { return port_; }
  std::string standardError() const { return readFile(stderrFile_); }

 private:
  std::filesystem::path stderrFile_;
  int port_ = 0;
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace xvfb
