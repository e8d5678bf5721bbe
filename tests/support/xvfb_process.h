#pragma once
// Child processes for tests that drive real programs: the game binary, Xvfb
// and the X tools. Every wait is bounded and polls; nothing sleeps for long.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xvfb {

using std::chrono::milliseconds;

// Polls `done` every `interval` until it holds or `timeout` has passed.
bool waitUntil(const std::function<bool()>& done, milliseconds timeout, milliseconds interval = milliseconds(20));

// The program's full path when it is on PATH.
std::optional<std::filesystem::path> findProgram(const std::string& name);

// The environment of this process with `overrides` ("NAME=value") laid over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides);

struct SpawnSpec {
  std::vector<std::string> argv;
  std::vector<std::string> environment;      // empty: this process's own
  std::filesystem::path workDir;             // empty: this process's own
  std::filesystem::path stdoutFile;          // empty: /dev/null
  std::filesystem::path stderrFile;          // empty: /dev/null
  std::vector<std::pair<int, int>> passFds;  // (descriptor here, number in the child)
};

// A process started in its own process group, ended (group and all) with the object.
class ChildProcess {
 public:
  // Throws std::runtime_error when it cannot start.
  explicit ChildProcess(const SpawnSpec& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The exit code (or 128 + signal) once it has ended.
  std::optional<int> exitCode();
  bool waitExit(milliseconds timeout);
  // SIGTERM to the group, then SIGKILL if it has not ended within `grace`.
  void stop(milliseconds grace = milliseconds(3000));

 private:
  pid_t pid_ = -1;
  std::optional<int> exit_;
};

struct CommandResult {
  int exitCode = -1;   // -1: did not finish in time
  std::string output;  // standard output
};

// Runs a command to its end with its standard output captured, killing it
// after `timeout`.
CommandResult runCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         milliseconds timeout);

std::string readFile(const std::filesystem::path& path);

}  // namespace xvfb
