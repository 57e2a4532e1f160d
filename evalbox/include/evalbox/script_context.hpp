#pragma once
// One JavaScript context: its own engine heap with the standard built-ins, the
// natives and the prelude, under a loop budget and a recursion limit that script
// cannot catch.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "evalbox/response.hpp"

struct duk_hthread;

namespace evalbox {

// What stopped a run for good.
enum class Stop : std::uint8_t { None, Loop, Recursion };

// The engine checks its budget every 2^18 bytecode instructions; each evaluation of an
// expression at one time may take 32 million instructions, about a million turns
// of a small loop.
inline constexpr std::uint64_t kInstructionsPerCheck = std::uint64_t{1} << 18;
inline constexpr std::uint64_t kInstructionsPerTime = 32'000'000;
inline constexpr std::uint32_t kChecksPerTime =
    static_cast<std::uint32_t>((kInstructionsPerTime + kInstructionsPerCheck - 1) / kInstructionsPerCheck);

struct RunLimits {
    std::uint32_t checks_left = kChecksPerTime;
    Stop stop = Stop::None;
};

struct HeapState;

// The prelude's answer: null or a list of numbers per time, and the first failure.
struct Outcome {
    ValueList values;
    std::optional<std::string> error;
};

class ScriptContext {
public:
    struct RunResult {
        enum class Kind : std::uint8_t {
            Text,  // the completion value as text
            Answered,  // the prelude's answer, handed over directly: `outcome`
            Stopped,  // parsing or running failed; `text` describes the error
            NotText,  // the completion value could not be turned into text; `text` describes why
        };
        Kind kind = Kind::Text;
        std::string text;  // valid UTF-8
        Outcome outcome;
    };

    // Built-ins, natives, then the prelude; none when any step failed.
    static std::unique_ptr<ScriptContext> create();
    ~ScriptContext();
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    // Parses and runs a script given as UTF-8, with a fresh budget.
    RunResult run(std::string_view script);

    // Whether the globals `__setup` and `__run` still hold the prelude's own functions
    // (a script may have replaced them in a run before).
    bool entry_points_intact();
    // What the setup script does while they do, without parsing it: `__setup` with the job
    // facts given as JSON, then `__run`, whose outcome is handed over (Kind::Answered).
    RunResult call_entry_points(std::string_view facts_json);

    // Whether the prelude's cleaner can still put the global object back as the prelude
    // left it: the object extensible, with its prototype; each global the prelude left
    // there either still there with the attributes it had (a data property still) or
    // missing where assigning it makes it anew; each other global deletable. A context
    // where it cannot would show the next job what this one left.
    bool globals_restorable() const;

    // From now on the prelude prepares every time itself, even where a time could be
    // prepared from the one before: the reference that reuse is checked against.
    void prepare_every_time();
    // How many times were prepared from the one before rather than by the prelude.
    std::uint64_t reused_times() const;

private:
    ScriptContext();
    // With the run's value or error on top of the stack (popped then): what stopped it
    // when it failed or reached a limit.
    std::optional<RunResult> stopped(bool failed);
    std::unique_ptr<HeapState> state_;
    duk_hthread* ctx_ = nullptr;
};

}  // namespace evalbox
