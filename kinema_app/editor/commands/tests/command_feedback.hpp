#pragma once
// What a command showed the user: direct toasts leave no log record and refresh nothing;
// refusals reported by the edit frame leave one record each and refresh the views.

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "captured_log.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"

namespace editor::testing {

struct Feedback {
    std::vector<std::string> toasts;
    std::size_t log_records = 0;
    bool refreshed = false;
    bool operator==(const Feedback&) const = default;
};

inline Feedback direct_toast(std::string text) { return {{std::move(text)}, 0, false}; }
inline Feedback frame_refusal(std::string text) { return {{std::move(text)}, 1, true}; }

inline void PrintTo(const Feedback& f, std::ostream* os) {
    *os << "{toasts:";
    for (const std::string& t : f.toasts) *os << " \"" << t << '"';
    *os << ", log records: " << f.log_records << ", refreshed: " << f.refreshed << '}';
}

// What `command()` showed through `host`.
template <class F>
Feedback feedback_of(FakeEditorHost& host, F&& command) {
    platform::testing::CapturedLog& log = platform::testing::CapturedLog::instance();
    log.take();
    const std::size_t toasts_before = host.toasts().size();
    const std::size_t notified_before = host.documents.notified;
    std::forward<F>(command)();
    Feedback said;
    said.toasts.assign(host.toasts().begin() + static_cast<std::ptrdiff_t>(toasts_before), host.toasts().end());
    said.log_records = log.take().size();
    said.refreshed = host.documents.notified != notified_before;
    return said;
}

}  // namespace editor::testing
