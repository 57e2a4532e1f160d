#include "model/write/effect_write.hpp"

#include <string>
#include <string_view>

#include "model/write/fields.hpp"
#include "write/object_builder.hpp"

namespace model::write {

namespace {

// The flags written also when false (the reader's default of "perceptual" is true).
bool always_written(std::string_view flag) { return flag == "use_color" || flag == "perceptual"; }

Written pin_to_value(const PuppetPin& pin) {
    ObjectBuilder o(2);
    o.check([&] { return put_vec2_field(o.object(), "from", pin.from); });
    o.param("to", pin.to);
    return std::move(o).finish();
}

// One parameter of a kind, by the type of its field.
struct ParamWriter {
    ObjectBuilder& o;

    template <class T>
    void operator()(std::string_view key, const animation::Animated<T>& value) const {
        o.param(std::string(key), value);
    }
    void operator()(std::string_view key, const std::optional<AnimCurve>& channel) const {
        o.param(std::string(key), channel);
    }
    void operator()(std::string_view key, bool flag) const {
        if (always_written(key)) {
            o.boolean(std::string(key), flag);
        } else {
            o.flag(std::string(key), flag);
        }
    }
    void operator()(std::string_view key, std::uint32_t seed) const {
        if (seed != 0) o.uint(std::string(key), seed);
    }
    void operator()(std::string_view key, double plain) const { o.number(std::string(key), plain); }
    void operator()(std::string_view key, const LutData& lut) const {
        // The cube text the table was read from; a table without it could not be read back.
        if (!lut.cube) {
            o.value(std::string(key), no_text(key));
            return;
        }
        o.string(std::string(key), *lut.cube);
    }
    void operator()(std::string_view key, const std::vector<PuppetPin>& pins) const {
        o.value(std::string(key), list_to_value(pins, pin_to_value));
    }
};

}  // namespace

tl::expected<Value, DocumentError> serialize_effect(const EffectNode& node) {
    ObjectBuilder o(13);
    if (!node.enabled) o.boolean("enabled", false);
    o.string("kind", std::string(effect_kind_id(node.effect)));
    std::visit([&](const auto& kind) { kind.each(ParamWriter{o}); }, node.effect);
    return std::move(o).finish();
}

tl::expected<void, DocumentError> effect_nodes_to_values(const std::vector<EffectNode>& nodes, Value& out) {
    for (const auto& node : nodes) {
        auto v = serialize_effect(node);
        if (!v) return tl::unexpected(std::move(v.error()));
        push_element(out, std::move(*v));
    }
    return {};
}

}  // namespace model::write
