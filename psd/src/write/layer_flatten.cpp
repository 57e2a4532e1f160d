/*
 * Turns the tree of layers into the flat list of records that the layer writer stores, each with
 * optional sources for its pixels and its mask. The walk keeps its own stack of levels instead of
 * recursing, and brackets a group's children between a marker record and the group's own record.
 * For other layers it fills the shared fields, then the mask, then the pixels and blocks of the
 * layer's kind. Patterns and some adjustments have no pixels of their own, so these are rendered
 * here, and a failure there ends the walk.
 */
#include "psd/layer_flatten.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"
#include "psd/adjustment_blocks.hpp"
#include "psd/descriptor_color.hpp"
#include "psd/document_composite.hpp"
#include "psd/layer_walk.hpp"
#include "psd/vector_mask_writer.hpp"
#include "raster-core/fill.hpp"
#include "raster-core/tiled_region.hpp"
#include "tree/blend_keys.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

using raster_core::PsdLayer;
namespace content = raster_core::content;

std::uint8_t byte_of_fraction(float v) {
    // NaN has to be caught first, because clamp would hand it through and the conversion to an
    // integer would be undefined. It becomes 0; 0.2 becomes 51.
    const float f = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    return std::uint8_t(std::clamp<std::int64_t>(nearest(double(f) * 255), 0, 255));
}

// Records hold rectangles as top, left, bottom, right: x 10 to 30 and y 20 to 40 gives {20, 10,
// 40, 30}.
std::array<std::int32_t, 4> tlbr(const raster_core::PixelRect& r) { return {r.y0, r.x0, r.y1, r.x1}; }

// Absent data counts as zero bytes, so a block without data is still written with its key.
Buffer bytes_of(const raster_core::SharedBytes& data) { return data ? *data : Buffer{}; }

// The outgoing handle starts on the anchor, which makes the next segment leave straight; a curve
// that follows moves it later.
MaskKnot knot(platform::geometry::Point before, platform::geometry::Point anchor) {
    return MaskKnot{before.x, before.y, anchor.x, anchor.y, anchor.x, anchor.y, true};
}

// Converts drawing commands to knots, where one knot carries the handles on both sides of its
// anchor. A segment therefore edits the knot before it and appends a new one.
std::vector<MaskSubpath> mask_subpaths(const std::vector<model::vector::PathElement>& path) {
    namespace g = platform::geometry;
    std::vector<MaskSubpath> out;
    for (const auto& element : path) {
        // Every other branch reads the last subpath and most read its last knot, so elements ahead
        // of the first MoveTo are dropped.
        if (out.empty() && !std::holds_alternative<g::MoveTo>(element)) continue;
        std::visit(
            platform::Overloaded{
                [&](const g::MoveTo& e) {
                    out.push_back(MaskSubpath{{knot(e.p, e.p)}, false});
                },
                [&](const g::LineTo& e) { out.back().knots.push_back(knot(e.p, e.p)); },
                [&](const g::QuadTo& e) {
                    auto& prev = out.back().knots.back();
                    // A quadratic curve becomes a cubic one whose handles lie two thirds of the
                    // way from each end to the single control point. On one axis, start 0, control
                    // 3 and end 6 give handles 2 and 4. The previous knot must be finished before
                    // the push, which may move the knots and invalidate the reference.
                    prev.after_x = prev.anchor_x + (e.p1.x - prev.anchor_x) * 2 / 3;
                    prev.after_y = prev.anchor_y + (e.p1.y - prev.anchor_y) * 2 / 3;
                    const g::Point before{e.p2.x + (e.p1.x - e.p2.x) * 2 / 3, e.p2.y + (e.p1.y - e.p2.y) * 2 / 3};
                    out.back().knots.push_back(knot(before, e.p2));
                },
                [&](const g::CurveTo& e) {
                    auto& prev = out.back().knots.back();
                    // The first control point belongs to the knot already stored, the second to
                    // the new one.
                    prev.after_x = e.p1.x;
                    prev.after_y = e.p1.y;
                    out.back().knots.push_back(knot(e.p2, e.p3));
                },
                [&](const g::ClosePath&) {
                    auto& sub = out.back();
                    sub.closed = true;
                    auto& knots = sub.knots;
                    // A path that returns to its start before closing would hold that point twice.
                    // The last knot is folded into the first, which takes over its incoming handle
                    // so that the closing curve keeps its shape. A lone knot is left as it is.
                    if (knots.size() >= 2 && std::abs(knots.back().anchor_x - knots.front().anchor_x) <= 1e-9 &&
                        std::abs(knots.back().anchor_y - knots.front().anchor_y) <= 1e-9) {
                        knots.front().before_x = knots.back().before_x;
                        knots.front().before_y = knots.back().before_y;
                        knots.pop_back();
                    }
                },
            },
            element);
    }
    return out;
}

