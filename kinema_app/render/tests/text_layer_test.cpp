/*
 * Turns text layers into drawable pieces and checks what comes out through piece counts, bounds,
 * blur and node structure, without rendering pixels. Most cases build a layer with the small
 * helpers, evaluate it at time 0 and compare it with a second evaluation that differs in one
 * setting. The font context is shared by all evaluations, so measurements of the same text can be
 * compared exactly. The last test leaves layout out: it hands outlines with known coordinates to
 * the grouping and pulls its scenes one call at a time, in key order.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/text/glyph_groups.hpp"
#include "render/text/text_layer.hpp"

namespace render {
namespace {

namespace vec = model::vector;
using model::Animator;
using model::TextLayer;
using model::Vec2;
using platform::geometry::Rect;

// The static is built on the first call and shared from then on, so the system fonts load once per
// test process. The reference is mutable: whatever an evaluation leaves in the context is seen by
// the next one.
text_engine::FontContext& fonts() {
    static text_engine::FontContext context = text_engine::load_system_fonts();
    return context;
}

// The default size of 40 is part of several expectations below, for example the tracking shift of
// exactly 40.
TextLayer layer(std::string content, double size = 40) {
    TextLayer l;
    l.text = std::move(content);
    l.style.family = "DejaVu Sans";
    l.style.size = size;
    l.fill = model::Color{1, 1, 1, 1};
    return l;
}

// An animator over the characters [from, to) of a text of `count` characters.
Animator over(double from, double to, double count) {
    // Selector bounds are fractions of the text, so over(1, 2, 3) becomes 1/3 to 2/3, the middle
    // one of three characters. `count` has to match the text and must not be zero.
    Animator a;
    a.selector.start = from / count;
    a.selector.end = to / count;
    return a;
}

// The time is fixed at 0, so a test about keys at later times has to call evaluate_text_layer
// itself.
std::vector<TextPiece> evaluate(const TextLayer& l, const std::optional<TextPath>& path = std::nullopt) {
    return evaluate_text_layer(l, fonts(), path, 0);
}

// Looks only at the first layer of the piece's document. std::get throws if that layer is of
// another kind, which fails the test.
std::size_t node_count(const TextPiece& piece) {
    return std::get<vec::Layer>(piece.document->layers[0]->kind).children.size();
}

TEST(TextLayer, NothingToDraw) {
    EXPECT_TRUE(evaluate(layer("   ")).empty());
    TextLayer keyed = layer("shown");
    // A key at 0 s is already current at the evaluated time 0, so its text replaces "shown".
    keyed.keys = {{0, ""}};
    EXPECT_TRUE(evaluate(keyed).empty());
    TextLayer hidden = layer("ab");
    // 0/2 to 2/2 covers both letters; with opacity 0 no glyph is left to draw, and the result is
    // an empty list instead of a transparent piece.
    Animator fade = over(0, 2, 2);
    fade.opacity = 0.0;
    hidden.animators = {fade};
    EXPECT_TRUE(evaluate(hidden).empty());
}

TEST(TextLayer, TheCurrentKeyChoosesTheText) {
    TextLayer keyed = layer("base");
    // The keys are deliberately out of time order, and two share 1 s. At 0.5 s no key has been
    // reached and "base" shows; at 1.5 s the "W" wins over the "I" because it stands later in the
    // list; at 2.5 s the eight letters show.
    keyed.keys = {{1, "I"}, {2, "WWWWWWWW"}, {1, "W"}};
    const auto width_at = [&](double t) {
        const std::vector<TextPiece> p = evaluate_text_layer(keyed, fonts(), std::nullopt, t);
        // Width 0 stands for "no piece", so the check of `base` against 0 also proves that
        // something was drawn.
        return p.empty() ? 0.0 : p[0].x1 - p[0].x0;
    };
    const double base = width_at(0.5), tied = width_at(1.5), last = width_at(2.5);
    EXPECT_GT(base, 0);
    const double w_only = [&] {
        const auto p = evaluate(layer("W"));
        return p[0].x1 - p[0].x0;
    }();
    EXPECT_EQ(tied, w_only);  // the later of the two keys at 1 s
    // Eight letters against one: the factor 4 leaves ample room for margins in the bounds.
    EXPECT_GT(last, tied * 4);
}

TEST(TextLayer, PointTextHangsOnItsAlignment) {
    TextLayer right = layer("Right");
    right.style.align = model::TextAlign::Right;
    const std::vector<TextPiece> r = evaluate(right);
    ASSERT_EQ(r.size(), 1u);
    // Right-aligned text ends at the layer's origin. The range of -5 to 1 leaves room for the gap
    // beside the last glyph and a margin around the bounds.
    EXPECT_LE(r[0].x1, 1);
    EXPECT_GE(r[0].x1, -5);

    TextLayer centre = layer("Middle");
    centre.style.align = model::TextAlign::Center;
    const std::vector<TextPiece> c = evaluate(centre);
    ASSERT_EQ(c.size(), 1u);
    // The sum is twice the midpoint, so a tolerance of 6 lets the centre lie up to 3 units from
    // the origin.
    EXPECT_NEAR(c[0].x0 + c[0].x1, 0, 6);
    // Without this check, a tiny piece sitting at the origin would pass as centred.
    EXPECT_LT(c[0].x0, -20);
}

TEST(TextLayer, BlursGroupIntoPieces) {
    TextLayer l = layer("abc");
    // "a" stays unblurred, "b" gets blur 2 and "c" gets 2.2. The last two fall under one key,
    // hence two pieces, with the unblurred one first.
    Animator two = over(1, 2, 3);
    two.blur = 2.0;
    Animator more = over(2, 3, 3);
    more.blur = 2.2;  // rounds to the key of blur 2
    l.animators = {two, more};
    const std::vector<TextPiece> pieces = evaluate(l);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].blur, 0);
    EXPECT_EQ(pieces[1].blur, 2);
    EXPECT_EQ(node_count(pieces[1]), 1u);  // two neighbours of one colour and blur share a path
}

TEST(TextLayer, OnlyTheFirst64AnimatorsCount) {
    TextLayer l = layer("ab");
    // An empty range selects nothing, so this animator only takes up a place in the list.
    Animator idle = over(0, 0, 2);
    Animator fade = over(0, 2, 2);
    fade.opacity = 0.0;
    l.animators.assign(64, idle);
    // The fade now has index 64, the 65th place, and is ignored. Put at index 63 below, it is the
    // last one that counts and hides the text.
    l.animators.push_back(fade);
    EXPECT_EQ(evaluate(l).size(), 1u);
    l.animators[63] = fade;
    EXPECT_TRUE(evaluate(l).empty());
}

TEST(TextLayer, HiddenGlyphsStillAdvanceTheTracking) {
    TextLayer plain = layer("ab");
    // Selects the "a" alone, so the bounds measured below are those of the "b".
    Animator hide = over(0, 1, 2);
    hide.opacity = 0.0;
    plain.animators = {hide};
    const std::vector<TextPiece> untracked = evaluate(plain);
    Animator tracked = hide;
    tracked.tracking = 1000.0;  // one font size
    plain.animators = {tracked};
    const std::vector<TextPiece> moved = evaluate(plain);
    ASSERT_EQ(untracked.size(), 1u);
    ASSERT_EQ(moved.size(), 1u);
    // Tracking counts in thousandths of the font size: 1000 / 1000 * 40 = 40. The hidden "a" still
    // adds this to the position of the "b"; if hidden glyphs were dropped before the advance, the
    // difference would be 0.
    EXPECT_EQ(moved[0].x0 - untracked[0].x0, 40);
}

TEST(TextLayer, FollowsAPath) {
    using platform::geometry::ClosePath;
    using platform::geometry::LineTo;
    using platform::geometry::MoveTo;
    TextLayer l = layer("i", 20);
    l.path = model::TextOnPath{0, 0.0};
    const TextPath down{{MoveTo{{100, 0}}, LineTo{{100, 500}}}, false};
    const std::vector<TextPiece> along = evaluate(l, down);
    ASSERT_EQ(along.size(), 1u);
    // Turned a quarter: the glyph stands across the line at x = 100, rising to the right.
    EXPECT_GT(along[0].x1, 100);
    EXPECT_LT(along[0].y1, 20);

    // 450 - 400 leaves 50, the middle of the top side, where the glyph stands upright again.
    l.path->offset = 450.0;
    const TextPath square{{MoveTo{{0, 0}}, LineTo{{100, 0}}, LineTo{{100, 100}}, LineTo{{0, 100}}, ClosePath{}}, true};
    const std::vector<TextPiece> wrapped = evaluate(l, square);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_LT(wrapped[0].x1, 80);  // 450 on a 400-long square lands near its start
    EXPECT_LT(wrapped[0].y1, 5);

    // A lone point has no length and gives no direction, so the text must land where it does
    // without a path. The offset goes back to 0 and the reference layer has no path set.
    const TextPath dot{{MoveTo{{5, 5}}}, false};
    const std::vector<TextPiece> flat = evaluate(layer("i", 20));
    l.path->offset = 0.0;
    const std::vector<TextPiece> ignored = evaluate(l, dot);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].x0, flat[0].x0);
    EXPECT_EQ(ignored[0].y0, flat[0].y0);
}

TEST(TextLayer, WordsRunOnAcrossLinesAndLinesCountInLayoutOrder) {
    const auto hide = [](model::SelectorBasis basis) {
        // With a count of 1 the fractions pass through unchanged: the first half of whatever unit
        // the basis names.
        Animator a = over(0, 0.5, 1);
        a.selector.based_on = basis;
        a.opacity = 0.0;
        return a;
    };
    TextLayer two_lines = layer("ab\ncd");
    const std::vector<TextPiece> both = evaluate(two_lines);
    ASSERT_EQ(both.size(), 1u);
    // "ab" and "cd" are one word: half of it selects every glyph by half, hiding none.
    two_lines.animators = {hide(model::SelectorBasis::Words)};
    // With weight 0.5 the opacity only goes halfway to 0, so both lines stay visible and the
    // height is unchanged.
    const std::vector<TextPiece> words = evaluate(two_lines);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].y0, both[0].y0);
    EXPECT_EQ(words[0].y1, both[0].y1);
    // Lines: the first of two is hidden.
    two_lines.animators = {hide(model::SelectorBasis::Lines)};
    const std::vector<TextPiece> lines = evaluate(two_lines);
    ASSERT_EQ(lines.size(), 1u);
    // y grows downwards: the top edge drops by the missing first line, while the bottom edge, set
    // by "cd", stays.
    EXPECT_GT(lines[0].y0, both[0].y0 + 20);
    EXPECT_EQ(lines[0].y1, both[0].y1);
}

TEST(TextLayer, BoxesBreakLinesAndCapsUpperCase) {
    TextLayer boxed = layer("aaa bbb ccc ddd");
    const std::vector<TextPiece> point = evaluate(boxed);
    // A width of 90 is too narrow for four words at size 40, so the text wraps and grows in height
    // while its right edge moves in.
    boxed.box_width = 90.0;
    const std::vector<TextPiece> wrapped = evaluate(boxed);
    ASSERT_EQ(point.size(), 1u);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_GT(wrapped[0].y1 - wrapped[0].y0, 2 * (point[0].y1 - point[0].y0));
    EXPECT_LT(wrapped[0].x1, point[0].x1);

    TextLayer caps = layer("x");
    caps.style.all_caps = true;
    const std::vector<TextPiece> upper = evaluate(caps);
    const std::vector<TextPiece> capital = evaluate(layer("X"));
    ASSERT_EQ(upper.size(), 1u);
    // Comparing all four edges shows that the capital is laid out as such, not merely drawn
    // larger.
    EXPECT_EQ((Rect{upper[0].x0, upper[0].y0, upper[0].x1, upper[0].y1}),
              (Rect{capital[0].x0, capital[0].y0, capital[0].x1, capital[0].y1}));
}

TEST(TextLayer, AbsurdNumbersNeverBreakTheEvaluation) {
    using platform::geometry::LineTo;
    using platform::geometry::MoveTo;
    // NaN and infinity are bad from the start, 1e308 is finite but overflows once doubled, and 0
    // tests divisions by a size or length. No piece count is expected; any piece that does come
    // back must have finite bounds and blur.
    for (const double v : {double(NAN), double(INFINITY), -1e308, 1e308, 0.0}) {
        TextLayer l = layer("Ab c\nd", v);
        l.style.tracking = v;
        l.style.leading = v;
        l.style.weight = 50;
        l.box_width = v;
        l.fill = model::Color{v, v, v, v};
        l.stroke = model::TextStroke{model::Color{v, 0, 0, 1}, v, true};
        l.path = model::TextOnPath{0, v};
        Animator a;
        a.selector.start = v;
        a.selector.end = v;
        a.selector.offset = v;
        a.selector.amount = v;
        a.selector.shape = model::SelectorShape::Smooth;
        a.selector.randomize = true;
        a.position = Vec2{v, v};
        a.scale = Vec2{v, v};
        a.rotation = model::Angle{v};
        a.opacity = v;
        a.fill = model::Color{v, v, v, v};
        a.tracking = v;
        a.blur = v;
        // Applying the same animator twice makes sums overflow too: 1e308 + 1e308 is infinite.
        l.animators = {a, a};
        const TextPath path{{MoveTo{{0, 0}}, LineTo{{v, 10}}, LineTo{{50, 50}}}, false};
        for (const std::vector<TextPiece>& pieces : {evaluate(l), evaluate(l, path)}) {
            for (const TextPiece& p : pieces) {
                EXPECT_TRUE(std::isfinite(p.x0) && std::isfinite(p.y0) && std::isfinite(p.x1) && std::isfinite(p.y1))
                    << v;
                EXPECT_TRUE(std::isfinite(p.blur)) << v;
            }
        }
    }
}

TEST(GlyphGroups, StrokeOrderAlphaAndBounds) {
    using platform::geometry::LineTo;
    using platform::geometry::MoveTo;
    const auto outlines = [] {
        // The last number of an outline is its group key. The list starts with key 4, yet key 0
        // has to come out first.
        return std::vector<GlyphOutline>{
            {{MoveTo{{0, 0}}, LineTo{{10, 0}}, LineTo{{10, 10}}}, vec::Color{1, 0, 0, 0.5f}, 4},
            {{MoveTo{{20, 0}}, LineTo{{30, 5}}}, vec::Color{0, 1, 0, 1}, 0},
            {{MoveTo{{NAN, 0}}, LineTo{{1, 1}}}, vec::Color{0, 0, 1, 1}, 7},
        };
    };
    GlyphGroupScenes over(outlines(), OutlineStyle{2, 0.5, NAN, 0.8, 3, OutlinePosition::OverFill});
    const std::optional<GlyphGroupScene> first = over.glyph_group_scene();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value, 0);
    // The outline spans (20, 0) to (30, 5) and grows by 4 on all sides with this stroke of width
    // 3; the plain style at the end grows it by 1.
    EXPECT_EQ(first->bounds, (Rect{16, -4, 34, 9}));
    const std::optional<GlyphGroupScene> second = over.glyph_group_scene();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->value, 2);
    // These references point into the document held by `second`, which must stay alive while they
    // are used.
    const auto& node = std::get<vec::Layer>(second->document->layers[0]->kind).children[0];
    const auto& items = std::get<vec::PathObject>(node->kind).appearance.items;
    ASSERT_EQ(items.size(), 2u);
    const auto& stroke = std::get<vec::Stroke>(items[1]);
    // The stroke's red 2 is clamped to 1 and its NaN blue becomes 0. Its alpha is multiplied by
    // that of the glyph: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(std::get<vec::Paint::Solid>(stroke.paint.v).color, (vec::Color{1, 0.5f, 0, 0.4f}));
    EXPECT_EQ(stroke.miter_limit, 10);
    EXPECT_FALSE(over.glyph_group_scene());  // the key of the unbounded outline is passed over

    GlyphGroupScenes under(outlines(), OutlineStyle{0, 0, 0, 1, 3, OutlinePosition::UnderFill});
    // Discards the scene of key 0, so that the next call yields the glyph of key 4.
    under.glyph_group_scene();
    const std::optional<GlyphGroupScene> stroked_under = under.glyph_group_scene();
    ASSERT_TRUE(stroked_under);
    const auto& under_node = std::get<vec::Layer>(stroked_under->document->layers[0]->kind).children[0];
    EXPECT_TRUE(std::holds_alternative<vec::Stroke>(std::get<vec::PathObject>(under_node->kind).appearance.items[0]));

    GlyphGroupScenes plain(outlines(), OutlineStyle{});
    EXPECT_EQ(plain.glyph_group_scene()->bounds, (Rect{19, -1, 31, 6}));
}

}  // namespace
}  // namespace render
