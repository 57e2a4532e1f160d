/*
 * Turns an export's fractions into whole steps on the job's record, storing each report but waking
 * the editor only for some.
 */
#include "export/job_export_progress.hpp"

#include <algorithm>
#include <cmath>

namespace exports {

namespace {

// A hundredth, counted in steps so that fractions such as 0.03 − 0.02 compare exactly.
constexpr std::uint64_t kLeastChange = JobExportProgress::kSteps / 100;

}  // namespace

JobExportProgress::JobExportProgress(document::JobProgress& job) : job_(job) {
    job_.done.store(0, std::memory_order_relaxed);
    job_.total.store(kSteps, std::memory_order_relaxed);
}

void JobExportProgress::report(double fraction) {
    // NaN is caught first, since clamp would let it through to the rounding.
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const auto steps = static_cast<std::uint64_t>(std::llround(f * double(kSteps)));
    job_.done.store(steps, std::memory_order_relaxed);
    const std::uint64_t change = steps > woken_at_ ? steps - woken_at_ : woken_at_ - steps;
    if (f != 1 && change < kLeastChange) return;
    // Moves only on a wake, so small steps add up: reports of 0.004, 0.008 and 0.012 wake at the
    // third.
    woken_at_ = steps;
    job_.wake();
}

}  // namespace exports
