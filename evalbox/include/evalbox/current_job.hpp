#pragma once
// The job whose script is running, as the natives see it: set by the evaluator only
// for the length of one run, read (never changed) by the natives.

#include "evalbox/request.hpp"

namespace evalbox {

inline thread_local const Job* current_job = nullptr;

// Sets `current_job` for its lifetime.
class CurrentJob {
public:
    explicit CurrentJob(const Job& job) { current_job = &job; }
    ~CurrentJob() { current_job = nullptr; }
    CurrentJob(const CurrentJob&) = delete;
    CurrentJob& operator=(const CurrentJob&) = delete;
};

}  // namespace evalbox
