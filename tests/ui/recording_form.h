#pragma once
// A form that writes down every event it gets, in order, with the time the
// loop gave it; handlers can be made to throw.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/form.h"

namespace uitest {

class RecordingForm : public platform::Form {
 public:
  std::vector<std::string> log;
  std::vector<int64_t> times;
  std::vector<std::string> errors;
  std::string throwOnDatagram;                    // a datagram whose handler throws
  std::function<void(const std::string&)> after;  // runs after each noted event

  RecordingForm() {
    showError = [this](const std::string& message) { errors.push_back(message); };
  }

  void note(const std::string& what) {
    log.push_back(what);
    times.push_back(now);
    if (after) after(what);
  }
  void FormCreate() override { note("create"); }
  void FormPaint() override { note("paint"); }
  void FormClose() override { note("close"); }
  void FormKeyPress(char key) override { note(std::string("key ") + key); }
  void UDP1DataReceived(std::string_view datagram) override {
    note("udp " + std::string(datagram));
    if (datagram == throwOnDatagram) throw std::runtime_error("bad datagram");
  }
  void addClock(const std::string& name, int64_t interval) {
    timers.add(
        name, interval, true, [this, name] { note(name); }, now);
  }
};

}  // namespace uitest
