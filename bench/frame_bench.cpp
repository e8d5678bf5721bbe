// One composed frame against one bare copy of the whole 640 x 480 frame: the
// frame holds ten planes with their panels and a full shot table of every
// kind, so its cost over the copy is what drawing adds at the worst.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/sdl/ttf_text_renderer.h"
#include "render/frame.h"
#include "render/plane_model.h"
#include "world/world.h"

namespace {

constexpr std::array<int32_t, 7> kKinds{world::kBullet, world::kMine,  world::kHealthPack, world::kExplosion,
                                        world::kTaunt,  world::kSmoke, world::kWeaponCrate};

world::World busyWorld() {
  world::World w;
  w.clearTables();
  for (int k = 0; k < world::kShotSlots; ++k) {
    world::TShot& s = w.shots[static_cast<std::size_t>(k)];
    s = {(k * 37 % 640) + 0.3, (k * 53 % 480) + 0.6, 1, 1, kKinds[static_cast<std::size_t>(k) % kKinds.size()],
         k % 100, 0};
  }
  for (int k = 0; k < world::kRosterSlots; ++k) {
    world::TPlaneInfo& p = w.planes[static_cast<std::size_t>(k)];
    p = {k + 1, 40 + 60 * k, 60 + 35 * k, 37 * k, 11 * k - 50, 9 * k - 45, 99 - 9 * k, 0, k, 0x1F3F7F * (k + 1),
         "Pilot " + std::to_string(k + 1)};
  }
  return w;
}

struct Scene {
  platform::Bitmap sky{640, 480, 0x3C78C8};
  platform::Bitmap back{640, 480, 0};
  platform::Canvas skyCanvas{sky};
  platform::Canvas backCanvas{back};
  std::unique_ptr<platform::TtfTextRenderer> text;
  world::World world = busyWorld();
  render::PlaneModel model = render::buildPlaneModel();

  // The game's own text renderer when the fonts are there; frames without
  // text otherwise, and the label says so.
  bool attachText() {
    try {
      text = std::make_unique<platform::TtfTextRenderer>();
      backCanvas.setTextRenderer(text.get());
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
};

void BM_BareFrameCopy(benchmark::State& state) {
  Scene scene;
  const platform::TRect r{0, 0, 640, 480};
  for (auto _ : state) {
    scene.backCanvas.CopyRect(r, scene.skyCanvas, r);
    benchmark::DoNotOptimize(scene.back.pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareFrameCopy);

// Argument text: 1 draws the texts with the game's renderer, 0 leaves them
// out, which shows what the figures alone cost.
void BM_ComposeFullFrame(benchmark::State& state) {
  Scene scene;
  if (state.range(0) != 0 && !scene.attachText()) state.SetLabel("no fonts: frames without text");
  for (auto _ : state) {
    render::composeFrame(scene.backCanvas, scene.skyCanvas, scene.world, scene.model);
    benchmark::DoNotOptimize(scene.back.pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeFullFrame)->ArgName("text")->Arg(1)->Arg(0);

}  // namespace