// Converted from the tree's channel conventions back to a plain colour.
DescriptorColor descriptor_color_of(const std::vector<float>& c, pictures::ColorSpaceKind model) {
    // A channel missing from the list reads as 0 instead of running past the end.
    const auto at = [&](std::size_t i) { return i < c.size() ? double(c[i]) : 0.0; };
    switch (model) {
        // CMYK and gray are stored inverted, so a stored 0.25 comes out as 0.75. Lab is stored as
        // fractions: lightness 0.5 becomes 50, and 128/255 on either colour axis becomes 0.
        case pictures::ColorSpaceKind::Cmyk: return color::Cmyk{1 - at(0), 1 - at(1), 1 - at(2), 1 - at(3)};
        case pictures::ColorSpaceKind::Lab: return color::Lab{at(0) * 100, at(1) * 255 - 128, at(2) * 255 - 128};
        case pictures::ColorSpaceKind::Gray: return color::Gray{1 - at(0)};
        default: return color::Rgb{at(0), at(1), at(2)};
    }
}

Buffer gradient_payload(const raster_core::GradientFill& fill, pictures::ColorSpaceKind model) {
    GradientFillSettings s;
    for (const auto& stop : fill.color_stops)
        s.color_stops.push_back({stop.location, descriptor_color_of(stop.color, model)});
    for (const auto& stop : fill.opacity_stops) s.opacity_stops.push_back({stop.location, stop.opacity});
    s.angle = fill.angle;
    s.scale = fill.scale;
    s.reverse = fill.reverse;
    // The style is carried over by number, so both enumerations have to keep matching values.
    s.kind = GradientKind(fill.style);
    return gradient_fill_payload(s);
}

// Draws the fill over the whole canvas one tile at a time, so the full picture is never held as a
// single float image. The first failure is returned as a write error with its text.
PsdResult<raster_core::TiledImage> render_pattern(const raster_core::PsdDocument& document,
                                                  const raster_core::PsdFill& fill) {
    raster_core::TiledImage picture(document.store, 0, true, document.color_model, document.sample_kind);
    // Tile coordinates are signed, so larger document sizes are held at INT32_MAX.
    const raster_core::PixelRect canvas{0, 0, std::int32_t(std::min<std::uint32_t>(document.width, INT32_MAX)),
                                        std::int32_t(std::min<std::uint32_t>(document.height, INT32_MAX))};
    const auto tiles = raster_core::tiles_in_rect(canvas);
    if (!tiles) return tl::make_unexpected(PsdError::write(tiles.error().display()));
    for (const raster_core::TileCoord at : *tiles) {
        const std::int32_t x = at.x * raster_core::kTileSize, y = at.y * raster_core::kTileSize;
        // Tiles on the far edges are cut to the canvas: with a canvas one and a half tiles wide,
        // the second column is half a tile wide.
        const raster_core::PixelRect rect{x, y, std::min(x + raster_core::kTileSize, canvas.x1),
                                          std::min(y + raster_core::kTileSize, canvas.y1)};
        const auto pixels = raster_core::render_fill(fill, rect, raster_core::color_channels(document.color_model),
                                                     document.width, document.height);
        if (!pixels) return tl::make_unexpected(PsdError::write(pixels.error().display()));
        if (auto stored = raster_core::write_region(picture, rect.x0, rect.y0, *pixels); !stored) {
            return tl::make_unexpected(PsdError::write(stored.error().display()));
        }
    }
    return picture;
}

// The record's pixels from the picture's content bounds.
void give_pixels(PsdWriteRecord& record, std::optional<ChannelSource>& source, const raster_core::TiledImage& picture) {
    const raster_core::PixelRect bounds = raster_core::content_bounds(picture);
    // With no content, the record and the source stay as the caller set them, and no rectangle is
    // claimed.
    if (bounds.empty()) return;
    record.has_rect = true;
    record.rect = tlbr(bounds);
    source = ChannelSource{picture, bounds};
}

