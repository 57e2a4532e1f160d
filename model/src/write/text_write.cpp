/*
 * Writes a text layer as nested records. put_text_fields adds keys to a RecordWriter that its
 * caller owns and leaves it unfinished, while the helpers each open their own RecordWriter on the
 * Out they are given, put their keys in order and return the Status of finish. Nested records go
 * through lambdas that receive the Out of the value to fill.
 */
#include "write/text_write.hpp"

namespace model::write {

namespace {

Status write_key(Out& out, const TextKey& key) {
    RecordWriter o(out);
    o.number("time", key.time);
    o.string("text", key.text);
    // finish is called on an rvalue, so the writer is spent here and its Status stands for the
    // whole record.
    return std::move(o).finish();
}

Status write_style(Out& out, const TextStyle& s) {
    RecordWriter o(out);
    o.string("family", s.family);
    o.uint("weight", s.weight);
    o.flag("italic", s.italic);
    o.param("size", s.size);
    o.param("tracking", s.tracking);
    // When leading is unset its key is left out, with no default written in its place; the test
    // also guards the dereference in the lambda.
    if (s.leading) o.field("leading", [&](Out& v) { return put_leading_field(v, *s.leading); });
    o.field("align", [&](Out& v) { return put_align_field(v, s.align); });
    o.flag("all_caps", s.all_caps);
    return std::move(o).finish();
}

Status write_stroke(Out& out, const TextStroke& s) {
    RecordWriter o(out);
    o.param("color", s.color);
    o.param("width", s.width);
    o.flag("over_fill", s.over_fill);
    return std::move(o).finish();
}

Status write_selector(Out& out, const RangeSelector& s) {
    RecordWriter o(out);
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

Status write_animator(Out& out, const Animator& a) {
    RecordWriter o(out);
    if (!a.name.empty()) o.string("name", a.name);
    o.value("selector", [&](Out& v) { return write_selector(v, a.selector); });
    o.param("position", a.position);
    o.param("scale", a.scale);
    o.param("rotation", a.rotation);
    o.param("opacity", a.opacity);
    o.param("fill", a.fill);
    o.param("tracking", a.tracking);
    o.param("blur", a.blur);
    return std::move(o).finish();
}

Status write_path(Out& out, const TextOnPath& p) {
    RecordWriter o(out);
    o.uint("mask", p.mask);
    o.param("offset", p.offset);
    return std::move(o).finish();
}

}  // namespace

void put_text_fields(RecordWriter& o, const TextLayer& t) {
    o.string("text", t.text);
    // Empty lists and unset optionals leave no key at all, so a layer without keys, box width,
    // stroke, animators or path writes just text, style and fill.
    if (!t.keys.empty()) o.list("keys", t.keys, write_key);
    o.value("style", [&](Out& v) { return write_style(v, t.style); });
    if (t.box_width) o.number("box_width", *t.box_width);
    o.param("fill", t.fill);
    if (t.stroke) o.value("stroke", [&](Out& v) { return write_stroke(v, *t.stroke); });
    if (!t.animators.empty()) o.list("animators", t.animators, write_animator);
    if (t.path) o.value("path", [&](Out& v) { return write_path(v, *t.path); });
}

}  // namespace model::write
