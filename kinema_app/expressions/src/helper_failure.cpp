/*
 * Builds the text recorded for an expression when a conversation with the helper fails; only
 * WrongAnswer and CannotRun carry their `detail` into it, while the other two kinds have fixed
 * texts.
 */
#include "helper_failure.hpp"

namespace expressions {

std::string expression_failure_message(const HelperFailure& failure) {
    switch (failure.kind) {
        case HelperFailure::Kind::Ended: return "the expression was stopped: it used too much memory or failed";
        case HelperFailure::Kind::TimedOut: return "the expression was stopped: it took too long";
        case HelperFailure::Kind::WrongAnswer: return "the expression helper answered wrongly (" + failure.detail + ")";
        case HelperFailure::Kind::CannotRun: break;
    }
    return "expressions cannot run: " + failure.detail;
}

}  // namespace expressions
