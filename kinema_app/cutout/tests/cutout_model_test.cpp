// Loading the cut-out models from a models folder: which parameters each id gets, when
// nothing is answered or logged, the one session per model file, and the logged reasons a
// model does not open.

#include "cutout/cutout_model.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "installed_models.hpp"
#include "onnx_model.hpp"
#include "tiny_mask.hpp"

namespace cutout {
namespace {

using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::LogLine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::InstalledModels;
using testing::tiny_model;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Taking must also empty the captured log: the test that loads a refused file twice expects
// exactly one line after each load.
std::vector<LogLine> cutout_lines() {
    std::vector<LogLine> lines;
    for (LogLine& line : CapturedLog::instance().take()) {
        // Severer levels compare lower, so Warn passes along with Info. Lines that open with the
        // runtime's version are dropped, so what a test expects does not depend on whether its own
        // load logged one.
        if (line.target == kCutoutLogTarget && line.level <= Level::Info &&
            !line.message.starts_with("ONNX Runtime 1.")) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

class CutoutModelLoad : public testing::PinnedRuntimeTest {
protected:
    // GoogleTest builds a new fixture object for each test, so no test starts with the models
    // another one added to this member.
    InstalledModels models;
};

// In a process of its own, where no load has made the environment yet.
TEST_F(CutoutModelLoad, WithoutAnyRuntimeTheModelDoesNotOpen) {
    // The threadsafe style starts the test binary again for the child and runs just this test
    // there, up to EXPECT_EXIT. A plain fork would inherit whatever environment an earlier test in
    // this process had made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    models.add_model("people", tiny_model(), "1", false);
    const auto sources = models.sources();
    const auto first_load = [&] {
        const bool refused = load_cutout_model("people", sources) == nullptr;
        const auto lines = cutout_lines();
        const bool logged = lines == std::vector{LogLine{Level::Warn, std::string(kCutoutLogTarget),
                                                         "the people model could not open: not available here: the "
                                                         "ONNX Runtime library is not loaded"}};
        // A failed expectation in the child would not reach the parent as such, so both findings
        // travel in the exit code: 0 only if the load was refused and exactly the expected line
        // was logged.
        std::exit(refused && logged ? 0 : 1);
    };
    EXPECT_EXIT(first_load(), ::testing::ExitedWithCode(0), "");
}

// In a process of its own as well: a runtime model without a file for this computer gives
// way to the library the user named, and without one the model does not open.
TEST_F(CutoutModelLoad, ARuntimeModelNotMadeForThisComputerGivesWayToTheNamedLibrary) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    models.add_foreign_runtime();
    models.add_model("people", tiny_model());
    const auto without = models.sources();
    const auto named = models.sources(testing::kPinnedLibrary);
    const auto loads = [&] {
        const bool refused = load_cutout_model("people", without) == nullptr;
        const bool told = cutout_lines() == std::vector{LogLine{Level::Warn, std::string(kCutoutLogTarget),
                                                                "the people model could not open: not available "
                                                                "here: the ONNX Runtime library is not loaded"}};
        // The load without a named library has to come first, while no runtime is loaded in this
        // process. That this one then opens shows that the earlier failure is not remembered.
        const bool opened = load_cutout_model("people", named) != nullptr;
        std::exit(refused && told && opened ? 0 : 1);
    };
    EXPECT_EXIT(loads(), ::testing::ExitedWithCode(0), "");
}

TEST(CutoutParameters, SubjectIsFixedWithLogitsAndEveryOtherIdScalesItsLongSide) {
    const CutoutParameters subject{true, 1024, 1024, 1024, 32, {0.485f, 0.456f, 0.406f}, {0.229f, 0.224f, 0.225f},
                                   true};
    // A mean and deviation of 0.5 take a channel from 0..1 to -1..1. The long side becomes 512 and
    // both sides are rounded up to multiples of 32.
    const CutoutParameters other{false, 0, 0, 512, 32, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, false};
    EXPECT_EQ(cutout_parameters("subject"), subject);
    // Ids are matched exactly: a capital letter, a trailing space or an empty id gets the general
    // parameters, not an error.
    for (const std::string_view id : {"people", "Subject", "subject ", ""}) {
        EXPECT_EQ(cutout_parameters(id), other) << '"' << id << '"';
    }
}

TEST_F(CutoutModelLoad, AModelNotDownloadedGivesNothingAndLogsNothing) {
    models.add_runtime();
    models.add_model("people", tiny_model());
    auto sources = models.sources();
    // Removed only after sources() was called, so the catalogue still lists the model while its
    // file is gone.
    std::filesystem::remove(*sources.models_dir / "modnet" / "1" / "model.onnx");
    EXPECT_EQ(load_cutout_model("people", sources), nullptr);
    EXPECT_EQ(load_cutout_model("subject", sources), nullptr);  // not in the catalogue
    sources.models_dir.reset();
    EXPECT_EQ(load_cutout_model("people", sources), nullptr);
    EXPECT_THAT(cutout_lines(), IsEmpty());
}

TEST_F(CutoutModelLoad, OpensTheModelWithTheCataloguesRuntimeOnceAndThenAnswersTheSame) {
    models.add_runtime();
    models.add_model("people", tiny_model());
    const auto sources = models.sources();
    const auto first = load_cutout_model("people", sources);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->input_name, "image");
    EXPECT_EQ(first->parameters, cutout_parameters("people"));
    // Compares pointers, not contents: a second session opened over the same file would fail here.
    EXPECT_EQ(load_cutout_model("people", sources), first);
    EXPECT_THAT(cutout_lines(), IsEmpty());
}

TEST_F(CutoutModelLoad, UsesTheNamedLibraryWhenTheModelBringsNoRuntime) {
    models.add_model("people", tiny_model(), "1", false);
    EXPECT_NE(load_cutout_model("people", models.sources(testing::kPinnedLibrary)), nullptr);
}

TEST_F(CutoutModelLoad, AModelFileThatOnnxRuntimeRefusesIsLoggedOnEveryTry) {
    std::vector<std::uint8_t> broken = tiny_model();
    // Half the bytes end inside the graph field, whose length prefix then promises more than is
    // left, so parsing has to fail.
    broken.resize(broken.size() / 2);
    models.add_runtime();
    models.add_model("people", broken);
    const auto sources = models.sources();
    // The second round shows that a refusal is neither remembered nor logged only once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(load_cutout_model("people", sources), nullptr);
        const auto lines = cutout_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, Level::Warn);
        EXPECT_THAT(lines[0].message, AllOf(StartsWith("the people model could not open: the model could not run: "),
                                            HasSubstr("protobuf parsing failed")));
    }
}

