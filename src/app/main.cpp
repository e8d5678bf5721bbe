// Program entry: read the options, open the channel and the window, run.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/activity_report.h"
#include "app/main_window.h"
#include "app/options.h"
#include "net/broadcast_channel.h"
#include "platform/arrival_queue.h"
#include "platform/host.h"
#include "platform/sdl/ttf_text_renderer.h"
#include "platform/sdl/window.h"

namespace {

// The random generator is seeded from the time of day in milliseconds.
uint32_t timeOfDayMs() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The sub-second part comes from the epoch count, since tm holds whole seconds only.
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // Gives milliseconds since local midnight: 01:02:03.456 gives ((1*60+2)*60+3)*1000+456 =
  // 3723456. The result stays below 86,400,000, well inside uint32_t.
  return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

int run(const app::Options& options) {
  platform::ArrivalQueue arrivals;
  // An empty broadcast text makes the channel derive the address from the host's own.
  net::BroadcastChannel udp(arrivals, {options.port, options.broadcast.value_or("")});

  app::Environment env{platform::computerName(), std::filesystem::current_path(), timeOfDayMs()};
  app::TForm2 Form2(env, udp);
  platform::TtfTextRenderer text;
  Form2.setTextRenderer(&text);

  // The report keeps references to the window and the channel, and both live until run returns.
  app::ActivityReport report(Form2, [&udp] { return udp.stats().droppedByQueue; },
                             [](const std::string& line) {
                               std::printf("%s\n", line.c_str());
                               std::fflush(stdout);
                             });
  // The one-second report timer is added only with --stats, and it is given the window's current
  // time like the game's timers.
  if (options.stats) Form2.timers.add("stats", 1000, true, [&report] { report.tick(); }, Form2.now);

  platform::WindowOptions windowOptions;
  windowOptions.icon = "icon.bmp";
  return platform::runWindow(Form2, &arrivals, windowOptions);
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Exits with 2 for a command line that was not understood, 0 for help, and 1 for an exception
  // while running.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "zoomariks: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::helpText().c_str(), stdout);
    return 0;
  }
  try {
    return run(parsed.options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zoomariks: %s\n", e.what());
    return 1;
  }
}
