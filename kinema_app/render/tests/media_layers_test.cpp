/*
 * Checks how image and video layers get their sources through two replaceable services of the
 * render context: a resolver that finds the media and a cutter that makes masks. The resolver
 * double counts its calls, which tells cached results from repeated loads, so the caching tests
 * keep one context across several frames. The pictures are uniform, and one sample is therefore
 * enough to show whether a mask was applied.
 */
#include <gtest/gtest.h>

#include "eval_fixtures.hpp"
#include "render/cut_video.hpp"
#include "render/evaluate.hpp"
#include "render/frame_pixels.hpp"

namespace {

using namespace render;
using compositor::FrameSource;

// Gives the same picture of ones whatever time is asked for; 4 × 2 pixels of 4 channels make the
// 32 samples.
class Clip final : public FrameSource {
public:
    std::string diagnostic_text() const override { return "Clip"; }
    compositor::FrameSize size() const override { return {4, 2}; }
    std::optional<double> duration() const override { return 8.0; }
    std::optional<Pixels> frame_at(double) const override {
        return pixels_from_buffer(FloatImage{std::vector<float>(32, 1.0f), 4, 2, 4});
    }
};

// Counts its loads; knows asset 1 as a 3 × 2 picture and asset 2 as a clip.
class CountingResolver final : public AssetResolver {
public:
    MediaOrigin origin(const model::Asset& asset) const override {
        ++origins;
        return {"asset" + std::to_string(asset.id), nullptr, true, 1, {}};
    }
    std::optional<Pixels> resolve_picture(const model::Asset& asset) const override {
        // Counted before the id is looked at, so a refused asset counts as a request too.
        ++pictures;
        if (asset.id != 1) return std::nullopt;
        return pixels_from_buffer(FloatImage{std::vector<float>(24, 0.5f), 3, 2, 4});
    }
    std::shared_ptr<const FrameSource> open_video(const model::Asset& asset) const override {
        ++videos;
        return asset.id == 2 ? std::make_shared<Clip>() : nullptr;
    }
    // Mutable because the overridden methods that count are const.
    mutable int pictures = 0, videos = 0, origins = 0;
};

// Answers with a mask of zeros, one value per pixel of the key's size. In the tests below a zero
// scales a sample by 1 - amount, so the amount applied can be read off the result: 1.0 at amount 1
// becomes 0, and 0.5 at amount 0.5 becomes 0.25.
class KeepAll final : public Cutter {
public:
    std::shared_ptr<const Mask> cut_mask(const CutKey& key, const FloatImage&) const override {
        return std::make_shared<const Mask>(Mask(key.width * key.height, 0));
    }
};

// Assets 1 and 2 are listed whatever the layers show, so a layer naming another id, such as 7,
// refers to nothing in the project.
model::Project media_project(std::vector<model::Layer> layers) {
    model::Project p;
    auto c = render::testing::comp();
    c.layers = std::move(layers);
    p.comps = {c};
    for (std::uint64_t id : {1, 2}) {
        model::Asset a;
        a.id = id;
        p.assets.push_back(a);
    }
    return p;
}

model::EffectNode cutout(double amount, double feather) {
    model::effects::Cutout c;
    c.amount = amount;
    c.feather = feather;
    return {true, c};
}

// The origin may stat the file: asked once per asset and frame, however many layers show it.
TEST(MediaLayers, OriginsAreAskedOncePerFrame) {
    auto context = render::testing::context();
    auto resolver = std::make_shared<CountingResolver>();
    set_asset_resolver(context, resolver);
    const auto project = media_project({render::testing::layer_of(1, model::content::Image{1}),
                                        render::testing::layer_of(2, model::content::Image{1}),
                                        render::testing::layer_of(3, model::content::Video{2}),
                                        render::testing::layer_of(4, model::content::Video{2})});
    for (int frame = 1; frame <= 2; ++frame) {
        ASSERT_TRUE(evaluate_frame(context, project, 1, frame / 30.0));
        // Four layers show two assets, so the total is 2 after the first frame and 4 after the
        // second. The second rise also shows that origins are asked again for a new frame.
        EXPECT_EQ(resolver->origins, 2 * frame);
    }
}

TEST(MediaLayers, PicturesAreLoadedOncePerContext) {
    auto context = render::testing::context();
    auto resolver = std::make_shared<CountingResolver>();
    set_asset_resolver(context, resolver);
    const auto project = media_project({render::testing::layer_of(1, model::content::Image{1}),
                                        render::testing::layer_of(2, model::content::Image{7})});
    // One context serves all three frames; a new one per frame would start with empty caches and
    // load the picture again.
    for (int frame = 0; frame < 3; ++frame) {
        const auto f = evaluate_frame(context, project, 1, frame / 30.0);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->layers.size(), 1u);  // the unknown asset gives no layer
        EXPECT_EQ(std::get<Pixels>(f->layers[0].source.v).buffer->width, 3u);
    }
    EXPECT_EQ(resolver->pictures, 1);  // asset 7 is not in the project: nothing asked

