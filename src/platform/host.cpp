/*
 * Reads the host name with gethostname, falls back to uname's node name, and returns an empty
 * string when both fail.
 */
#include "platform/host.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {

std::string computerName() {
  std::array<char, 256> buffer{};
  if (gethostname(buffer.data(), buffer.size() - 1) == 0 && buffer[0] != '\0') return buffer.data();
  utsname names{};
  if (uname(&names) == 0) return names.nodename;
  return "";
}

}  // namespace platform
