/*
 * Decides for each expression job whether its values come from the cache, the in-process evaluator
 * or the helper. `evaluate` first drops stale failures, then narrows each job to its uncached
 * times, tries the parsed source here and collects what is left for one helper phase at the end.
 * Values and failures are kept in the shared state, where `cached_values` and `error_record` read
 * them later.
 */
#include "expressions/client.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <system_error>

#include "client_state.hpp"
#include "platform/blake3.hpp"
#include "simple_eval.hpp"
#include "simple_parse.hpp"

namespace expressions {
namespace {

using State = ExpressionHelperClient::State;

constexpr std::size_t kMaxSourceBytes = 65536;
// Counts look-ahead times too.
constexpr std::size_t kMaxTimesPerJob = 4096;

const std::string kNotInstalled = "the expression helper is not installed";
const std::string kTooLong = "the expression is too long";
const std::string kNoNumber = "the expression did not give a number";

// `evalbox` in the running program's folder, in "../Helpers" or in "..".
std::optional<std::filesystem::path> find_helper() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !program.has_parent_path()) return std::nullopt;
    const std::filesystem::path folder = program.parent_path();
    for (const auto& candidate : {folder / "evalbox", folder / "../Helpers" / "evalbox", folder / ".." / "evalbox"}) {
        // The overload with an error code does not throw, so a candidate that cannot be examined
        // is passed over like an absent one.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

// A null tree means the source is outside the simple language; it is remembered as well, so such a
// source is not parsed again on every evaluation. The full map is emptied as a whole, and trees
// already handed out live on through their shared pointers.
std::shared_ptr<const SimpleNode> route_of(State& state, const std::string& source) {
    if (auto it = state.parsed_sources.find(source); it != state.parsed_sources.end()) return it->second;
    auto tree = parse_simple_source(source);
    if (state.parsed_sources.size() > State::kMaxParsedSources) state.parsed_sources.clear();
    state.parsed_sources.emplace(source, tree);
    return tree;
}

// The failures recorded under the scope for properties without a job in this call.
void drop_removed_failures(State& state, const ExpressionScope& scope, const std::vector<PendingJob>& jobs) {
    // Holds pointers into `jobs`, so this has to run before any job is moved from.
    std::vector<const PropertyKey*> present;
    present.reserve(jobs.size());
    for (const PendingJob& job : jobs) present.push_back(&job.key);
    std::sort(present.begin(), present.end(), [](const auto* a, const auto* b) { return *a < *b; });
    // Layer 0 with an empty name is the smallest key of the scope, so the scope's failures follow
    // from here without a gap.
    auto it = state.error_record.lower_bound(PropertyKey{scope.document, scope.composition, 0, {}});
    while (it != state.error_record.end() && it->first.document == scope.document &&
           it->first.composition == scope.composition) {
        // The search must order keys as the sort above does.
        const bool kept = std::binary_search(present.begin(), present.end(), &it->first,
                                             [](const auto* a, const auto* b) { return *a < *b; });
        it = kept ? std::next(it) : state.error_record.erase(it);
    }
}

// The times of `missing` the helper has to answer: none when the source was evaluated
// here at every time. A time whose evaluation fails here goes to the helper with all
// after it, unless there is no helper to ask; the failure is then recorded.
std::vector<double> evaluate_in_process(State& state, const PendingJob& pending, const SimpleNode& tree,
                                        std::vector<double> missing) {
    const Job& job = pending.job;
    const bool helper_may_answer = !std::holds_alternative<HelperUnavailable>(state.helper_state);
    const double unit = unit_divisor(job);
    bool failed = false;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const double t = missing[i];
        const SimpleContext context{job.prop, job.layer, job.comp, t, job.seed};
        auto value = evaluate_simple_expression(tree, context);
        std::string_view failure;
        std::span<const double> numbers;
        if (!value) {
            failure = simple_error_text(value.error());
        } else if (const auto parts = value->parts();
                   value->is_text() || parts.empty() || parts.size() > 4 ||
                   !std::all_of(parts.begin(), parts.end(), [](double x) { return std::isfinite(x); })) {
            failure = kNoNumber;
        } else {
            numbers = value->parts();
        }
        if (!failure.empty() && helper_may_answer) {
            // If times 0, 1, 2 and 3 are missing and 1 fails, the value at 0 stays cached and 1, 2
            // and 3 are returned. Neither record is touched, as the outcome is still open.
            missing.erase(missing.begin(), missing.begin() + static_cast<std::ptrdiff_t>(i));
            return missing;
        }
        // The helper would give the same numbers; both routes refuse them alike.
        if (failure.empty() && beyond_magnitude(numbers)) {
            failure = kOutOfRangeText;
        }
        if (!failure.empty()) {
            // The remaining times are still tried; if several fail, the text of the last one
            // stays.
            state.error_record.insert_or_assign(pending.key, std::string(failure));
            failed = true;
            continue;
        }
        // The limit of four parts checked above is what keeps the copy inside this array.
        // Magnitude was judged before the division by `unit`, on the numbers as the expression
        // gave them.
        std::array<double, 4> stored{};
        for (std::size_t k = 0; k < numbers.size(); ++k) stored[k] = numbers[k] / unit;
        state.value_cache.insert(job.id, time_key(t), std::span(stored.data(), numbers.size()));
    }
    // One failed time is enough to keep the property's error, even when the other times gave
    // values.
    if (!failed) {
        state.error_record.erase(pending.key);
        state.failure_record.erase(pending.key);
    }
    return {};
}

// The greatest time in IEEE total order, the last of equal ones.
double greatest_time(const std::vector<double>& times) {
    // Needs at least one time. The total order also ranks zeros: of 0.0 and -0.0 it picks 0.0,
    // wherever they stand in the list.
    double best = times.front();
    for (double t : times) {
        if (std::strong_order(t, best) >= 0) best = t;
    }
    return best;
}

// Queues the job for the helper, unless it alone made the helper fail before with the
// same source.
void route_to_helper(State& state, PendingJob&& pending, std::vector<double> missing, bool simple,
                     std::vector<HelperJob>& out) {
    const std::uint64_t digest = source_digest(pending.job.source);
    if (auto it = state.failure_record.find(pending.key); it != state.failure_record.end()) {
        // The same source gets its earlier failure text back without a request; a changed one is
        // forgotten here and tried anew.
        if (it->second.digest == digest) {
            state.error_record.insert_or_assign(pending.key, it->second.text);
            return;
        }
        state.failure_record.erase(it);
    }
    const Job& job = pending.job;
    const double frame = job.comp.frame_duration;
    if (frame > 0 && state.settings.look_ahead_frames != 0) {
        const double last = greatest_time(missing);
        // Adds coming frames to the request while the helper is being asked anyway. With a frame
        // of 0.5, a last time of 1.0 and a duration of 2.0, the times 1.5, 2.0 and 2.5 join and
        // 3.0 ends the loop, since one frame past the duration is still allowed.
        for (std::uint32_t k = 1; k <= state.settings.look_ahead_frames; ++k) {
            const double t = last + k * frame;
            if (t > job.comp.duration + frame) break;
            if (!state.value_cache.contains(job.id, time_key(t))) missing.push_back(t);
        }
    }
    // Look-ahead times stand at the end and are cut first. Asked times that are cut stay uncached,
    // so a later evaluation finds them missing again.
    if (missing.size() > kMaxTimesPerJob) missing.resize(kMaxTimesPerJob);
    HelperJob entry{std::move(pending.job), std::move(pending.key), digest, simple};
    // Replaces the job's full list, so the helper computes only what is missing.
    entry.job.times = std::move(missing);
    out.push_back(std::move(entry));
}

}  // namespace

