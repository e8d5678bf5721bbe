#pragma once
// Where the game's typeface lives on this machine. Captions ask for bold
// "Arial" and the canvas for "arial"/"MS Sans Serif"; Liberation Sans has the
// same metrics as Arial and stands in for all of them.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct FontError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kSansFamily = "Liberation Sans";

// Asks fontconfig for `family` in the given weight; nothing when it only
// offers a different family or weight instead.
std::optional<std::filesystem::path> matchInstalledFont(const std::string& family, bool bold);

// The family through fontconfig, else the first existing fallback file.
// Throws FontError naming the package to install.
std::filesystem::path findFont(const std::string& family, bool bold,
                               const std::vector<std::filesystem::path>& fallbacks);

// Liberation Sans regular or bold, with the usual Debian paths as fallbacks.
std::filesystem::path findSansFont(bool bold);

}  // namespace platform