// Fills what all kinds of layer share. The section is left alone here; groups set theirs
// afterwards. Blocks are gathered in a fixed order: vector mask, locks, kept blocks, and then
// whatever the layer's kind adds.
PsdWriteRecord common_record(const raster_core::PsdDocument& document, const PsdLayer& node) {
    PsdWriteRecord r;
    r.name = node.name;
    r.id = node.id;
    // A blend value beyond the table uses its last key instead of reading past the end.
    r.blend_key = kBlendKeys[std::min<std::size_t>(std::size_t(node.blend), kBlendKeys.size() - 1)];
    r.opacity = byte_of_fraction(node.opacity);
    r.fill_opacity = byte_of_fraction(node.fill_opacity);
    r.clipping = node.clipping ? 1 : 0;
    r.visible = node.visible ? 1 : 0;
    if (node.vector_mask) {
        VectorMaskPaths paths{mask_subpaths(node.vector_mask->path), node.vector_mask->inverted, false,
                              !node.vector_mask->enabled};
        r.extra_blocks.push_back({fourcc("vmsk"), write_vector_mask(paths, document.width, document.height)});
    }
    const auto& l = node.locks;
    // The lock block is written only when a lock is set. Each lock has its own bit, so
    // transparency with position gives 5.
    if (l.transparency || l.pixels || l.position || l.all) {
        Buffer b;
        push_u32_be(
            b, (l.transparency ? 1u : 0u) | (l.pixels ? 2u : 0u) | (l.position ? 4u : 0u) | (l.all ? 0x80000000u : 0u));
        r.extra_blocks.push_back({fourcc("lspf"), std::move(b)});
    }
    for (const auto& kept : node.kept_blocks) r.extra_blocks.push_back({kept.key, bytes_of(kept.data)});
    return r;
}

// Describes the mask in the record and returns where its samples come from. Nothing is returned
// both for a layer without a mask and for a mask without tiles.
std::optional<ChannelSource> give_mask(PsdWriteRecord& record, const PsdLayer& node) {
    if (!node.mask) return std::nullopt;
    const auto& picture = node.mask->picture;
    // These fields are set before the check for tiles, so a mask that is one flat value still
    // counts as a mask and gets its channel. The fill is reduced to black or white at one half.
    record.mask_default_color = picture.fill() >= 0.5f ? 255 : 0;
    record.mask_state = node.mask->enabled ? 0 : 1;
    const raster_core::PixelRect tiles = raster_core::tile_bounds(picture);
    if (tiles.empty()) return std::nullopt;
    record.mask_rect = tlbr(tiles);
    return ChannelSource{picture, tiles};
}

// The kind's pixels and blocks.
PsdResult<void> add_content(const raster_core::PsdDocument& document, const PsdLayer& node, std::size_t position,
                            bool top_level, PsdWriteRecord& r, std::optional<ChannelSource>& pixels) {
    // The key parameter takes exactly four letters and the terminator, so a key of another length
    // does not compile.
    auto add = [&](const char(&key)[5], Buffer data) { r.extra_blocks.push_back({fourcc(key), std::move(data)}); };
    return std::visit(
        platform::Overloaded{
            [&](const content::Pixels& c) -> PsdResult<void> {
                give_pixels(r, pixels, c.picture);
                return {};
            },
            [&](const content::Text& c) -> PsdResult<void> {
                give_pixels(r, pixels, c.picture);
                // The stored type data is used only while it still spells the layer's current
                // text. Otherwise it would bring back the old wording, so the text goes out as
                // plain bytes in its own block.
                if (c.type_data && type_layer_text(*c.type_data) == c.text) {
                    add("TySh", *c.type_data);
                } else {
                    add("pltx", Buffer(c.text.begin(), c.text.end()));
                }
                return {};
            },
            [&](const content::SmartObject& c) -> PsdResult<void> {
                give_pixels(r, pixels, c.picture);
                // The size is tested first so that the comparison never reads beyond short data.
                // Data that does not open with this signature is left out, and the layer keeps
                // just its pixels.
                if (c.data && c.data->size() >= 4 && std::equal(c.data->begin(), c.data->begin() + 4, "soLD")) {
                    add("SoLd", *c.data);
                }
                return {};
            },
            [&](const content::Fill& fill) -> PsdResult<void> {
                // Solid colours and gradients are stored as settings without pixels. Any other
                // fill is rendered, and only the resulting pixels are stored.
                if (const auto* solid = std::get_if<raster_core::SolidFill>(&fill)) {
                    add("SoCo", solid_fill_payload(descriptor_color_of(solid->color, document.color_model)));
                } else if (const auto* gradient = std::get_if<raster_core::GradientFill>(&fill)) {
                    add("GdFl", gradient_payload(*gradient, document.color_model));
                } else {
                    auto rendered = render_pattern(document, fill);
                    if (!rendered) return tl::make_unexpected(rendered.error());
                    give_pixels(r, pixels, *rendered);
                }
                return {};
            },
            [&](const content::Adjustment& a) -> PsdResult<void> {
                for (auto& block : adjustment_blocks(a)) r.extra_blocks.push_back(std::move(block));
                // Baking needs the layer's index in the document's own list, which exists only at
                // the top level. Nested or clipped adjustments keep their blocks but get no
                // pixels.
                if (top_level && !node.clipping) {
                    auto baked = bake_adjustment_layer(document, position, node);
                    if (!baked) return tl::make_unexpected(baked.error());
                    give_pixels(r, pixels, *baked);
                }
                return {};
            },
            [&](const content::UnsupportedAdjustment& a) -> PsdResult<void> {
                r.extra_blocks.push_back({a.key, bytes_of(a.data)});
                return {};
            },
            [&](const content::Group&) -> PsdResult<void> { return {}; },
        },
        node.content);
}

}  // namespace

