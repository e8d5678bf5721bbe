/*
 * Tests the search for an installed sans font. It checks that the bold and regular files found
 * differ and that a family not installed is not matched. It also checks that a fallback list
 * yields its first existing file, and that when nothing is found the error names the package to
 * install.
 */
#include "platform/sdl/font_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(FontFilesTest, FindsLiberationSansInBothWeights) {
  const auto regular = platform::findSansFont(false);
  const auto bold = platform::findSansFont(true);
  EXPECT_TRUE(std::filesystem::is_regular_file(regular));
  EXPECT_TRUE(std::filesystem::is_regular_file(bold));
  EXPECT_NE(regular, bold);
  EXPECT_NE(bold.filename().string().find("Bold"), std::string::npos) << bold;
}

TEST(FontFilesTest, AnotherFamilyIsNotTakenForTheOneAskedFor) {
  EXPECT_FALSE(platform::matchInstalledFont("No Such Family Zq", false));
}

TEST(FontFilesTest, FallsBackToTheFirstExistingFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("zk_font_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "face.ttf") << "x";
  // The first path is missing, so the second, the file written just above, is chosen.
  EXPECT_EQ(platform::findFont("No Such Family Zq", true, {dir / "missing.ttf", dir / "face.ttf"}), dir / "face.ttf");
  std::filesystem::remove_all(dir);
}

TEST(FontFilesTest, NamesThePackageWhenNothingIsFound) {
  try {
    platform::findFont("No Such Family Zq", false, {"/nonexistent/font.ttf"});
    FAIL() << "no font should have been found";
  } catch (const platform::FontError& e) {
    EXPECT_NE(std::string(e.what()).find("fonts-liberation2"), std::string::npos) << e.what();
  }
}

}  // namespace
