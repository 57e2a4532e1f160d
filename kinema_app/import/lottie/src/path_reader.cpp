/*
 * Reads bezier outlines from JSON, either one fixed path or a keyed track of paths.
 * lottie_path_prop decides which from the envelope and passes read_lottie_path as the decoder to
 * the key walk, so fixed and keyed shapes go through the same checks. A fixed value that cannot be
 * read becomes an empty path.
 */
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "animation/value_kinds.hpp"
#include "json_access.hpp"
#include "kind_rules.hpp"
#include "lottie/property.hpp"
#include "lottie/property_readers.hpp"

namespace lottie {
namespace {

using animation::Interp;
using animation::Key;
using animation::Path;
using animation::Vec2;

// The first two finite numbers of a point (as `lottie_numbers` lists them), 0 for each
// that is missing.
Vec2 point_of(const Value& node) {
    double parts[2] = {0, 0};
    std::size_t found = 0;
    auto take = [&](const Value& v) {
        if (found >= 2) return;
        if (std::optional<double> d = finite_number(v)) parts[found++] = *d;
    };
    if (node.is_array()) {
        for (const Value& element : node.items()) take(element);
    } else {
        take(node);
    }
    return {parts[0], parts[1]};
}

}  // namespace

std::optional<Path> read_lottie_path(const Value& value) {
    // The shape may be wrapped in an array, whose first element is then used; an empty array stays
    // as it is and fails the object test below.
    const Value& node = value.is_array() && !value.empty() ? value.items().front() : value;
    if (!node.is_object()) return std::nullopt;
    const Value* v = find(node, "v");
    // The vertex count is checked before the resize below, so that an oversized list costs no
    // allocation.
    if (!v || !v->is_array() || v->size() > animation::kMaxPathVertices) return std::nullopt;
    const Value* in = find(node, "i");
    const Value* out = find(node, "o");
    const std::span<const Value> ins = in ? in->items() : std::span<const Value>();
    const std::span<const Value> outs = out ? out->items() : std::span<const Value>();

    Path path;
    path.vertices.resize(v->size());
    for (std::size_t k = 0; k < v->size(); ++k) {
        animation::Vertex& vertex = path.vertices[k];
        vertex.point = point_of(v->items()[k]);
        // Tangent lists may be shorter than "v"; vertices past their end keep the default tangent.
        if (k < ins.size()) vertex.in_tangent = point_of(ins[k]);
        if (k < outs.size()) vertex.out_tangent = point_of(outs[k]);
    }
    path.closed = is_true(find(node, "c"));
    if (!passes_check(path)) return std::nullopt;
    return path;
}

model::AnimPath lottie_path_prop(const Value* envelope, KeyTiming timing) {
    const Value* k = envelope ? find(*envelope, "k") : nullptr;
    if (!k) return Path{};
    if (!is_keyframed(*envelope, k)) return read_lottie_path(*k).value_or(Path{});

    std::vector<Key<Path>> keys;
    keys.reserve(key_elements(*k).size());
    walk_keys(*k, read_lottie_path, [&keys, timing](const Value&, KeyHead head, Path path) {
        Key<Path> key = animation::key_at(timing.seconds(head.time), std::move(path), Interp::Linear);
        if (head.hold) key.interp_out = Interp::Hold;
        keys.push_back(std::move(key));
    });
    // keys is handed over by move, so the first readable path is found by a second walk and not
    // looked up in it.
    auto first_kept = [k] {
        std::optional<Path> first;
        walk_keys(*k, read_lottie_path, [&first](const Value&, KeyHead, Path path) {
            if (!first) first = std::move(path);
        });
        return first.value_or(Path{});
    };
    return track_or_constant(std::move(keys), Path{}, false, first_kept);
}

}  // namespace lottie
