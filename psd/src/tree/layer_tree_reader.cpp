/*
 * Builds the document's layers from a parsed file and its tree of entries. read_level walks one
 * level: for each entry it makes the content first, which for a group means reading its children
 * one level deeper, and then add_properties fills in name, blending, masks and kept blocks. They
 * share the document, which supplies the store, color model and sample kind for new pictures and
 * counts layer ids. The first error ends the reading, and the layers made so far are dropped.
 */
#include "psd/layer_tree_reader.hpp"

#include <algorithm>
#include <array>

#include "pictures/psd/descriptor.hpp"
#include "pictures/psd/try.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "psd/adjustment_settings.hpp"
#include "psd/channel_decode.hpp"
#include "psd/descriptor_color.hpp"
#include "psd/fill_color.hpp"
#include "tree/adjustment_conversion.hpp"
#include "tree/blend_keys.hpp"
#include "tree/vector_mask_reader.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

using raster_core::PsdContent;
using raster_core::PsdLayer;

// Blocks the reader interprets, never kept.
constexpr std::array<FourCC, 15> kReadKeys{
    fourcc("Lr16"), fourcc("iOpa"), fourcc("SoLd"), fourcc("lyid"), fourcc("lspf"),
    fourcc("TySh"), fourcc("luni"), fourcc("plaj"), fourcc("lsdk"), fourcc("vmsk"),
    fourcc("GdFl"), fourcc("SoCo"), fourcc("vsms"), fourcc("lsct"), fourcc("pltx"),
};

// A key's position in kBlendKeys is its mode; an unknown key counts as Normal.
model::BlendMode blend_mode(const FourCC& key) {
    const auto it = std::find(kBlendKeys.begin(), kBlendKeys.end(), key);
    return it == kBlendKeys.end() ? model::BlendMode::Normal : model::BlendMode(it - kBlendKeys.begin());
}

raster_core::SharedBytes copy_bytes(Bytes data) {
    return std::make_shared<const std::vector<std::uint8_t>>(data.begin(), data.end());
}

// A missing block gives an empty buffer, not a null pointer.
raster_core::SharedBytes block_copy(const std::vector<TaggedBlock>& blocks, const FourCC& key) {
    const TaggedBlock* b = find_block(blocks, key);
    return copy_bytes(b ? b->data : Bytes{});
}

// Gives nothing when the block, its descriptor or its color cannot be read, and layer_content then
// tries the next kind of content.
std::optional<raster_core::PsdFill> solid_fill(const LayerRecord& rec, pictures::ColorSpaceKind model) {
    const TaggedBlock* block = find_block(rec.blocks, fourcc("SoCo"));
    if (!block) return std::nullopt;
    const auto d = try_read_versioned_descriptor(block->data);
    const DescriptorValue* clr = d ? find_item(*d, "Clr ") : nullptr;
    const auto color = clr ? descriptor_color(*clr) : std::nullopt;
    if (!color) return std::nullopt;
    return raster_core::SolidFill{convert_fill_color(*color, model)};
}

// The color list is required; opacity stops, type, angle, scale and direction may be absent. Each
// color is converted on its own, so stops of different color spaces end in the document's model.
std::optional<raster_core::PsdFill> gradient_fill(const LayerRecord& rec, pictures::ColorSpaceKind model) {
    const TaggedBlock* block = find_block(rec.blocks, fourcc("GdFl"));
    if (!block) return std::nullopt;
    const auto d = try_read_versioned_descriptor(block->data);
    const Descriptor* grad = d ? descriptor_by_key(*d, "Grad") : nullptr;
    const value::List* clrs = grad ? list_by_key(*grad, "Clrs") : nullptr;
    if (!clrs) return std::nullopt;
    raster_core::GradientFill fill;
    for (const GradientColorStop& stop : gradient_color_stops(clrs->elements)) {
        fill.color_stops.push_back({convert_fill_color(stop.color, model), float(stop.location)});
    }
    if (const value::List* trns = list_by_key(*grad, "Trns")) {
        for (const GradientOpacityStop& stop : gradient_opacity_stops(trns->elements)) {
            fill.opacity_stops.push_back({float(stop.location), float(stop.opacity)});
        }
    }
    if (const DescriptorValue* type = find_item(*d, "Type")) {
        // A FourCC takes exactly four characters, so an id of another length leaves the style at
        // its default, while an unknown four-letter code means Linear.
        if (const auto* e = std::get_if<value::Enum>(&type->v); e && e->value_id.size() == 4) {
            const FourCC code{e->value_id[0], e->value_id[1], e->value_id[2], e->value_id[3]};
            fill.style = code == fourcc("Rdl ")   ? raster_core::GradientStyle::Radial
                         : code == fourcc("Angl") ? raster_core::GradientStyle::Angle
                         : code == fourcc("Rflc") ? raster_core::GradientStyle::Reflected
                         : code == fourcc("Dmnd") ? raster_core::GradientStyle::Diamond
                                                  : raster_core::GradientStyle::Linear;
        }
    }
    fill.angle = float(number_by_key(*d, "Angl").value_or(90));
    fill.scale = float(number_by_key(*d, "Scl ").value_or(100));
    fill.reverse = bool_by_key(*d, "Rvrs").value_or(false);
    return fill;
}

