#pragma once
// One export of a document as the editor's job list holds it, from queueing to its end.

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "model/project.hpp"

namespace document {

// How an export ended.
struct JobOutcome {
    enum class Kind : std::uint8_t { Finished, Failed, Cancelled };
    Kind kind = Kind::Cancelled;
    std::string text;  // the result (the output path) when finished, the reason when failed

    static JobOutcome finished(std::string result) { return {Kind::Finished, std::move(result)}; }
    static JobOutcome failed(std::string reason) { return {Kind::Failed, std::move(reason)}; }
    static JobOutcome cancelled() { return {Kind::Cancelled, {}}; }
    bool operator==(const JobOutcome&) const = default;
};

struct JobQueued {
    bool operator==(const JobQueued&) const = default;
};
struct JobRunning {
    bool operator==(const JobRunning&) const = default;
};
// Queued, then running once started, then its outcome; a job never goes back.
using JobState = std::variant<JobQueued, JobRunning, JobOutcome>;

struct ExportRequest {
    std::filesystem::path output;
    // The export settings chosen for this export. Their type comes with the export itself;
    // until then they travel type-erased, and only the export routine looks inside.
    std::any settings;
};

struct ExportJob {
    std::optional<std::uint64_t> progress_id;  // its progress record, once started
    JobState state;
    std::string name;  // the output file's name; empty when the output path has none
    ExportRequest request;
    std::optional<std::filesystem::path> document_folder;  // resolves linked files
    std::shared_ptr<const model::Project> project;  // the state when queued, read-only; none once ended
    std::uint64_t job_id = 0;
    float progress = 0.0f;  // 1 once the job ended
};

}  // namespace document
