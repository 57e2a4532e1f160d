// Representative vector documents drawn and compared with stored pictures, within one
// 8-bit level per channel. Each document starts with an opaque white page, so the stored
// PNGs are plain opaque pictures. KINEMA_UPDATE_GOLDENS=1 writes them anew instead.

#include <string>

#include <gtest/gtest.h>

#include "document_builders.hpp"
#include "golden_compare.hpp"
#include "raster-core/path_boolean.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using G = mv::ShapeGeometry;

// All four documents are rendered at this size and page() fills exactly this rectangle, so
// changing either number changes all the stored pictures and moves the shapes relative to the
// edges.
constexpr std::uint16_t kWidth = 160, kHeight = 120;

// Takes the bare geometry, such as a G::Rect or a G::Star, and wraps it in the G variant itself,
// so the calls below can pass different shape types without naming the wrapper. Both arguments are
// moved into the node.
template <class S>
mv::Node shape(S geometry, mv::Appearance look) {
    return make(mv::ShapeObject{G{std::move(geometry)}, std::move(look)});
}

mv::Node page() { return filled_rect(0, 0, kWidth, kHeight, kWhite); }

// Starts from the plain stroke the builder gives and overrides the cap, join and dashes. Callers
// that pass no dashes get an empty list.
mv::Stroke styled(mv::Color c, double width, mv::LineCap cap, mv::LineJoin join, std::vector<double> dashes = {}) {
    mv::Stroke s = stroke(solid(c), width);
    s.cap = cap;
    s.join = join;
    s.dashes = std::move(dashes);
    return s;
}

// Nodes are drawn in list order, so page() has to come first or it would hide the rest. The shapes
// are laid out side by side and vary their caps, joins, dashes and fill opacity from one to the
// next, so that a change in one of these shows up in a single place in the picture.
mv::Document shapes() {
    const mv::Color orange{1, 0.55f, 0.1f, 1}, navy{0.1f, 0.15f, 0.45f, 1}, teal{0.1f, 0.6f, 0.6f, 1};
    // Three corner kinds with two sizes go into one rectangle below, and the round one is used
    // twice. Mixing them in one outline also draws the straight runs between unlike neighbours.
    const mv::Corner round{8, mv::CornerKind::Round}, cut{6, mv::CornerKind::Chamfer},
        dent{6, mv::CornerKind::InvertedRound};
    return document({
        page(),
        shape(G::Rect{{8, 8, 58, 48}, {round, cut, dent, round}},
              appearance({fill(solid(orange)), styled(navy, 2, mv::LineCap::Butt, mv::LineJoin::Miter)})),
        shape(G::Ellipse{{66, 8, 106, 48}}, appearance({fill(solid(teal), 0.7f)})),
        shape(G::Ellipse{{112, 8, 152, 48}, std::pair{0.3, 4.5}},
              appearance({fill(solid(navy)), styled(orange, 3, mv::LineCap::Round, mv::LineJoin::Round)})),
        shape(G::Polygon{{30, 84}, 24, 6, 0.2, 6}, appearance({fill(solid(teal))})),
        shape(G::Star{{80, 84}, 26, 11, 5, 0},
              appearance({styled(navy, 2.5, mv::LineCap::Butt, mv::LineJoin::Bevel, {6, 3})})),
        shape(G::Spiral{{130, 84}, 26, 0.8, 12, true},
              appearance({styled(orange, 2, mv::LineCap::Round, mv::LineJoin::Round, {0, 5})})),
        shape(G::Arc{{108, 60}, {152, 108}, true, false},
              appearance({styled(teal, 1.5, mv::LineCap::Square, mv::LineJoin::Miter)})),
    });
}