TEST_F(CutoutModelLoad, AModelWithoutInputDoesNotOpen) {
    // The graph's one node reads an initializer that is not declared as an input. The model is
    // therefore well formed, and the refusal comes from the count of its inputs and not from
    // parsing.
    const auto no_input = testing::OnnxGraph()
                              .initializer("constant", {2}, {1.0f, 2.0f})
                              .node("Identity", {"constant"}, {"same"}, "identity")
                              .output("same", {2})
                              .model();
    models.add_runtime();
    models.add_model("people", no_input);
    EXPECT_EQ(load_cutout_model("people", models.sources()), nullptr);
    EXPECT_THAT(
        cutout_lines(),
        ElementsAre(LogLine{Level::Warn, std::string(kCutoutLogTarget),
                            "the people model could not open: the model could not run: the model has no input"}));
}

TEST_F(CutoutModelLoad, ADamagedModelIsNotUsableAndThrownAway) {
    models.add_runtime();
    // Sixty-four hex digits have the form of a SHA-256, so the refusal comes from a digest that
    // differs from the file's, not from one that cannot be read.
    models.add_model("people", tiny_model(), "1", true, std::string(64, 'b'));
    const auto sources = models.sources();
    EXPECT_EQ(load_cutout_model("people", sources), nullptr);
    const auto lines = cutout_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Level::Info);
    EXPECT_THAT(lines[0].message, StartsWith("the people model is not usable: "));
    // The model's whole folder goes, not just the file or the version inside it.
    EXPECT_FALSE(std::filesystem::exists(*sources.models_dir / "modnet"));
}

}  // namespace
}  // namespace cutout
