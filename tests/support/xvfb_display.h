#pragma once
// A virtual X display of the test's own: Xvfb on a free display number,
// gone with the object.
#include <memory>
#include <string>

#include "xvfb_process.h"

namespace xvfb {

class XvfbDisplay {
 public:
  // Starts Xvfb (1024 x 768, `depth` bits a pixel, no TCP) and waits until
  // it takes connections. Throws std::runtime_error when it cannot.
  explicit XvfbDisplay(int depth = 24);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // ":N", the value for DISPLAY.
  const std::string& name() const { return name_; }
  // This process's environment with DISPLAY pointing here and `extra`
  // ("NAME=value") laid over it.
  std::vector<std::string> environment(std::vector<std::string> extra = {}) const {
    extra.push_back("DISPLAY=" + name_);
    return environmentWith(extra);
  }

  // Whether the server is still running.
  bool alive() const { return server_ && server_->running(); }

  // Why tests of real windows cannot run here, or "" when they can.
  static std::string missingTools();

 private:
  bool tryStart(int display, int depth);

  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace xvfb
