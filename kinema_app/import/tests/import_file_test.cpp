// Files made in a fresh folder for each test, imported through the one entry.

#include "import/import_file.hpp"

#include <ImfRgbaFile.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "picture_files.hpp"
#include "platform/temporary_folder.hpp"
#include "png_io.hpp"
#include "psd_builders.hpp"

namespace importing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr char kUnsupported[] = "this kind of image is not supported";

// All samples are 128, alpha included; the tests ask for the size alone.
Bytes png(std::uint32_t w, std::uint32_t h) {
    return raster_core::testing::encode_png({w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4, 128)});
}

Bytes grey_samples(std::size_t count) { return Bytes(count, 128); }

// Without a layer section the file is just a merged picture, enough to be read for its size.
Bytes psd(std::uint32_t w, std::uint32_t h) {
    pictures::testing::File file;
    file.width = w;
    file.height = h;
    file.no_layer_section = true;
    return file.build();
}

// Flat RGBE pixels after the text header.
Bytes hdr(std::uint32_t w, std::uint32_t h) {
    // The size line of this format names the rows first, so the height goes before the width.
    const std::string head =
        "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(h) + " +X " + std::to_string(w) + "\n";
    Bytes b(head.begin(), head.end());
    // Four bytes a pixel, one after the other. As all of them are 128, no row starts with the
    // bytes 2, 2 that announce run-length coding, and the pixels are taken as flat.
    b.resize(b.size() + std::size_t(w) * h * 4, 128);
    return b;
}

// An uncompressed true-colour TGA, a kind no sniffing knows.
Bytes tga(std::uint16_t w, std::uint16_t h) {
    // Width and height are stored low byte first, so a width of 4 becomes 4, 0. The 24 after them
    // is the bits per pixel, which makes three bytes a pixel below.
    Bytes b{0,
            0,
            2,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            std::uint8_t(w),
            std::uint8_t(w >> 8),
            std::uint8_t(h),
            std::uint8_t(h >> 8),
            24,
            0};
    b.resize(b.size() + std::size_t(w) * h * 3, 200);
    return b;
}

// The outcome of an import, comparable in one table: an image asset's size, or the failure.
struct Outcome {
    std::uint32_t width = 0, height = 0;
    // When set, the size stays 0 by 0, so two failures are equal exactly when their texts are.
    std::optional<std::string> failure;
    bool operator==(const Outcome&) const = default;
};

Outcome sized(std::uint32_t w, std::uint32_t h) { return {w, h, std::nullopt}; }
Outcome fails(std::string text) { return {0, 0, std::move(text)}; }

// GoogleTest finds this by argument-dependent lookup and prints a size or a message where it would
// otherwise dump the object's bytes.
void PrintTo(const Outcome& o, std::ostream* out) {
    if (o.failure) *out << "fails with \"" << *o.failure << '"';
    else *out << o.width << " x " << o.height;
}

class ImportFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the random part over the X characters in place, so it needs a string of
        // its own, and folder_ takes the name only afterwards.
        std::string name = (platform::temporary_folder() / "import-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const Bytes& bytes) {
        const fs::path path = folder_ / name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    fs::path write_exr(const std::string& name, int w, int h) {
        const fs::path path = folder_ / name;
        std::vector<Imf::Rgba> pixels(std::size_t(w * h), Imf::Rgba(0.5f, 0.25f, 1.0f, 1.0f));
        Imf::RgbaOutputFile file(path.c_str(), w, h, Imf::WRITE_RGBA);
        // The strides count pixels, not bytes: 1 to the next pixel and w to the next row. The file
        // is finished when its object is destroyed on return.
        file.setFrameBuffer(pixels.data(), 1, std::size_t(w));
        file.writePixels(h);
        return path;
    }

    // A picture file padded with a hole to `size` bytes.
    fs::path write_sized(const std::string& name, const Bytes& bytes, std::uintmax_t size) {
        const fs::path path = write(name, bytes);
        fs::resize_file(path, size);
        return path;
    }

    // A project or an asset that is not an image is put as a failure too, so a wrong kind shows up
    // in the comparison by name instead of as a size.
    static Outcome outcome(const ImportResult& result) {
        if (const auto* failure = std::get_if<ImportFailure>(&result)) return fails(failure->text);
        const auto* asset = std::get_if<model::Asset>(&result);
        if (asset == nullptr) return fails("a project");
        if (asset->kind != model::AssetKind::Image) return fails("not an image");
        return sized(asset->width, asset->height);
    }

    fs::path folder_;
};

