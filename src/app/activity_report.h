#pragma once
// The once-a-second activity line of --stats: what happened in that second.
#include <cstdint>
#include <functional>
#include <string>

#include "app/main_window.h"

namespace app {

class ActivityReport {
 public:
  // `droppedTotal` gives the running count of datagrams the receive queue
  // refused; `print` takes each finished line.
  ActivityReport(const TForm2& form, std::function<uint64_t()> droppedTotal, std::function<void(const std::string&)> print);

  // Called once a second: prints the counts since the previous call.
  void tick();

 private:
  const TForm2& form_;
  std::function<uint64_t()> droppedTotal_;
  std::function<void(const std::string&)> print_;
  Activity last_;
  uint64_t lastDropped_ = 0;
};

}  // namespace app
