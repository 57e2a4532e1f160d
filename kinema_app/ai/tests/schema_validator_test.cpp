// The schema documents checked by a validator no one here wrote: Ajv's draft 2020-12
// validator, in strict mode, run under node by check_schemas.js on the packages that
// scripts/install-deps.sh unpacks into build-tools/node_modules. Each schema must compile,
// and the validator must judge each example argument object as the reader does, but where a
// row says they differ. Skipped when node or the packages are missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/parse_tool_args.hpp"
#include "ai/tool_schema.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "shell_command.hpp"

namespace ai {
namespace {

namespace fs = std::filesystem;
using platform::json::Value;

// Both folders come from macros that the build has to define. There is no fallback here, so the
// file does not compile without them.
const fs::path node_scripts = KINEMA_NODE_SCRIPTS;
const fs::path node_modules = KINEMA_NODE_MODULES;

using platform::testing::shell_quoted;

// "ok", or the reader's refusal.
template <class R>
std::string reading(std::string_view text) {
    // Text that does not parse comes back as "not JSON", so it counts as refused just like a
    // reader's refusal. The two stay apart only in the message of a failing check.
    auto parsed = platform::json::parse(text);
    if (!parsed) return "not JSON";
    const auto read = parse_tool_args<R>(*parsed);
    return read ? "ok" : read.error().display();
}

struct Example {
    // The text is pasted unescaped into the cases document, so it has to be valid JSON by itself.
    // One malformed example would spoil the document for all the records.
    const char* arguments;  // sent to the validator as written
    bool reader_accepts;
    // Kept apart from reader_accepts because the two may differ: for {"comp":2.0} the reader
    // refuses while the schema accepts, and for null with NoArgs it is the other way round.
    bool schema_accepts;
};

struct RecordCase {
    const char* record;
    // Plain function pointers let one table hold instances of templates for different record
    // types. The compiler does not check that schema and read in a row name the same record, so a
    // new row must keep them in step.
    Value (*schema)();
    std::string (*read)(std::string_view);
    std::vector<Example> examples;
};

// Examples the reader takes, and ones it refuses for their shape: a wrong type, an unknown
// key, a missing required key, a value out of the kind's range.
const std::vector<RecordCase>& record_cases() {
    // Built on the first call and then shared. cases_document() and the test both walk this one
    // vector, which is why entry i of the report can be matched with case i.
    static const std::vector<RecordCase> cases = {
        {"NoArgs",
         &tool_input_schema<NoArgs>,
         &reading<NoArgs>,
         {
             {"{}", true, true},
             {R"({"verbose":true})", false, false},
             // A call without arguments: the reader takes null as {}, the schema names an object.
             {"null", true, false},
         }},
        {"LayersArgs",
         &tool_input_schema<LayersArgs>,
         &reading<LayersArgs>,
         {
             {"{}", true, true},
             {R"({"comp":3})", true, true},
             {R"({"comp":null})", true, true},
             {R"({"comp":18446744073709551615})", true, true},
             {R"({"comp":1.5})", false, false},
             {R"({"comp":-1})", false, false},
             {R"({"comp":"3"})", false, false},
             {R"({"id":1})", false, false},
             // Integers written as floats are integers to the schema; the reader wants them written whole.
             {R"({"comp":2.0})", false, true},
             {R"({"comp":1e2})", false, true},
             // Beyond 2^64 - 1: the schema states no maximum.
             {R"({"comp":18446744073709551616})", false, true},
         }},
        {"AddLayerArgs",
         &tool_input_schema<AddLayerArgs>,
         &reading<AddLayerArgs>,
         {
             {R"({"kind":"solid"})", true, true},
             {R"({"kind":"shape","name":"Box","color":"#ff0000"})", true, true},
             {R"({"kind":"null","name":null,"color":null})", true, true},
             {"{}", false, false},
             {R"({"kind":1})", false, false},
             {R"({"kind":null})", false, false},
             {R"({"kind":"solid","colour":"#fff"})", false, false},
         }},
        {"AddTextArgs",
         &tool_input_schema<AddTextArgs>,
         &reading<AddTextArgs>,
         {
             {R"({"text":"Hi\nthere","size":48,"color":"#ffffff","position":[10,20.5]})", true, true},
             {R"({"text":"a","size":null,"position":null})", true, true},
             {R"({"text":["a"]})", false, false},
             {R"({"text":"a","size":"big"})", false, false},
             {R"({"text":"a","position":[1,2,3]})", false, false},
             {R"({"text":"a","position":[1]})", false, false},
             {R"({"text":"a","position":{"x":1,"y":2}})", false, false},
             {R"({"text":"a","position":[1,"b"]})", false, false},
             {R"({"text":"a","position":[1,null]})", false, false},
         }},
        {"KeyArgs",
         &tool_input_schema<KeyArgs>,
         &reading<KeyArgs>,
         {
             {R"({"layer":1,"property":"position","time":0.5,"value":[1,2]})", true, true},
             {R"({"layer":1,"property":"opacity","time":0,"value":50,"ease":"jump"})", true, true},
             {R"({"layer":1,"property":"scale","time":0,"value":null,"ease":null})", true, true},
             {R"({"layer":1,"property":"scale","time":0,"value":{"any":"thing"}})", true, true},
             {R"({"layer":1,"property":"scale","time":0})", false, false},
             {R"({"layer":"1","property":"scale","time":0,"value":1})", false, false},
             {R"({"layer":1,"property":"scale","time":true,"value":1})", false, false},
             {R"({"layer":1,"property":"scale","time":0,"value":1,"ease":3})", false, false},
         }},
        {"PresetArgs",
         &tool_input_schema<PresetArgs>,
         &reading<PresetArgs>,
         {
             {R"({"layer":2,"preset":"pop"})", true, true},
             {R"({"layer":2,"preset":"fade-in","at":1,"seconds":0.5})", true, true},
             {R"({"layer":2})", false, false},
             {R"({"layer":2,"preset":"pop","at":"soon"})", false, false},
             {R"({"layer":-2,"preset":"pop"})", false, false},
         }},
        {"RenderArgs",
         &tool_input_schema<RenderArgs>,
         &reading<RenderArgs>,
         {
             {"{}", true, true},
             {R"({"format":"gif","whole":true})", true, true},
             {R"({"format":null,"whole":false})", true, true},
             {R"({"whole":null})", false, false},
             {R"({"whole":1})", false, false},
             {R"({"fmt":"gif"})", false, false},
         }},
    };
    return cases;
}

// [{"record": ..., "schema": ..., "examples": [...]}], the examples as written.
std::string cases_document() {
    std::string out = "[";
    for (const RecordCase& c : record_cases()) {
        // The opening bracket makes the size 1, so the first record gets no comma and each later
        // one does.
        if (out.size() > 1) out += ",";
        // The record name goes in without escaping, so it must hold no quote or backslash. The
        // schema is dumped by the JSON writer and needs no such care.
        out += R"({"record":")" + std::string(c.record) + R"(","schema":)" + platform::json::dump(c.schema()) +
               R"(,"examples":[)";
        // Pasting the examples instead of parsing and dumping them keeps spellings such as 2.0,
        // 1e2 and 18446744073709551616 intact for the validator. For NoArgs the list becomes
        // {},{"verbose":true},null.
        for (std::size_t i = 0; i < c.examples.size(); ++i)
            out += (i ? "," : "") + std::string(c.examples[i].arguments);
        out += "]}";
    }
    return out + "]";
}

class SchemaValidator : public ::testing::Test {
protected:
    void SetUp() override {
        const auto missing = platform::testing::missing_node_packages(
            node_modules, {"ajv", "fast-deep-equal", "fast-uri", "json-schema-traverse", "require-from-string"});
        // The skip returns from SetUp and keeps the test body from running, so validate() is not
        // reached with folder_ still empty. A failed assertion on the folder below has the same
        // effect.
        if (missing) GTEST_SKIP() << "The schema validator cannot run: " << *missing;
        auto made = platform::PrivateFolder::create("kinema-schemas");
        ASSERT_TRUE(made) << made.error().display();
        folder_.emplace(std::move(*made));
    }

    // The validator's report, one entry per record case.
    Value validate() {
        // Needs the folder that SetUp made, so this may be called only from a test body.
        const fs::path cases = folder_->path() / "cases.json";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before node starts to read it; a named stream would still be open during
        // the run.
        std::ofstream(cases) << cases_document();
        // The script gets the packages folder first and the cases file second. Each path is quoted
        // so that a space in it does not split the argument.
        const platform::testing::CommandResult outcome =
            platform::testing::run_command("node " + shell_quoted(node_scripts / "check_schemas.js") + " " +
                                           shell_quoted(node_modules) + " " + shell_quoted(cases));
        // EXPECT is used here because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a Value. After a failure the method goes on, and output that
        // does not parse gives a default Value, which the caller measures against the number of
        // cases.
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        auto report = platform::json::parse(outcome.output);
        EXPECT_TRUE(report) << outcome.output;
        return report ? std::move(*report) : Value();
    }

    // Optional because the fixture is constructed before SetUp can make the folder. As a member it
    // lasts through the whole test body, so the cases file is still there while node runs.
    std::optional<platform::PrivateFolder> folder_;
};

TEST_F(SchemaValidator, EachSchemaCompilesAndJudgesEachExampleAsTheReaderDoes) {
    const Value report = validate();
    const auto& cases = record_cases();
    // Stops the test before report[i] could be read beyond the entries the validator returned.
    ASSERT_EQ(report.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RecordCase& c = cases[i];
        const Value& verdict = report[i];
        SCOPED_TRACE(c.record);
        // The pairing goes by position alone. Comparing the names shows a report in another order
        // at once, instead of as a row of puzzling verdicts.
        ASSERT_EQ(verdict["record"].str(), c.record);
        // An error that is not null means this schema did not compile, so there are no verdicts
        // worth comparing. The streamed text is evaluated only on failure, so str() is not called
        // on the null of a passing case.
        ASSERT_TRUE(verdict["error"].is_null()) << verdict["error"].str();
        ASSERT_EQ(verdict["valid"].size(), c.examples.size());
        for (std::size_t j = 0; j < c.examples.size(); ++j) {
            const Example& e = c.examples[j];
            SCOPED_TRACE(e.arguments);
            const std::string read = c.read(e.arguments);
            // The reader runs here, in this process, on the same text that the validator was
            // given. Its refusal is printed if the outcome differs from the flag.
            EXPECT_EQ(read == "ok", e.reader_accepts) << read;
            EXPECT_EQ(verdict["valid"][j].get<bool>(), e.schema_accepts) << verdict["why"][j].str();
        }
    }
}

}  // namespace
}  // namespace ai
