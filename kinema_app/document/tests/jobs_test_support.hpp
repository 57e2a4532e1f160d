#pragma once
// What the export queue's tests share: a document to export and how job states print.

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

#include "document/jobs/export_jobs.hpp"

namespace document {

inline void PrintTo(const JobOutcome& outcome, std::ostream* out) {
    constexpr const char* kKinds[] = {"finished", "failed", "cancelled"};
    *out << kKinds[static_cast<int>(outcome.kind)] << " \"" << outcome.text << '"';
}
inline void PrintTo(const JobQueued&, std::ostream* out) { *out << "queued"; }
inline void PrintTo(const JobRunning&, std::ostream* out) { *out << "running"; }

namespace testing {

// A current document with an empty project.
inline CurrentDocument document_at(std::optional<std::filesystem::path> path) {
    return {std::make_shared<const model::Project>(), std::move(path)};
}

inline bool ended(const ExportJob& job) { return std::holds_alternative<JobOutcome>(job.state); }

}  // namespace testing
}  // namespace document
