#include "write/text_write.hpp"

namespace model::write {

namespace {

Written key_to_value(const TextKey& key) {
    ObjectBuilder o(2);
    o.number("time", key.time);
    o.string("text", key.text);
    return std::move(o).finish();
}

Written style_to_value(const TextStyle& s) {
    ObjectBuilder o(8);
    o.string("family", s.family);
    o.uint("weight", s.weight);
    o.flag("italic", s.italic);
    o.param("size", s.size);
    o.param("tracking", s.tracking);
    if (s.leading) o.check([&] { return put_leading_field(o.object(), *s.leading); });
    o.check([&] { return put_align_field(o.object(), s.align); });
    o.flag("all_caps", s.all_caps);
    return std::move(o).finish();
}

Written stroke_to_value(const TextStroke& s) {
    ObjectBuilder o(3);
    o.param("color", s.color);
    o.param("width", s.width);
    o.flag("over_fill", s.over_fill);
    return std::move(o).finish();
}

Written selector_to_value(const RangeSelector& s) {
    ObjectBuilder o(8);
    o.word("based_on", kSelectorBasisNames, s.based_on);
    o.param("start", s.start);
    o.param("end", s.end);
    o.param("offset", s.offset);
    o.param("amount", s.amount);
    o.word("shape", kSelectorShapeNames, s.shape);
    o.flag("randomize", s.randomize);
    o.uint("seed", s.seed);
    return std::move(o).finish();
}

Written animator_to_value(const Animator& a) {
    ObjectBuilder o(9);
    if (!a.name.empty()) o.string("name", a.name);
    o.value("selector", selector_to_value(a.selector));
    o.param("position", a.position);
    o.param("scale", a.scale);
    o.param("rotation", a.rotation);
    o.param("opacity", a.opacity);
    o.param("fill", a.fill);
    o.param("tracking", a.tracking);
    o.param("blur", a.blur);
    return std::move(o).finish();
}

Written path_to_value(const TextOnPath& p) {
    ObjectBuilder o(2);
    o.uint("mask", p.mask);
    o.param("offset", p.offset);
    return std::move(o).finish();
}

}  // namespace

void put_text_fields(ObjectBuilder& o, const TextLayer& t) {
    o.string("text", t.text);
    if (!t.keys.empty()) o.value("keys", list_to_value(t.keys, key_to_value));
    o.value("style", style_to_value(t.style));
    if (t.box_width) o.number("box_width", *t.box_width);
    o.param("fill", t.fill);
    if (t.stroke) o.value("stroke", stroke_to_value(*t.stroke));
    if (!t.animators.empty()) o.value("animators", list_to_value(t.animators, animator_to_value));
    if (t.path) o.value("path", path_to_value(*t.path));
}

}  // namespace model::write
