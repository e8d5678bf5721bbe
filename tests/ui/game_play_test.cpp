// Playing in a real window, as a person does it: clicking the captions,
// typing keys, and watching the window and the game's own broadcasts (heard
// on loopback by the test) to see what came of it.
#include <gtest/gtest.h>

#include <map>

#include "game_traffic.h"
#include "game_window_fixture.h"

namespace {

using uitest::GameTraffic;
using uitest::kBlack;
using uitest::kChangeTimeout;
using uitest::kStartTimeout;
using uitest::kStripes;
using uitest::kYellow;
using uitest::RunningGame;
using xvfb::milliseconds;
using xvfb::Rgb;
using xvfb::RgbImage;

// A colour number holds red in its low byte, green in the next, blue in the third.
Rgb colourOf(int32_t colourNumber) {
  const auto n = static_cast<uint32_t>(colourNumber);
  return {static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(n >> 8 & 0xFF), static_cast<uint8_t>(n >> 16 & 0xFF)};
}

int countOf(const RgbImage& s, Rgb colour, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += s.at(x, y) == colour;
  return n;
}

struct Share {
  Rgb colour;
  double part = 0;  // of the area's pixels
};

// The colour that most pixels of the area have.
Share commonest(const RgbImage& s, int left, int top, int right, int bottom) {
  std::map<uint32_t, int> counts;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Rgb c = s.at(x, y);
      ++counts[static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b)];
    }
  const auto best =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  const uint32_t c = best->first;
  return {{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)},
          static_cast<double>(best->second) / ((right - left) * (bottom - top))};
}

// The own plane starts at (320, 240) flying right at 8 pixels a tick and
// wraps at the right edge; most of the time it lies in this band.
bool showsPlane(const RgbImage& s, Rgb colour) { return countOf(s, colour, 250, 200, 640, 280) >= 30; }

// The panel of roster slot 1: a black frame (5, 431)-(65, 443), and a bar
// in the plane's colour from x = 6, full at health 99.
void expectPanelOfSlotOne(const RgbImage& s, Rgb colour) {
  for (auto [x, y] : {std::pair{5, 436}, {64, 436}, {30, 431}, {30, 442}})
    EXPECT_EQ(s.at(x, y), kBlack) << "the panel's frame at " << x << "," << y << ": " << uitest::describe(s.at(x, y));
  for (auto [x, y] : {std::pair{6, 436}, {40, 433}, {63, 436}, {50, 439}})
    EXPECT_EQ(s.at(x, y), colour) << "the health bar at " << x << "," << y << ": " << uitest::describe(s.at(x, y));
}

// Inside the "airplane color" caption, its one-pixel border left out.
Share colourCaption(const RgbImage& s) { return commonest(s, 265, 297, 368, 312); }

class GamePlayTest : public uitest::GameWindowFixture {
 protected:
  // A copy over the striped sky, heard by `traffic`, its captions on the screen.
  RunningGame* startHeardGame(const std::string& name, GameTraffic& traffic) {
    const auto folder = dir_ / name;
    std::filesystem::create_directories(folder);
    uitest::writeStripedSky(folder / "sky.bmp");
    RunningGame* game = startGame(folder, port_);
    if (!game) return nullptr;
    if (!traffic.bound()) {
      ADD_FAILURE() << "cannot listen on port " << port_;
      return nullptr;
    }
    const RgbImage shown =
        game->screenUntil([](const RgbImage& s) { return s.at(252, 324) == uitest::kGreen; }, kStartTimeout);
    if (shown.pixels.empty() || shown.at(252, 324) != uitest::kGreen) {
      ADD_FAILURE() << "the captions did not show; standard error:\n" << game->standardError();
      return nullptr;
    }
    return game;
  }

  // Clicks "Start Game!" and returns the statistics message it sends at once.
  std::optional<uitest::Statistics> start(const RunningGame& game, GameTraffic& traffic) {
    if (!game.window->click(316, 334)) return std::nullopt;
    return traffic.nextStatistics(kChangeTimeout);
  }

