#pragma once
// The few command-line options. Without any, the game speaks the protocol
// exactly as every other copy does: port 800, the broadcast address worked
// out from the host's own address.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  uint16_t port = 800;
  std::optional<std::string> broadcast;  // dotted IPv4; default: the address rule
  bool stats = false;                    // one activity line a second on standard output
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string helpText();

}  // namespace app
