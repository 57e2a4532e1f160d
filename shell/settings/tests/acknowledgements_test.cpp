// The acknowledgements: one entry per project in list order, each licence once, the shown
// project without the two hosts' prefixes, and only web addresses opened.
#include "shell/settings/acknowledgements.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell::settings {
namespace {

// Sets only the three fields that the merging tests look at; the others keep their defaults.
ml::Model model(std::string id, std::string project, std::string licence) {
    ml::Model m;
    m.id = std::move(id);
    m.project = std::move(project);
    m.licence = std::move(licence);
    return m;
}

TEST(Acknowledgements, MergesModelsOfOneProjectWithEachLicenceOnce) {
    const std::vector<ml::Model> models{
        model("speech-base", "https://github.com/ggerganov/whisper.cpp", "MIT"),
        model("people", "MODNet", "Apache-2.0"),
        model("speech-small", "https://github.com/ggerganov/whisper.cpp", "MIT"),
        model("speech-best", "https://github.com/ggerganov/whisper.cpp", "CC-BY-4.0"),
        model("subject", "modnet", "MIT"),  // another project: compared as text
        model("speech-huge", "https://github.com/ggerganov/whisper.cpp", "MIT"),
    };
    // The wrappers point into the vector above, and the entries in turn hold references to models
    // and views of licence texts. The vector therefore has to stay alive and unchanged while the
    // entries are read.
    const std::vector<std::reference_wrapper<const ml::Model>> listed(models.begin(), models.end());
    const std::vector<Acknowledgement> entries = acknowledgements(listed);
    ASSERT_EQ(entries.size(), 3u);
    // The first model of a project stands for it, and its place in the list sets the place of the
    // entry.
    EXPECT_EQ(entries[0].model.get().id, "speech-base");
    // Four models share this project. The first gives MIT, the second repeats it, the third adds
    // CC-BY-4.0 and the fourth repeats MIT, so two licences remain in the order they were first
    // met, although other projects lie between.
    EXPECT_EQ(entries[0].licences, (std::vector<std::string_view>{"MIT", "CC-BY-4.0"}));
    EXPECT_EQ(entries[1].model.get().id, "people");
    EXPECT_EQ(entries[1].licences, std::vector<std::string_view>{"Apache-2.0"});
    EXPECT_EQ(entries[2].model.get().id, "subject");
    EXPECT_TRUE(acknowledgements({}).empty());
}

TEST(Acknowledgements, ShowsTheProjectWithoutEveryLeadingCopyOfEachHostPrefixInTurn) {
    const struct {
        std::string_view project, shown;
    } cases[] = {
        {"https://github.com/ggerganov/whisper.cpp", "ggerganov/whisper.cpp"},
        {"https://github.com/https://github.com/a/b", "a/b"},
        {"https://huggingface.co/ZhengPeng7/BiRefNet", "ZhengPeng7/BiRefNet"},
        {"https://github.com/https://huggingface.co/https://huggingface.co/x", "x"},
        // The code host's prefix goes first, so one after the model host's stays.
        {"https://huggingface.co/https://github.com/x", "https://github.com/x"},
        {"MODNet", "MODNet"},
        {"http://github.com/a", "http://github.com/a"},
        {"https://github.com", "https://github.com"},
        {"", ""},
    };
    // In the fourth case one code host prefix goes first, then both copies of the other, which
    // leaves "x". The address without a final slash stays whole because the slash is part of the
    // prefix.
    for (const auto& c : cases) EXPECT_EQ(shown_project(c.project), c.shown) << c.project;
}

TEST(Acknowledgements, OpensOnlyWebAddresses) {
    const struct {
        std::string_view url;
        bool opened;
    } cases[] = {
        {"https://github.com/a/b", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"MODNet", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://x", false},
        {"https:", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_web_address(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace shell::settings