  const int port_ = xvfb::freeUdpPort();
};

TEST_F(GamePlayTest, StartGameShowsThePlaneInTheColourItSendsAndHidesTheCaptions) {
  GameTraffic traffic(static_cast<uint16_t>(port_));
  RunningGame* game = startHeardGame("a", traffic);
  ASSERT_TRUE(game);
  const auto stats = start(*game, traffic);
  ASSERT_TRUE(stats) << "no statistics message after \"Start Game!\"; standard error:\n" << game->standardError();
  EXPECT_EQ(stats->health, 99);
  const Rgb colour = colourOf(stats->color);

  const RgbImage screen = game->screenUntil([&](const RgbImage& s) { return showsPlane(s, colour); }, kChangeTimeout);
  ASSERT_FALSE(screen.pixels.empty());
  EXPECT_TRUE(showsPlane(screen, colour)) << "no plane in " << uitest::describe(colour);
  expectPanelOfSlotOne(screen, colour);
  EXPECT_EQ(screen.at(252, 324), kStripes[3]) << "\"Start Game!\" is hidden";
  EXPECT_EQ(screen.at(268, 300), kStripes[3]) << "\"airplane color\" is hidden";
  EXPECT_EQ(screen.at(268, 276), kStripes[3]) << "the name is hidden";
  EXPECT_EQ(screen.at(85, 133), kStripes[1]) << "the title banner is hidden";
}

TEST_F(GamePlayTest, EachClickOnAirplaneColorPaintsTheCaptionInTheNextPlaneColour) {
  GameTraffic traffic(static_cast<uint16_t>(port_));
  RunningGame* game = startHeardGame("a", traffic);
  ASSERT_TRUE(game);
  const auto laidOut = game->window->screenshot();
  ASSERT_TRUE(laidOut);
  EXPECT_EQ(colourCaption(*laidOut).colour, kYellow);

  // Two clicks at one spot in quick succession would make a double click,
  // whose second press is no click: the second click goes elsewhere.
  Share first, second;
  ASSERT_TRUE(game->window->click(290, 304));
  game->screenUntil([&](const RgbImage& s) { return (first = colourCaption(s)).colour != kYellow; }, kChangeTimeout);
  ASSERT_TRUE(game->window->click(340, 304));
  game->screenUntil([&](const RgbImage& s) { return (second = colourCaption(s)).colour != first.colour; },
                    kChangeTimeout);
  for (const Share& s : {first, second}) {
    EXPECT_NE(s.colour, kYellow);
    EXPECT_GT(s.part, 0.5) << uitest::describe(s.colour) << " fills the caption behind its text";
  }
  EXPECT_NE(second.colour, first.colour) << "each click picks a new colour";

  const auto stats = start(*game, traffic);
  ASSERT_TRUE(stats);
  EXPECT_EQ(colourOf(stats->color), second.colour) << "the plane flies in the colour last shown";
}

// "6" turns clockwise by 10 degrees and banks 20 degrees to the left; the
// roll then levels out by a tenth a tick, while the heading stays.
TEST_F(GamePlayTest, TypingSixTurnsThePlaneAndBanksIt) {
  GameTraffic traffic(static_cast<uint16_t>(port_));
  RunningGame* game = startHeardGame("a", traffic);
  ASSERT_TRUE(game);
  const auto stats = start(*game, traffic);
  ASSERT_TRUE(stats);
  const auto level = traffic.nextPosition(stats->id, kChangeTimeout);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->heading, 0);
  EXPECT_EQ(level->roll, 0);

  for (int turn = 1; turn <= 2; ++turn) {
    ASSERT_TRUE(game->window->type("6"));
    const auto turned = traffic.nextPosition(stats->id, kChangeTimeout,
                                             [&](const uitest::Position& p) { return p.heading != 10 * (turn - 1); });
    ASSERT_TRUE(turned) << "no turn after \"6\" number " << turn;
    EXPECT_EQ(turned->heading, 10 * turn);
    EXPECT_LE(turned->roll, -10) << "banked";
    int roll = turned->roll;
    for (int i = 0; i < 10; ++i) {
      const auto p = traffic.nextPosition(stats->id, kChangeTimeout);
      ASSERT_TRUE(p);
      EXPECT_EQ(p->heading, 10 * turn);
      EXPECT_GE(p->roll, roll) << "the roll levels out";
      EXPECT_LT(p->roll, 0);
      roll = p->roll;
    }
    EXPECT_GT(roll, turned->roll) << "the roll levels out";
  }
}

