/*
 * Pins, byte for byte, the texts that canonical_json and diagnostic_text give for one document.
 * The small builders make paths, paints, texts and nodes, and every_record joins them into a
 * document that also has null entries and absent optionals. Both tests build it afresh and compare
 * it with stored fixture files. The texts depend on the ids, values and order set here, so an edit
 * to a builder usually calls for new fixtures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "model/vector/canonical_json.hpp"
#include "model/vector/diagnostic.hpp"

namespace {

using namespace model::vector;

std::string fixture(const std::string& name) {
    // Binary mode keeps line ends as stored. A file that cannot be opened yields an empty string,
    // so the comparison fails, as the expected side then lacks even the final newline.
    std::ifstream in(std::string(KINEMA_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

NodeRef shared(Node node) { return std::make_shared<Node>(std::move(node)); }

// Sets only the id and the kind; the other fields keep the defaults of Node, which the fixtures
// therefore pin as well.
Node node(NodeId id, NodeKind kind) {
    Node n;
    n.id = id;
    n.kind = std::move(kind);
    return n;
}

// The coordinates run from 1 to 14 without a repeat, so a swapped or dropped point shows up in the
// text.
BezierPath every_element() {
    return {
        {MoveTo{{1, 2}}, LineTo{{3, 4}}, QuadTo{{5, 6}, {7, 8}}, CurveTo{{9, 10}, {11, 12}, {13, 14}}, ClosePath{}}};
}

// An appearance with every paint, a stroke with every field set and a hidden fill.
Appearance every_paint() {
    Gradient gradient{GradientKind::Radial,
                      {0, 1},
                      {2, 3},
                      std::pair{0.25, 0.75},
                      {{0, Color{1, 0, 0, 1}, 0.5f}, {1, Color{0, 0, 1, 0.5f}, 0.25f}},
                      Extend::Reflect,
                      Affine{2, 0, 0, 2, 1, 1}};
    Stroke stroke;
    stroke.paint.v = gradient;
    // JSON has no number for NaN, so the fixture pins what the canonical writer puts in its place.
    stroke.width = std::numeric_limits<double>::quiet_NaN();
    stroke.opacity = 0.75f;
    stroke.blend = MixMode::SoftLight;
    stroke.visible = false;
    stroke.cap = LineCap::Square;
    stroke.join = LineJoin::Bevel;
    stroke.miter_limit = 10;
    stroke.dashes = {4, 2};
    stroke.dash_offset = 1;
    stroke.align = StrokeAlign::Outside;
    stroke.profile = WidthProfile{{{0, 1}, {1, 0.5}}};
    stroke.start_arrow = Arrowhead{ArrowKind::Bar, 0.5};
    Fill freeform;
    freeform.paint.v = FreeformGradient{{{{1, 1}, Color{0, 1, 0, 1}, 3}}};
    freeform.visible = false;
    Fill pattern;
    pattern.paint.v = PatternPaint{7, Affine{1, 0, 0, 1, 5, 5}};
    pattern.opacity = 0.5f;
    pattern.blend = MixMode::Luminosity;
    Fill solid;
    // None of these four is exact in binary, so they show how floats are printed: 0.1f widened to
    // double would read 0.10000000149011612.
    solid.paint.v = Paint::Solid{Color{0.1f, 0.2f, 0.3f, 0.4f}};
    return {{stroke, freeform, pattern, solid}};
}

TextObject every_text() {
    CharStyle plain;
    plain.family = "Inter";
    // The values go in by position, so a reordering of fields of like type in CharStyle would
    // compile and silently change their meaning. The quotes in the family name need escaping in
    // JSON.
    CharStyle styled{"Noto \"Serif\"",
                     "Bold",
                     18,
                     22.5,
                     10,
                     -2,
                     0.5f,
                     1.5f,
                     Caps::SmallCaps,
                     CharPosition::Superscript,
                     true,
                     true,
                     false,
                     Paint{Paint::Solid{Color{1, 1, 1, 1}}},
                     "Heading"};
    ParagraphStyle paragraph{ParagraphAlign::Justify, 1, 2, 3, 4, 5, true, "Body"};
    TextObject text;
    text.frame.v = TextFrame::Area{Rect{0, 0, 100, 50}, 2, 8};
    // The first run ends in a line break, which JSON must escape; the second paragraph covers an
    // empty list of runs.
    text.paragraphs = {Paragraph{paragraph, {TextRun{"Hello\n", plain}, TextRun{"world", styled}}},
                       Paragraph{ParagraphStyle{}, {}}};
    text.vertical = true;
    text.appearance = Appearance{{Fill{}}};
    return text;
}

Document every_record() {
    Document doc = Document::new_();
    doc.version = 3;
    doc.artboards.push_back(Artboard{"Second", Rect{-1, -2, 3, 4}, Color{0.5f, 0.5f, 0.5f, 1}});

    Node full = node(2, Group{{shared(node(3, Instance{4}))}, true, false});
    full.name = "every field";
    full.note = "a note";
    full.visible = false;
    full.locked = true;
    full.transform = Affine{1, 0.5, -0.5, 1, 10, 20};
    full.opacity = 0.25f;
    full.blend = MixMode::ColorBurn;
    full.mask = OpacityMask{shared(node(5, Instance{6})), true, true};
    full.extra.entries["kept"] = platform::json::Value::array(2);
    doc.add_node(full);

    doc.add_node(node(6, PathObject{every_element(), every_paint(), FillRule::EvenOdd}));
    const ShapeGeometry shapes[] = {
        {ShapeGeometry::Rect{Rect{0, 0, 10, 20},
                             {Corner{1, CornerKind::Round}, Corner{2, CornerKind::InvertedRound},
                              Corner{3, CornerKind::Chamfer}, Corner{}}}},
        {ShapeGeometry::Ellipse{Rect{0, 0, 4, 4}, std::pair{0.0, 1.5}}},
        {ShapeGeometry::Ellipse{Rect{0, 0, 4, 4}, std::nullopt}},
        {ShapeGeometry::Polygon{{1, 1}, 5, 6, 0.5, 1}},
        {ShapeGeometry::Star{{2, 2}, 10, 4, 5, 0.25}},
        {ShapeGeometry::Line{{0, 0}, {3, 4}}},
        {ShapeGeometry::Arc{{0, 0}, {5, 5}, true, true}},
        {ShapeGeometry::Spiral{{1, 2}, 30, 0.8, 12, true}},
    };
    // The eight shapes take ids 7 to 14 and the later top nodes go on from 15, so a shape added
    // here shifts every id after it, and the fixtures with them.
    NodeId id = 7;
    for (const ShapeGeometry& shape : shapes) doc.add_node(node(id++, ShapeObject{shape, {}}));

    TextObject text = every_text();
    doc.add_node(node(id++, text));
    // node() takes its kind by value, so each earlier node holds its own copy of the text and
    // changing the frame here leaves it alone.
    text.frame.v = TextFrame::Point{{3, 4}};
    doc.add_node(node(id++, text));
    text.frame.v = TextFrame::Shape{every_element()};
    doc.add_node(node(id++, text));
    text.frame.v = TextFrame::OnPath{every_element(), 12.5, true};
    doc.add_node(node(id++, text));

    doc.add_node(node(id++, ImageObject{ImageSource{ImageSource::Linked{"/pictures/a.png", "cached-a"}},
                                        Rect{0, 0, 64, 32}, 64, 32}));
    // A linked image without the optional second value, against the one above that has it.
    doc.add_node(node(id++, ImageObject{ImageSource{ImageSource::Linked{"b.png", std::nullopt}}, Rect{}, 0, 0}));
    doc.add_node(node(id++, ImageObject{ImageSource{ImageSource::Embedded{"pic"}}, Rect{1, 1, 2, 2}, 1, 1}));
    doc.add_node(node(id++, ClipGroup{shared(node(100, Instance{1})), {shared(node(101, Instance{2}))}}));
    // A clip group with neither a clip node nor children, so the writers have to cope with a null
    // reference inside a node.
    doc.add_node(node(id++, ClipGroup{nullptr, {}}));
    doc.add_node(node(id++, Layer{{}, Color{1, 0, 1, 1}, true}));

    doc.layers.push_back(nullptr);
    doc.symbols = {std::make_shared<const Symbol>(Symbol{4, "Symbol \u00e9", {shared(node(200, Instance{4}))}}),
                   nullptr};
    doc.patterns = {std::make_shared<const PatternDef>(PatternDef{7, "Dots", Rect{0, 0, 8, 8}, {}}), nullptr};
    doc.assets["pic"] = std::make_shared<const Asset>(Asset{
        "image/png", std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0, 0x7f, 0xff})});
    // Two different gaps: this asset exists but has no bytes, while the next key holds no asset at
    // all.
    doc.assets["empty"] = std::make_shared<const Asset>(Asset{"text/plain", nullptr});
    doc.assets["gone"] = nullptr;
    // The last node added took 24, so this is 25.
    doc.next_id = id;
    // Added against alphabetical order, so the texts show which order the writers give the
    // entries.
    doc.extra.entries["zeta"] = "last";
    doc.extra.entries["alpha"] = 1.5;
    return doc;
}

TEST(VectorTexts, EveryRecordKeepsItsCanonicalText) {
    // The fixture ends in a newline that the writer's text does not have, so one is added before
    // comparing.
    EXPECT_EQ(canonical_json(every_record()) + "\n", fixture("every_record.json"));
}

TEST(VectorTexts, EveryRecordKeepsItsDiagnosticTexts) {
    const Document doc = every_record();
    EXPECT_EQ(diagnostic_text(doc) + "\n", fixture("every_record_line.txt"));
    // The second argument selects the other diagnostic form, which has a fixture of its own; the
    // same document feeds both.
    EXPECT_EQ(diagnostic_text(doc, true) + "\n", fixture("every_record.txt"));
}

}  // namespace
