// One export from start to finish: each format reaches its own writer, and a format this
// computer has no writer for is refused.
#include "export/export_document.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "expected_matchers.hpp"
#include "export_test_support.hpp"
#include "file_contents.hpp"
#include "model/ui_strings.hpp"
#include "platform/json.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace exports {
namespace {

using testing::file_names;
using testing::fresh_folder;
using testing::intro_project;
using testing::RecordedProgress;

// What is expected at the output path; Nothing goes with the refused cases.
enum class Written { Pictures, Json, Nothing };

// Every case writes to the same name, out, in a fresh folder: the picture sequence makes a folder
// of it and Lottie a single file. The cases with an error text check the refusal and that nothing
// was left on disk.
TEST(ExportDocument, EachFormatReachesItsWriter) {
    // The movie case scales 16 pixels by 0.05 to 0.8; the refusal names 2 x 2, under the smallest
    // size of 16.
    const struct {
        const char* what;
        ExportFormat format;
        double scale;
        Written written;
        std::string error;  // empty when the export succeeds
    } cases[] = {
        {"picture sequence", ExportFormat::PngSequence, 1, Written::Pictures, ""},
        {"Lottie", ExportFormat::Lottie, 1, Written::Json, ""},
        {"unknown format", ExportFormat{200}, 1, Written::Nothing,
         std::string(model::ui_strings().text(model::UiRow::FormatUnavailable))},
        {"movie too small", ExportFormat::H264, 0.05, Written::Nothing,
         "invalid request: 2 x 2 cannot be encoded (even sizes from 16 to 8192)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = fresh_folder();
        const std::filesystem::path path = folder / "out";
        const ExportSettings settings{.path = path.string(), .composition = 1, .scale = c.scale, .format = c.format};
        RecordedProgress progress;
        const ExportResult result = export_document(intro_project(16, 16, 0.1), std::nullopt, settings, progress);
        if (!c.error.empty()) {
            EXPECT_THAT(result, FailsWith(c.error));
            // Not even the target or a folder for it may remain after the refusal.
            EXPECT_TRUE(file_names(folder).empty());
            continue;
        }
        ASSERT_THAT(result, Succeeded());
        EXPECT_EQ(*result, path.string());
        if (c.written == Written::Pictures) {
            EXPECT_EQ(file_names(path),
                      (std::vector<std::string>{"Intro_00001.png", "Intro_00002.png", "Intro_00003.png"}));
        } else {
            // Asserted, since the lines below read the file and then look into the parsed value.
            ASSERT_TRUE(std::filesystem::is_regular_file(path));
            const auto parsed = platform::json::parse(platform::testing::text_of(path));
            ASSERT_TRUE(parsed);
            EXPECT_TRUE(parsed->is_object());
        }
    }
}

}  // namespace
}  // namespace exports
