/*
 * Spawns and supervises child processes through posix_spawn, each in its own process group so that
 * a signal sent to the negative pid reaches it and its descendants. ChildProcess reaps lazily:
 * exitCode polls waitpid without blocking and caches the decoded status, and running, waitExit and
 * stop all go through it. runCommand instead captures standard output through a pipe until end of
 * file or its deadline.
 */
#include "xvfb_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace xvfb {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers borrow from `strings`, which must outlive the result unchanged; the trailing null
// ends the array as exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// A normal exit gives its code and death by a signal gives 128 plus the signal, so SIGKILL (9)
// gives 137; anything else gives -1.
int decodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Starts argv in a new process group; `actions` already holds the redirections.
pid_t spawn(const SpawnSpec& launch, posix_spawn_file_actions_t& actions) {
  if (!launch.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.workDir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Group 0 makes the child's pid its group id, which is what kill(-pid) relies on. The empty mask
  // keeps signals blocked in this process from staying blocked in the child.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  std::vector<std::string> args = launch.argv;
  std::vector<std::string> env = launch.environment.empty() ? environmentWith({}) : launch.environment;
  auto argvPtrs = pointers(args);
  auto envPtrs = pointers(env);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argvPtrs[0], &actions, &attr, argvPtrs.data(), envPtrs.data());
  posix_spawnattr_destroy(&attr);
  if (rc != 0) throw std::runtime_error("cannot start " + launch.argv[0] + ": " + std::strerror(rc));
  return pid;
}

void redirect(posix_spawn_file_actions_t& actions, int fd, const std::filesystem::path& file) {
  const std::string target = file.empty() ? "/dev/null" : file.string();
  // Created with mode 0644 and truncated, so each run starts from an empty file.
  posix_spawn_file_actions_addopen(&actions, fd, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

}  // namespace

bool waitUntil(const std::function<bool()>& done, milliseconds timeout, milliseconds interval) {
  const auto end = Clock::now() + timeout;
  while (true) {
    if (done()) return true;
    // done is checked before the deadline, so a condition already true returns true even with a
    // zero timeout.
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(interval);
  }
}

std::optional<std::filesystem::path> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> out;
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    // An entry is dropped when any override has the same name (the text before '='); overrides
    // then follow in their own order.
    for (const auto& o : overrides) replaced = replaced || nameOf(o) == nameOf(entry);
    if (!replaced) out.push_back(entry);
  }
  out.insert(out.end(), overrides.begin(), overrides.end());
  return out;
}

ChildProcess::ChildProcess(const SpawnSpec& launch) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  redirect(actions, 1, launch.stdoutFile);
  redirect(actions, 2, launch.stderrFile);
  // dup2 onto another number also drops the close-on-exec flag there.
  for (const auto& [here, there] : launch.passFds) posix_spawn_file_actions_adddup2(&actions, here, there);
  try {
    pid_ = spawn(launch, actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() { stop(); }

std::optional<int> ChildProcess::exitCode() {
  if (!exit_ && pid_ > 0) {
    int status = 0;
    // WNOHANG returns at once; after reaping, the status is cached so later calls skip waitpid.
    if (waitpid(pid_, &status, WNOHANG) == pid_) exit_ = decodeStatus(status);
  }
  return exit_;
}

bool ChildProcess::running() { return pid_ > 0 && !exitCode(); }

bool ChildProcess::waitExit(milliseconds timeout) {
  return waitUntil([this] { return !running(); }, timeout, milliseconds(10));
}

void ChildProcess::stop(milliseconds grace) {
  if (!running()) return;
  // The negative pid signals the whole group that spawn made.
  kill(-pid_, SIGTERM);
  if (waitExit(grace)) return;
  kill(-pid_, SIGKILL);
  int status = 0;
  if (waitpid(pid_, &status, 0) == pid_) exit_ = decodeStatus(status);
}

CommandResult runCommand(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         milliseconds timeout) {
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the child, except the copy dup2 places on descriptor
  // 1.
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  CommandResult result;
  pid_t pid = -1;
  try {
    // A start failure leaves the result at exitCode -1 with empty output.
    pid = spawn({argv, environment, {}, {}, {}, {}}, actions);
  } catch (const std::exception&) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Closing the write end here lets read see end of file once the child's output side closes.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return result;
  }
  const auto end = Clock::now() + timeout;
  bool timedOut = false;
  while (true) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    // A poll timeout or interruption loops again; the deadline check ends the loop.
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[65536];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  // On timeout the group is killed first, so the wait below can reap it.
  if (timedOut) kill(-pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = timedOut ? -1 : decodeStatus(status);
  return result;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace xvfb
