/*
 * Checks the extension, name and readable text taken from a path, with hidden files, trailing
 * slashes and bytes that are not UTF-8 among the cases.
 */
#include "import/file_names.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace importing {
namespace {

// Nullopt means no dot splits the name, as in .psd, while "trail." has an empty extension.
// Lower-casing reaches past ASCII, and an invalid byte becomes U+FFFD.
TEST(ImportFileNames, TakeTheExtensionAndTheStemOfTheLastPart) {
    const struct {
        std::string path;
        std::optional<std::string> extension;
        std::string name;
    } cases[] = {
        {"/m/photo.PNG", "png", "photo"},
        {"/m/clip.final.mov", "mov", "clip.final"},
        {"/m/.psd", std::nullopt, ".psd"},
        {"/m/noext", std::nullopt, "noext"},
        {"/m/trail.", "", "trail"},
        {"/m/dir/./", std::nullopt, "dir"},
        {"/m/sky.HDR/", "hdr", "sky"},
        {"/m/..", std::nullopt, ""},
        {"/", std::nullopt, ""},
        {"/m/\xC3\x89T\xC3\x89.\xC3\x89XR", "\xC3\xA9xr", "\xC3\x89T\xC3\x89"},
        {"/m/caf\xE9.png", "png", "caf\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(import_extension(c.path), c.extension);
        EXPECT_EQ(import_name(c.path), c.name);
    }
    EXPECT_EQ(path_text("/m/caf\xE9.png"), "/m/caf\xEF\xBF\xBD.png");
}

}  // namespace
}  // namespace importing
