#pragma once
// Runs a call when the scope ends, however it ends: the second half of a paired call
// (mark and unmark, acquire and release) next to the first.

#include <utility>

namespace platform {

template <class F>
class ScopeGuard {
public:
    explicit ScopeGuard(F on_exit) : on_exit_(std::move(on_exit)) {}
    ~ScopeGuard() { on_exit_(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    F on_exit_;
};

}  // namespace platform
