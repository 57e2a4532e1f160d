// Reading a project from its text, one layer at a time, against parsing the text whole
// and reading the tree: the same records or the same failure.

#include <string>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "platform/json_outline.hpp"
#include "read/layer_path.hpp"
#include "read_support.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

using namespace model;

namespace {

// `more` goes in just before the closing brace, so it has to begin with its own comma. `layer(1)`
// is 69 bytes long, and the columns the tests expect are counted from such lengths: a change to
// the wording here moves them.
std::string layer(int id, const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "content": {"type": "null"}, "in_point": 0, "out_point": 5)" +
           more + "}";
}

std::string layers(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += (i > 1 ? ", " : "") + layer(i);
    return out;
}

// `layer_list` comes without its brackets. `more` lands after the layers, which lets a test put a
// second `layers` key or a later bad field there. For a one-digit id, 81 bytes stand before the
// list.
std::string comp(int id, const std::string& layer_list, const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "width": 64, "height": 64, "rate": [30, 1], "duration": 10, )" +
           R"("layers": [)" + layer_list + "]" + more + "}";
}

// 36 bytes stand before the first composition, so with `comp(1, ...)` a layer list starts at
// column 118 (36 + 81 + 1). `more` lands after `comps`, inside the project object.
std::string project(const std::string& comps, const std::string& more = "") {
    return R"({"format": 1, "project": {"comps": [)" + comps + "]" + more + "}}";
}

// Opens every array before closing one: `nested(2)` is `[[]]`, two levels deep.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Takes only the manifest and chunks from `source`; the document is the tree parsed here. A parse
// failure is rebuilt as `DocumentError::Json`, so that its displayed text can be compared with the
// other entry's.
tl::expected<LoadedProject, DocumentError> read_tree(const std::string& text, const UnpackedProject& source) {
    auto tree = platform::json::parse(text);
    if (!tree) {
        const auto& e = tree.error();
        return tl::unexpected(DocumentError{DocumentError::Json{e.message, e.line, e.column}});
    }
    return read_project_container(UnpackedProject{source.manifest, std::move(*tree), source.chunks});
}

// Reads `text` through both entries and checks that they agree; gives the failure's text,
// or "" for a project read.
std::string read_both(const std::string& text, const UnpackedProject& source = {}) {
    auto from_tree = read_tree(text, source);
    auto from_text = read_project_text(text, source.manifest, source.chunks);
    EXPECT_EQ(bool(from_tree), bool(from_text));
    // One failure is enough to come in here. The side that did read counts as "", so the
    // comparison prints the error that only the other side gave, and the code below has two values
    // to dereference.
    if (!from_tree || !from_text) {
        const std::string tree_error = from_tree ? "" : from_tree.error().display();
        const std::string text_error = from_text ? "" : from_text.error().display();
        EXPECT_EQ(text_error, tree_error);
        return text_error;
    }
    EXPECT_TRUE(from_text->project == from_tree->project);
    EXPECT_TRUE(from_text->manifest == from_tree->manifest);
    EXPECT_TRUE(from_text->extra == from_tree->extra);
    return "";
}