// Several names lie about what they hold: layers.jpg is a PSD and mislabelled.exr a PNG, and both
// must give the size of their content. An empty file and plain text are refused with the same
// words as the unknown TGA, whereas a GIF without frames is recognised and reported as damaged.
TEST_F(ImportFile, ReadsAPicturesSizeByItsContentNotItsExtension) {
    const struct {
        fs::path path;
        Outcome expected;
    } cases[] = {
        {write("photo.PNG", png(3, 2)), sized(3, 2)},
        {write("photo.jpeg", pictures::testing::jpeg(4, 3, 3, grey_samples(4 * 3 * 3))), sized(4, 3)},
        {write("scan.tif", pictures::testing::tiff(5, 2, 3, 8, grey_samples(5 * 2 * 3).data())), sized(5, 2)},
        {write("still.webp", pictures::testing::webp(6, 5, grey_samples(6 * 5 * 4))), sized(6, 5)},
        {write("loop.gif", pictures::testing::gif(7, 3, std::vector<std::uint8_t>(7 * 3, 1), -1)), sized(7, 3)},
        {write("layers.jpg", psd(5, 7)), sized(5, 7)},
        {write_exr("sky.exr", 6, 4), sized(6, 4)},
        {write("sun.HDR", hdr(9, 2)), sized(9, 2)},
        {write("mislabelled.exr", png(4, 1)), sized(4, 1)},
        {write("shade.tga", tga(4, 3)), fails(kUnsupported)},
        {write("notes.png", {'h', 'e', 'l', 'l', 'o'}), fails(kUnsupported)},
        {write("empty.webp", {}), fails(kUnsupported)},
        {write("none.gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, ';'}),
         fails("the image is damaged: the image has no pixels")},
        {folder_ / "missing.png", fails("No such file or directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        EXPECT_EQ(outcome(import_file(c.path)), c.expected);
    }
}

TEST_F(ImportFile, PassesAPictureErrorOnAsItsText) {
    // The 20 bytes kept are the signature (8), the length and type of the first chunk (8) and the
    // width (4). That is enough to be known as a PNG, but the height is gone.
    Bytes cut = png(40, 30);
    cut.resize(20);  // the signature and part of the header
    const auto result = import_file(write("cut.png", cut));
    const auto* failure = std::get_if<ImportFailure>(&result);
    ASSERT_NE(failure, nullptr);
    EXPECT_THAT(failure->text, ::testing::StartsWith("the image is damaged: "));
}

// The limit is 256 MiB, 256 * 1024 * 1024 = 268435456 bytes, and is itself allowed. Both files
// start with the same picture, so the one extra byte is all that can make the second fail.
TEST_F(ImportFile, ReadsAPictureOfAtMostTheLimitOnly) {
    const Bytes picture = png(2, 2);
    EXPECT_EQ(outcome(import_file(write_sized("limit.png", picture, 268435456))), sized(2, 2));
    EXPECT_EQ(outcome(import_file(write_sized("over.png", picture, 268435457))), fails("the file is too large"));
}

TEST_F(ImportFile, SendsEveryOtherKindToItsOwnImporter) {
    // A picture's content under another kind's extension is not read as a picture.
    const Bytes picture = png(2, 2);
    // The extension is matched in either case. The layered importer takes a flat picture as well,
    // so getting a project and not an image asset is what shows which way the file went.
    for (const char* name : {"layers.psd", "layers.PSB"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::holds_alternative<ImportedProject>(import_file(write(name, picture))));
    }
    // The importer for these names expects text, so PNG bytes fail in it, and the words "not JSON"
    // tell that it was the one asked.
    for (const char* name : {"anim.json", "anim.lottie"}) {
        SCOPED_TRACE(name);
        const ImportResult result = import_file(write(name, picture));
        const auto* failure = std::get_if<ImportFailure>(&result);
        ASSERT_NE(failure, nullptr);
        EXPECT_THAT(failure->text, ::testing::HasSubstr("not JSON"));
    }
    // Everything else goes to the media probe, which reads no picture.
    for (const char* name : {"clip.mp4", "tune.wav", ".psd", "noextension"}) {
        // The name .psd is all stem and has no extension, so it goes the same way as noextension.
        // The check is only that the text is not the picture reader's, which leaves the wording of
        // the probe open.
        SCOPED_TRACE(name);
        const ImportResult result = import_file(write(name, picture));
        const auto* failure = std::get_if<ImportFailure>(&result);
        ASSERT_NE(failure, nullptr);
        EXPECT_NE(failure->text, kUnsupported);
    }
}

TEST_F(ImportFile, ReadsALottieFileAsAProjectWithItsWarnings) {
    // A picture beside the file, a precomp shown at 40 by 30 that also shows itself.
    const std::string json = R"({"fr": 25, "w": 100, "h": 80, "ip": 0, "op": 50, "nm": "Intro",
        "assets": [{"id": "img", "u": "images/", "p": "logo.png", "w": 8, "h": 8},
                   {"id": "inner", "layers": [{"ty": 0, "refId": "inner", "ip": 0, "op": 50}]}],
        "layers": [{"ty": 0, "refId": "inner", "w": 40, "h": 30, "ip": 0, "op": 50}]})";
    // The outcome text is streamed only if the assertion fails, and then tells what came in place
    // of the project.
    const ImportResult result = import_file(write("intro.json", Bytes(json.begin(), json.end())));
    const auto* imported = std::get_if<ImportedProject>(&result);
    ASSERT_NE(imported, nullptr) << outcome(result).failure.value_or("");
    const model::Project& project = imported->project;
    EXPECT_EQ(project.main, std::optional<std::uint64_t>(1));
    // The file's own layers make the first composition and the precomp the second. The precomp has
    // no size of its own and takes 40 by 30 from the layer that shows it. Its single layer refers
    // back to itself, so it is dropped, which leaves the list empty and adds the warning checked
    // at the end.
    ASSERT_EQ(project.comps.size(), 2u);
    EXPECT_EQ(project.comps[0].name, "Intro");
    EXPECT_EQ(project.comps[0].layers.size(), 1u);
    EXPECT_EQ(project.comps[1].name, "inner");
    EXPECT_EQ(project.comps[1].width, 40u);
    EXPECT_EQ(project.comps[1].height, 30u);
    EXPECT_TRUE(project.comps[1].layers.empty());
    ASSERT_EQ(project.assets.size(), 1u);
    // The folder and file name in the asset are joined and resolved against the folder of the JSON
    // file: "images/" and "logo.png" end up below folder_. The picture is never written here, so
    // the import does not depend on its being there.
    EXPECT_EQ(project.assets[0].path, std::optional<std::string>((folder_ / "images/logo.png").string()));
    EXPECT_THAT(imported->warnings, ::testing::Contains("a composition that contains itself was left out"));
}

// A lone E9 byte is not valid UTF-8 and becomes U+FFFD in the name and in the stored path alike.
// Just the last extension is cut, so ".final" stays in the name.
TEST_F(ImportFile, NamesTheAssetByTheStemAndKeepsThePath) {
    const fs::path path = write("caf\xE9.final.png", png(1, 1));
    const auto result = import_file_task(path);
    const auto* asset = std::get_if<model::Asset>(&result);
    ASSERT_NE(asset, nullptr);
    // Whatever is not set here keeps its default, so comparing whole assets also shows that the
    // import fills in nothing else.
    model::Asset expected;
    expected.name = "caf\xEF\xBF\xBD.final";
    expected.path = folder_.string() + "/caf\xEF\xBF\xBD.final.png";
    expected.width = 1;
    expected.height = 1;
    EXPECT_EQ(*asset, expected);
}

TEST_F(ImportFile, DecodesAHeifPictureForItsSize) {
    // The build supplies the fixture's path as a macro. If the file were missing, no bytes would
    // be read and the size check below would fail.
    std::ifstream in(KINEMA_HEIF_FIXTURE, std::ios::binary);
    // The empty braces make a default iterator, which stands for the end of the stream.
    const Bytes heif((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(outcome(import_file(write("photo.heic", heif))), sized(8, 8));
}

}  // namespace
}  // namespace importing
