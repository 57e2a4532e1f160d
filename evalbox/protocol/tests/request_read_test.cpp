/*
 * Checks which request texts are read, which are refused and what the read ones hold. Small
 * builders join literal JSON, so a row can swap one member of an otherwise sound job. The tests go
 * from the message kinds to the fields of a job and then to the map of transform properties. A
 * refusal is checked as such, with at most the start of its message, so the wording of single
 * errors is not fixed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "evalbox/request.hpp"
#include "expected_matchers.hpp"

using platform::testing::Succeeded;

using namespace evalbox;

namespace {

// A job with every field, in which one member can be replaced by `field` (or left
// out when `field` is empty).
std::string job_json(const std::string& drop = "", const std::string& extra = "") {
    std::string prop = R"("prop":{"value":{"type":"number","param":{"value":2}},"start":0.5,"unit":1,"dims":1})";
    std::string layer = R"("layer":{"index":3,"name":"L","in_point":0,"out_point":10,"start":0})";
    std::string comp = R"("comp":{"name":"C","width":1920,"height":1080,"duration":10,"frame_duration":0.04})";
    // Each piece has to begin with its quoted name, since the check below finds the member to drop
    // by it.
    std::string fields[] = {R"("id":7)", R"("source":"value")", prop, R"("times":[0,1])", layer, comp, R"("seed":9)"};
    std::string out = "{";
    for (const auto& f : fields) {
        // True when the piece starts with the name in quotes. The quotes make it a match of the
        // full name: "id" finds "id":7 and nothing else.
        if (!drop.empty() && f.rfind("\"" + drop + "\"", 0) == 0) continue;
        // The text is longer than the brace once a member is in it, so dropping the first member
        // leaves no leading comma.
        if (out.size() > 1) out += ",";
        out += f;
    }
    // A replacement goes to the end rather than to the old place, so these rows also rely on
    // members being read in any order.
    if (!extra.empty()) out += "," + extra;
    return out + "}";
}

// Takes the text of one job or of several joined by commas.
std::string evaluate(const std::string& job) { return R"({"type":"evaluate","jobs":[)" + job + "]}"; }

tl::expected<Request, FrameError> parse(const std::string& text) { return parse_request(text); }

// Unknown members of an object are ignored, a repeated known one is refused. A message may also be
// an array with its type first, and then the count must fit: ["shutdown",1] has one element too
// many. The version 4294967296 is one more than 32 bits hold.
TEST(RequestRead, KindsAndTheirFields) {
    struct Row {
        std::string text;
        // Otherwise the position in the variant: 0 hello, 1 evaluate, 2 shutdown.
        int kind;  // -1: refused
    } rows[] = {
        {R"({"type":"hello","version":7})", 0},
        {R"({"version":7,"type":"hello","extra":[1,{}]})", 0},
        {R"({"type":"hello"})", -1},
        {R"({"type":"hello","version":-1})", -1},
        {R"({"type":"hello","version":1.5})", -1},
        {R"({"type":"hello","version":4294967296})", -1},
        {R"({"type":"hello","version":1,"type":"hello"})", -1},
        {R"({"version":1})", -1},
        {R"({"type":"shutdown","anything":null,"jobs":"x"})", 2},
        {R"({"type":"Shutdown"})", -1},
        {R"({"type":1})", -1},
        {R"({"type":"evaluate","jobs":[]})", 1},
        {R"({"type":"evaluate"})", -1},
        {R"(["hello",1])", 0},
        {R"(["hello"])", -1},
        {R"(["evaluate",[]])", 1},
        {R"(["shutdown"])", 2},
        {R"(["shutdown",1])", -1},
        {R"([0,1])", -1},
        {R"([])", -1},
        {R"("hello")", -1},
    };
    for (const auto& row : rows) {
        auto r = parse(row.text);
        if (row.kind < 0) {
            EXPECT_FALSE(r) << row.text;
            // The error may be looked at only when there is one; an unexpected success has been
            // reported by the line above.
            if (!r) {
                EXPECT_EQ(r.error().display().rfind("a bad expression message: ", 0), 0u) << row.text;
            }
        } else {
            ASSERT_THAT(r, Succeeded()) << row.text;
            // The index is unsigned and the row's kind is signed, hence the cast.
            EXPECT_EQ(static_cast<int>(r->index()), row.kind) << row.text;
        }
    }
}

TEST(RequestRead, JobFieldsAndDefaults) {
    auto r = parse(evaluate(job_json()));
    ASSERT_THAT(r, Succeeded());
    // Refers into `r`, which has to stay alive for the checks below.
    const Job& job = std::get<Evaluate>(*r).jobs.at(0);
    EXPECT_EQ(job.id, 7u);
    EXPECT_EQ(job.source, "value");
    EXPECT_EQ(job.prop.start, 0.5);
    EXPECT_EQ(job.times, (std::vector<double>{0, 1}));
    EXPECT_EQ(job.layer.index, 3u);
    EXPECT_EQ(job.comp.frame_duration, 0.04);
    EXPECT_EQ(job.seed, 9u);
    // The layer text has no transform, which reads as an empty map rather than an error.
    EXPECT_TRUE(job.layer.transform.empty());

    // Every one of the seven fields is required, also beside a sound job.
    for (const char* field : {"id", "source", "prop", "times", "layer", "comp", "seed"}) {
        // The first job is whole and the second lacks the field, so one bad job refuses the whole
        // message.
        EXPECT_FALSE(parse(evaluate(job_json() + "," + job_json(field)))) << field;
    }
    // Ids are read up to 18446744073709551615 and refused one above. In a property `start` may be
    // missing, `unit` and `dims` may not. The kind may follow its param, and may be given as a
    // name, as an object with that name as key or, in the array form, as a position: 4 is color, 5
    // is past the end. A param holds either a value or keys, not both, and keys marked "v":2 are
    // refused. A comp may lack its name as an object, but needs all five items as an array.
    struct Row {
        std::string job;
        bool read;
    } rows[] = {
        {job_json("times", R"("times":[0,null])"), false},
        {job_json("id", R"("id":1.0)"), false},
        {job_json("id", R"("id":-1)"), false},
        {job_json("id", R"("id":18446744073709551615)"), true},
        {job_json("id", R"("id":18446744073709551616)"), false},
        {job_json("seed", R"("seed":4294967296)"), false},
        {job_json("layer", R"("layer":{"index":1,"name":null,"in_point":0,"out_point":1,"start":0})"), false},
        {job_json("layer", R"("layer":[1,"L",0,1,0])"), true},
        {job_json("comp", R"("comp":{"width":1,"height":1,"duration":1,"frame_duration":1})"), true},
        {job_json("comp", R"("comp":{"width":1,"height":1,"duration":1})"), false},
        {job_json("comp", R"("comp":["C",1,1,1])"), false},
        {job_json("comp", R"("comp":["C",1,1,1,1])"), true},
        {job_json("prop", R"("prop":{"value":{"param":{"value":1},"type":"vec2","x":0},"unit":1,"dims":1})"), false},
        {job_json("prop", R"("prop":{"value":{"param":{"value":[1,2]},"type":"vec2","x":0},"unit":1,"dims":1})"), true},
        {job_json("prop", R"("prop":{"value":{"type":"number","param":{"value":1}},"dims":1})"), false},
        {job_json("prop", R"("prop":{"value":{"type":"number","param":{"value":1}},"unit":1})"), false},
        {job_json("prop", R"("prop":{"value":{"type":"path","param":{"value":1}},"unit":1,"dims":1})"), false},
        {job_json("prop", R"("prop":{"value":{"type":{"color":{}},"param":{"value":[1,1,1]}},"unit":1,"dims":4})"),
         true},
        {job_json("prop", R"("prop":{"value":[4,{"value":[1,1,1]}],"unit":1,"dims":4})"), true},
        {job_json("prop", R"("prop":{"value":[5,{"value":1}],"unit":1,"dims":4})"), false},
        {job_json("prop", R"("prop":{"value":["number"],"unit":1,"dims":4})"), false},
        {job_json("prop", R"("prop":{"value":{"type":"number","param":{"value":1,"keys":[{"t":0,"v":1}]}},)"
                          R"("unit":1,"dims":1})"),
         false},
        {job_json("prop", R"("prop":{"value":{"type":"number","param":{"keys":[{"t":0,"v":1}],"v":2}},)"
                          R"("unit":1,"dims":1})"),
         false},
        {job_json("prop", R"("prop":{"value":{"type":"number","type":"number","param":{"value":1}},)"
                          R"("unit":1,"dims":1})"),
         false},
    };
    for (const auto& row : rows) {
        auto p = parse(evaluate(row.job));
        // The error is added to the output only for a refused text, as a read one has none.
        EXPECT_EQ(bool(p), row.read) << row.job << (p ? "" : ": " + p.error().display());
    }
}

TEST(RequestRead, TransformMapKeepsTheLastValueInByteOrder) {
    auto prop = [](int v) {
        return R"({"value":{"type":"number","param":{"value":)" + std::to_string(v) + R"(}},"unit":1,"dims":1})";
    };
    // Names position twice, with 1 first and 4 last, and lists the names out of byte order.
    std::string layer = R"("layer":{"index":1,"in_point":0,"out_point":1,"start":0,"transform":{"position":)" +
                        prop(1) + R"(,"opacity":)" + prop(2) + R"(,"anchorPoint":)" + prop(3) + R"(,"position":)" +
                        prop(4) + "}}";
    auto r = parse(evaluate(job_json("layer", layer)));
    ASSERT_THAT(r, Succeeded());
    const auto& transform = std::get<Evaluate>(*r).jobs[0].layer.transform;
    std::vector<std::string> names;
    for (const auto& [name, p] : transform) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"anchorPoint", "opacity", "position"}));
    // Alternative 0 is the number kind; 4 shows that the later position replaced the earlier one.
    EXPECT_EQ(*std::get<0>(transform.at("position").value).constant(), 4.0);
}

}  // namespace
