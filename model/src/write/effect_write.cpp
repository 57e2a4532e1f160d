#include "model/write/effect_write.hpp"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/effects/tables.hpp"
#include "model/write/fields.hpp"
#include "platform/json_tree_writer.hpp"
#include "write/record_writer.hpp"

namespace model::write {

namespace {

Status write_pin(Out& out, const PuppetPin& pin);

// One field of a record, by the type of its value.
struct FieldWriter {
    RecordWriter& o;

    template <class T>
    void operator()(const auto& field, const animation::Animated<T>& value) const {
        o.param(field.key, value);
    }
    void operator()(const auto& field, const std::optional<AnimCurve>& channel) const { o.param(field.key, channel); }
    void operator()(const auto& field, bool flag) const {
        if (field.output == FlagOutput::Always) {
            o.boolean(field.key, flag);
        } else {
            o.flag(field.key, flag);
        }
    }
    void operator()(const auto& field, std::uint32_t seed) const {
        if (seed != 0) o.uint(field.key, seed);
    }
    void operator()(const auto& field, double plain) const { o.number(field.key, plain); }
    void operator()(const auto& field, const Vec2& point) const {
        o.field(field.key, [&](Out& v) { return put_vec2_field(v, field.key, point); });
    }
    void operator()(const auto& field, const LutData& lut) const {
        // The cube text the table was read from; a table without it could not be read back.
        if (!lut.cube) {
            o.field(field.key, [&](Out&) -> Status { return no_text(field.key); });
            return;
        }
        o.string(field.key, *lut.cube);
    }
    void operator()(const auto& field, const std::vector<PuppetPin>& pins) const { o.list(field.key, pins, write_pin); }
};

Status write_pin(Out& out, const PuppetPin& pin) {
    RecordWriter o(out);
    each_field(pin, FieldWriter{o});
    return std::move(o).finish();
}

}  // namespace

Status write_effect(Out& out, const EffectNode& node) {
    RecordWriter o(out);
    if (!node.enabled) o.boolean("enabled", false);
    std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            o.string("kind", Kind::id);
            each_field(kind, FieldWriter{o});
        },
        node.effect);
    return std::move(o).finish();
}

tl::expected<Value, DocumentError> serialize_effect(const EffectNode& node) {
    platform::json::TreeWriter tree;
    if (Status s = write_effect(tree, node); !s) return tl::unexpected(std::move(s.error()));
    return std::move(tree).take();
}

tl::expected<void, DocumentError> effect_nodes_to_values(const std::vector<EffectNode>& nodes, Value& out) {
    for (const auto& node : nodes) {
        auto v = serialize_effect(node);
        if (!v) return tl::unexpected(std::move(v.error()));
        if (auto added = out.push_back(std::move(*v)); !added) {
            return tl::unexpected(DocumentError{DocumentError::Json{std::string(added.error().display())}});
        }
    }
    return {};
}

}  // namespace model::write
