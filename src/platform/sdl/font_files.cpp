/*
 * Finds a font file for a family and weight. fontconfig is asked first, through a configuration
 * loaded for this call alone. Its match is accepted only when it carries the wanted family and
 * weight and names an existing regular file. Otherwise the caller's fallback paths are tried in
 * order. findFont throws FontError when neither route gives a file, and findSansFont feeds it the
 * fixed sans family with the two Debian paths for that weight.
 */
#include "platform/sdl/font_files.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace platform {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
// A configuration of our own, freed after the look-up: the library's shared
// one is never released and leaves allocations behind at exit.
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

// Walks every family name the match lists (index 0, 1, ... until the lookup stops matching) and
// compares each ignoring case, so a font that gives the family as its second name still counts.
bool hasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  return false;
}

// Demibold is the dividing line: bold needs at least demibold, regular needs anything lighter. A
// match that states no weight counts as regular, so it passes only for regular requests.
bool hasWeight(FcPattern* font, bool bold) {
  int weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) != FcResultMatch) return !bold;
  return bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
}

// Returns a reference to one of two function-local statics that persist between calls; the
// liberation2 path comes first, so it wins when both are installed.
const std::vector<std::filesystem::path>& debianPaths(bool bold) {
  static const std::vector<std::filesystem::path> regular{
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
  static const std::vector<std::filesystem::path> boldFaces{
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"};
  return bold ? boldFaces : regular;
}

}  // namespace

std::optional<std::filesystem::path> matchInstalledFont(const std::string& family, bool bold) {
  ConfigPtr config(FcInitLoadConfigAndFonts());
  PatternPtr wanted(FcPatternCreate());
  // A failed allocation of either object means no answer rather than an exception.
  if (!config || !wanted) return std::nullopt;
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
  // The configuration's rules and then the defaults complete the pattern before matching.
  // FcFontMatch returns its closest font even when that is another family or weight, which is why
  // the result is checked against the request below.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr found(FcFontMatch(config.get(), wanted.get(), &result));
  if (!found || !hasFamily(found.get(), family) || !hasWeight(found.get(), bold)) return std::nullopt;
  FcChar8* file = nullptr;
  // The string is owned by the found pattern, so the path is built from it while found is still
  // alive.
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  std::filesystem::path path(reinterpret_cast<const char*>(file));
  std::error_code ec;
  // The error_code overload reports problems through ec instead of throwing; a missing or
  // unreadable file just gives no match.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

std::filesystem::path findFont(const std::string& family, bool bold,
                               const std::vector<std::filesystem::path>& fallbacks) {
  if (auto path = matchInstalledFont(family, bold)) return *path;
  // Fallbacks are tried in the caller's order and the first regular file wins; an error while
  // checking one counts as absent.
  for (const auto& path : fallbacks) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  // Reached when fontconfig and every fallback fail, including when the fallback list is empty.
  throw FontError("cannot find the font \"" + family + "\" (" + (bold ? "bold" : "regular") +
                  "); install it with the Debian package fonts-liberation2");
}

std::filesystem::path findSansFont(bool bold) { return findFont(kSansFamily, bold, debianPaths(bold)); }

}  // namespace platform
