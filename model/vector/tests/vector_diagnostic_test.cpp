/*
 * Checks the diagnostic texts of single values and of a whole document tree. The first test
 * compares short one-line texts for records, variants, enumerations and optional values. The
 * second prints the same small document in both layouts and looks for chosen stretches, which
 * fixes field order, indentation and the closing of nested records.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/vector/diagnostic.hpp"

namespace {

using namespace model::vector;

TEST(VectorDiagnostic, NamesRecordsFieldsVariantsAndEnumerations) {
    struct Case {
        std::string text;
        const char* want;
    };
    Stroke stroke;
    stroke.paint.v = Gradient{};
    // Numbers are printed briefly: -2 has no decimal part, and the float 0.31 stays "0.31" instead
    // of showing its double expansion as in the canonical JSON. The stroke's text is cut to 41
    // characters, the exact length of the expected start, because just the nesting of the names
    // matters there.
    const Case cases[] = {
        {diagnostic_text(Point{1.5, -2}), "Point { x: 1.5, y: -2 }"},
        {diagnostic_text(Color{0.31f, 0.5f, 1, 1}), "Color { r: 0.31, g: 0.5, b: 1, a: 1 }"},
        {diagnostic_text(PathElement{QuadTo{{1, 2}, {3, 4}}}), "QuadTo(Point { x: 1, y: 2 }, Point { x: 3, y: 4 })"},
        {diagnostic_text(PathElement{ClosePath{}}), "ClosePath"},
        {diagnostic_text(MixMode::ColorDodge), "ColorDodge"},
        {diagnostic_text(ShapeGeometry{ShapeGeometry::Line{{0, 0}, {1, 1}}}),
         "Line { from: Point { x: 0, y: 0 }, to: Point { x: 1, y: 1 } }"},
        {diagnostic_text(Paint{Paint::Solid{Color{}}}), "Solid { color: Color { r: 0, g: 0, b: 0, a: 1 } }"},
        {diagnostic_text(AppearanceItem{stroke}).substr(0, 41), "Stroke(Stroke { paint: Gradient(Gradient "},
        {diagnostic_text(ImageSource{ImageSource::Linked{"a.png", std::nullopt}}),
         "Linked { path: \"a.png\", cached: None }"},
        {diagnostic_text(Asset{"image/png", std::make_shared<const std::vector<std::uint8_t>>(3)}),
         "Asset { mime: \"image/png\", data: <3 bytes> }"},
    };
    // One side is a std::string, so this compares the characters and not the pointers.
    for (const Case& c : cases) EXPECT_EQ(c.text, c.want);
}

TEST(VectorDiagnostic, ShowsTheWholeDocumentTreeOnOneLineOrOneFieldALine) {
    Document doc = Document::new_();
    Node child;
    child.id = 2;
    child.kind = Instance{9};
    doc.add_node(child);

    const std::string one_line = diagnostic_text(doc);
    // rfind with position 0 can match at the start alone, so a result of 0 means that the text
    // begins with this piece.
    EXPECT_EQ(one_line.rfind("Document { version: 1, artboards: [Artboard { name: \"1\", rect: Rect { x0: 0, y0: 0, "
                             "x1: 612, y1: 792 }, background: None }], layers: [Node { id: 1, name: \"Layer 1\"",
                             0),
              0u)
        << one_line;
    // Covers the child from its opening brace to the layer's color, so a field added to Node or
    // moved within it shows up here.
    EXPECT_NE(
        one_line.find(
            "kind: Layer(Layer { children: [Node { id: 2, name: \"\", note: \"\", visible: true, "
            "locked: false, transform: Affine { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 }, opacity: 1, blend: Normal, mask: "
            "None, kind: Instance(Instance { symbol: 9 }), extra: {} }], color: Color"),
        std::string::npos)
        << one_line;
    EXPECT_NE(one_line.find("template: false"), std::string::npos);
    EXPECT_NE(one_line.find("next_id: 2, extra: {} }"), std::string::npos);

    const std::string lines = diagnostic_text(doc, true);
    // A list's bracket stays on the line of its field, while the fields of the record inside are
    // indented by eight spaces: four for the document and four for the artboard.
    EXPECT_EQ(lines.rfind("Document {\n    version: 1,\n    artboards: [Artboard {\n        name: \"1\",\n", 0), 0u)
        << lines;
    // In the multi-line form the last field also ends with a comma, and the document's brace
    // returns to the first column.
    EXPECT_NE(lines.find("\n    next_id: 2,\n    extra: {},\n}"), std::string::npos) << lines;
    // Eight spaces before `transform` pick out the layer's field, since the child's lies deeper.
    // The matrix entries stand one level further in, at twelve.
    EXPECT_NE(lines.find("\n        transform: Affine {\n            a: 1,\n            b: 0,\n            c: 0,\n"
                         "            d: 1,\n            e: 0,\n            f: 0,\n        },\n"),
              std::string::npos)
        << lines;
}

}  // namespace
