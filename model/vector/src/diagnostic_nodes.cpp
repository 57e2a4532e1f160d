// Diagnostic texts of the document, its containers and its nodes.

#include "platform/overloaded.hpp"
#include "model/diagnostic_format.hpp"
#include "model/vector/diagnostic.hpp"

namespace model::vector {

using diagnostic_format::Record;
using diagnostic_format::wrapped;

// Every function here hands `ml` to the records it makes, so one flag set at the outermost call
// decides the layout of the whole tree. The label is "template" while the member is `template_`,
// because `template` is a C++ keyword.
std::string diagnostic_text(const Layer& v, bool ml) {
    return Record("Layer", ml)
        .field("children", v.children)
        .field("color", v.color)
        .field("template", v.template_)
        .finish();
}

// The fields come out in the order of the calls, so moving a line here changes the text that
// callers and tests see.
std::string diagnostic_text(const Group& v, bool ml) {
    return Record("Group", ml)
        .field("children", v.children)
        .field("isolated", v.isolated)
        .field("knockout", v.knockout)
        .finish();
}

std::string diagnostic_text(const PathObject& v, bool ml) {
    return Record("PathObject", ml)
        .field("path", v.path)
        .field("appearance", v.appearance)
        .field("fill_rule", v.fill_rule)
        .finish();
}

std::string diagnostic_text(const ShapeObject& v, bool ml) {
    return Record("ShapeObject", ml).field("shape", v.shape).field("appearance", v.appearance).finish();
}

// The alternatives have named fields, so each prints as a record of its own with no outer
// "ImageSource": a linked file without cached data gives `Linked { path: "a.png", cached: None }`.
std::string diagnostic_text(const ImageSource& v, bool ml) {
    return std::visit(
        platform::Overloaded{
            [&](const ImageSource::Linked& s) { return Record("Linked", ml).field("path", s.path).field("cached", s.cached).finish(); },
            [&](const ImageSource::Embedded& s) { return Record("Embedded", ml).field("asset", s.asset).finish(); },
        },
        v.v);
}

std::string diagnostic_text(const ImageObject& v, bool ml) {
    return Record("ImageObject", ml)
        .field("source", v.source)
        .field("rect", v.rect)
        .field("pixel_width", v.pixel_width)
        .field("pixel_height", v.pixel_height)
        .finish();
}

std::string diagnostic_text(const ClipGroup& v, bool ml) {
    return Record("ClipGroup", ml).field("clip", v.clip).field("children", v.children).finish();
}

std::string diagnostic_text(const Instance& v, bool ml) { return Record("Instance", ml).field("symbol", v.symbol).finish(); }

// Puts the alternative's name around the record's own text, as in `Instance(Instance { symbol: 9
// })`. The outer names are not always the type names: PathObject appears as Path, ShapeObject as
// Shape, TextObject as Text, ImageObject as Image and ClipGroup as Clip. There is no catch-all
// lambda, so a new alternative in NodeKind does not compile until it gets a line here.
std::string diagnostic_text(const NodeKind& v, bool ml) {
    return std::visit(platform::Overloaded{
                          [&](const Layer& k) { return wrapped("Layer", k, ml); },
                          [&](const Group& k) { return wrapped("Group", k, ml); },
                          [&](const PathObject& k) { return wrapped("Path", k, ml); },
                          [&](const ShapeObject& k) { return wrapped("Shape", k, ml); },
                          [&](const TextObject& k) { return wrapped("Text", k, ml); },
                          [&](const ImageObject& k) { return wrapped("Image", k, ml); },
                          [&](const ClipGroup& k) { return wrapped("Clip", k, ml); },
                          [&](const Instance& k) { return wrapped("Instance", k, ml); },
                      },
                      v);
}

std::string diagnostic_text(const OpacityMask& v, bool ml) {
    return Record("OpacityMask", ml).field("node", v.node).field("clip", v.clip).field("invert", v.invert).finish();
}

// This is where the text recurses: `kind` leads to a layer, group or clip group, whose `children`
// lead back to nodes. Fields at their defaults are written too, so an unnamed node still shows
// `name: ""` and `mask: None`.
std::string diagnostic_text(const Node& v, bool ml) {
    return Record("Node", ml)
        .field("id", v.id)
        .field("name", v.name)
        .field("note", v.note)
        .field("visible", v.visible)
        .field("locked", v.locked)
        .field("transform", v.transform)
        .field("opacity", v.opacity)
        .field("blend", v.blend)
        .field("mask", v.mask)
        .field("kind", v.kind)
        .field("extra", v.extra)
        .finish();
}

std::string diagnostic_text(const Artboard& v, bool ml) {
    return Record("Artboard", ml).field("name", v.name).field("rect", v.rect).field("background", v.background).finish();
}

// An instance prints just the symbol id it refers to; the symbol's children appear once, here,
// under the document's `symbols`.
std::string diagnostic_text(const Symbol& v, bool ml) {
    return Record("Symbol", ml).field("id", v.id).field("name", v.name).field("children", v.children).finish();
}

std::string diagnostic_text(const PatternDef& v, bool ml) {
    return Record("PatternDef", ml)
        .field("id", v.id)
        .field("name", v.name)
        .field("tile", v.tile)
        .field("children", v.children)
        .finish();
}

// Gives the size of the data in place of its bytes, which keeps a document with large images
// readable.
std::string diagnostic_text(const Asset& v, bool ml) {
    // A null data handle counts as zero bytes, so an asset without data and one with an empty
    // buffer both print `<0 bytes>`.
    const std::size_t bytes = v.data ? v.data->size() : 0;
    // The size goes in through raw() so that it stands without quotes: three bytes give `data: <3
    // bytes>`, next to a quoted `mime`.
    return Record("Asset", ml).field("mime", v.mime).raw("data", fmt::format("<{} bytes>", bytes))
        .finish();
}

// The root of the tree. It passes the flag on to the artboards, layers, symbols, patterns and
// assets, and ends with `next_id` and `extra`.
std::string diagnostic_text(const Document& v, bool ml) {
    return Record("Document", ml)
        .field("version", v.version)
        .field("artboards", v.artboards)
        .field("layers", v.layers)
        .field("symbols", v.symbols)
        .field("patterns", v.patterns)
        .field("assets", v.assets)
        .field("next_id", v.next_id)
        .field("extra", v.extra)
        .finish();
}

}  // namespace model::vector
