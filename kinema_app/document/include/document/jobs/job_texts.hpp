#pragma once
// The background jobs' English texts: a failure's reason and their log lines.

#include <string_view>

namespace document::job_texts {

inline constexpr std::string_view kNoResult = "the job ended without a result";
inline constexpr std::string_view kNoThread = "could not start a job thread: {}";

inline constexpr std::string_view kRenderFailed = "a render failed: {}";

// The targets under which the jobs log: their threads, and the ends of exports.
inline constexpr std::string_view kLogTarget = "doc::jobs";
inline constexpr std::string_view kSheetsLogTarget = "kinema_app::editor::sheets";

}  // namespace document::job_texts
