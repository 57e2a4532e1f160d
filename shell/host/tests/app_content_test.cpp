/*
 * Checks `AppContent::can_open` against a table of paths, using a minimal content whose only
 * meaningful answer is its extension list.
 */
#include "shell/app_content.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

// Content that opens ".bkinema" and ".gz" files, and one extension that is not UTF-8.
class Extensions final : public AppContent {
public:
    // The overrides with empty answers exist only to make the class concrete; `can_open` calls
    // `file_extensions` and none of them.
    std::string app_icon() const override { return {}; }
    gui::Hsla app_accent() const override { return {}; }
    std::string craft_name() const override { return {}; }
    std::vector<StartItem> tasks() const override { return {}; }
    std::vector<StartItem> new_sizes() const override { return {}; }
    StartAction custom_size() const override { return nullptr; }
    std::string custom_size_hint() const override { return {}; }
    std::vector<StartItem> templates() const override { return {}; }
    std::vector<SampleEntry> sample_list() const override { return {}; }
    std::vector<learn::Guide> guides() const override { return {}; }
    std::vector<std::filesystem::path> recent_files(gui::App&) const override { return {}; }
    void remove_recent_file(const std::filesystem::path&, gui::App&) override {}
    void open_paths(std::vector<std::filesystem::path>, gui::WindowHandle, gui::App&) override {}
    ThumbnailReader thumbnail_reader() const override { return nullptr; }
    // The third entry has the same bytes as the extension in the "a.b\xe9" case, so that case
    // would open if `can_open` skipped its UTF-8 check.
    std::vector<std::string> file_extensions() const override { return {"bkinema", "gz", "b\xe9"}; }
    bool offer_welcome() const override { return false; }
    bool applies_reduce_dizore() const override { return false; }
};

// Trailing slashes and "." parts are passed over, so "/in/a.bkinema//./" opens, while ".." counts
// as the last component and "a.bkinema/.." does not. A name that is only a dot and a word, such as
// ".bkinema", has no extension.
TEST(AppContentTest, CanOpenLooksAtTheLastExtensionOfTheLastComponent) {
    const struct {
        const char* path;
        bool opens;
    } cases[] = {
        {"a.bkinema", true},
        {"A.BKINEMA", true},
        {"/home/me/dir/Film.BKinema", true},
        {"a.tar.gz", true},
        {"a.gz.tar", false},
        {"a.bkin", false},
        {".bkinema", false},
        {"..", false},
        {"noext", false},
        {"dir.bkinema/file", false},
        {"/in/a.bkinema/", true},
        {"/in/a.bkinema//./", true},
        {"a.bkinema/..", false},
        {"a.bkinema/./..//", false},
        {"/", false},
        {"./", false},
        {"a.", false},
        {"a.b\xe9", false},
        {"", false},
    };
    const Extensions content;
    // The quotes in the message keep the empty path visible when its case fails.
    for (const auto& c : cases) EXPECT_EQ(content.can_open(c.path), c.opens) << '"' << c.path << '"';
}

}  // namespace
}  // namespace shell
