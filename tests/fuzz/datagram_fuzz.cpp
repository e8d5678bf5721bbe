// libFuzzer entry: one input is a burst of datagrams, one per line, arriving
// at a copy in play, with the clocks running between them, then a frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_world.h"

namespace {

constexpr int kMaxDatagrams = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::FuzzWorld copy;
  for (int i = 0; i < kMaxDatagrams && !input.empty(); ++i) {
    const std::size_t end = input.find('\n');
    copy.receive(input.substr(0, end));
    copy.step();
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }
  copy.composeFrame();
  return 0;
}
