// Whatever a peer may put into a well-formed message: 32-bit limits, huge and
// negative lives, ids 0 and -1, long names of every byte. The copy applies it,
// flies on, and composes every frame, each figure clipped to the window.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game_lan.h"
#include "platform/sdl/ttf_text_renderer.h"

namespace {

using support::GameCopy;
using support::GameLan;

std::string everyByteName(std::size_t length) {
  std::string name;
  for (int b = 255; name.size() < length; b = (b + 253) % 256)
    if (b != ':') name.push_back(static_cast<char>(b));
  return name;
}

class HostilePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    copy = &lan.addCopy("victim", 99);
    copy->form.setTextRenderer(&text);
    copy->clickStart();
    lan.runFor(100);  // the first world tick frees the start-up slots
  }

  void receive(const std::string& datagram) { copy->form.UDP1DataReceived(datagram); }

  GameLan lan;
  GameCopy* copy = nullptr;
  platform::TtfTextRenderer text;
};

TEST_F(HostilePeer, EdgeValuesAreAppliedAndEveryFrameIsComposed) {
  const std::string max = std::to_string(INT32_MAX), min = std::to_string(INT32_MIN);
  const std::string name = everyByteName(200);
  for (const std::string& d : std::vector<std::string>{
           "s:0:zero :99:0:0:",
           "s:2147483647:" + name + ":" + max + ":" + min + ":" + max + ":",
           "s:-2147483648:" + name + ":" + min + ":" + max + ":" + min + ":",
           "p:2147483647:" + max + ":" + max + ":" + max + ":" + max + ":" + max + ":",
           "p:-2147483648:" + min + ":" + min + ":" + min + ":" + min + ":" + min + ":",
           "p:0:320:240:" + min + ":" + max + ":" + min + ":",
           "i:" + max + ":" + max + ":-5:" + max + ":" + max + ":" + max + ":0:",
           "i:" + min + ":" + min + ":100:" + max + ":" + min + ":" + min + ":0:",
           "i:320:240:300:" + max + ":0:0:0:",
           "i:320:240:100:" + min + ":0:0:0:",
           "i:330:240:100:2147483000:0:0:0:",
           "i:320:240:-15:-5:0:0:0:",
           "i:0:0:111:" + max + ":" + max + ":" + min + ":-1:",
           "i:100:100:200:1000:" + max + ":" + max + ":0:",
       })
    receive(d);

  // Ids 0 and the limits take slots like any other; -1 names the free marker
  // and so never shows as a plane.
  EXPECT_NE(copy->rosterEntry(0), nullptr);
  ASSERT_NE(copy->rosterEntry(INT32_MAX), nullptr);
  EXPECT_EQ(copy->rosterEntry(INT32_MAX)->name, name);
  EXPECT_EQ(copy->rosterEntry(INT32_MAX)->x, INT32_MAX);
  receive("s:-1:ghost :99:0:0:");
  receive("p:-1:1:2:3:4:5:");
  EXPECT_EQ(copy->world().occupiedPlanes(), 4);

  const uint64_t frames = copy->form.activity.framesComposed;
  const uint64_t ticks = copy->form.activity.worldTicks;
  for (int i = 0; i < 40; ++i) {
    copy->type(i % 2 ? '.' : '/');  // ring attack and missile aim at the extreme planes
    lan.runFor(50);
  }
  EXPECT_GE(copy->form.activity.framesComposed, frames + 40);
  EXPECT_GE(copy->form.activity.worldTicks, ticks + 40);
  EXPECT_EQ(copy->form.activity.malformed, 0u);
}

TEST_F(HostilePeer, OutOfRangeNumbersChangeNothing) {
  lan.runFor(1000);
  const world::World before = copy->world();
  for (const char* d : {"p:1:2147483648:0:0:0:0:", "s:1:n:99:0:-2147483649:", "i:1:2:-5:9999999999:0:0:0:",
                        "d:+1:", "k: 1:", "i:0x10:0:-5:1:0:0:0:"})
    receive(d);
  EXPECT_EQ(copy->form.activity.malformed, 6u);
  for (int i = 0; i < world::kShotSlots; ++i) EXPECT_EQ(copy->world().shots[i].kind, before.shots[i].kind);
  EXPECT_EQ(copy->world().occupiedPlanes(), before.occupiedPlanes());
}

}  // namespace
