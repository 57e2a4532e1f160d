#pragma once
// An export's progress as its job shows it: done/total steps of the job's progress record
// and the record's cancel flag. Written only by the job's worker thread.

#include <cstdint>

#include "document/jobs/job_progress.hpp"
#include "export/format_export.hpp"

namespace exports {

class JobExportProgress final : public ExportProgress {
public:
    static constexpr std::uint64_t kSteps = 10000;

    // Starts the record at 0 of `kSteps`.
    explicit JobExportProgress(document::JobProgress& job);

    bool cancelled() const override { return job_.cancel_requested(); }
    // The fraction, held to 0..1, is stored in the record; it wakes the editor only when it
    // moved by 0.01 or more since it last did, or is 1, so the editor redraws the job about
    // a hundred times at most.
    void report(double fraction) override;

private:
    document::JobProgress& job_;
    std::uint64_t woken_at_ = 0;  // the steps stored when the editor was last woken
};

}  // namespace exports