// Adds the layer's name to a decoding failure.
tl::unexpected<pictures::PictureError> in_layer(pictures::PictureError e, const LayerRecord& rec) {
    if (auto* d = std::get_if<pictures::PictureError::Damaged>(&e.v)) d->message += " (layer \"" + rec.name + "\")";
    return tl::make_unexpected(std::move(e));
}

Result<PsdContent> pixel_content(const PsdFile& psd, std::size_t index, raster_core::PsdDocument& doc) {
    const LayerRecord& rec = psd.layers[index];
    raster_core::TiledImage picture(doc.store, 0.0f, true, doc.color_model, doc.sample_kind);
    std::vector<ChannelRequest> channels;
    // The requests must match the picture's channels in number and order: for an RGB document 0,
    // 1, 2 and then -1. Missing color becomes 0 and missing transparency 1, so a layer without
    // that channel is opaque.
    for (std::size_t i = 0; i < color_channels(doc.color_model); ++i) channels.push_back({std::int16_t(i), 0.0f});
    channels.push_back({-1, 1.0f});
    if (auto r = decode_layer_channels(psd, index, channels, {rec.left, rec.top, rec.right, rec.bottom}, picture); !r) {
        return in_layer(r.error(), rec);
    }
    // A type block wins over pltx, and both over SoLd. Each result still carries the decoded
    // picture.
    if (auto text = find_type_layer_text(rec.blocks)) {
        return raster_core::content::Text{std::move(*text), std::move(picture), block_copy(rec.blocks, fourcc("TySh"))};
    }
    if (const TaggedBlock* pltx = find_block(rec.blocks, fourcc("pltx"))) {
        // Zero bytes at the end are taken off below. The text gets no source block, as it did not
        // come from TySh.
        std::string text = lossy_utf8(pltx->data);
        while (!text.empty() && text.back() == '\0') text.pop_back();
        return raster_core::content::Text{std::move(text), std::move(picture), nullptr};
    }
    if (const TaggedBlock* sold = find_block(rec.blocks, fourcc("SoLd"))) {
        return raster_core::content::SmartObject{rec.name, copy_bytes(sold->data), std::move(picture)};
    }
    return raster_core::content::Pixels{std::move(picture)};
}

// The order decides when a record has several blocks: plaj, then the adjustment, solid color,
// gradient and last the pixels. A plaj block that cannot be read does not stop the search.
Result<PsdContent> layer_content(const PsdFile& psd, std::size_t index, const std::optional<AdjustmentRecord>& adj,
                                 raster_core::PsdDocument& doc) {
    const LayerRecord& rec = psd.layers[index];
    if (const TaggedBlock* plaj = find_block(rec.blocks, fourcc("plaj"))) {
        if (auto a = plaj_adjustment(plaj->data)) return PsdContent{std::move(*a)};
    }
    if (adj) {
        if (auto a = to_raster_adjustment(adj->settings)) return PsdContent{std::move(*a)};
        // The content holds the raw block itself, since kept_blocks leaves out the adjustment's
        // key.
        return raster_core::content::UnsupportedAdjustment{adj->key, block_copy(rec.blocks, adj->key)};
    }
    if (auto fill = solid_fill(rec, doc.color_model)) return PsdContent{std::move(*fill)};
    if (auto fill = gradient_fill(rec, doc.color_model)) return PsdContent{std::move(*fill)};
    return pixel_content(psd, index, doc);
}

std::vector<raster_core::KeptBlock> kept_blocks(const LayerRecord& rec, const std::optional<AdjustmentRecord>& adj) {
    std::vector<raster_core::KeptBlock> out;
    for (const TaggedBlock& b : rec.blocks) {
        if (std::find(kReadKeys.begin(), kReadKeys.end(), b.key) != kReadKeys.end()) continue;
        // The adjustment's block is already represented by the content. When it came from CgEd, a
        // brit block beside it is left out too, so no second setting stays with the layer.
        if (adj && (b.key == adj->key || (adj->key == fourcc("CgEd") && b.key == fourcc("brit")))) continue;
        out.push_back({b.key, copy_bytes(b.data)});
    }
    return out;
}

