#pragma once
// Facts about the machine the game runs on.
#include <string>

namespace platform {

// The computer's name (the host name), or "" when it cannot be read.
std::string computerName();

}  // namespace platform
