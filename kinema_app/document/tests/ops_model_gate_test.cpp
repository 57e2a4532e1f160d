/*
 * Checks the gate that holds back work needing the cutout model until the model is there. A fake
 * model service records prompts and downloads and hands the gate its state, and small recording
 * actions note that they ran, with which readiness and for which window. The tests follow an
 * action along each way out: run at once, released as not ready, or queued behind a single prompt
 * whose answer decides what happens to the queue. Answers are delivered by hand, so a test can
 * hold one back or give it twice.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/ops/model_gate.hpp"

namespace document {
namespace {

// What the fake models service was asked, and what it answers.
class FakeModels : public ModelContext {
public:
    // The two flags and the entry speak for kCutoutModel alone. For another id the fake reports a
    // model that is not installed, not downloading and not in the catalogue.
    bool installed = false;
    bool running = false;
    std::optional<CatalogueModel> entry = CatalogueModel{true, 48'400'000};

    // One prompt as it was shown. The callback is kept with it so that a test can answer later.
    struct Shown {
        WindowId window;
        ModelPrompt prompt;
        PromptAnswered answered;
    };
    std::vector<Shown> prompts;
    std::vector<std::string> downloads;
    // The queue and the marks for open questions live here, so separate gate calls on one fake see
    // each other's waiting actions.
    ModelGateState state;

    bool model_installed(std::string_view id) override { return id == kCutoutModel && installed; }
    std::optional<CatalogueModel> find_model(std::string_view id) override {
        return id == kCutoutModel ? entry : std::nullopt;
    }
    bool downloading(std::string_view id) override { return id == kCutoutModel && running; }
    // Records the request and leaves running unchanged; a test that needs a download in progress
    // sets running itself.
    void download_model(std::string_view id) override { downloads.emplace_back(id); }
    ModelGateState& gate_state() override { return state; }
    void show_prompt(WindowId window, ModelPrompt prompt, PromptAnswered answered) override {
        prompts.push_back({window, std::move(prompt), std::move(answered)});
    }

    // Answers the one prompt that was shown; an empty choice stands for a prompt that ended
    // without one. The prompt stays in the list, so a second call reaches the same callback again,
    // which the test of late answers relies on.
    void answer(std::optional<std::size_t> choice) {
        ASSERT_EQ(prompts.size(), 1u);
        prompts.back().answered(choice, *this);
    }
    std::size_t waiting() const {
        // Looks with find, because operator[] on a map would add an empty queue just by asking.
        const auto queue = state.pending.find(kCutoutModel);
        return queue == state.pending.end() ? 0 : queue->second.size();
    }
};

struct Call {
    int action;
    bool ready;
    std::uint64_t window;
    bool operator==(const Call&) const = default;
};
using Calls = std::vector<Call>;

// The vector is captured by reference, so it must outlive every run of the action, including one
// that first waits in the queue.
ModelAction recording(int n, Calls& calls) {
    return [n, &calls](bool ready, WindowId window, ModelContext&) { calls.push_back({n, ready, window.id}); };
}

TEST(ModelGate, RunsAtOnceWithTheModelInstalled) {
    FakeModels models;
    models.installed = true;
    Calls calls;
    cutout_model_gate({3}, models, recording(1, calls));
    EXPECT_EQ(calls, (Calls{{1, true, 3}}));
    EXPECT_TRUE(models.prompts.empty());
    EXPECT_EQ(models.waiting(), 0u);
}

TEST(ModelGate, ReleasesSilentlyWhenTheModelIsNotOfferedHere) {
    // Two ways of not being offered: no entry at all, and an entry whose flag is false. In both
    // the action runs once with ready false and nobody is asked.
    const std::optional<CatalogueModel> entries[] = {std::nullopt, CatalogueModel{false, 10}};
    for (const auto& entry : entries) {
        FakeModels models;
        models.entry = entry;
        Calls calls;
        cutout_model_gate({3}, models, recording(1, calls));
        EXPECT_EQ(calls, (Calls{{1, false, 3}}));
        EXPECT_TRUE(models.prompts.empty());
        EXPECT_EQ(models.waiting(), 0u);
        EXPECT_TRUE(models.state.asking.empty());
    }
}

TEST(ModelGate, AsksOnceInTheFirstWindowWithTheDownloadSize) {
    FakeModels models;
    Calls calls;
    cutout_model_gate({3}, models, recording(1, calls));
    // The question in window 3 is still open, so this call from window 5 joins the queue without a
    // prompt of its own.
    cutout_model_gate({5}, models, recording(2, calls));
    ASSERT_EQ(models.prompts.size(), 1u);
    const FakeModels::Shown& shown = models.prompts[0];
    EXPECT_EQ(shown.window, WindowId{3});
    EXPECT_EQ(shown.prompt.message, "Download the people finder?");
    // The entry's 48'400'000 bytes are shown in whole decimal megabytes, hence 48.
    EXPECT_EQ(shown.prompt.detail,
              "48 MB, once. It then works offline on this computer, and nothing you open leaves it.");
    EXPECT_EQ(shown.prompt.answers, (std::vector<std::string>{"Download", "Cancel"}));
    EXPECT_TRUE(models.state.asking.contains(kCutoutModel));
    EXPECT_EQ(models.waiting(), 2u);
    EXPECT_TRUE(calls.empty());
}

TEST(ModelGate, DownloadKeepsTheQueueWaitingAndAnyOtherEndReleasesIt) {
    struct Case {
        std::optional<std::size_t> answer;
        std::vector<std::string> downloads;
        Calls calls;
        std::size_t waiting;
    };
    // Answer 0 is Download and 1 is Cancel. Download leaves both actions waiting, as the model is
    // not there yet; the other two ends run both with ready false, in the order in which they were
    // queued.
    const Case cases[] = {
        {0, {"people"}, {}, 2},
        {1, {}, {{1, false, 3}, {2, false, 5}}, 0},
        {std::nullopt, {}, {{1, false, 3}, {2, false, 5}}, 0},
    };
    for (const Case& c : cases) {
        FakeModels models;
        Calls calls;
        cutout_model_gate({3}, models, recording(1, calls));
        cutout_model_gate({5}, models, recording(2, calls));
        models.answer(c.answer);
        EXPECT_EQ(models.downloads, c.downloads);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(models.waiting(), c.waiting);
        // The asking mark goes with each of these ends, also when the queue itself stays.
        EXPECT_TRUE(models.state.asking.empty());
    }
}

TEST(ModelGate, DropsAnAnswerWhenNoPromptIsOpen) {
    struct Case {
        std::size_t first, second;
        std::vector<std::string> downloads;
        Calls calls;
        std::size_t waiting;
    };
    // Each row gives two answers to the same prompt. The first one settles the outcome, so rows
    // with the same first answer expect the same result.
    const Case cases[] = {
        {0, 1, {"people"}, {}, 1},  // a late cancel leaves the download's queue alone
        {0, 0, {"people"}, {}, 1},  // one download
        {1, 0, {}, {{1, false, 3}}, 0},  // released once, no download
        {1, 1, {}, {{1, false, 3}}, 0},
    };
    for (const Case& c : cases) {
        FakeModels models;
        Calls calls;
        cutout_model_gate({3}, models, recording(1, calls));
        models.answer(c.first);
        models.answer(c.second);
        EXPECT_EQ(models.downloads, c.downloads);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(models.waiting(), c.waiting);
    }
}

TEST(ModelGate, DropsAnEmptyActionOnEveryPath) {
    struct Case {
        bool installed;
        std::optional<CatalogueModel> entry;
    };
    // The rows are a model that is ready, one that is not offered, and one that would otherwise
    // open a prompt. In the last, an empty action must not raise a question that no work waits
    // for.
    const Case cases[] = {{true, CatalogueModel{true, 1}}, {false, std::nullopt}, {false, CatalogueModel{true, 1}}};
    for (const Case& c : cases) {
        FakeModels models;
        models.installed = c.installed;
        models.entry = c.entry;
        EXPECT_NO_THROW(cutout_model_gate({3}, models, ModelAction{}));
        EXPECT_TRUE(models.prompts.empty());
        EXPECT_EQ(models.waiting(), 0u);
    }
}

TEST(ModelAction, RunsItsBodyAtMostOnce) {
    FakeModels models;
    Calls calls;
    ModelAction action = recording(1, calls);
    ASSERT_TRUE(action);
    action(true, {3}, models);
    EXPECT_FALSE(action);
    // The first call emptied the action, so this call and the release below do nothing. If the
    // body had stayed, calls would hold more than one entry.
    action(false, {3}, models);
    release_model_action(std::move(action), {3}, models);
    EXPECT_EQ(calls, (Calls{{1, true, 3}}));
}

TEST(ModelGate, QueuesWithoutAPromptWhileTheModelDownloads) {
    FakeModels models;
    Calls calls;
    cutout_model_gate({3}, models, recording(1, calls));
    models.answer(0);
    // The fake does not start a download by itself, so its progress is set here. The first action
    // still waits from the answer above, and the second joins it without a new prompt.
    models.running = true;
    cutout_model_gate({7}, models, recording(2, calls));
    EXPECT_EQ(models.prompts.size(), 1u);
    EXPECT_EQ(models.waiting(), 2u);
    EXPECT_TRUE(calls.empty());
}

TEST(ModelGate, RunsTheWorkOnlyWhenReadyAndTheEditorIsThere) {
    struct Editor {
        int changes = 0;
    };
    struct Case {
        bool ready;
        bool editor_open;
        int changes;
    };
    // Both conditions are needed: a ready model changes nothing when window 4 has no editor, and
    // neither does an open editor when the model is not ready.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const Case& c : cases) {
        Editor editor;
        std::map<std::uint64_t, Editor*> editors;
        if (c.editor_open) editors[4] = &editor;
        // The work gets its editor through a lookup by window id, and a null result means that it
        // is skipped.
        auto work = [](Editor& e) { ++e.changes; };
        run_model_action(work, c.ready, WindowId{4}, [&](WindowId w) -> Editor* {
            const auto found = editors.find(w.id);
            return found == editors.end() ? nullptr : found->second;
        });
        EXPECT_EQ(editor.changes, c.changes);
    }
}

}  // namespace
}  // namespace document
