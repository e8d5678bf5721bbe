#pragma once
// What the main window takes from the machine it runs on. Gathered once by
// the program entry, so tests can hand several copies their own.
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct Environment {
  std::string computerName;                // empty when it cannot be read
  std::filesystem::path currentDirectory;  // where "sky.bmp" is looked for
  uint32_t randomSeed = 0;                 // the time of day in milliseconds
};

}  // namespace app
