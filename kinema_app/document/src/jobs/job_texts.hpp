#pragma once
// The export queue's English texts: a failure's reason and its log lines.

#include <string_view>

namespace document::job_texts {

inline constexpr std::string_view kNoResult = "the job ended without a result";
inline constexpr std::string_view kNoThread = "could not start a job thread: {}";

// The target under which the export queue logs.
inline constexpr std::string_view kLogTarget = "doc::jobs";

}  // namespace document::job_texts