// Draws the paint kinds next to each other: linear, radial and freeform gradients and a pattern.
// The linear gradient serves both as the fill of a rectangle and as the stroke of the ellipse, so
// both uses are compared with the stored picture.
mv::Document paints() {
    mv::Gradient linear;
    // The axis runs from x = 8 to x = 72, the left and right sides of the rectangle it fills, so
    // the first and last stops fall on its edges. The last stop is partly transparent and lets the
    // white page through.
    linear.start = {8, 0};
    linear.end = {72, 0};
    linear.stops = {
        {0, {0.9f, 0.1f, 0.2f, 1}, 0.25f}, {0.6f, {1, 0.9f, 0.2f, 1}, 0.5f}, {1, {0.1f, 0.3f, 0.9f, 0.6f}, 0.5f}};
    mv::Gradient radial;
    radial.kind = mv::GradientKind::Radial;
    radial.start = {116, 32};
    radial.end = {146, 32};
    // The focus lies about 12.8 units from the centre (10 across, 8 up), well inside the radius of
    // 30 between start and end, so the rings are off-centre without the focus leaving the circle.
    radial.focus = std::pair{106.0, 24.0};
    radial.extend = mv::Extend::Reflect;
    radial.stops = {{0, kWhite, 0.5f}, {1, {0.2f, 0.5f, 0.2f, 1}, 0.5f}};
    // Squashes the circle to 0.7 of its height. The shift of 10 nearly restores the centre: 32 *
    // 0.7 + 10 = 32.4.
    radial.transform = {1, 0, 0, 0.7, 0, 10};
    // The points are deliberately unequal: one is half transparent, and the last number varies
    // from 0 to 2, so a zero takes part in the mix too.
    mv::FreeformGradient freeform{{{{10, 70}, {1, 0.2f, 0.2f, 1}, 1},
                                   {{70, 70}, {0.2f, 0.2f, 1, 1}, 0},
                                   {{40, 112}, {0.2f, 0.9f, 0.3f, 1}, 2},
                                   {{40, 88}, {1, 1, 1, 0.5f}, 0.5}}};
    mv::Document doc = document({
        page(),
        path_node(rect_path(8, 8, 72, 56), appearance({fill({linear})})),
        shape(G::Ellipse{{86, 8, 152, 56}}, appearance({fill({radial}), stroke({linear}, 3)})),
        path_node(rect_path(8, 64, 72, 112), appearance({fill({freeform})})),
        shape(G::Rect{{86, 64, 152, 112}, {mv::Corner{10}, mv::Corner{10}, mv::Corner{10}, mv::Corner{10}}},
              appearance({fill({mv::PatternPaint{5, {0.8, 0.3, -0.3, 0.8, 0, 0}}}), stroke(solid(kBlack), 1)})),
    });
    // The id has to equal the 5 in the PatternPaint above, which is how the paint finds its tile.
    // The first child covers the whole 12 by 12 tile, so the repeats meet without gaps, and the
    // dot keeps 2 units clear of the tile's edges.
    mv::PatternDef tile;
    tile.id = 5;
    tile.tile = {0, 0, 12, 12};
    tile.children = {share(filled_rect(0, 0, 12, 12, {1, 0.95f, 0.8f, 1})),
                     share(shape(G::Ellipse{{2, 2, 10, 10}}, appearance({fill(solid({0.8f, 0.3f, 0.1f, 1}))})))};
    doc.patterns.push_back(std::make_shared<mv::PatternDef>(tile));
    return doc;
}

// Covers what can be done to a stroke beyond its paint and caps: alignment to one side of the
// outline, a width that varies along the path, and arrowheads. The pale fills under the two
// aligned strokes make it visible on which side of the edge the stroke lies.
mv::Document strokes() {
    const mv::Color plum{0.5f, 0.1f, 0.5f, 1}, green{0.1f, 0.5f, 0.2f, 1};
    mv::Stroke outside = stroke(solid(plum), 6);
    outside.align = mv::StrokeAlign::Outside;
    mv::Stroke inside = stroke(solid(green), 6);
    inside.align = mv::StrokeAlign::Inside;
    mv::Stroke wedge = stroke(solid(plum), 10);
    // Entries at the start, the middle and the end, with the largest in the middle, so the width
    // has to grow and then shrink along one curve.
    wedge.profile = mv::WidthProfile{{{0, 0.1}, {0.5, 1}, {1, 0.3}}};
    // The two heads get different scales, 1 and 1.5, so a picture with the ends swapped would
    // differ in size as well as in kind.
    const auto arrows = [&](mv::ArrowKind start, mv::ArrowKind end) {
        mv::Stroke s = stroke(solid(green), 2);
        s.start_arrow = mv::Arrowhead{start, 1};
        s.end_arrow = mv::Arrowhead{end, 1.5};
        return s;
    };
    const Path curve{MoveTo{{10, 80}}, CurveTo{{40, 50}, {60, 110}, {90, 80}}};
    return document({
        page(),
        shape(G::Rect{{16, 14, 56, 50}}, appearance({fill(solid({0.9f, 0.9f, 0.6f, 1})), outside})),
        shape(G::Ellipse{{72, 10, 112, 54}}, appearance({fill(solid({0.9f, 0.9f, 0.6f, 1})), inside})),
        path_node(curve, appearance({wedge})),
        path_node({MoveTo{{104, 64}}, LineTo{{150, 64}}},
                  appearance({arrows(mv::ArrowKind::Circle, mv::ArrowKind::Triangle)})),
        path_node({MoveTo{{104, 84}}, LineTo{{150, 84}}},
                  appearance({arrows(mv::ArrowKind::Bar, mv::ArrowKind::Open)})),
        path_node({MoveTo{{104, 104}}, LineTo{{150, 104}}},
                  appearance({arrows(mv::ArrowKind::Square, mv::ArrowKind::Diamond)})),
    });
}

