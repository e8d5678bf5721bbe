#pragma once
// A private network for tests of the real channel: a fresh network namespace
// of the test's own, set up with `ip` commands and gone when the test is.
#include <functional>
#include <string>
#include <vector>

namespace lan {

// Runs `body` on a thread of its own inside a new network namespace, after
// running each of `ipCommands` (arguments to `ip`, e.g. "link set lo up")
// there. The namespace and all its interfaces vanish when the thread ends,
// whatever happened. Returns why the namespace could not be made ready (the
// caller should skip), or the empty text once `body` has run.
std::string runInPrivateNetwork(const std::vector<std::string>& ipCommands, const std::function<void()>& body);

}  // namespace lan
