#include "model/write/effect_write.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/write/fields.hpp"
#include "write/object_builder.hpp"

namespace model::write {

namespace {

Written pin_to_value(const PuppetPin& pin);

// One field of a record, by the type of its value.
struct FieldWriter {
    ObjectBuilder& o;

    template <class T>
    void operator()(const auto& field, const animation::Animated<T>& value) const {
        o.param(std::string(field.key), value);
    }
    void operator()(const auto& field, const std::optional<AnimCurve>& channel) const {
        o.param(std::string(field.key), channel);
    }
    void operator()(const auto& field, bool flag) const {
        if (field.output == FlagOutput::Always) {
            o.boolean(std::string(field.key), flag);
        } else {
            o.flag(std::string(field.key), flag);
        }
    }
    void operator()(const auto& field, std::uint32_t seed) const {
        if (seed != 0) o.uint(std::string(field.key), seed);
    }
    void operator()(const auto& field, double plain) const { o.number(std::string(field.key), plain); }
    void operator()(const auto& field, const Vec2& point) const {
        o.check([&] { return put_vec2_field(o.object(), std::string(field.key), point); });
    }
    void operator()(const auto& field, const LutData& lut) const {
        // The cube text the table was read from; a table without it could not be read back.
        if (!lut.cube) {
            o.value(std::string(field.key), no_text(field.key));
            return;
        }
        o.string(std::string(field.key), *lut.cube);
    }
    void operator()(const auto& field, const std::vector<PuppetPin>& pins) const {
        o.value(std::string(field.key), list_to_value(pins, pin_to_value));
    }
};

Written pin_to_value(const PuppetPin& pin) {
    ObjectBuilder o(kFieldCount<PuppetPin>);
    each_field(pin, FieldWriter{o});
    return std::move(o).finish();
}

}  // namespace

tl::expected<Value, DocumentError> serialize_effect(const EffectNode& node) {
    return std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            ObjectBuilder o(2 + kFieldCount<Kind>);
            if (!node.enabled) o.boolean("enabled", false);
            o.string("kind", std::string(Kind::names.id));
            each_field(kind, FieldWriter{o});
            return std::move(o).finish();
        },
        node.effect);
}

tl::expected<void, DocumentError> effect_nodes_to_values(const std::vector<EffectNode>& nodes, Value& out) {
    for (const auto& node : nodes) {
        auto v = serialize_effect(node);
        if (!v) return tl::unexpected(std::move(v.error()));
        out.push_back(std::move(*v));
    }
    return {};
}

}  // namespace model::write
