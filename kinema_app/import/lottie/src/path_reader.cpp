#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "animation/value_kinds.hpp"
#include "json_access.hpp"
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

// A decoded path from "s" or the "e" before it, for element `n` of a key list.
std::optional<Path> key_path(std::span<const Value> elements, std::size_t n) {
    if (const Value* s = find(elements[n], "s"))
        if (std::optional<Path> path = read_lottie_path(*s)) return path;
    if (n == 0) return std::nullopt;
    const Value* e = find(elements[n - 1], "e");
    return e ? read_lottie_path(*e) : std::nullopt;
}

}  // namespace

std::optional<Path> read_lottie_path(const Value& node) {
    if (node.is_array()) return node.empty() ? std::nullopt : read_lottie_path(node.items().front());
    const Value* v = find(node, "v");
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
        if (k < ins.size()) vertex.in_tangent = point_of(ins[k]);
        if (k < outs.size()) vertex.out_tangent = point_of(outs[k]);
    }
    const Value* c = find(node, "c");
    path.closed = c && c->is_boolean() && c->get<bool>();
    return path;
}

model::AnimPath lottie_path_prop(const Value* envelope, KeyTiming timing) {
    const Value* k = envelope ? find(*envelope, "k") : nullptr;
    if (!k) return Path{};
    if (!is_keyframed(*envelope)) return read_lottie_path(*k).value_or(Path{});
    if (!k->is_array()) return Path{};

    const std::span<const Value> elements = k->items().first(std::min(k->size(), kMaxKeyElements));
    std::vector<Key<Path>> keys;
    keys.reserve(elements.size());
    for (std::size_t n = 0; n < elements.size(); ++n) {
        const Value* t = find(elements[n], "t");
        const std::optional<double> time = t ? finite_number(*t) : std::nullopt;
        if (!time) continue;
        std::optional<Path> path = key_path(elements, n);
        if (!path) continue;
        Key<Path> key = animation::key_at(timing.seconds(*time), std::move(*path), Interp::Linear);
        if (is_integer(find(elements[n], "h"), 1)) key.interp_out = Interp::Hold;
        keys.push_back(std::move(key));
    }
    if (keys.empty()) return Path{};
    Path first = keys.front().value;
    auto track = animation::track_from_keys(std::move(keys));
    if (!track) return first;
    return model::AnimPath(std::move(*track));
}

}  // namespace lottie
