/*
 * Reads the command line left to right. Flags set fields, while --port and --broadcast take the
 * following argument. The first problem stops parsing and returns the options read so far with an
 * error text. Ports and addresses are checked with from_chars, which accepts no sign, whitespace
 * or locale digits.
 */
#include "app/options.h"

#include <charconv>

namespace app {

namespace {

std::optional<uint16_t> parsePort(const std::string& text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "80x" fails on p != end. Zero and anything above 65535, such
  // as 70000, are refused.
  if (ec != std::errc() || p != end || value == 0 || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

// Four decimal numbers 0..255 joined by dots, nothing else.
bool isDottedIPv4(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (p == end || *p != '.') return false;
      ++p;
    }
    unsigned value = 0;
    auto [next, ec] = std::from_chars(p, end, value);
    if (ec != std::errc() || next == p || next - p > 3 || value > 255) return false;
    p = next;
  }
  // Trailing text, as in "1.2.3.4.5", leaves p short of end.
  return p == end;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Help does not stop parsing, so a later bad option still gives an error, and main reports
    // that first.
    if (a == "--help" || a == "-h") {
      out.options.help = true;
    } else if (a == "--stats") {
      out.options.stats = true;
    } else if (a == "--port") {
      // The value is consumed only when one exists; a missing or bad value gives the error.
      auto port = hasValue ? parsePort(args[++i]) : std::nullopt;
      if (!port) return {out.options, "--port needs a number from 1 to 65535"};
      out.options.port = *port;
    } else if (a == "--broadcast") {
      // The next argument is checked before i moves past it.
      if (!hasValue || !isDottedIPv4(args[i + 1])) return {out.options, "--broadcast needs an IPv4 address such as 10.4.255.255"};
      out.options.broadcast = args[++i];
    } else {
      return {out.options, "unknown option " + a + " (try --help)"};
    }
  }
  return out;
}

std::string helpText() {
  return "Usage: zoomariks [--port N] [--broadcast ADDRESS] [--stats] [--help]\n"
         "\n"
         "A biplane dogfight for the local network. Every copy broadcasts its plane and\n"
         "shots on UDP and shows everybody else's. Start it from the folder that holds\n"
         "\"sky.bmp\".\n"
         "\n"
         "  --port N             UDP port to send and listen on (default 800). All copies\n"
         "                       that play together must use the same port. A port below\n"
         "                       1024 needs root or the CAP_NET_BIND_SERVICE capability:\n"
         "                         sudo setcap cap_net_bind_service=+ep ./zoomariks\n"
         "  --broadcast ADDRESS  where to send (default: the first two numbers of this\n"
         "                       host's IPv4 address followed by 255.255, e.g. 192.168.255.255).\n"
         "                       A /24 home network does not carry that address: use its\n"
         "                       own broadcast address instead, e.g. 192.168.1.255.\n"
         "  --stats              print one line a second: frames, world ticks, datagrams\n"
         "                       handled, dropped and malformed in that second.\n"
         "  --help               show this text.\n"
         "\n"
         "Keys while playing: 4 and 6 turn, 2 climbs, 5 fires, / launches the homing\n"
         "missile, . fires a ring at every other plane, * sends a taunt.\n";
}

}  // namespace app