// Exercises how nodes combine with what is beneath or around them: blending, group opacity, masks,
// clipping and symbol instances. The order of the list at the end matters, since the multiplied
// rectangle needs the joined circles already drawn below it.
mv::Document composition() {
    // Two booleans as a shape evaluation makes them, drawn as paths.
    const Path joined_circles =
        combine_paths(PathCombineMode::Union, {{circle_path({24, 30}, 16)}, {circle_path({44, 30}, 16)}}).value();
    // The two circles are centred on opposite corners of the rectangle, so each takes a
    // quarter-disc bite out of it, with radius 16 at one corner and 10 at the other.
    const Path bitten =
        combine_paths(PathCombineMode::SubtractFromFirst,
                      {{rect_path(70, 12, 110, 50)}, {circle_path({110, 12}, 16)}, {circle_path({70, 50}, 10)}})
            .value();
    mv::Node multiply = filled_rect(20, 20, 60, 44, {0.2f, 0.8f, 1, 1});
    multiply.blend = mv::MixMode::Multiply;
    mv::Node faded = group(
        {filled_rect(120, 10, 150, 40, {0.9f, 0.2f, 0.2f, 1}), filled_rect(135, 25, 155, 55, {0.2f, 0.2f, 0.9f, 1})});
    // The two rectangles overlap between (135, 25) and (150, 40). The opacity belongs to the
    // group, so that area tells whether the children are combined first and faded once or faded
    // one by one.
    faded.opacity = 0.6f;
    std::get<mv::Group>(faded.kind).isolated = true;
    mv::Node masked = filled_rect(8, 64, 72, 112, {0.9f, 0.4f, 0.1f, 1});
    mv::Gradient fade;
    fade.start = {8, 0};
    fade.end = {72, 0};
    fade.stops = {{0, kBlack, 0.5f}, {1, kWhite, 0.5f}};
    // The mask is drawn over the same rectangle as the node it masks, running from black at the
    // left side to white at the right.
    masked.mask = mv::OpacityMask{share(path_node(rect_path(8, 64, 72, 112), appearance({fill({fade})}))), true, false};
    // The two nested rectangles under the even-odd rule leave a frame as the clip area. The star
    // shares their centre, (100, 87), so its middle falls in the hole and its longer tips reach
    // past the outside.
    mv::ClipGroup clip{
        share(path_node(joined(rect_path(80, 62, 120, 112), rect_path(92, 74, 108, 100)), {}, mv::FillRule::EvenOdd)),
        {share(shape(G::Star{{100, 87}, 30, 14, 7, 0}, appearance({fill(solid({0.3f, 0.6f, 0.2f, 1}))})))}};
    // The triangle is centred on the origin, so an instance's translation is where its centre
    // lands, and a turn made before the translation spins it in place.
    auto symbol = std::make_shared<mv::Symbol>();
    symbol->id = 3;
    symbol->children.push_back(share(shape(G::Polygon{{0, 0}, 7, 3, 0, 0}, appearance({fill(solid(kBlack))}))));
    mv::Node first = make(mv::Instance{3}), second = make(mv::Instance{3});
    first.transform = mv::Affine::translate(134, 74);
    second.transform = compose(mv::Affine::translate(146, 100), mv::Affine::rotate(0.5));
    // No asset is added to this document, so the embedded image named "missing" draws the
    // placeholder.
    mv::Document doc = document({
        page(),
        path_node(joined_circles, appearance({fill(solid({1, 0.8f, 0.2f, 1})), stroke(solid(kBlack), 1)})),
        multiply,
        path_node(bitten, appearance({fill(solid({0.5f, 0.3f, 0.8f, 1}))})),
        faded,
        masked,
        make(std::move(clip)),
        make(mv::ImageObject{{mv::ImageSource::Embedded{"missing"}}, {124, 86, 156, 114}}),
        first,
        second,
    });
    // The instances hold just the id 3, so the symbol has to be in the document before it is
    // rendered.
    doc.symbols.push_back(symbol);
    return doc;
}

// Holds the builder as a function pointer, so a document is built when its turn comes in the loop.
// The name doubles as the file name of the stored picture.
struct Golden {
    const char* name;
    mv::Document (*make)();
};

TEST(Golden, DocumentsDrawAsStored) {
    const Golden goldens[] = {
        {"shapes", shapes}, {"paints", paints}, {"strokes", strokes}, {"composition", composition}};
    for (const Golden& g : goldens) {
        const VectorPicture got = render(g.make(), kWidth, kHeight);
        // The std::string has to come first: it turns the following additions into text joining,
        // which plain character pointers do not offer.
        expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + g.name + ".png", {got.width, got.height, got.pixels});
    }
}

}  // namespace