Result<void> add_properties(PsdLayer& layer, const PsdFile& psd, const PsdTreeEntry& entry,
                            const std::optional<AdjustmentRecord>& adj, raster_core::PsdDocument& doc) {
    const LayerRecord& rec = psd.layers[entry.record];
    // Children are read before their group gets here, so they have lower ids: a group of two met
    // at id 1 is numbered 3.
    layer.id = doc.next_layer_id++;
    layer.name = rec.name;
    FourCC blend = rec.blend_key;
    // A group's blend mode is taken from its section divider when that has one; the record's own
    // key is the fallback.
    if (entry.group) {
        if (const auto divider = find_section_divider(rec.blocks); divider && divider->blend_key) {
            blend = *divider->blend_key;
        }
    }
    layer.blend = blend_mode(blend);
    layer.opacity = float(rec.opacity) / 255.0f;
    const TaggedBlock* iopa = find_block(rec.blocks, fourcc("iOpa"));
    layer.fill_opacity = iopa && !iopa->data.empty() ? float(iopa->data[0]) / 255.0f : 1.0f;
    layer.clipping = rec.clipping;
    layer.visible = (rec.flags & 2) == 0;
    if (const TaggedBlock* lspf = find_block(rec.blocks, fourcc("lspf")); lspf && lspf->data.size() >= 4) {
        ByteCursor c(lspf->data);
        // The size test above guarantees the four bytes this reads.
        const std::uint32_t flags = *c.u32();
        layer.locks = {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 0x80000000u) != 0};
    }
    if (rec.mask.present) {
        // The default is reduced to two values: 128 gives 1 and 127 gives 0. The same number fills
        // the picture and serves as the decoder's fallback, so the mask agrees inside and outside
        // its rectangle where data is missing.
        const float fill = rec.mask.default_color >= 128 ? 1.0f : 0.0f;
        raster_core::UserMask mask{
            raster_core::TiledImage(doc.store, fill, false, pictures::ColorSpaceKind::Gray, pictures::SampleKind::U8),
            1.0f, (rec.mask.flags & 2) == 0};
        const ChannelRequest channel{-2, fill};
        const CanvasRect rect{rec.mask.left, rec.mask.top, rec.mask.right, rec.mask.bottom};
        if (auto r = decode_layer_channels(psd, entry.record, {&channel, 1}, rect, mask.picture); !r) {
            return in_layer(r.error(), rec);
        }
        layer.mask = std::move(mask);
    }
    layer.vector_mask = read_vector_mask(rec.blocks, doc.width, doc.height);
    layer.kept_blocks = kept_blocks(rec, adj);
    return {};
}

// Declared ahead because group_content and read_level call each other.
Result<std::vector<PsdLayer>> read_level(const PsdFile& psd, const std::vector<PsdTreeEntry>& entries,
                                         raster_core::PsdDocument& document, std::size_t level);

Result<PsdContent> group_content(const PsdFile& psd, const PsdTreeEntry& entry, raster_core::PsdDocument& doc,
                                 std::size_t level) {
    PSD_TRY(children, read_level(psd, entry.children, doc, level + 1));
    return raster_core::content::Group{std::move(children), entry.open};
}

// The entries of one level, the top level being 1.
Result<std::vector<PsdLayer>> read_level(const PsdFile& psd, const std::vector<PsdTreeEntry>& entries,
                                         raster_core::PsdDocument& document, std::size_t level) {
    // Bounds the recursion, so deep nesting ends in an error and not in a stack overflow; level
    // kMaxGroupLevels itself is still read.
    if (level > kMaxGroupLevels) return too_large_error(pictures::too_large::kGroupDepth);
    std::vector<PsdLayer> out;
    out.reserve(entries.size());
    for (const PsdTreeEntry& entry : entries) {
        const LayerRecord& rec = psd.layers[entry.record];
        // Also read for groups, where it affects just the choice of kept blocks.
        const auto adj = read_adjustment_layer(rec.blocks);
        PSD_TRY(content, entry.group ? group_content(psd, entry, document, level)
                                     : layer_content(psd, entry.record, adj, document));
        PsdLayer layer{.content = std::move(content)};
        PSD_CHECK(add_properties(layer, psd, entry, adj, document));
        out.push_back(std::move(layer));
    }
    return out;
}

}  // namespace

// document must have its size, store, color model and sample kind set beforehand, since new
// pictures and masks are made from them. Its next_layer_id moves on by one for each layer, groups
// included.
Result<std::vector<PsdLayer>> read_psd(const PsdFile& psd, const std::vector<PsdTreeEntry>& entries,
                                       raster_core::PsdDocument& document) {
    return read_level(psd, entries, document, 1);
}

}  // namespace psd
