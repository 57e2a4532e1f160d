#pragma once
// Evaluation of one job: its checks, a warm context for its source, the setup script
// that drives the prelude, and the prelude's answer read back.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "evalbox/request.hpp"
#include "evalbox/response.hpp"
#include "evalbox/script_context.hpp"

namespace evalbox {

inline constexpr std::size_t kMaxSourceBytes = 65536;
inline constexpr std::size_t kMaxTimes = 4096;
inline constexpr std::size_t kCachedContexts = 64;
inline constexpr std::size_t kMaxErrorChars = 1000;

// Contexts by their exact source, least recently used first.
class ContextCache {
public:
    // Takes the context of exactly this source out of the cache; none on a miss.
    std::unique_ptr<ScriptContext> take(std::string_view source);
    // Appends as the most recently used; a full cache first drops its least recently used.
    void put(std::string source, std::unique_ptr<ScriptContext> context);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string source;
        std::unique_ptr<ScriptContext> context;
    };
    std::vector<Entry> entries_;
};

// Never fails as a call: every failure is the result's error with one null per time.
JobResult evaluate_job(ContextCache& cache, const Job& job);

// What a job gave in one context, and whether that context may serve the next job with
// the same source: not after a run that was stopped or whose answer was not text, nor
// once its globals cannot be put back.
struct ContextRun {
    JobResult result;
    bool reusable = false;
};

// Runs a job that passed the checks of `evaluate_job` in `context`.
ContextRun run_in_context(ScriptContext& context, const Job& job);

// The job facts as compact JSON, keys ascending. The times reach the prelude through
// `__run`, which adds them to the facts.
std::string facts_json(const Job& job);

// "__setup(" + the job facts + "\n); __run()"; U+2028 and U+2029 are escaped, as they end
// a line in a script.
std::string setup_script(const Job& job);

// The prelude's answer as text: "values" (null or a list of numbers per time) and
// "error" (null, absent or text); other members are ignored. None when it is not such JSON.
std::optional<Outcome> read_outcome(std::string_view text);

}  // namespace evalbox
