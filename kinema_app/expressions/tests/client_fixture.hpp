#pragma once
// A client driving the stand-in helper, with short time limits, and the helper's log of
// starts and requests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "editor_jobs.hpp"
#include "expressions/client.hpp"

namespace expressions::test {

inline ClientSettings quick_settings() {
    ClientSettings s;
    s.reply_time = std::chrono::milliseconds(300);
    s.time_per_value = std::chrono::microseconds(0);
    s.batch_time_cap = std::chrono::milliseconds(2000);
    s.call_budget = std::chrono::milliseconds(3000);
    s.hello_time = std::chrono::milliseconds(500);
    return s;
}

class FakeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_path_ = ::testing::TempDir() + "fake_helper_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        std::remove(log_path_.c_str());
        ::setenv("FAKE_HELPER_LOG", log_path_.c_str(), 1);
        ::unsetenv("FAKE_HELPER_HELLO");
        ::unsetenv("FAKE_HELPER_CHATTY");
    }
    void TearDown() override {
        ::unsetenv("FAKE_HELPER_LOG");
        ::unsetenv("FAKE_HELPER_HELLO");
        ::unsetenv("FAKE_HELPER_CHATTY");
        std::remove(log_path_.c_str());
    }

    // The helper's lines so far: "start", "hello", "evaluate {jobs}", "shutdown".
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        std::ifstream in(log_path_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::size_t starts() const {
        std::size_t n = 0;
        for (const auto& line : log()) n += line == "start";
        return n;
    }

    static ExpressionHelperClient client(ClientSettings settings = quick_settings()) {
        return ExpressionHelperClient(FAKE_HELPER_PROGRAM, settings);
    }

private:
    std::string log_path_;
};

// Jobs of one document and composition; layer ids count from 1 in list order.
inline std::vector<PendingJob> jobs_of(std::initializer_list<std::string> sources, std::vector<double> times = {1.0}) {
    std::vector<PendingJob> out;
    std::uint64_t n = 0;
    for (const auto& source : sources) {
        ++n;
        out.push_back(pending(job(100 + n, source, constant_prop(2), times), n, "rotation"));
    }
    return out;
}

inline PropertyKey key_of(std::uint64_t layer, std::uint64_t document = 1) {
    return PropertyKey{document, 1, layer, "rotation"};
}

// The property's failure text, or "" without one.
inline std::string failure(const ExpressionHelperClient& c, const PropertyKey& key) {
    auto it = c.error_record().find(key);
    return it == c.error_record().end() ? "" : it->second;
}

// The value computed for (job, t), or -1 when there is none; each probe under a key of
// its own, so that no last values answer it.
inline double value_at(ExpressionHelperClient& c, std::uint64_t job, double t) {
    static std::uint64_t probe = 0;
    auto v = c.cached_values(job, PropertyKey{~0ULL, ++probe, 0, "probe"}, {-1}, t);
    return v.empty() ? -1 : v.front();
}

}  // namespace expressions::test
