// The sample projects: their texts from the catalogue, their files from those built into
// the program.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/content_files.hpp"
#include "editor/controller/editor_content.hpp"
#include "model/ui_strings.hpp"

namespace editor::controller {

namespace {

using model::UiRow;

// One row of the compile-time table below. The texts are held as UiRow keys and looked up at each
// call of sample_list, so they aren't fixed when the table is built.
struct SampleCard {
    // Also the key content::sample_files is asked with, so it has to match the name the built-in
    // files are stored under.
    std::string_view id;
    UiRow title;
    UiRow description;
    UiRow note;
    std::string_view file_name;
    bool portrait;
};

// In the order shown.
constexpr std::array<SampleCard, 6> kSampleCards{{
    {"lower_third", UiRow::SampleLowerThird, UiRow::SampleLowerThirdAbout, UiRow::SampleLowerThirdNote,
     "Name strip.bkinema", false},
    {"title", UiRow::SampleTitle, UiRow::SampleTitleAbout, UiRow::SampleTitleNote, "Festival title.bkinema", false},
    {"logo", UiRow::SampleLogo, UiRow::SampleLogoAbout, UiRow::SampleLogoNote, "Logo reveal.bkinema", false},
    {"social", UiRow::SampleSocial, UiRow::SampleSocialAbout, UiRow::SampleSocialNote, "Kinetic type post.bkinema",
     true},
    {"chart", UiRow::SampleChart, UiRow::SampleChartAbout, UiRow::SampleChartNote, "Bike trips chart.bkinema", false},
    {"countdown", UiRow::SampleCountdown, UiRow::SampleCountdownAbout, UiRow::SampleCountdownNote, "Countdown.bkinema",
     false},
}};

}  // namespace

// Builds a fresh list at each call, in table order, with one entry for each card whether or not
// its files are found.
std::vector<shell::SampleEntry> EditorContent::sample_list() const {
    std::vector<shell::SampleEntry> samples;
    samples.reserve(kSampleCards.size());
    for (const SampleCard& card : kSampleCards) {
        shell::SampleEntry sample;
        sample.id = card.id;
        sample.title = model::ui_string(card.title);
        sample.description = model::ui_string(card.description);
        sample.note = model::ui_string(card.note);
        // Copied as it stands in the table, unlike the three texts above, which go through
        // ui_string.
        sample.file_name = card.file_name;
        sample.portrait = card.portrait;
        // When no files are found under the id, the entry keeps its texts and file name, and its
        // package stays as SampleEntry leaves it.
        if (const std::optional<content::SampleFiles> files = content::sample_files(card.id)) {
            sample.package = files->package;
            // An empty picture is not assigned, so card_picture keeps its default and a sample may
            // have a package without a picture.
            if (!files->card.empty()) sample.card_picture = files->card;
        }
        samples.push_back(std::move(sample));
    }
    return samples;
}

}  // namespace editor::controller
