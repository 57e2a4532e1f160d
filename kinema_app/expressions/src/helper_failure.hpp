#pragma once
// Why one conversation with the helper failed, and the text each failure records.

#include <cstdint>
#include <string>

namespace expressions {

struct [[nodiscard]] HelperFailure {
    enum class Kind : std::uint8_t {
        Ended,  // writing failed, the answers ended, or reading one failed
        TimedOut,  // no answer within the batch's limit
        WrongAnswer,  // an answer broke the protocol; `detail` says how
        CannotRun,  // the helper could not be started or greeted; `detail` says why
    };
    Kind kind = Kind::Ended;
    std::string detail;

    static HelperFailure ended() { return {Kind::Ended, {}}; }
    static HelperFailure timed_out() { return {Kind::TimedOut, {}}; }
    static HelperFailure wrong_answer(std::string detail) { return {Kind::WrongAnswer, std::move(detail)}; }
    static HelperFailure cannot_run(std::string detail) { return {Kind::CannotRun, std::move(detail)}; }
};

// "the expression was stopped: it used too much memory or failed", "the expression was
// stopped: it took too long", "the expression helper answered wrongly ({})" or
// "expressions cannot run: {}".
std::string expression_failure_message(const HelperFailure& failure);

}  // namespace expressions
