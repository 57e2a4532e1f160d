/*
 * Tests how a catalogue text is read: the values it yields, the limits it accepts, the message for
 * each refusal, and the built-in text. Most cases start from the defaults of the text builders and
 * change one thing, so a failure points at one rule. Refusals come in two groups: texts that do
 * not fit the records, reported with line and column, and texts that fit but break a rule,
 * reported with a short detail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "catalogue_load.hpp"
#include "catalogue_text.hpp"
#include "expected_matchers.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/model_files.hpp"

namespace shell::ml {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::AllOf;
using testing::catalogue_toml;
using testing::file_toml;
using ::testing::HasSubstr;
using testing::kDigest;
using testing::model_toml;
using testing::ModelToml;
using ::testing::StartsWith;

// Begins the message of both groups of refusals; the tests add the detail or look for the place
// after it.
constexpr std::string_view kDamaged = "the model list is damaged: ";

// Id and name both carry the number, since a repeated one of either is refused and would hide the
// count being tested.
std::string many_models(int count) {
    std::string models;
    for (int i = 0; i < count; ++i) {
        models += model_toml({.id = "m" + std::to_string(i), .name = "n" + std::to_string(i)});
    }
    return models;
}

// Distinct names, f0, f1 and so on, keep the rule against repeated files out of the tests that
// count files.
std::string many_files(int count) {
    std::string files;
    for (int i = 0; i < count; ++i) files += file_toml("f" + std::to_string(i));
    return files;
}

// A model without needs of its own, which makes it a valid target for the needs lines of other
// models.
std::string runtime_toml() { return model_toml({.id = "runtime", .name = "rt", .kind = "runtime"}); }

// The two files share a name and differ in platform, so the test also shows that both are kept, in
// the order of the text. The first size, 4294967296, is 2 to the power of 32 and does not fit in
// 32 bits, so a narrower field would show up here.
TEST(ModelCatalogue, ReadsEveryFieldInOrder) {
    const std::string text = catalogue_toml(
        model_toml({.extra = "quality = 200\nneeds = \"runtime\"",
                    .files = file_toml("model.onnx", "4294967296") +
                             file_toml("model.onnx", "7", std::string(64, 'b'),
                                       "platform = \"linux-x86_64\"\nupstream = \"u\"\narchive = \"a.zip\"\n"
                                       "archive_sha256 = \"" +
                                           std::string(64, 'c') + "\"\nmember = \"x/model.onnx\"")}) +
        runtime_toml());
    auto read = read_model_catalogue(text);
    ASSERT_THAT(read, Succeeded());
    EXPECT_EQ(read->base_url, "https://example.org/m");
    ASSERT_EQ(read->model.size(), 2u);
    const Model& model = read->model[0];
    EXPECT_EQ(model.id, "subject");
    EXPECT_EQ(model.kind, ModelKind::Subject);
    EXPECT_EQ(model.quality, 200);
    EXPECT_EQ(model.needs, "runtime");
    EXPECT_EQ(model.weights_licence, "CC-BY-4.0");
    ASSERT_EQ(model.file.size(), 2u);
    EXPECT_EQ(model.file[0].size, 4294967296u);
    EXPECT_EQ(model.file[0].platform, std::nullopt);
    EXPECT_EQ(model.file[1].platform, "linux-x86_64");
    EXPECT_EQ(model.file[1].member, "x/model.onnx");
    EXPECT_EQ(read->model[1].kind, ModelKind::Runtime);
    // The runtime model has no quality line, so this checks the default.
    EXPECT_EQ(read->model[1].quality, 0);
    // The result points into the vector searched and not to a copy, so it is valid no longer than
    // that vector's elements. Ids are compared with their letter case.
    EXPECT_EQ(find_model(read->model, "runtime"), &read->model[1]);
    EXPECT_EQ(find_model(read->model, "Runtime"), nullptr);
}

// Values right at their limits, whose neighbours one step further are refused in
// RefusesEachBrokenRuleWithItsDetail: 48 bytes of id pass and 49 fail, 64 models pass and 65 fail,
// 16 files pass and 17 fail. When a limit moves, both tests have to move with it.
TEST(ModelCatalogue, AcceptsTheLimitsOfEachRule) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"48-byte id", catalogue_toml(model_toml({.id = std::string(48, 'a')}))},
        {"96-byte name and version",
         catalogue_toml(model_toml({.name = std::string(96, 'N'), .version = std::string(96, '_')}))},
        {"64 models", catalogue_toml(many_models(64))},
        {"16 files", catalogue_toml(model_toml({.files = many_files(16)}))},
        {"needs a later model", catalogue_toml(model_toml({.extra = "needs = \"runtime\""}) + runtime_toml())},
        {"one name for all and for one platform",
         catalogue_toml(
             model_toml({.files = file_toml("f") + file_toml("f", "1", kDigest, "platform = \"macos-x86_64\"")}))},
        {"one name under two platforms",
         catalogue_toml(model_toml({.files = file_toml("f", "1", kDigest, "platform = \"a\"") +
                                             file_toml("f", "1", kDigest, "platform = \"b\"")}))},
    };
    for (const auto& [name, text] : cases) EXPECT_THAT(read_model_catalogue(text), Succeeded()) << name;
}

// Blank lines fill the text up to the limit without changing its meaning, so the one newline added
// afterwards can fail for no reason but its size.
TEST(ModelCatalogue, ReadsATextOfExactlyTheLimit) {
    std::string text = catalogue_toml(model_toml({}));
    text += std::string(kCatalogueTextLimit - text.size(), '\n');
    EXPECT_THAT(read_model_catalogue(text), Succeeded());
    text += '\n';
    EXPECT_THAT(read_model_catalogue(text), FailsWith("the model list is damaged: too large"));
}

// The text to read and the detail expected after the common prefix; the name just labels a
// failure.
struct RuleCase {
    std::string_view name;
    std::string text;
    std::string detail;
};

// Pins the wording of each detail and the order of the checks. Model faults are named by id, even
// when the name or version is at fault, and file faults by file name and model id. The cases with
// two faults depend on the order: a repeated id is reported before bad names, those before needs,
// and needs before files.
TEST(ModelCatalogue, RefusesEachBrokenRuleWithItsDetail) {
    // Has the id "subject" and the name "finder". A second model must change one of them to
    // collide in the other alone: with the name "other" just the id repeats, and with the id
    // "second" just the name does.
    const std::string one = model_toml({});
    const std::vector<RuleCase> cases = {
        {"format 2", catalogue_toml(one, "format = 2\nbase_url = \"https://e.org\"\n"), "format 2"},
        {"bare scheme", catalogue_toml(one, "format = 1\nbase_url = \"https://\"\n"), "base url https://"},
        {"plain http", catalogue_toml(one, "format = 1\nbase_url = \"http://e.org/m\"\n"), "base url http://e.org/m"},
        {"trailing slash", catalogue_toml(one, "format = 1\nbase_url = \"https://e.org/m/\"\n"),
         "base url https://e.org/m/"},
        {"no models", "format = 1\nbase_url = \"https://e.org\"\nmodel = []\n", "model count"},
        {"65 models", catalogue_toml(many_models(65)), "model count"},
        {"id twice", catalogue_toml(one + model_toml({.name = "other"})), "subject twice"},
        {"name twice", catalogue_toml(one + model_toml({.id = "second"})), "second twice"},
        {"49-byte id", catalogue_toml(model_toml({.id = std::string(49, 'a')})), "names of " + std::string(49, 'a')},
        {"upper-case id", catalogue_toml(model_toml({.id = "Subject"})), "names of Subject"},
        {"underscore id", catalogue_toml(model_toml({.id = "sub_ject"})), "names of sub_ject"},
        {"empty id", catalogue_toml(model_toml({.id = ""})), "names of "},
        {"97-byte name", catalogue_toml(model_toml({.name = std::string(97, 'n')})), "names of subject"},
        {"name begins with a dot", catalogue_toml(model_toml({.name = ".finder"})), "names of subject"},
        {"name with a slash", catalogue_toml(model_toml({.name = "a/b"})), "names of subject"},
        {"version with a blank", catalogue_toml(model_toml({.version = "1 2"})), "names of subject"},
        {"needs itself", catalogue_toml(model_toml({.extra = "needs = \"subject\""})), "subject needs subject"},
        {"needs an unknown id", catalogue_toml(model_toml({.extra = "needs = \"ghost\""})), "subject needs ghost"},
        {"needs a model with needs",
         catalogue_toml(model_toml({.extra = "needs = \"mid\""}) +
                        model_toml({.id = "mid", .name = "mid", .extra = "needs = \"runtime\""}) + runtime_toml()),
         "subject needs mid"},
        {"no files", catalogue_toml(model_toml({.extra = "file = []", .files = ""})), "files of subject"},
        {"17 files", catalogue_toml(model_toml({.files = many_files(17)})), "files of subject"},
        {"size 0", catalogue_toml(model_toml({.files = file_toml("f", "0")})), "f in subject"},
        {"size above 4 GiB", catalogue_toml(model_toml({.files = file_toml("f", "4294967297")})), "f in subject"},
        {"upper-case digest", catalogue_toml(model_toml({.files = file_toml("f", "1", std::string(64, 'A'))})),
         "f in subject"},
        {"63 digits", catalogue_toml(model_toml({.files = file_toml("f", "1", std::string(63, 'a'))})), "f in subject"},
        {"65 digits", catalogue_toml(model_toml({.files = file_toml("f", "1", std::string(65, 'a'))})), "f in subject"},
        {"bad archive digest",
         catalogue_toml(model_toml({.files = file_toml("f", "1", kDigest, "archive_sha256 = \"abc\"")})),
         "f in subject"},
        {"file name with a dot first", catalogue_toml(model_toml({.files = file_toml(".f")})), ".f in subject"},
        {"file twice", catalogue_toml(model_toml({.files = file_toml("f") + file_toml("f")})), "f in subject"},
        {"file twice on one platform",
         catalogue_toml(model_toml({.files = file_toml("f", "1", kDigest, "platform = \"p\"") +
                                             file_toml("f", "2", kDigest, "platform = \"p\"")})),
         "f in subject"},
        // Two faults in one model: the earlier check's detail wins.
        {"id twice and a bad version", catalogue_toml(one + model_toml({.name = "other", .version = "1 2"})),
         "subject twice"},
        {"bad name and bad needs", catalogue_toml(model_toml({.name = ".finder", .extra = "needs = \"ghost\""})),
         "names of subject"},
        {"bad needs and no files",
         catalogue_toml(model_toml({.extra = "needs = \"ghost\"\nfile = []", .files = ""})), "subject needs ghost"},
        {"17 files, one bad", catalogue_toml(model_toml({.files = many_files(16) + file_toml("f", "0")})),
         "files of subject"},
        // One model is checked completely before the next is looked at.
        {"earlier model's fault first",
         catalogue_toml(model_toml({.files = file_toml("f", "0")}) + model_toml({.id = "Bad", .name = "bad"})),
         "f in subject"},
    };
    for (const RuleCase& c : cases) {
        EXPECT_THAT(read_model_catalogue(c.text), FailsWith(std::string(kDamaged) + c.detail)) << c.name;
    }
}

// These texts fail while they are parsed or fitted to the records, before the catalogue's own
// rules apply, so the message gives a place. An absent model key belongs here, while an empty
// model list fits the records and fails by its count in the test above.
TEST(ModelCatalogue, RefusesTextThatDoesNotFitTheRecordsWithItsPlace) {
    const std::string one = model_toml({});
    // Several cases sit one past what a field holds: 4294967296 is one more than 32 bits can
    // carry, and a quality of 256 one more than 8 bits can. The duplicate key works because
    // model_toml already writes a licence line, which the extra line repeats.
    const std::vector<std::pair<std::string_view, std::string>> cases = {
        {"not TOML", "format = = 1\n"},
        {"no format", catalogue_toml(one, "base_url = \"https://e.org\"\n")},
        {"no model key", "format = 1\nbase_url = \"https://e.org\"\n"},
        {"format beyond 32 bits", catalogue_toml(one, "format = 4294967296\nbase_url = \"https://e.org\"\n")},
        {"format as text", catalogue_toml(one, "format = \"1\"\nbase_url = \"https://e.org\"\n")},
        {"unknown document key", catalogue_toml(one, "format = 1\nbase_url = \"https://e.org\"\nextra = 1\n")},
        {"unknown model key", catalogue_toml(model_toml({.extra = "colour = \"red\""}))},
        {"unknown file key", catalogue_toml(model_toml({.files = file_toml("f", "1", kDigest, "mode = 1")}))},
        {"unknown kind", catalogue_toml(model_toml({.kind = "video"}))},
        {"quality 256", catalogue_toml(model_toml({.extra = "quality = 256"}))},
        {"negative size", catalogue_toml(model_toml({.files = file_toml("f", "-1")}))},
        {"duplicate key", catalogue_toml(model_toml({.extra = "licence = \"again\""}))},
        {"missing sha256", catalogue_toml(model_toml({.files = "[[model.file]]\nname = \"f\"\nsize = 1\n"}))},
        {"model is not a table array", "format = 1\nbase_url = \"https://e.org\"\nmodel = 3\n"},
    };
    for (const auto& [name, text] : cases) {
        // The exact line and column are left open, so the builders may change their layout without
        // breaking these cases.
        EXPECT_THAT(read_model_catalogue(text),
                    FailsWith(AllOf(StartsWith(std::string(kDamaged)), HasSubstr(" at line "), HasSubstr(" column "))))
            << name;
    }
    // The message lists the accepted kinds in order, so a new kind has to be added to this text
    // too.
    EXPECT_THAT(read_model_catalogue(catalogue_toml(model_toml({.kind = "video"}))),
                FailsWith(HasSubstr("`speech`, `subject`, `people`, `language`, `translate`, `runtime`")));
    EXPECT_THAT(read_model_catalogue(catalogue_toml(model_toml({.extra = "colour = \"red\""}))),
                FailsWith(HasSubstr("`colour`")));
}

// Reads the built-in text directly first, so that a mistake in it fails here with a message;
// ensure_model_catalogue comes after that.
TEST(ModelCatalogue, BuiltInTextReadsAndItsModelsCanBeUsedHere) {
    auto read = read_model_catalogue(builtin_catalogue_text());
    ASSERT_THAT(read, Succeeded());
    const ModelCatalogue& loaded = ensure_model_catalogue();
    // Two calls must give the same object, not equal copies: default_model_wait_setup keeps a bare
    // pointer to it.
    EXPECT_EQ(&loaded, &ensure_model_catalogue());
    EXPECT_EQ(loaded.model.size(), read->model.size());
    // Availability is judged for the machine the test runs on, so these two models need what they
    // depend on for each platform where the tests run.
    for (const std::string_view id : {"people", "subject"}) {
        const Model* model = find_model(loaded.model, id);
        ASSERT_NE(model, nullptr) << id;
        EXPECT_TRUE(model_available_here(*model, loaded.model)) << id;
    }
}

// The statement runs in a child process, which must die with an error output matching the pattern.
// The text has a wrong format and lacks base_url, and the missing key is what gets reported,
// because the records are filled before the format number is judged. The pattern is a regular
// expression, so the parentheses of the message are escaped.
TEST(ModelCatalogueDeathTest, ABuiltInTextThatDoesNotReadStopsTheProgramWithTheErrorsDebugForm) {
    EXPECT_DEATH(
        (void)read_or_stop("format = 2\n"),
        "models/manifest.toml is checked by a test: Manifest\\(\"missing key `base_url` at line 1 column 1\"\\)");
}

}  // namespace
}  // namespace shell::ml
