#pragma once
// A job thread's body runs its work through `run_job_body`: whatever the work throws ends it
// there, without an answer, and the editor lives on; a cancellation of the thread goes on.

#include <cxxabi.h>

#include <utility>

namespace document {

template <class Work>
void run_job_body(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (abi::__forced_unwind&) {
        throw;  // the thread is being cancelled: that must go on
    } catch (...) {
    }
}

}  // namespace document
