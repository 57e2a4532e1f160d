#pragma once
// The export queue's English texts: a failure's reason and its log lines.

#include <string_view>

namespace document::job_texts {

inline constexpr std::string_view kNoResult = "the job ended without a result";
inline constexpr std::string_view kNoThread = "could not start a job thread: {}";

inline constexpr std::string_view kRenderFailed = "a render failed: {}";

// The targets under which the export queue logs: its threads, and the ends of exports.
inline constexpr std::string_view kLogTarget = "doc::jobs";
inline constexpr std::string_view kSheetsLogTarget = "kinema_app::editor::sheets";

}  // namespace document::job_texts
