/*
 * Compares the list of openable extensions with a fixed one and feeds each entry back through
 * accepts_path, then tries paths whose shape or case makes the extension hard to find.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/file_kinds.hpp"

namespace {

using model::accepts_path;

TEST(OpenableExtensions, ListsTheKindsInTheirFixedOrder) {
    const std::vector<std::string> want = {"bkinema", "png",  "jpg", "jpeg", "heic",  "heif", "tif",  "tiff",
                                           "gif",     "webp", "bmp", "tga",  "exr",   "hdr",  "mp4",  "mov",
                                           "m4v",     "wav",  "aif", "aiff", "mp3",   "m4a",  "flac", "ogg",
                                           "opus",    "psd",  "psb", "json", "lottie"};
    EXPECT_EQ(model::openable_extensions(), want);
    for (const std::string& ext : want) EXPECT_TRUE(accepts_path("/tmp/file." + ext)) << ext;
}

TEST(AcceptsPath, LooksAtTheLastExtensionOfTheLastComponent) {
    struct Case {
        std::string path;
        bool accepted;
    };
    // Trailing slashes and "." components are passed over, so "/movies//clip.mp4/./" is judged as
    // "clip.mp4", while ".." counts as a component and has no extension. A dot that opens the name
    // starts no extension, so ".png" fails, but "..png" has "." before its last dot and passes.
    // Letter case is ignored, and near misses such as "jpe" and "pngx" are refused.
    const Case cases[] = {
        {"Clip.MOV", true},
        {"plate.EXR", true},
        {"/photos/photo.PnG", true},
        {"Show.BKINEMA", true},
        {"..png", true},
        {"/movies/clip.mp4/", true},
        {"/movies//clip.mp4/./", true},
        {"a.b/archive.tar.json", true},
        {"report.png.txt", false},
        {".png", false},
        {"/x/.png", false},
        {"archive.", false},
        {"README", false},
        {"/shots.png/..", false},
        {"..", false},
        {"", false},
        {"/", false},
        {".", false},
        {"./", false},
        {"a.jpe", false},
        {"a.avi", false},
        {"a.aac", false},
        {"a.p\xffng", false},
        {"a.\xc3\xa9", false},
        {"a.pngx", false},
        {"a.pn", false},
    };
    for (const Case& c : cases) EXPECT_EQ(accepts_path(c.path), c.accepted) << c.path;
}

}  // namespace
