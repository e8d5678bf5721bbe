#pragma once
// A sender that keeps every text it is given, for tests of the builders.
#include <string>
#include <string_view>
#include <vector>

#include "net/channel.h"

namespace nettest {

struct RecordingSender : net::Sender {
  void send(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

}  // namespace nettest