TEST(ReadProjectText, GivesWhatReadingTheWholeTreeGives) {
    struct Row {
        const char* label;
        std::string text;
        std::string message;  // "" for a project read
    };
    // The columns can be checked by counting. In the trailing bytes row the layer ends at column
    // 186, five closing characters and a space follow, and the extra brace is at 193. A layer sits
    // six levels deep, so `nested(121)` reaches 127 and reads, while `nested(122)` reaches 128 and
    // is refused at its last opening bracket, 195 + 122 = 317. A fault in the text wins over a bad
    // layer before it, and the missing picture wins over a bad layer although `assets` comes after
    // `comps` in the text.
    const Row rows[] = {
        {"layers in two compositions", project(comp(1, layers(3)) + ", " + comp(2, layers(2))), ""},
        {"no layers", project(comp(1, "")), ""},
        {"layers not an array", R"({"project": {"comps": [{"id": 1, "layers": {}}]}})",
         "invalid type: map, expected a sequence"},
        // Past as many layers as the number names, so that it cannot pass for a stand-in.
        {"a layer that is not a record", project(comp(1, layers(6) + ", 5")),
         "invalid type: integer `5`, expected struct Layer"},
        {"a bad layer", project(comp(1, layer(1) + R"(, {"id": 2})")), "missing field `content`"},
        {"a duplicate key in a layer", project(comp(1, layer(1, R"(, "id": 2)"))), "duplicate field `id`"},
        {"a duplicate key in a layer's content",
         project(comp(1, R"({"id": 1, "content": {"type": "null", "type": "null"}})")), "duplicate field `type`"},
        {"duplicate layers, the second not parsing", project(comp(1, layers(1), R"(, "layers": [{"id": 01}])")),
         "invalid number at line 1 column 209"},
        {"a bad layer before a fault in the text", project(comp(1, R"({"id": 1}, {"id": 01})")),
         "invalid number at line 1 column 137"},
        {"a bad field before the layers", project(comp(1, layers(1)), R"(, "main": "x")"),
         "invalid type: string \"x\", expected u64"},
        {"a bad layer before a later bad field", project(comp(1, R"({"id": 1})", R"(, "width": "wide")")),
         "missing field `content`"},
        {"a missing picture before a bad layer",
         project(comp(1, R"({"id": 1})"), R"(, "assets": [{"id": 1, "embedded": {}}])"),
         "the project is invalid: an embedded picture names no chunk"},
        {"a layer's string not ending", R"({"project": {"comps": [{"id": 1, "layers": [{"id": 1, "name": "a)",
         "EOF while parsing a string at line 1 column 64"},
        {"a truncated layers array", R"({"project": {"comps": [{"id": 1, "layers": [)" + layer(1),
         "EOF while parsing a list at line 1 column 113"},
        {"a truncated layer", R"({"project": {"comps": [{"id": 1, "layers": [{"id": 1, "content": )",
         "EOF while parsing a value at line 1 column 65"},
        {"too many layers", project(comp(1, layers(10001))),
         "the project is too large: a composition has too many layers"},
        {"trailing bytes", project(comp(1, layers(1))) + " {}", "trailing characters at line 1 column 193"},
        {"nesting within the limit in a layer", project(comp(1, layer(1, R"(, "note": )" + nested(121)))), ""},
        {"nesting beyond the limit in a layer", project(comp(1, layer(1, R"(, "note": )" + nested(122)))),
         "recursion limit exceeded at line 1 column 317"},
        {"a fault on a later line",
         "{\"project\": {\"comps\": [{\"id\": 1, \"layers\": [\n{\"id\": 1,\n \"x\": tru}]}]}}",
         "expected ident at line 3 column 10"},
    };
    for (const auto& row : rows) EXPECT_EQ(read_both(row.text), row.message) << row.label;
}

TEST(ReadProjectText, ParsesWithTheGivenLimits) {
    // The innermost array of the layer's note is nested eight deep.
    const std::string text = project(comp(1, layer(1, R"(, "note": [[1]])")));
    // Root, project, `comps`, composition, `layers` and layer make six levels, and the note's two
    // arrays make eight.
    EXPECT_TRUE(read_project_text(text, {}, {}, {.max_depth = 8}));
    auto refused = read_project_text(text, {}, {}, {.max_depth = 7});
    // The note starts at column 196, so its second bracket, the first one past seven levels, is at
    // 197.
    ASSERT_THAT(refused, FailsWith("recursion limit exceeded at line 1 column 197"));
}

TEST(ReadProjectText, LeavesLaterTreeReadsAsTheyAre) {
    const std::string text = project(comp(1, layers(2)));
    // This read has to succeed and come first: the tree read after it shows whether anything was
    // kept between the two.
    ASSERT_TRUE(read_project_text(text, {}, {}));
    // A number where a layer stands is no layer, whatever was read from a text before.
    EXPECT_EQ(model::test::document_message(project(comp(1, "0"))), "invalid type: integer `0`, expected struct Layer");
    // A failed text reading leaves nothing behind either.
    EXPECT_FALSE(read_project_text(project(comp(1, R"({"id": 01})")), {}, {}));
    EXPECT_EQ(model::test::document_message(project(comp(1, "1"))), "invalid type: integer `1`, expected struct Layer");
}

TEST(ReadProjectText, ReadsTheFullFixtureAsTheTreeReaderDoes) {
    EXPECT_EQ(read_both(model::test::fixture("full_project.json"), model::test::with_picture()), "");
}

TEST(ReadProjectText, LeavesOutEveryLayerOfTheFixture) {
    // The path the outline leaves out and the keys the readers read must agree.
    const std::string text = model::test::fixture("full_project.json");
    auto outline = platform::json::parse_outline(text, doc_read::kLayerPath);
    ASSERT_THAT(outline, Succeeded());
    auto loaded = read_project_text(text, {}, model::test::with_picture().chunks);
    ASSERT_THAT(loaded, Succeeded());
    std::size_t layer_count = 0;
    for (const auto& c : loaded->project.comps) layer_count += c.layers.size();
    // Without this, an outline that left out nothing would match a fixture that has no layers, 0
    // against 0.
    EXPECT_GT(layer_count, 1u);
    EXPECT_EQ(outline->deferred.size(), layer_count);
}

}  // namespace