// The keypad's 6 key types "6" only with Num Lock on; with it off the key
// is an arrow and types nothing. It is pressed here by its unshifted name,
// KP_Right, which xdotool sends as the bare key: asked for KP_6 instead,
// xdotool presses Num Lock itself to reach it, and so always types "6".
TEST_F(GamePlayTest, TheKeypadsSixTurnsThePlaneWhenNumLockIsOn) {
  GameTraffic traffic(static_cast<uint16_t>(port_));
  RunningGame* game = startHeardGame("a", traffic);
  ASSERT_TRUE(game);
  const auto stats = start(*game, traffic);
  ASSERT_TRUE(stats);
  const xvfb::XWindow& window = *game->window;
  const auto headingAfter = [&](int32_t before) -> std::optional<int32_t> {
    const auto p =
        traffic.nextPosition(stats->id, kChangeTimeout, [&](const uitest::Position& q) { return q.heading != before; });
    if (!p) return std::nullopt;
    return p->heading;
  };

  // Num Lock starts off on a new display. Keys are handled in order, so the
  // "6" typed after the keypad's key turns the plane by 10, not 20.
  ASSERT_TRUE(window.key("KP_Right"));
  ASSERT_TRUE(window.type("6"));
  EXPECT_EQ(headingAfter(0), 10) << "the keypad's key typed \"6\" with Num Lock off";

  ASSERT_TRUE(window.key("Num_Lock"));
  ASSERT_TRUE(window.key("KP_Right"));
  EXPECT_EQ(headingAfter(10), 20) << "the keypad's key did not turn the plane with Num Lock on";

  ASSERT_TRUE(window.key("Num_Lock"));  // off again, as the display had it
  ASSERT_TRUE(window.key("KP_Right"));
  ASSERT_TRUE(window.type("6"));
  EXPECT_EQ(headingAfter(20), 30) << "the keypad's key typed \"6\" with Num Lock off again";
}

// Two copies on one loopback port: what one player does, the other sees.
TEST_F(GamePlayTest, AnotherCopySeesThePlaneAndThePanelOfTheOneThatStarted) {
  GameTraffic traffic(static_cast<uint16_t>(port_));
  RunningGame* a = startHeardGame("a", traffic);
  ASSERT_TRUE(a);
  RunningGame* b = startHeardGame("b", traffic);
  ASSERT_TRUE(b);
  // Both windows open at the same place. On a 1024 x 768 screen two 640 x 480
  // windows must overlap somewhere: A's bottom-right corner lies under B,
  // away from A's captions.
  ASSERT_TRUE(a->window->move(0, 0));
  ASSERT_TRUE(b->window->move(384, 288));
  ASSERT_TRUE(b->window->raise());

  const auto stats = start(*a, traffic);
  ASSERT_TRUE(stats) << "A sent no statistics; standard error:\n" << a->standardError();
  const Rgb colour = colourOf(stats->color);
  const RgbImage seen = b->screenUntil([&](const RgbImage& s) { return showsPlane(s, colour); }, kChangeTimeout);
  ASSERT_FALSE(seen.pixels.empty());
  EXPECT_TRUE(showsPlane(seen, colour)) << "B shows no plane in A's colour " << uitest::describe(colour)
                                        << "; B's standard error:\n"
                                        << b->standardError();
  expectPanelOfSlotOne(seen, colour);
  EXPECT_EQ(seen.at(252, 324), uitest::kGreen) << "B waits, its \"Start Game!\" still shown";
}

}  // namespace
