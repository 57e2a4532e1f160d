/*
 * Tests what the list of models shows: which models appear, in what order, and under which texts.
 * Wanted ids are looked up in a catalogue, and each needed model is added behind the first model
 * that needs it. Titles and descriptions come from the id alone, with translation models named by
 * the language codes inside their id.
 */
#include <gtest/gtest.h>

#include "catalogue_text.hpp"
#include "expected_matchers.hpp"
#include "gui_fixture.hpp"
#include "shell/ml/model_rows.hpp"
#include "shell/ml/models_folder.hpp"

namespace shell::ml {
namespace {

using platform::testing::Succeeded;
using testing::catalogue_toml;
using testing::model_toml;

// The rows refer to models inside the catalogue, which must outlive them; copying the ids gives
// the tests something plain to compare.
std::vector<std::string> ids_of(const std::vector<std::reference_wrapper<const Model>>& models) {
    std::vector<std::string> ids;
    for (const Model& model : models) ids.push_back(model.id);
    return ids;
}

TEST(ModelRows, ListsWantedModelsWithEachNeededModelOnceAfterItsFirstUser) {
    auto catalogue =
        read_model_catalogue(catalogue_toml(model_toml({.id = "subject", .name = "s", .extra = "needs = \"runtime\""}) +
                                            model_toml({.id = "people", .name = "p", .extra = "needs = \"runtime\""}) +
                                            model_toml({.id = "runtime", .name = "r", .kind = "runtime"}) +
                                            model_toml({.id = "speech-base", .name = "w"})));
    ASSERT_THAT(catalogue, Succeeded());
    // For "people" and "subject" the shared runtime follows "people" and is not repeated after
    // "subject". "ghost" is not in the catalogue and is skipped. A runtime that was itself asked
    // for earlier is not added again, but an id wanted twice is shown twice: only needed models
    // are checked for repeats.
    const struct {
        std::vector<std::string_view> wanted;
        std::vector<std::string> shown;
    } cases[] = {
        {{"people", "subject"}, {"people", "runtime", "subject"}},
        {{"ghost", "speech-base"}, {"speech-base"}},
        {{"runtime", "subject"}, {"runtime", "subject"}},
        {{"speech-base", "speech-base"}, {"speech-base", "speech-base"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids_of(models_to_show(c.wanted, catalogue->model)), c.shown);
}

TEST(ModelRows, ListsNothingBeforeTheApplicationHasAModelsState) {
    gui::App app(gui::testing::offscreen_platform());
    // Nobody has called models_state for this application yet, and listing must cope with that;
    // the next line creates the state.
    EXPECT_TRUE(models_to_show(app).empty());
    models_state(app).wanted = {"people", "subject"};
    const std::vector<std::string> shown = ids_of(models_to_show(app));
    // Two wanted ids give three rows, because the model that "people" needs stands between them.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "people");
    EXPECT_EQ(shown[2], "subject");
}

TEST(ModelRows, TitlesAndDescribesModelsById) {
    // Unknown codes read as English, so "translate-sk-de" becomes English to German. In
    // "translate-ro-fr-x" all that follows "ro-" is taken as the target, and "fr-x" is no known
    // code. "translate-xx" has no second part, so it is not treated as a translation and gets the
    // runtime's texts, like any other unmatched id. "Subject" shows that case counts.
    const struct {
        std::string_view id;
        std::string_view title;
        std::string_view description;
    } cases[] = {
        {"speech-base", "Quick speech model", "Writes down what is said, quickly. Best for clear English."},
        {"speech-best", "Best speech model", "The most accurate in every language. Takes longer."},
        {"people", "People finder", "Finds people in each frame, quickly enough for whole clips."},
        {"assistant", "Document assistant",
         "Summarises documents and answers questions about them, in many languages."},
        {"translate-en-hu", "Translation English → Hungarian", "Translates documents on this computer."},
        {"translate-sk-de", "Translation English → German", "Translates documents on this computer."},
        {"translate-ro-fr-x", "Translation Romanian → English", "Translates documents on this computer."},
        {"translate-xx", "Picture model runtime", "Runs the picture models. Downloaded with the first one."},
        {"picture-runtime", "Picture model runtime", "Runs the picture models. Downloaded with the first one."},
        {"Subject", "Picture model runtime", "Runs the picture models. Downloaded with the first one."},
    };
    for (const auto& c : cases) {
        const TitleAndDescription texts = model_title_and_description(c.id);
        EXPECT_EQ(texts.title, c.title) << c.id;
        EXPECT_EQ(texts.description, c.description) << c.id;
    }
}

TEST(ModelRows, NamesTranslationLanguagesByTwoLetterCode) {
    // Codes match exactly and in lower case; "HU" and "hun" fall back to English just as an
    // unknown code does.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hu", "Hungarian"}, {"ro", "Romanian"}, {"de", "German"},  {"fr", "French"},   {"es", "Spanish"},
        {"en", "English"},   {"sk", "English"},  {"HU", "English"}, {"hun", "English"}, {"", "English"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(language_name(code), name) << code;
}

}  // namespace
}  // namespace shell::ml