std::uint64_t source_digest(std::string_view source) {
    const platform::Blake3Digest digest = platform::blake3_digest(source);
    std::uint64_t out = 0;
    // Takes the first eight digest bytes, lowest first: bytes 1, 2 and six zeros give 2 * 256 + 1
    // = 513.
    for (int i = 7; i >= 0; --i) out = out << 8 | digest[static_cast<std::size_t>(i)];
    return out;
}

ExpressionHelperClient::ExpressionHelperClient() : state_(std::make_unique<State>()) {
    if (auto helper = find_helper()) {
        state_->helper = std::move(*helper);
    } else {
        state_->helper_state = HelperUnavailable{kNotInstalled};
    }
}

ExpressionHelperClient::ExpressionHelperClient(std::filesystem::path helper, ClientSettings settings)
    : state_(std::make_unique<State>()) {
    // The path is stored without a check that it exists.
    state_->helper = std::move(helper);
    state_->settings = settings;
}

ExpressionHelperClient::~ExpressionHelperClient() {
    // Only a running session needs ending; the other states have no process to stop.
    if (auto* session = std::get_if<HelperSession>(&state_->helper_state)) session->shut_down();
}

void ExpressionHelperClient::evaluate(const ExpressionScope& scope, std::vector<PendingJob> jobs) {
    State& state = *state_;
    drop_removed_failures(state, scope, jobs);
    std::vector<HelperJob> helper_bound;
    for (PendingJob& pending : jobs) {
        std::vector<double> missing;
        for (double t : pending.job.times) {
            if (!state.value_cache.contains(pending.job.id, time_key(t))) missing.push_back(t);
        }
        // A fully cached job leaves its recorded error, if it has one, as it was.
        if (missing.empty()) continue;
        // Checked before parsing, so an overlong source never reaches the parser or its map.
        if (pending.job.source.size() > kMaxSourceBytes) {
            state.error_record.insert_or_assign(pending.key, kTooLong);
            continue;
        }
        const auto tree = route_of(state, pending.job.source);
        if (tree) {
            missing = evaluate_in_process(state, pending, *tree, std::move(missing));
            if (missing.empty()) continue;
            // Reached only when the evaluation here left times open; a refusal stored under the
            // job's id then answers in place of the helper.
            if (auto it = state.simple_refusals.find(pending.job.id); it != state.simple_refusals.end()) {
                state.error_record.insert_or_assign(pending.key, it->second);
                continue;
            }
        }
        route_to_helper(state, std::move(pending), std::move(missing), tree != nullptr, helper_bound);
    }
    // Runs after the loop, so the helper-bound jobs go out together and in-process values are
    // already cached by then.
    if (!helper_bound.empty()) run_helper_phase(state, std::move(helper_bound));
}

std::vector<double> ExpressionHelperClient::cached_values(std::uint64_t job_id, const PropertyKey& key,
                                                          std::vector<double> fallback, double t) {
    State& state = *state_;
    if (const CachedValue* cached = state.value_cache.find(job_id, time_key(t))) {
        // The last value is the one most recently read, not the one at the greatest time: after a
        // cached read at 2.0, an uncached 2.5 returns the value of 2.0.
        state.last_values.insert_or_assign(key, *cached);
        fallback.assign(cached->view().begin(), cached->view().end());
        return fallback;
    }
    if (auto it = state.last_values.find(key); it != state.last_values.end()) {
        // Replaces the fallback's length as well as its numbers.
        fallback.assign(it->second.view().begin(), it->second.view().end());
    }
    return fallback;
}

const std::map<PropertyKey, std::string>& ExpressionHelperClient::error_record() const { return state_->error_record; }

std::size_t ExpressionHelperClient::batch_size() const { return state_->batch_size; }

bool ExpressionHelperClient::helper_unavailable() const {
    return std::holds_alternative<HelperUnavailable>(state_->helper_state);
}

}  // namespace expressions
