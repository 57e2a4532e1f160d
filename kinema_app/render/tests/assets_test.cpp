/*
 * Checks how asset paths become files and pictures, and how decoded results are cached. The Folder
 * fixture owns a private directory with a media subfolder. A fake decoder turns a file's byte
 * count into its pixel value, so a test can tell which bytes were read without a real image. The
 * cache tests touch no files: they build origins by hand and pass time points in, so expiry is
 * checked without waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/private_folder.hpp"
#include "render/assets.hpp"
#include "render/frame_pixels.hpp"
#include "render/media_cache.hpp"

namespace {

using namespace render;
namespace fs = std::filesystem;

// Any non-empty input decodes to a 1 × 1 picture whose value is the input's size.
std::optional<Pixels> fake_decode(std::span<const std::uint8_t> bytes) {
    return pixels_from_buffer(FloatImage{std::vector<float>(4, float(bytes.size())), 1, 1, 4});
}

model::Asset asset_with_path(std::string path) {
    model::Asset a;
    a.id = 3;
    a.path = std::move(path);
    return a;
}

class Folder : public ::testing::Test {
protected:
    // The subfolder must exist before write() is used, because an ofstream creates files but not
    // their parent folders.
    void SetUp() override { fs::create_directories(root / "media"); }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next line reads them. Opening truncates, so a second write replaces the first.
    void write(const fs::path& p, std::size_t bytes) { std::ofstream(p, std::ios::binary) << std::string(bytes, 'x'); }
    // Must stay declared before root: members are initialised in declaration order, and root is
    // read from this object.
    const platform::PrivateFolder own = platform::PrivateFolder::create("render-assets").value();
    const fs::path root = own.path();
};

TEST_F(Folder, PathsResolveAgainstTheDocumentFolder) {
    const FolderAssets assets(root, fake_decode, {});
    EXPECT_EQ(assets.resolve_path(asset_with_path("/abs/a.png")), fs::path("/abs/a.png"));
    // The file is not written until the next line, so resolving a path does not depend on the file
    // being there.
    EXPECT_EQ(assets.resolve_path(asset_with_path("media/b.png")), root / "media/b.png");
    write(root / "media/b.png", 5);
    const auto picture = assets.resolve_picture(asset_with_path("media/b.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->buffer->samples[0], 5.0f);
    EXPECT_FALSE(assets.resolve_picture(asset_with_path("media/missing.png")));
}

TEST_F(Folder, UnsavedDocumentsUseAPrivateFolder) {
    const auto folder = private_media_folder();
    ASSERT_TRUE(folder);
    // lstat describes the entry itself, so a symbolic link would not pass on the mode and owner of
    // its target.
    struct stat st {};
    ASSERT_EQ(::lstat(folder->c_str(), &st), 0);
    // 077 covers the group and other permission bits; a folder with mode 0700 gives 0.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_NE(*folder, fs::temp_directory_path());
    const FolderAssets unsaved(std::nullopt, fake_decode, {});
    EXPECT_EQ(unsaved.resolve_path(asset_with_path("b.png")), *folder / "b.png");
    // Without a document folder a path with ".." is refused, even this one, which would end up
    // back inside the folder.
    EXPECT_EQ(unsaved.resolve_path(asset_with_path("a/../b.png")), std::nullopt);
    EXPECT_EQ(unsaved.resolve_path(asset_with_path("../x.png")), std::nullopt);
    EXPECT_EQ(unsaved.resolve_path(asset_with_path("/abs/x.png")), fs::path("/abs/x.png"));

    // With a document folder, ".." is allowed and kept as written; a normalised root / "b.png"
    // would compare unequal.
    const FolderAssets saved(root / "media", fake_decode, {});
    EXPECT_EQ(saved.resolve_path(asset_with_path("../b.png")), root / "media/../b.png");
}

TEST_F(Folder, EmbeddedOnlyResolver) {
    const EmbeddedAssets embedded(fake_decode);
    write(root / "a.png", 5);
    // The file exists and its path is absolute, yet this resolver gives nothing, because it reads
    // embedded bytes alone.
    EXPECT_FALSE(embedded.resolve_picture(asset_with_path((root / "a.png").string())));
    model::Asset a;
    a.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(model::Bytes{1, 2, 3})};
    ASSERT_TRUE(embedded.resolve_picture(a));
    EXPECT_FALSE(embedded.open_video(a));
}

TEST_F(Folder, PicturesBeyondTheLimitsGiveNothing) {
    const auto wide = [](std::span<const std::uint8_t>) -> std::optional<Pixels> {
        // Built directly rather than through pixels_from_buffer, so the refusal has to come from
        // resolve_picture and not from the decoder.
        return Pixels{{}, std::make_shared<const FloatImage>(FloatImage{std::vector<float>(16385 * 4), 16385, 1, 4})};
    };
    const FolderAssets assets(root, wide, {});
    write(root / "wide.png", 1);
    EXPECT_FALSE(assets.resolve_picture(asset_with_path("wide.png")));
}

TEST_F(Folder, OriginsFollowTheFile) {
    const FolderAssets assets(root, fake_decode, {});
    const auto a = asset_with_path("media/c.png");
    EXPECT_FALSE(assets.origin(a).exists);
    write(root / "media/c.png", 5);
    const MediaOrigin first = assets.origin(a);
    EXPECT_TRUE(first.exists);
    // Growing from 5 to 9 bytes makes the origins differ even if both writes land on the same file
    // timestamp.
    write(root / "media/c.png", 9);
    EXPECT_FALSE(assets.origin(a) == first);
}

TEST(MediaCacheTest, KeyedByDocumentAndRefreshedOnChange) {
    MediaCache<int> cache(100);
    const auto now = std::chrono::steady_clock::now();
    MediaOrigin origin{"/a.png", nullptr, true, 5, {}};
    cache.insert({1, 3, "/a.png"}, origin, 10, 1, now);
    // The outer optional says whether there was a hit, the inner one whether decoding had
    // succeeded.
    EXPECT_EQ(cache.find({1, 3, "/a.png"}, origin, now), std::optional<std::optional<int>>(10));
    EXPECT_FALSE(cache.find({2, 3, "/a.png"}, origin, now));  // another document
    origin.size = 6;
    EXPECT_FALSE(cache.find({1, 3, "/a.png"}, origin, now));  // the file changed
    // The lookup with a changed origin also drops the stale entry instead of merely passing over
    // it.
    EXPECT_EQ(cache.size(), 0u);
}

TEST(MediaCacheTest, FailuresAreRetriedLater) {
    MediaCache<int> cache(100);
    const auto now = std::chrono::steady_clock::now();
    const MediaOrigin origin{"/a.png", nullptr, false, 0, {}};
    cache.insert({1, 3, "/a.png"}, origin, std::nullopt, 0, now);
    // A remembered failure is a hit holding an empty value. It is served one second later, and is
    // a miss once exactly kRetryAfter has passed.
    const auto kept = cache.find({1, 3, "/a.png"}, origin, now + std::chrono::seconds(1));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(*kept);
    EXPECT_FALSE(cache.find({1, 3, "/a.png"}, origin, now + MediaCache<int>::kRetryAfter));
}

TEST(MediaCacheTest, EvictsTheLeastRecentlyUsed) {
    MediaCache<int> cache(10);
    const auto now = std::chrono::steady_clock::now();
    const MediaOrigin o{"f", nullptr, true, 1, {}};
    cache.insert({0, 1, "f"}, o, 1, 4, now);
    cache.insert({0, 2, "f"}, o, 2, 4, now);
    EXPECT_TRUE(cache.find({0, 1, "f"}, o, now));  // 1 is now newer than 2
    // Costs 4 + 4 fit in 10, but a third 4 makes 12, so one entry must go. The lookup above made
    // entry 2 the oldest, and 8 remains.
    cache.insert({0, 3, "f"}, o, 3, 4, now);
    EXPECT_TRUE(cache.find({0, 1, "f"}, o, now));
    EXPECT_FALSE(cache.find({0, 2, "f"}, o, now));
    EXPECT_LE(cache.total_cost(), 10u);
}

}  // namespace
