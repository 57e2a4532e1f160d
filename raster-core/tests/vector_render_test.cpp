/*
 * Tests how a tree of nodes is drawn: visibility, depth, group compositing, masks, clips,
 * instances and geometry far outside the surface. Most tests render a small document and compare
 * single pixels, while the depth and mask budget tests call render_node on a context to set its
 * depth or counters beforehand. Work that exceeds a limit is left out without an error, so these
 * tests look for clear pixels. Only creating a context for an unsuitable surface size reports a
 * failure.
 */
#include <gtest/gtest.h>

#include "document_builders.hpp"
#include "expected_matchers.hpp"
#include "render_shared.hpp"

using platform::testing::FailsWith;

namespace {

using namespace raster_core;
using namespace raster_core::testing;

const auto kClear = rgba(0, 0, 0, 0);

TEST(RenderNode, DepthVisibilityAndTemplates) {
    const mv::Document doc;
    {
        RenderContext c = std::move(new_render_context(doc, 4, 4, {}).value());
        // The limit is inclusive: a node at kMaxNodeDepth is still drawn, but a group there passes
        // its children a depth one greater, and they are skipped.
        render_node(c, filled_rect(0, 0, 2, 4, kRed), {}, kMaxNodeDepth);
        render_node(c, group({filled_rect(2, 0, 4, 4, kRed)}), {}, kMaxNodeDepth);
        const VectorPicture p = finish_render_context(std::move(c));
        EXPECT_EQ(pixel(p, 1, 1), rgba(255, 0, 0, 255));
        EXPECT_EQ(pixel(p, 3, 1), kClear);  // the child would be one level too deep
    }
    mv::Node hidden = group({filled_rect(0, 0, 4, 4, kRed)});
    // Hiding a group hides its children too, although the child itself is still marked visible.
    hidden.visible = false;
    EXPECT_EQ(pixel(render(document({hidden}), 4, 4), 1, 1), kClear);

    mv::Layer guide;
    // A template layer is drawn at half strength, so opaque red comes out as 128 in red and alpha.
    guide.template_ = true;
    guide.children.push_back(share(filled_rect(0, 0, 4, 4, kRed)));
    EXPECT_EQ(pixel(render(document({make(guide)}), 4, 4), 1, 1), rgba(128, 0, 0, 128));
    // Text nodes draw nothing.
    EXPECT_EQ(pixel(render(document({make(mv::TextObject{})}), 4, 4), 1, 1), kClear);
}

TEST(RenderNode, LayersOnlyWhereTheyChangeTheResult) {
    // A multiplying child sees the blue below unless its group is composited on its own.
    const auto scene = [](bool isolated, float opacity) {
        mv::Node child = filled_rect(0, 0, 4, 4, kRed);
        // Red multiplied by blue is black, as each channel has a zero in one of them. In an
        // isolated group the child meets only transparency, so it stays red and then covers the
        // blue.
        child.blend = mv::MixMode::Multiply;
        mv::Node g = group({child});
        std::get<mv::Group>(g.kind).isolated = isolated;
        g.opacity = opacity;
        return pixel(render(document({filled_rect(0, 0, 4, 4, kBlue), g}), 4, 4), 1, 1);
    };
    EXPECT_EQ(scene(false, 1), rgba(0, 0, 0, 255));
    EXPECT_EQ(scene(true, 1), rgba(255, 0, 0, 255));
    EXPECT_EQ(scene(false, 2), rgba(0, 0, 0, 255));  // above 1 is 1, and no layer of its own
}

TEST(RenderNode, OpacityMasks) {
    // Returns the alpha of a white node at x = 1 and x = 6, that is, on the left half that most of
    // the masks cover and on the right half they leave bare.
    const auto masked = [](mv::Node mask_node, bool clip, bool invert) {
        mv::Node n = filled_rect(0, 0, 8, 4, kWhite);
        n.mask = mv::OpacityMask{share(std::move(mask_node)), clip, invert};
        const VectorPicture p = render(document({n}), 8, 4);
        return std::pair{pixel(p, 1, 1)[3], pixel(p, 6, 1)[3]};
    };
    // With clip set, the area outside the mask's artwork hides the node. Inversion comes after
    // that, so in the next case the bare right half shows and the covered left half does not.
    EXPECT_EQ(masked(filled_rect(0, 0, 4, 4, kWhite), true, false), (std::pair{255, 0}));
    EXPECT_EQ(masked(filled_rect(0, 0, 4, 4, kWhite), true, true), (std::pair{0, 255}));
    // Black artwork hides what it covers. Without clip, the bare area leaves the node as it is, so
    // an empty mask changes nothing. With clip, an empty mask hides everything.
    EXPECT_EQ(masked(filled_rect(0, 0, 4, 4, kBlack), false, false), (std::pair{0, 255}));
    EXPECT_EQ(masked(make(mv::TextObject{}), false, false), (std::pair{255, 255}));
    EXPECT_EQ(masked(make(mv::TextObject{}), true, false), (std::pair{0, 0}));
    // A mask works by luminance: pure red weighs about 0.2126, and 0.2126 * 255 rounds to 54.
    EXPECT_EQ(masked(filled_rect(0, 0, 8, 4, kRed), true, false), (std::pair{54, 54}));
}

TEST(RenderNode, MasksAreChargedAgainstOneBudget) {
    const mv::Document doc;
    RenderContext c = std::move(new_render_context(doc, 4, 4, {}).value());
    // Leaves room for exactly one smallest charge. The node covers just 16 pixels, yet a mask
    // costs at least kMinMaskCharge, so many tiny masks use up the budget as well. A charge that
    // reaches the limit exactly is still accepted.
    c.shared->mask_pixels = kMaxMaskPixels - kMinMaskCharge;
    mv::Node n = filled_rect(0, 0, 4, 4, kRed);
    n.mask = mv::OpacityMask{share(filled_rect(0, 0, 4, 4, kWhite))};
    render_node(c, n, {}, 0);  // charged 16384, the whole rest
    EXPECT_EQ(c.shared->mask_pixels, kMaxMaskPixels);
    render_node(c, n, {}, 0);  // refused: the node is not drawn at all
    EXPECT_EQ(pixel(finish_render_context(std::move(c)), 1, 1), rgba(255, 0, 0, 255));
}

TEST(RenderNode, ClipGroups) {
    const auto clipped = [](mv::Node clip) {
        // The clipped child fills the whole 30 by 30 surface, so any clear pixel is the work of
        // the clip. The outlines below carry no fill or stroke, because clipping uses geometry
        // alone.
        mv::ClipGroup g{share(std::move(clip)), {share(filled_rect(0, 0, 30, 30, kRed))}};
        return render(document({make(std::move(g))}), 30, 30);
    };
    // A group has no outline of its own and therefore does not clip: pixel (20, 20) shows although
    // the group's child ends at 5.
    const VectorPicture by_group = clipped(group({filled_rect(0, 0, 5, 5, kRed)}));
    EXPECT_EQ(pixel(by_group, 20, 20)[3], 255);
    // Under the even-odd rule the inner square is a hole. The clip has to carry the path's rule
    // along, or (15, 15) would depend on the direction of the two rectangles.
    const VectorPicture by_ring =
        clipped(path_node(joined(rect_path(0, 0, 30, 30), rect_path(10, 10, 20, 20)), {}, mv::FillRule::EvenOdd));
    EXPECT_EQ(pixel(by_ring, 5, 5)[3], 255);
    EXPECT_EQ(pixel(by_ring, 15, 15)[3], 0);
    // An outline with a far coordinate clips everything away, in local or device units.
    EXPECT_EQ(pixel(clipped(path_node(rect_path(0, 0, 5e9, 30), {})), 5, 5)[3], 0);
    mv::Node scaled = path_node(rect_path(0, 0, 1e7, 30), {});
    // The path's own coordinates stay at 1e7, but scaled they reach 1e13, so the check must also
    // look at the transformed outline.
    scaled.transform = mv::Affine::scale(1e6, 1e6);
    EXPECT_EQ(pixel(clipped(scaled), 5, 5)[3], 0);
    // The clip node's own transform applies to its outline.
    mv::Node moved = path_node(rect_path(0, 0, 10, 10), {});
    moved.transform = mv::Affine::translate(20, 20);
    const VectorPicture shifted = clipped(moved);
    EXPECT_EQ(pixel(shifted, 25, 25)[3], 255);
    EXPECT_EQ(pixel(shifted, 5, 5)[3], 0);
}

TEST(RenderNode, InstancesShareTheChildrenBudget) {
    auto symbol = std::make_shared<mv::Symbol>();
    symbol->id = 7;
    symbol->children.push_back(share(filled_rect(0, 0, 4, 4, kRed)));
    const mv::NodeRef nothing = share(make(mv::TextObject{}));
    // The red square stays first and one shared empty node fills the other 59999 places. Nodes
    // that draw nothing still count as children.
    symbol->children.resize(60000, nothing);
    mv::Node first = make(mv::Instance{7});
    // One instance fits the budget, but two would need 120000 children, so the second is left out
    // and its place at x = 4 to 8 stays clear.
    mv::Node second = make(mv::Instance{7});
    second.transform = mv::Affine::translate(4, 0);
    // No symbol has id 8. Such an instance draws nothing and does not stop the render.
    mv::Node missing = make(mv::Instance{8});
    missing.transform = mv::Affine::translate(0, 4);
    mv::Document doc = document({first, second, missing});
    doc.symbols.push_back(symbol);
    const VectorPicture p = render(doc, 8, 8);
    EXPECT_EQ(pixel(p, 1, 1), rgba(255, 0, 0, 255));
    EXPECT_EQ(pixel(p, 5, 1), kClear);
    EXPECT_EQ(pixel(p, 1, 5), kClear);
}

TEST(RenderNode, HugeNodesAreLeftOutAndFarGeometryIsClipped) {
    // A node 2e8 wide is dropped whole. The shapes below, about 4e7 across, are still accepted and
    // are cut to what the surface needs.
    EXPECT_EQ(pixel(render(document({filled_rect(0, 0, 2e8, 10, kRed)}), 10, 10), 5, 5), kClear);
    // Far corners are clipped before the rasteriser, which would wrap them.
    const Path wedge{MoveTo{{-2e7, -2e7}}, LineTo{{2e7, 2e7}}, LineTo{{-2e7, 2e7}}, ClosePath{}};
    const VectorPicture p = render(document({path_node(wedge, appearance({fill(solid(kRed))}))}), 100, 100);
    EXPECT_EQ(pixel(p, 20, 80)[3], 255);
    EXPECT_EQ(pixel(p, 80, 20)[3], 0);
    // A far curve counts as its chord: what lies on the surface is unchanged.
    const Path bulged{MoveTo{{-2e7, -2e7}}, LineTo{{2e7, 2e7}}, LineTo{{-2e7, 2e7}},
                      CurveTo{{-5e7, 1e7}, {-5e7, -1e7}, {-2e7, -2e7}}, ClosePath{}};
    const VectorPicture c = render(document({path_node(bulged, appearance({fill(solid(kRed))}))}), 100, 100);
    EXPECT_EQ(pixel(c, 20, 80)[3], 255);
    EXPECT_EQ(pixel(c, 80, 20)[3], 0);
    // Strokes reaching that far are outlined first and clipped the same way.
    mv::Node line = path_node({MoveTo{{-2e7, 50}}, LineTo{{2e7, 50}}}, appearance({stroke(solid(kRed), 4)}));
    const VectorPicture s = render(document({line}), 100, 100);
    EXPECT_EQ(pixel(s, 50, 50)[3], 255);
    EXPECT_EQ(pixel(s, 50, 40)[3], 0);
    // A transform that is not finite draws nothing and leaves the rest of the render alone.
    mv::Node broken = filled_rect(0, 0, 10, 10, kRed);
    broken.transform.a = NAN;
    const VectorPicture b = render(document({broken, filled_rect(0, 0, 10, 10, kBlue)}), 10, 10);
    EXPECT_EQ(pixel(b, 5, 5), rgba(0, 0, 255, 255));
}

TEST(RenderContext, RefusesSurfacesBeyondTheLimit) {
    const mv::Document doc;
    // One side too long is enough for a refusal, and so is a side of 0. The error carries the
    // requested size and the limit of 32767, which is itself still allowed.
    for (const auto& [w, h] : {std::pair{32768, 1}, {1, 40000}, {0, 10}}) {
        const auto made = new_render_context(doc, std::uint16_t(w), std::uint16_t(h), {});
        ASSERT_FALSE(made) << w << "x" << h;
        EXPECT_EQ(made.error(), (RasterError{RasterError::SurfaceSize{std::uint64_t(w), std::uint64_t(h), 32767}}));
    }
    EXPECT_THAT(new_render_context(doc, 32768, 1, {}),
                FailsWith("a vector picture of 32768 by 1 pixels exceeds 32767 pixels a side"));
    EXPECT_TRUE(new_render_context(doc, 32767, 1, {}));
}

TEST(NodeOutline, PathsShapesAndImages) {
    EXPECT_EQ(node_outline(path_node(rect_path(0, 0, 1, 1), {}, mv::FillRule::EvenOdd))->rule, mv::FillRule::EvenOdd);
    const mv::Node image = make(mv::ImageObject{{}, {5, 5, 0, 0}});
    // An image's outline is its rectangle, even one without any area.
    EXPECT_EQ(node_outline(image)->path, rect_path(5, 5, 0, 0));
    EXPECT_TRUE(node_outline(make(mv::ShapeObject{{mv::ShapeGeometry::Line{}}, {}})));
    // Having no outline is what makes a group unable to clip in the ClipGroups test.
    EXPECT_FALSE(node_outline(group({})));
}

}  // namespace
