// Frames cut out through the tiny mask model: the mask worked out by hand, the cache
// answering without a run, the warnings of frames that cannot be cut, and a model that
// keeps failing left alone for a while.

#include "cutout/model_cutter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "captured_log.hpp"
#include "installed_models.hpp"
#include "tiny_mask.hpp"

namespace cutout {
namespace {

using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::LogLine;
using testing::corner_colours;
using testing::expected_byte;
using testing::kBias;
using testing::kWeights;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Taking the lines empties the captured log, so each call answers for what was logged since the
// one before. Lines of other targets, and those whose level compares above Warn, are dropped on
// the way.
std::vector<LogLine> cutout_lines() {
    std::vector<LogLine> lines;
    for (LogLine& line : CapturedLog::instance().take()) {
        if (line.target == kCutoutLogTarget && line.level <= Level::Warn) lines.push_back(std::move(line));
    }
    return lines;
}

LogLine warning(std::string text) { return {Level::Warn, std::string(kCutoutLogTarget), std::move(text)}; }

// The cutter that a test makes points into this fixture's catalogue, cache and backoff, so it must
// not outlive the test body. The base class skips the test without the pinned library and empties
// the log before it starts.
class Cutting : public testing::PinnedRuntimeTest {
protected:

    // A cutter over this test's models, cache and waits; call once the models are added.
    std::unique_ptr<ModelCutter> cutter() {
        // This comes first because it also fills the catalogue that the state points to; a model
        // added afterwards would be missing from both.
        sources = models.sources();
        // The sources are handed over as a function that copies the member at each call, while the
        // catalogue, cache and backoff are shared by pointer, which lets the tests look into them
        // afterwards.
        CutterState state{[this] { return sources; }, &models.catalogue(), &cache, &backoff};
        return std::make_unique<ModelCutter>(std::move(state));
    }
    // The model needs the picture runtime, so both go into the catalogue. It gets the default
    // version "1", which is the version the cache key is checked with.
    void add_tiny_model() {
        models.add_runtime();
        models.add_model("people", testing::tiny_model());
    }

    testing::InstalledModels models;
    ModelSources sources;
    MaskCache cache;
    LoadBackoff backoff;
};

TEST_F(Cutting, GivesTheModelsMaskOfEveryPixelAndThenTheCachedOne) {
    add_tiny_model();
    const auto cut = cutter();
    // 512 × 32 runs at its own size, so every mask byte is its own pixel's answer.
    const render::CutKey key{3, 40, 512, 32, false};
    const auto mask = cut->cut_mask(key, corner_colours(512, 32));
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(mask->size(), 512u * 32u);
    for (std::size_t i = 0; i < mask->size(); ++i) ASSERT_EQ((*mask)[i], expected_byte(i)) << "pixel " << i;
    EXPECT_EQ(cache.find({key, "1"}), mask);  // kept under the catalogue's version of the model

    // Another picture under the same key gives back the very same mask, which shows that the
    // answer came from the cache and the picture was not run. One millisecond later the key is
    // new, so the black picture is cut for real; its first byte equals that of the first pixel
    // above.
    const pictures::FloatImage black{std::vector<float>(512 * 32 * 4), 512, 32, 4};
    EXPECT_EQ(cut->cut_mask(key, black), mask);
    render::CutKey later = key;
    later.time_ms = 41;
    const auto other = cut->cut_mask(later, black);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->front(), expected_byte(0));

    // The smallest picture there is: whatever size the model ran at, the mask comes back at the
    // picture's own size, one byte.
    const auto one = cut->cut_mask({3, 0, 1, 1, false}, corner_colours(1, 1));
    ASSERT_NE(one, nullptr);
    EXPECT_THAT(*one, ElementsAre(expected_byte(0)));
    EXPECT_THAT(cutout_lines(), IsEmpty());
    EXPECT_TRUE(cut->cutout_ready(false));
    // Frames answered by the cache or by a run do not add to the count.
    EXPECT_EQ(cut->frames_left_uncut(), 0u);
}

TEST_F(Cutting, WarnsOfEveryFrameItCannotCut) {
    add_tiny_model();
    const auto cut = cutter();
    // The picture holds all of its 30001 x 4 values, so its size is the one thing wrong with it.
    const pictures::FloatImage too_wide{std::vector<float>(30001 * 4, 0.5f), 30001, 1, 4};
    // Within the size limits, but beyond what the picture holds.
    const pictures::FloatImage hollow{std::vector<float>(4, 0.5f), 20000, 20000, 4};
    // The second round expects the same two warnings: a repeated frame warns again, and an
    // unusable input does not set the model aside, or the second round would be quiet. Two frames
    // in two rounds make the 4 uncut frames below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(cut->cut_mask({1, 0, 30001, 1, false}, too_wide), nullptr);
        EXPECT_EQ(cut->cut_mask({1, 0, 20000, 20000, false}, hollow), nullptr);
        EXPECT_THAT(cutout_lines(),
                    ElementsAre(warning("the cut-out model failed on a frame: the input is not usable: 30001 x 1 "
                                        "pixels"),
                                warning("the cut-out model failed on a frame: the input is not usable: the picture "
                                        "data is shorter than its size")));
    }
    EXPECT_EQ(cut->frames_left_uncut(), 4u);
}

