#pragma once
// What an ExpressionHelperClient keeps between calls.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>

#include "expressions/client.hpp"
#include "helper_session.hpp"
#include "simple_node.hpp"
#include "value_cache.hpp"

namespace expressions {

struct PropertyKeyHash {
    std::size_t operator()(const PropertyKey& k) const {
        std::size_t h = std::hash<std::string>()(k.property);
        for (std::uint64_t part : {k.document, k.composition, k.layer}) h = h * 0x100000001B3ULL ^ part;
        return h;
    }
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// The helper is not used for the rest of the client's life; every job needing it gets
// the text.
struct HelperUnavailable {
    std::string text;
};
// The executable is known; no process runs.
struct HelperIdle {};

using HelperState = std::variant<HelperUnavailable, HelperIdle, HelperSession>;

// A source once decided: its tree, or null when it is not simple.
using ParsedSources = std::unordered_map<std::string, std::shared_ptr<const SimpleNode>, StringHash, std::equal_to<>>;

// One job that could make the helper fail alone, and the digest of its source.
struct FailureEntry {
    std::uint64_t digest = 0;
    std::string text;
};

// Per job id, the failure text the helper gave a simple source that failed here too,
// with no value at any time: the job is not sent again.
using SimpleRefusals = std::unordered_map<std::uint64_t, std::string>;

struct ExpressionHelperClient::State {
    static constexpr std::size_t kMaxParsedSources = 10000;
    static constexpr std::size_t kMaxSimpleRefusals = 10000;

    ClientSettings settings;
    std::filesystem::path helper;
    HelperState helper_state = HelperIdle{};
    std::size_t batch_size = 4096;

    std::map<PropertyKey, std::string> error_record;
    ValueCache value_cache;
    std::unordered_map<PropertyKey, CachedValue, PropertyKeyHash> last_values;
    std::unordered_map<PropertyKey, FailureEntry, PropertyKeyHash> failure_record;
    ParsedSources parsed_sources;
    SimpleRefusals simple_refusals;
};

}  // namespace expressions

namespace expressions {

// The largest magnitude a value may have; a larger one is the expression's failure.
inline constexpr double kMaxValueMagnitude = 1e9;
inline constexpr std::string_view kOutOfRangeText = "the expression gave a value out of range";

// What values coming back for the job are divided by (its unit, 0 counting as 1).
inline double unit_divisor(const Job& job) { return job.prop.unit == 0 ? 1 : job.prop.unit; }

// Whether a number of the value passes the magnitude limit.
inline bool beyond_magnitude(std::span<const double> numbers) {
    return std::any_of(numbers.begin(), numbers.end(), [](double x) { return std::fabs(x) > kMaxValueMagnitude; });
}

// A job for the helper: its times replaced by the ones still missing.
struct HelperJob {
    Job job;
    PropertyKey key;
    std::uint64_t digest = 0;
    bool simple = false;  // the source is simple and failed here
};

// The first 8 bytes, little-endian, of the source's BLAKE3 digest.
std::uint64_t source_digest(std::string_view source);

// Sends `jobs` to the helper in batches, records what comes back.
void run_helper_phase(ExpressionHelperClient::State& state, std::vector<HelperJob> jobs);

}  // namespace expressions