// Appends records in list order: A, a group G holding B and C, then D becomes A, marker, B, C, G,
// D. On failure the records already appended stay in `out`.
PsdResult<void> flatten_psd_layers(const raster_core::PsdDocument& document,
                                   std::span<const raster_core::PsdLayer> layers, FlatLayers& out) {
    // Positions are meaningful for baking only if the caller passed the document's own list, which
    // is recognised by its address.
    const bool from_document = layers.data() == document.layers.data();
    // Each level: the nodes still to flatten and the group whose children they are.
    struct Level {
        std::span<const PsdLayer> rest;
        // Null for the outermost level, which has no record of its own.
        const PsdLayer* group = nullptr;
    };
    std::vector<Level> pending{{layers}};
    while (!pending.empty()) {
        Level& level = pending.back();
        if (level.rest.empty()) {
            // The group's own record follows its children.
            if (const PsdLayer* node = level.group) {
                PsdWriteRecord r = common_record(document, *node);
                // 0 is an open group and 1 a closed one; the writer stores these as 1 and 2.
                r.section = std::get<content::Group>(node->content).open ? 0 : 1;
                auto mask = give_mask(r, *node);
                out.push(std::move(r), std::nullopt, std::move(mask));
            }
            pending.pop_back();
            continue;
        }
        const bool top_level = from_document && pending.size() == 1;
        // Counted from how far the remaining span has moved, so it must be read before the span
        // advances: with five layers and two left, it is 3.
        const std::size_t position = top_level ? std::size_t(level.rest.data() - layers.data()) : 0;
        const PsdLayer& node = level.rest.front();
        // Advanced before a group is entered, because pushing a level may move the vector and
        // leave `level` dangling. It also makes the walk resume after the group.
        level.rest = level.rest.subspan(1);
        if (const auto* group = std::get_if<content::Group>(&node.content)) {
            PsdWriteRecord marker;
            marker.name = "</Layer group>";
            // Any value above 1 other than 255 is written as the divider that bounds a group's
            // children.
            marker.section = 32;
            out.push(std::move(marker), std::nullopt, std::nullopt);
            pending.push_back({group->children, &node});
            continue;
        }
        PsdWriteRecord r = common_record(document, node);
        auto mask = give_mask(r, node);
        std::optional<ChannelSource> pixels;
        if (auto added = add_content(document, node, position, top_level, r, pixels); !added) return added;
        out.push(std::move(r), std::move(pixels), std::move(mask));
    }
    return {};
}

// The given maximum is a floor that is returned when no id exceeds it, so calls over several lists
// can be chained.
std::uint32_t max_layer_id(std::span<const raster_core::PsdLayer> layers, std::uint32_t maximum) {
    for_each_layer(layers, [&](const PsdLayer& node) { maximum = std::max(maximum, node.id); });
    return maximum;
}

}  // namespace psd
