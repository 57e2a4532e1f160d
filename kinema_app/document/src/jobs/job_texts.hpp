#pragma once
// The English texts of the export queue, until the UI string catalogue holds them, and its
// log lines.

#include <string_view>

namespace document::job_texts {

inline constexpr std::string_view kReady = "{name} is ready.";
inline constexpr std::string_view kFailed = "The export failed ({reason}).";
inline constexpr std::string_view kCancelled = "Export cancelled.";

inline constexpr std::string_view kNoResult = "the job ended without a result";
inline constexpr std::string_view kNoThread = "could not start a job thread: {}";

// The target under which the export queue logs.
inline constexpr std::string_view kLogTarget = "doc::jobs";

}  // namespace document::job_texts
