/*
 * Encodes small PNGs in memory, stores them as the asset "pic" of a document, draws image nodes
 * that refer to it and checks single pixels of the result. One test walks the layers itself
 * instead of calling render, so that it can look at the decoded pictures before the context is
 * finished. The last test also calls the decoder directly, to check its size limits and the kind
 * of error it gives.
 */
#include <gtest/gtest.h>

#include "canvas.hpp"
#include "document_builders.hpp"
#include "png_io.hpp"
#include "raster-core/image_node.hpp"
#include "render_shared.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;

// Left half red, right half blue.
std::vector<std::uint8_t> halves_png(std::uint32_t width, std::uint32_t height) {
    // The vector starts as zeros, so green is never written and stays 0.
    Rgba p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (std::size_t i = 0; i < std::size_t(width) * height; ++i) {
        // The division rounds down: with a width of 5, columns 0 and 1 are red and the other three
        // blue.
        const bool left = i % width < width / 2;
        p.pixels[i * 4 + 0] = left ? 255 : 0;
        p.pixels[i * 4 + 2] = left ? 0 : 255;
        p.pixels[i * 4 + 3] = 255;
    }
    return encode_png(p);
}

// The PNG with the sides in its header replaced, the header's checksum made good.
std::vector<std::uint8_t> with_claimed_size(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    // Writes a number with its highest byte first, as PNG stores them: 16384 becomes the bytes 0,
    // 0, 64, 0.
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = std::uint8_t(v >> (24 - 8 * i));
    };
    // A PNG begins with 8 signature bytes, then the header chunk's length and type at 4 bytes
    // each, which puts the width at 16 and the height at 20. The input has to be a whole PNG
    // header, as nothing here checks its length.
    put(16, width);
    put(20, height);
    std::uint32_t crc = 0xffffffff;
    // The checksum covers the chunk's type and its 13 data bytes, 12 to 28, but not its length. It
    // has to be computed after both sides are written.
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        // One bit per turn: 0 - (crc & 1) is all ones when the lowest bit is set and zero
        // otherwise, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xedb88320 & (0 - (crc & 1)));
    }
    put(29, ~crc);
    return png;
}

// The asset is labelled as PNG whatever the bytes are, which lets the tests pass in damaged data.
mv::Document with_asset(std::vector<mv::Node> nodes, std::vector<std::uint8_t> bytes) {
    mv::Document doc = document(std::move(nodes));
    auto asset = std::make_shared<mv::Asset>();
    asset->mime = "image/png";
    asset->data = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    doc.assets.emplace("pic", asset);
    return doc;
}

mv::Node image(mv::ImageSource source, mv::Rect rect) { return make(mv::ImageObject{std::move(source), rect}); }
mv::ImageSource embedded(std::string id) { return {mv::ImageSource::Embedded{std::move(id)}}; }

// The 100 wide picture is drawn 200 wide, so the colour change moves from x = 50 to x = 100.
// Unstretched, x = 90 would already be blue and x = 190 would be empty.
TEST(ImageNode, StretchedOverItsRectangle) {
    const VectorPicture wide =
        render(with_asset({image(embedded("pic"), {0, 0, 200, 50})}, halves_png(100, 50)), 200, 50);
    EXPECT_EQ(pixel(wide, 190, 25), rgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(wide, 90, 25), rgba(255, 0, 0, 255));
    EXPECT_EQ(pixel(wide, 110, 25), rgba(0, 0, 255, 255));
    // The rectangle's left side is 10 and its right side 0, which flips the picture: its red half
    // ends up on the right.
    const VectorPicture mirrored =
        render(with_asset({image(embedded("pic"), {10, 0, 0, 10})}, halves_png(10, 10)), 10, 10);
    EXPECT_EQ(pixel(mirrored, 1, 5), rgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(mirrored, 8, 5), rgba(255, 0, 0, 255));
}

