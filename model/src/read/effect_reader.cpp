// The frame of an effect node: "enabled", the tag "kind", and the hand-over of the node to
// its kind's field list; and the reading of a colour table's cube text.

#include "model/read/effect_reader.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "color-core/cube_reader.hpp"
#include "fields/effect_fields.hpp"
#include "read/effect_kind_readers.hpp"
#include "read/kept_lists.hpp"

namespace model {
namespace {

using platform::json::Read;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::Value;

// By kind number.
const detail::KindReaders& kind_readers() {
    // Built on the first call and only read afterwards; the language runs the initialisation of a
    // local static once even when threads race for it.
    static const detail::KindReaders table = [] {
        // A fourth part without its own call would leave its kinds unfilled in the table, so the
        // build stops instead.
        static_assert(detail::kKindReaderParts == 3, "one call per part below");
        detail::KindReaders t{};
        detail::put_kind_readers<0>(t);
        detail::put_kind_readers<1>(t);
        detail::put_kind_readers<2>(t);
        return t;
    }();
    return table;
}

// A kind may be a name or a number: "blur" and 0 give the same result. A number that is negative
// or has a fraction ends in the type error.
Read<std::size_t> kind_of(const Value& v, const ReadStyle& style) {
    if (v.is_string()) return effect_kind_from_str(v.str());
    if (auto n = platform::json::non_negative_integer(v)) return effect_kind_from_index(*n);
    return tl::unexpected(platform::json::invalid_type(v, "variant identifier", style));
}

// Hands the value under `key` to `read`, refusing a second one; nothing when the key is
// absent.
template <class F>
ReadStatus read_once(const Value& node, std::string_view key, F&& read) {
    bool seen = false;
    for (const auto& [k, item] : platform::json::members(node)) {
        if (k != key) continue;
        // The loop runs on after a match just to find a second one; the first value has been read
        // by then, so its fault is reported ahead of the duplicate.
        if (seen) return tl::unexpected(platform::json::duplicate_field(key));
        seen = true;
        if (auto r = read(item); !r) return r;
    }
    return {};
}

// The order of checks is fixed, whatever the order in the text: "enabled", then "kind", then the
// parameters. A node with a bad flag and an unknown kind reports the flag.
Read<EffectNode> read_node(const Value& v, const ReadStyle& style) {
    if (!v.is_object()) return tl::unexpected(platform::json::invalid_type(v, "struct EffectNode", style));
    bool enabled = true;
    auto flag = read_once(v, "enabled", [&](const Value& item) {
        return platform::json::store(enabled, platform::json::read_bool(item, style));
    });
    if (!flag) return tl::unexpected(std::move(flag.error()));
    std::optional<std::size_t> kind;
    auto tag =
        read_once(v, "kind", [&](const Value& item) { return platform::json::store(kind, kind_of(item, style)); });
    if (!tag) return tl::unexpected(std::move(tag.error()));
    if (!kind) return tl::unexpected(platform::json::missing_field("kind"));
    EffectNode node{enabled, {}};
    // The index needs no check here, since kind_of gives a place in kEffectKindIds or a number
    // below kEffectKinds; the table must hold a reader for each. The reader gets the whole node,
    // not a part of it.
    if (auto r = kind_readers()[*kind](v, node.effect, style); !r) return tl::unexpected(std::move(r.error()));
    return node;
}

}  // namespace

Read<std::size_t> effect_kind_from_str(std::string_view name) {
    const auto found = std::find(kEffectKindIds.begin(), kEffectKindIds.end(), name);
    if (found == kEffectKindIds.end()) return tl::unexpected(platform::json::unknown_variant(name, kEffectKindIds));
    // The place in the list is the kind number, so reordering kEffectKindIds changes what a number
    // in a document means.
    return static_cast<std::size_t>(found - kEffectKindIds.begin());
}

Read<std::size_t> effect_kind_from_index(std::uint64_t n) {
    if (n < kEffectKinds) return static_cast<std::size_t>(n);
    return tl::unexpected(
        platform::json::invalid_value(Value(n), "variant index 0 <= i < " + std::to_string(kEffectKinds), ReadStyle{}));
}

Read<std::vector<EffectNode>> read_effect_list(std::span<const Value> elements, const ReadStyle& style,
                                               std::size_t keep) {
    return doc_read::read_first(elements, style, read_node, keep);
}

namespace fields {

ReadStatus CubeText::read(const Value& v, LutData& out, const ReadStyle& style) {
    if (!v.is_string()) return tl::unexpected(platform::json::invalid_type(v, "a string", style));
    auto lut = color_core::read_cube_lut(v.str());
    if (!lut) return tl::unexpected(platform::json::ReadError{lut.error().display()});
    // Written after the parse has succeeded, so a faulty text leaves `out` as it was.
    out = std::move(*lut);
    return {};
}

}  // namespace fields

}  // namespace model
