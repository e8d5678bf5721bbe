/*
 * Runs the body on a new thread after that thread unshares into a fresh network namespace and
 * applies each `ip` command there; the first failure's text ends the sequence.
 */
#include "lan_netns.h"

#include <sched.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace lan {

std::string runInPrivateNetwork(const std::vector<std::string>& ipCommands, const std::function<void()>& body) {
  std::string problem;
  // The namespace belongs to this thread alone; children of system() inherit it.
  std::thread inside([&] {
    if (::unshare(CLONE_NEWNET) != 0) {
      problem = std::string("cannot make a network namespace: ") + std::strerror(errno);
      return;
    }
    for (const std::string& command : ipCommands) {
      if (std::system(("ip " + command + " >/dev/null 2>&1").c_str()) != 0) {
        problem = "ip " + command + " failed";
        return;
      }
    }
    body();
  });
  // Waiting here keeps `problem` alive for the thread that writes it.
  inside.join();
  return problem;
}

}  // namespace lan