TEST(ImageNode, PlaceholderWhereThePictureIsMissing) {
    const auto drawn = [](mv::ImageSource source, std::vector<std::uint8_t> bytes) {
        return render(with_asset({image(std::move(source), {2, 2, 18, 18})}, std::move(bytes)), 20, 20);
    };
    const std::vector<std::uint8_t> fine = halves_png(4, 4);
    // 40 bytes hold the signature and the complete header chunk, 33 bytes together, and then break
    // off in the next chunk. The size can be read, but the pixels cannot.
    const std::vector<std::uint8_t> broken(fine.begin(), fine.begin() + 40);
    // In order: a link without an embedded copy, an id not in the document, bytes that are no PNG,
    // a PNG cut short, and one with a side over the limit.
    const VectorPicture cases[] = {
        drawn({mv::ImageSource::Linked{"pic.png", std::nullopt}}, fine),
        drawn(embedded("absent"), fine),
        drawn(embedded("pic"), {1, 2, 3, 4, 5, 6, 7, 8, 9}),
        drawn(embedded("pic"), broken),
        drawn(embedded("pic"), halves_png(20000, 10)),
    };
    for (const VectorPicture& p : cases) {
        EXPECT_EQ(pixel(p, 10, 10), rgba(204, 204, 209, 255));
        EXPECT_LT(pixel(p, 2, 10)[0], 120);  // the hairline
        EXPECT_EQ(pixel(p, 0, 10)[3], 0);
    }
    // A link that also names an asset in the document draws that asset and no placeholder.
    EXPECT_EQ(pixel(drawn({mv::ImageSource::Linked{"pic.png", "pic"}}, fine), 4, 10), rgba(255, 0, 0, 255));
}

TEST(ImageNode, DecodedOncePerRenderAndDrawnNormally) {
    mv::Node multiply = filled_rect(0, 0, 20, 20, kGreen);
    // Replaces the first appearance item, the builder's fill, with a multiplying one. The image
    // nodes that follow must not inherit that blend mode.
    std::get<mv::PathObject>(multiply.kind).appearance.items[0] = [] {
        mv::Fill f = fill(solid({0, 1, 0, 1}));
        f.blend = mv::MixMode::Multiply;
        return f;
    }();
    const mv::Document doc =
        with_asset({filled_rect(0, 0, 20, 20, kWhite), multiply, image(embedded("pic"), {0, 0, 10, 20}),
                    image(embedded("pic"), {10, 0, 20, 20})},
                   halves_png(2, 2));
    // The steps of a render are done by hand because finishing takes the context away, and the
    // shared pictures have to be counted before that.
    RenderContext c = std::move(new_render_context(doc, 20, 20, {}).value());
    for (const mv::NodeRef& n : doc.layers) render_node(c, *n, {}, 0);
    EXPECT_EQ(c.shared->pictures.size(), 1u);
    // A single 2 by 2 picture at 4 bytes per pixel, although two nodes draw it.
    EXPECT_EQ(c.shared->pictures.bytes(), 16u);
    const VectorPicture p = finish_render_context(std::move(c));
    EXPECT_EQ(pixel(p, 1, 10), rgba(255, 0, 0, 255));  // not multiplied with the green
}

TEST(DecodeNodePicture, LimitsAndPremultiplication) {
    EXPECT_FALSE(decode_node_picture(halves_png(20000, 10)));
    EXPECT_FALSE(decode_node_picture(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    // A small file whose header claims the largest picture allowed.
    const std::vector<std::uint8_t> lying = with_claimed_size(halves_png(2, 2), 16384, 16384);
    // The claimed size would need 16384 * 16384 * 4 bytes, which is 1 GiB, from a file of under
    // 100 bytes. The error has to be Damaged, since the claimed sides themselves are within the
    // limit.
    ASSERT_LT(lying.size(), 100u);
    const auto refused = decode_node_picture(lying);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(std::holds_alternative<pictures::PictureError::Damaged>(refused.error().v));
    // The same rewriting with the true size still decodes, which shows that the checksum is right
    // and that the refusal above is due to the size.
    EXPECT_TRUE(decode_node_picture(with_claimed_size(halves_png(2, 2), 2, 2)));
    const auto ok = decode_node_picture(halves_png(16384, 1));
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)->width(), 16384u);
    // Half-transparent white reaches the rasteriser premultiplied.
    const Rgba faint{1, 1, {255, 255, 255, 128}};
    const mv::Document doc = with_asset({image(embedded("pic"), {0, 0, 1, 1})}, encode_png(faint));
    EXPECT_EQ(pixel(render(doc, 1, 1), 0, 0), rgba(128, 128, 128, 128));
}

}  // namespace