TEST_F(Cutting, LeavesFramesUncutQuietlyWithoutTheModel) {
    // The catalogue has the runtime but neither model, so both kinds of cut find nothing to run.
    // That is an ordinary state and not worth a warning, yet the frames are counted.
    models.add_runtime();
    const auto cut = cutter();
    EXPECT_EQ(cut->cut_mask({1, 0, 2, 2, false}, corner_colours(2, 2)), nullptr);
    EXPECT_EQ(cut->cut_mask({1, 0, 2, 2, true}, corner_colours(2, 2)), nullptr);
    EXPECT_FALSE(cut->cutout_ready(false));
    EXPECT_THAT(cutout_lines(), IsEmpty());
    EXPECT_EQ(cut->frames_left_uncut(), 2u);
}

TEST_F(Cutting, LeavesAModelThatFailedToOpenAloneForAWhile) {
    std::vector<std::uint8_t> broken = testing::tiny_model({1, 3, 2, 2});
    // The catalogue's size and digest are taken from the halved bytes, so the file matches them
    // and the failure comes from opening the model.
    broken.resize(broken.size() / 2);
    models.add_runtime();
    models.add_model("people", broken);
    const auto cut = cutter();
    EXPECT_EQ(cut->cut_mask({1, 0, 2, 2, false}, corner_colours(2, 2)), nullptr);
    EXPECT_EQ(cutout_lines().size(), 1u);
    // The new time rules out the cache. Within the wait the model is not tried again, so the frame
    // stays uncut without a second warning, but it is still counted.
    EXPECT_EQ(cut->cut_mask({1, 1, 2, 2, false}, corner_colours(2, 2)), nullptr);
    EXPECT_FALSE(cut->cutout_ready(false));
    EXPECT_THAT(cutout_lines(), IsEmpty());
    EXPECT_EQ(cut->frames_left_uncut(), 2u);
    // The cutter reported the failure to the backoff it shares with the fixture, where the first
    // wait of one second is still running.
    EXPECT_FALSE(backoff.may_try("people", LoadBackoff::Clock::now()));
}

TEST_F(Cutting, LeavesAModelThatFailsOnItsRunsAloneForAWhile) {
    // A model made for 2 × 2 inputs, which the people model never runs at.
    models.add_runtime();
    // Opening succeeds here, unlike with the halved file; the mismatch shows when the first frame
    // is run at another size than the model was made for.
    models.add_model("people", testing::tiny_model({1, 3, 2, 2}));
    const auto cut = cutter();
    EXPECT_EQ(cut->cut_mask({1, 0, 2, 2, false}, corner_colours(2, 2)), nullptr);
    const auto warned = cutout_lines();
    ASSERT_EQ(warned.size(), 1u);
    // What follows the colon comes from the failed run, so the beginning alone is compared.
    EXPECT_THAT(warned[0].message, ::testing::StartsWith("the cut-out model failed on a frame: the model could not run: "));
    // A failed run starts the wait just as a failed opening does: the next frame, under a new key,
    // is passed over quietly.
    EXPECT_EQ(cut->cut_mask({1, 1, 2, 2, false}, corner_colours(2, 2)), nullptr);
    EXPECT_THAT(cutout_lines(), IsEmpty());
    EXPECT_FALSE(backoff.may_try("people", LoadBackoff::Clock::now()));
    EXPECT_EQ(cut->frames_left_uncut(), 2u);
}

}  // namespace
}  // namespace cutout
