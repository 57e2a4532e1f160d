/*
 * Checks the canonical JSON text of vector documents, mostly by comparing exact pieces of it, so
 * that key order, number format and left-out defaults are all pinned down. Most tests put one node
 * into a new document and cut that node's text out again with child_text. The others look at the
 * whole document: its full text, its dependence on content alone, and its delivery in pieces
 * through a callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "expected_matchers.hpp"
#include "model/vector/canonical_json.hpp"
#include "platform/json.hpp"

using platform::testing::Succeeded;

namespace {

using namespace model::vector;

// A document whose only layer holds `child`.
Document with_child(Node child) {
    Document doc = Document::new_();
    doc.add_node(std::move(child));
    return doc;
}

// The text of the single child node of `with_child`.
std::string child_text(Node child) {
    // The first "children" array in the text belongs to the only layer, as the artboards before it
    // have none. The layer's own "color" follows that array, so `],"color"` marks its end. This
    // holds for the kinds of child used here; a child that is itself a layer would end the cut too
    // early.
    const std::string text = canonical_json(with_child(std::move(child)));
    const std::string open = "\"children\":[";
    const auto from = text.find(open) + open.size();
    const auto to = text.find("],\"color\"", from);
    return text.substr(from, to - from);
}

// Id 2 is the first one free after the layer of a new document. Symbol 5 is not in the document,
// which does not matter for writing the reference.
Node instance_node() {
    Node n;
    n.id = 2;
    n.kind = Instance{5};
    return n;
}

TEST(VectorCanonicalJson, NewDocument) {
    // The red part is 0.31 held as a float; written with double precision it becomes
    // 0.3100000023841858. The node's fields from note to mask are absent because they are at their
    // defaults, while the layer's own fields are written even so.
    EXPECT_EQ(canonical_json(Document::new_()),
              "{\"version\":1,\"artboards\":[{\"name\":\"1\",\"rect\":{\"x0\":0.0,\"y0\":0.0,\"x1\":612.0,\"y1\":"
              "792.0},\"background\":null}],\"layers\":[{\"id\":1,\"name\":\"Layer 1\",\"type\":\"layer\","
              "\"children\":[],\"color\":{\"r\":0.3100000023841858,\"g\":0.5,\"b\":1.0,\"a\":1.0},\"template\":"
              "false}],\"symbols\":[],\"patterns\":[],\"assets\":{},\"next_id\":2}");
}

TEST(VectorCanonicalJson, NodeFieldsAtTheirDefaultsAreLeftOut) {
    // The baseline: a node with nothing but defaults keeps its id, its type and the fields of its
    // kind.
    EXPECT_EQ(child_text(instance_node()), "{\"id\":2,\"type\":\"instance\",\"symbol\":5}");

    struct Case {
        void (*change)(Node&);
        const char* want;
    };
    // Each expected piece runs from the id to the "type" key, so it also proves that no other
    // field was written in between. The last case differs: extra entries come after the fields of
    // the kind, at the end of the object.
    const Case cases[] = {
        {[](Node& n) { n.name = "a\"b"; }, "{\"id\":2,\"name\":\"a\\\"b\",\"type\""},
        {[](Node& n) { n.note = "n"; }, "{\"id\":2,\"note\":\"n\",\"type\""},
        {[](Node& n) { n.visible = false; }, "{\"id\":2,\"visible\":false,\"type\""},
        {[](Node& n) { n.locked = true; }, "{\"id\":2,\"locked\":true,\"type\""},
        {[](Node& n) { n.transform.e = 5; }, "{\"id\":2,\"transform\":[1.0,0.0,0.0,1.0,5.0,0.0],\"type\""},
        {[](Node& n) { n.opacity = 0.5f; }, "{\"id\":2,\"opacity\":0.5,\"type\""},
        {[](Node& n) { n.blend = MixMode::ColorBurn; }, "{\"id\":2,\"blend\":\"color-burn\",\"type\""},
        {[](Node& n) {
             // A mask that is set but has no node is still written, with a null node; an unset
             // mask leaves out the key.
             n.mask = OpacityMask{nullptr, true, false};
         },
         "{\"id\":2,\"mask\":{\"node\":null,\"clip\":true,\"invert\":false},\"type\""},
        {[](Node& n) { n.extra.entries["zeta"] = 1; }, "\"symbol\":5,\"zeta\":1}"},
    };
    for (const Case& c : cases) {
        // A fresh node for each case keeps one change from leaking into the next.
        Node n = instance_node();
        c.change(n);
        const std::string text = child_text(n);
        EXPECT_NE(text.find(c.want), std::string::npos) << text;
    }
}

TEST(VectorCanonicalJson, WritesKindsPaintsAndEnumerationsByHyphenatedName) {
    Node n;
    n.id = 2;
    Stroke stroke;
    stroke.paint.v = Paint::Solid{Color{1, 0, 0, 1}};
    // JSON has no NaN, so the width is expected as null.
    stroke.width = std::numeric_limits<double>::quiet_NaN();
    stroke.cap = LineCap::Round;
    stroke.end_arrow = Arrowhead{ArrowKind::Diamond, 2};
    Fill fill;
    Gradient g;
    g.kind = GradientKind::Radial;
    g.stops = {GradientStop{0, Color{}, 0.5f}};
    g.extend = Extend::Reflect;
    fill.paint.v = g;
    // The stroke stands before the fill, and the path ends with an element that has no data, which
    // leaves just its "type".
    n.kind = PathObject{BezierPath{{MoveTo{{1, 2}}, ClosePath{}}}, Appearance{{stroke, fill}}, FillRule::EvenOdd};

    const std::string text = child_text(n);
    // The pieces are looked up one by one, so order is checked within a piece but not between
    // pieces.
    for (const char* piece : {
             "\"type\":\"path\",\"path\":[{\"type\":\"move-to\",\"p\":{\"x\":1.0,\"y\":2.0}},{\"type\":\"close-path\"}"
             "]",
             "{\"type\":\"stroke\",\"paint\":{\"type\":\"solid\",\"color\":{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":1.0}},"
             "\"width\":null,",
             "\"cap\":\"round\",\"join\":\"miter\"",
             "\"profile\":null,\"start_arrow\":null,\"end_arrow\":{\"kind\":\"diamond\",\"scale\":2.0}}",
             "{\"type\":\"fill\",\"paint\":{\"type\":\"gradient\",\"kind\":\"radial\"",
             "\"focus\":null,\"stops\":[{\"offset\":0.0,\"color\":{\"r\":0.0,\"g\":0.0,\"b\":0.0,\"a\":1.0},"
             "\"midpoint\":0.5}],\"extend\":\"reflect\"",
             "\"fill_rule\":\"even-odd\"",
         }) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

TEST(VectorCanonicalJson, EqualDocumentsGiveEqualTextsAndAnyChangeShows) {
    // Builds all nodes and assets anew at each call, so equal texts must come from equal content
    // and not from shared handles.
    const auto build = [](double x) {
        Node n;
        n.id = 2;
        n.kind = ShapeObject{ShapeGeometry{ShapeGeometry::Star{{x, 0}, 10, 5, 5, 0}}, {}};
        Document doc = with_child(n);
        Asset asset;
        asset.mime = "image/png";
        asset.data = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0x0f, 0xa0});
        doc.assets["pic"] = std::make_shared<const Asset>(asset);
        doc.extra.entries["k"] = "v";
        return doc;
    };
    const std::string text = canonical_json(build(1));
    EXPECT_EQ(text, canonical_json(build(1)));
    EXPECT_NE(text, canonical_json(build(2)));
    // Asset bytes are written as two lowercase hex digits each, leading zero kept: 0x0f and 0xa0
    // give "0fa0". The document's extra entry follows "next_id", as a node's extras follow its
    // kind.
    EXPECT_NE(text.find("\"assets\":{\"pic\":{\"mime\":\"image/png\",\"data\":\"0fa0\"}},\"next_id\":2,\"k\":\"v\"}"),
              std::string::npos)
        << text;
}

TEST(VectorCanonicalJson, PiecesJoinToTheWholeText) {
    Document doc = Document::new_();
    // Ids 2 to 299 make 298 children, enough text for the writer to call back more than once.
    for (NodeId id = 2; id < 300; ++id) {
        Node n = instance_node();
        n.id = id;
        n.name = "node " + std::to_string(id);
        doc.add_node(n);
    }
    std::string joined;
    int pieces = 0;
    // The piece is a view, so it is appended to the joined text within the callback and not kept.
    write_canonical_json(doc, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
    });
    EXPECT_GT(pieces, 1);
    const auto parsed = platform::json::parse(joined);
    ASSERT_THAT(parsed, Succeeded());
    EXPECT_EQ((*parsed)["layers"][0]["children"].size(), 298u);
    // The last child has index 297 and id 299, which shows that the tail of the text arrived and
    // the order was kept.
    EXPECT_EQ((*parsed)["layers"][0]["children"][297]["name"], "node 299");
}

}  // namespace
