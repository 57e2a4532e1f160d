/*
 * Evaluates a text layer at one time into pieces ready to draw. The text is prepared and laid out,
 * each glyph gets a state that the animators change in turn, and the glyphs are then transformed,
 * set along the path if there is one, and merged into runs. GlyphGroupScenes finally sorts the
 * runs by blur and yields one piece per blur level. Glyphs, units, states and selector weights are
 * parallel lists, so their order and length must stay in step until the runs are built.
 */
#include "render/text/text_layer.hpp"

#include <algorithm>
#include <cmath>

#include "model/new_layer.hpp"
#include "platform/saturate.hpp"
#include "render/shapes/shape_paths.hpp"
#include "render/text/glyph_groups.hpp"
#include "sampled.hpp"
#include "text/glyph_layout.hpp"
#include "text/path_polyline.hpp"
#include "text/range_selection.hpp"

namespace render {
namespace {

namespace geo = platform::geometry;

// The most animators that take effect; later ones are ignored.
constexpr std::size_t kMaxAnimators = 64;

// What the animators have made of a glyph so far. Offset and tracking are in layer units and come
// on top of the laid-out position.
struct GlyphState {
    model::Color fill;
    geo::Point offset;
    double scale_x = 1, scale_y = 1;
    double rotation = 0;  // degrees
    double opacity = 1;
    double tracking = 0;
    double blur = 0;
};

TextSettings settings_at(const model::TextStyle& style, const std::optional<double>& box_width, double t) {
    TextSettings s;
    s.family = style.family;
    // Clamped as an int before the narrowing, so an out-of-range weight cannot wrap into a valid
    // one.
    s.weight = static_cast<std::uint16_t>(std::clamp<int>(style.weight, 100, 1000));
    s.italic = style.italic;
    s.size = sample_clamped(style.size, t, 0, 0, 4096);
    s.tracking = sample_clamped(style.tracking, t, 0, -1000, 10000);
    if (style.leading && std::isfinite(*style.leading)) s.leading = clamp_to(*style.leading, 0, 10000);
    // A width that is missing, not finite or not positive leaves the text unboxed.
    if (box_width && std::isfinite(*box_width) && *box_width > 0) s.box_width = std::min(*box_width, 1000000.0);
    s.align = style.align;
    return s;
}

// Does not limit f; the caller clamps it to 0..1.
model::Color mix(const model::Color& a, const model::Color& b, double f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

// An animator's property values at one time; `has` flags what it sets.
struct AnimatorValues {
    bool position = false, scale = false, rotation = false, opacity = false, fill = false, tracking = false,
         blur = false;
    model::Vec2 position_v, scale_v;
    model::Color fill_v;
    double rotation_v = 0, opacity_v = 1, tracking_v = 0, blur_v = 0;
};

AnimatorValues animator_values(const model::Animator& a, double t) {
    AnimatorValues v;
    // The assignment in the condition is meant: it sets the flag and tests it at once. The same
    // holds for the properties below.
    if ((v.position = a.position.has_value())) v.position_v = sample(*a.position, t);
    if ((v.scale = a.scale.has_value())) v.scale_v = sample(*a.scale, t);
    if ((v.rotation = a.rotation.has_value())) v.rotation_v = animation::animated_value_at(*a.rotation, t).degrees;
    if ((v.opacity = a.opacity.has_value())) v.opacity_v = sample_clamped(*a.opacity, t, 1, 0, 1);
    if ((v.fill = a.fill.has_value())) v.fill_v = sample(*a.fill, t);
    if ((v.tracking = a.tracking.has_value())) v.tracking_v = sample_clamped(*a.tracking, t, 0, -10000, 10000);
    if ((v.blur = a.blur.has_value())) v.blur_v = sample_clamped(*a.blur, t, 0, 0, 1000);
    return v;
}

// Adds one animator to the states left by those before it. Weights run from −1 to 1; a negative
// one reverses movement, rotation and tracking, but has no effect on opacity or fill.
void apply_animator(const model::Animator& animator, const std::vector<GlyphUnits>& units, double font_size, double t,
                    std::vector<GlyphState>& states) {
    const std::vector<double> weights = range_selection(animator.selector, units, t);
    const AnimatorValues v = animator_values(animator, t);
    for (std::size_t i = 0; i < states.size(); ++i) {
        const double w = weights[i];
        if (w == 0) continue;
        GlyphState& s = states[i];
        if (v.position) s.offset = s.offset + geo::Point{v.position_v.x, v.position_v.y} * w;
        if (v.scale) {
            // Fades from 1 to the animator's scale: 2 at weight 0.5 gives 1.5, and a second such
            // animator makes it 2.25.
            s.scale_x *= 1 + (v.scale_v.x - 1) * w;
            s.scale_y *= 1 + (v.scale_v.y - 1) * w;
        }
        if (v.rotation) s.rotation += w * v.rotation_v;
        // Multiplied as well: opacity 0.2 at weight 0.5 gives a factor of 0.6.
        if (v.opacity) s.opacity *= 1 + (v.opacity_v - 1) * clamp_to(w, 0, 1);
        // The animator's alpha also limits the blend: weight 0.5 and alpha 0.5 go a quarter of the
        // way to its colour.
        if (v.fill) s.fill = mix(s.fill, v.fill_v, clamp_to(w * v.fill_v.a, 0, 1));
        // Tracking is in thousandths of the font size: 100 at size 40 and weight 0.5 adds 2.
        if (v.tracking) s.tracking += font_size * w * v.tracking_v / 1000;
        if (v.blur) s.blur = clamp_to(s.blur + v.blur_v * w, 0, 1000);
    }
}

// translate(to) · rotate(radians) · scale(sx, sy) · translate(−from).
geo::Affine turned(geo::Point from, geo::Point to, double radians, double sx, double sy) {
    return geo::compose(
        geo::Affine::translate(to.x, to.y),
        geo::compose(geo::Affine::rotate(radians),
                     geo::compose(geo::Affine::scale(sx, sy), geo::Affine::translate(-from.x, -from.y))));
}

// The glyphs placed, transformed and joined into runs of equal colour and blur.
std::vector<GlyphOutline> glyph_runs(const std::vector<PlacedGlyph>& glyphs, const std::vector<GlyphState>& states,
                                     const std::optional<PathPolyline>& line, double path_offset) {
    std::vector<GlyphOutline> runs;
    geo::Path glyph;  // one placed glyph, reused while glyphs join the run before
    double tracked = 0;
    std::uint64_t line_index = glyphs.empty() ? 0 : glyphs.front().units.line;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& g = glyphs[i];
        const GlyphState& s = states[i];
        // Tracking builds up along one line and starts afresh on the next, which relies on the
        // glyphs coming line by line.
        if (g.units.line != line_index) {
            line_index = g.units.line;
            tracked = 0;
        }
        // A glyph is moved by the tracking of those before it, not by its own: three glyphs with 2
        // each shift by 0, 2 and 4. This comes before the skip below so that spaces and invisible
        // glyphs still push their followers.
        const double before = tracked;
        tracked += s.tracking;
        if (g.outline.empty() || !(s.opacity > 0)) continue;
        const double radians = finite_or(s.rotation, 0) * (M_PI / 180);
        // Rotation and scale act about the anchor, the middle of the advance on the baseline,
        // which is then shifted by tracking and offset.
        geo::Affine m = turned(g.anchor, g.anchor + geo::Point{before + s.offset.x, s.offset.y}, radians,
                               finite_or(s.scale_x, 1), finite_or(s.scale_y, 1));
        if (line) {
            const double along = g.anchor.x + before;
            const PathPlace place = place_along(*line, along + path_offset);
            // m sets the glyph in the flat layout first; then the point (along, 0) is carried onto
            // the path and the surroundings turn with it. A baseline at y = 12 therefore runs 12
            // away from the path. The animator's offset is not part of along, so it acts in the
            // turned frame.
            m = geo::compose(turned({along, 0}, place.point, place.angle, 1, 1), m);
        }
        const model::vector::Color color{channel(s.fill.r), channel(s.fill.g), channel(s.fill.b),
                                         channel(s.fill.a * s.opacity)};
        // Blur is rounded to half steps so that near values share a group: 1.3 becomes key 3,
        // which is read back as 1.5.
        const std::int64_t key = platform::saturate_i64(std::round(s.blur * 2));
        glyph.clear();
        for (const geo::PathElement& e : g.outline) glyph.push_back(geo::apply(m, e));
        if (!path_within_limits(glyph)) continue;
        // Compared with the latest run alone, so joining does not change the order of the glyphs.
        if (!runs.empty() && runs.back().fill == color && runs.back().key == key) {
            runs.back().elements.insert(runs.back().elements.end(), glyph.begin(), glyph.end());
        } else {
            runs.push_back(GlyphOutline{std::move(glyph), color, key});
            glyph = {};
        }
    }
    return runs;
}

OutlineStyle outline_style(const std::optional<model::TextStroke>& stroke, double t) {
    OutlineStyle style;
    if (!stroke) return style;
    const model::Color c = sample(stroke->color, t);
    // Filled by position, so the values must follow the order of the fields in OutlineStyle.
    style = {c.r,
             c.g,
             c.b,
             c.a,
             sample_clamped(stroke->width, t, 0, 0, 16384),
             stroke->over_fill ? OutlinePosition::OverFill : OutlinePosition::UnderFill};
    return style;
}

}  // namespace

std::vector<TextPiece> evaluate_text_layer(const model::TextLayer& layer, text_engine::FontContext& fonts,
                                           const std::optional<TextPath>& path, double t) {
    // A path that yields no polyline leaves the text on its straight lines, as if none were given.
    const std::optional<PathPolyline> line = path ? path_polyline(*path) : std::nullopt;
    const double path_offset = layer.path ? sample_clamped(layer.path->offset, t, 0, -10000000, 10000000) : 0;
    const std::optional<std::string> content = prepared_text(model::text_at_time(layer, t), layer.style.all_caps);
    // Blank text gives no pieces, and the layout is not run.
    if (!content) return {};
    const TextSettings settings = settings_at(layer.style, layer.box_width, t);
    const std::vector<PlacedGlyph> glyphs = lay_out_glyphs(*content, settings, fonts);

    GlyphState start;
    start.fill = sample(layer.fill, t);
    std::vector<GlyphState> states(glyphs.size(), start);
    std::vector<GlyphUnits> units;
    units.reserve(glyphs.size());
    for (const PlacedGlyph& g : glyphs) units.push_back(g.units);
    const std::size_t animators = std::min(layer.animators.size(), kMaxAnimators);
    // The order counts: each fill blends into the colour the previous animators left. The
    // selectors all see the same units, since animators change states and not the layout.
    for (std::size_t a = 0; a < animators; ++a) apply_animator(layer.animators[a], units, settings.size, t, states);

    GlyphGroupScenes scenes(glyph_runs(glyphs, states, line, path_offset), outline_style(layer.stroke, t));
    std::vector<TextPiece> pieces;
    // Pieces come in rising order of blur, as the scenes are sorted by key; scene->value is the
    // blur of the group.
    while (std::optional<GlyphGroupScene> scene = scenes.glyph_group_scene()) {
        pieces.push_back(TextPiece{std::move(scene->document), scene->bounds.x0, scene->bounds.y0, scene->bounds.x1,
                                   scene->bounds.y1, scene->value});
    }
    return pieces;
}

}  // namespace render
