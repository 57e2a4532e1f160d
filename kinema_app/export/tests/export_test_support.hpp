#pragma once
// What the export tests share: a small project, a progress that records its reports and
// can cancel, and a fresh folder per test.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "eval_fixtures.hpp"
#include "export/format_export.hpp"
#include "model/project.hpp"

namespace exports::testing {

// Composition 1, "Intro", w × h at 30 fps for `duration` seconds: a red solid over the
// left half on half-transparent white, so that colour and alpha both show.
inline std::shared_ptr<const model::Project> intro_project(std::uint32_t w, std::uint32_t h, double duration = 1) {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, w, h);
    c.name = "Intro";
    c.duration = duration;
    c.background = model::Color{1, 1, 1, 0.5};
    c.layers = {render::testing::solid_layer(1, w / 2, h)};
    project->comps = {c};
    return project;
}

// Cancelled once `cancel_after` reports have come (never when negative).
class RecordedProgress final : public ExportProgress {
public:
    explicit RecordedProgress(int cancel_after = -1) : cancel_after_(cancel_after) {}
    bool cancelled() const override { return cancel_after_ >= 0 && count_.load() >= cancel_after_; }
    void report(double fraction) override {
        reports.push_back(fraction);
        ++count_;
    }
    std::vector<double> reports;

private:
    int cancel_after_;
    std::atomic<int> count_{0};  // the reports so far, for the cancel test on another thread
};

// An empty folder named after the running test.
inline std::filesystem::path fresh_folder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "export" /
                                         (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The names of the files in `folder`, sorted.
inline std::vector<std::string> file_names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace exports::testing