    set_asset_resolver(context, resolver);  // a new resolver empties the caches
    ASSERT_TRUE(evaluate_frame(context, project, 1, 0));
    // The resolver is the same object as before, so setting it is enough to drop the cached
    // picture: one load before, one after.
    EXPECT_EQ(resolver->pictures, 2);
}

TEST(MediaLayers, VideoGetsATimeMapAndACutWrapper) {
    auto context = render::testing::context();
    set_asset_resolver(context, std::make_shared<CountingResolver>());
    auto video = render::testing::layer_of(1, model::content::Video{2});
    video.start = 1;
    // Both values lie out of range on purpose: the wrapper below must hold 1.7 as 1 and -3 as 0.
    video.effects = {cutout(1.7, -3)};
    const auto project = media_project({video});

    auto plain = evaluate_frame(context, project, 1, 3);
    ASSERT_TRUE(plain);
    const auto& source = std::get<std::shared_ptr<const FrameSource>>(plain->layers[0].source.v);
    EXPECT_EQ(source->diagnostic_text(), "Clip");  // no cut-out service: the plain clip
    // The layer starts at 1 and is evaluated at 3, so the clip's time is 3 - 1 = 2.
    EXPECT_EQ(*plain->layers[0].time.remap->constant(), 2);

    // Set on the context already used above: the next evaluation must pick the service up and wrap
    // the clip instead of reusing the plain source.
    set_cutout_service(context, std::make_shared<KeepAll>());
    auto cut = evaluate_frame(context, project, 1, 3);
    ASSERT_TRUE(cut);
    const auto* wrapped =
        dynamic_cast<const CutVideo*>(std::get<std::shared_ptr<const FrameSource>>(cut->layers[0].source.v).get());
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->amount(), 1);
    EXPECT_EQ(wrapped->feather(), 0);
    // The clip's sample 1.0 under a zero mask at amount 1 becomes 0.
    EXPECT_EQ(wrapped->frame_at(0)->buffer->samples[0], 0.0f);
}

TEST(MediaLayers, PictureCutOutAppliedDirectly) {
    auto context = render::testing::context();
    set_asset_resolver(context, std::make_shared<CountingResolver>());
    set_cutout_service(context, std::make_shared<KeepAll>());
    auto image = render::testing::layer_of(1, model::content::Image{1});
    image.effects = {model::EffectNode{false, model::effects::Cutout{}}, cutout(0.5, 0)};
    const auto frame = evaluate_frame(context, media_project({image}), 1, 0);
    ASSERT_TRUE(frame);
    // The first node's flag is false and the result is that of the second node alone: 0.5 × (1 -
    // 0.5) = 0.25.
    EXPECT_FLOAT_EQ(std::get<Pixels>(frame->layers[0].source.v).buffer->samples[0], 0.25f);
    EXPECT_EQ(frame->layers[0].effects.size(), 2u);  // the cut-out effects stay in the list
}

}  // namespace
