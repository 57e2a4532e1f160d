/*
 * Turns the model's shape items into the list of Lottie shape items. lottie_shape_items walks the
 * list in order and gives each item to an ItemWriter, which picks the overload for its kind; a
 * group calls lottie_shape_items again for its children, so nesting is handled by recursion. All
 * levels add to the same notes. Animated fields go through the property writers, and fills and
 * strokes take their colour or gradient from the paint writer.
 */
#include "export/lottie/shape_writer.hpp"

#include <cstddef>
#include <optional>
#include <utility>

#include "export/lottie/paint_writer.hpp"

namespace exports {
namespace {

using platform::json::Value;

// Fractions in the model, percentages in Lottie.
constexpr double kPercent = 100;

// Lottie numbers its enumerations from 1.
template <class E>
int plus_one(E e) {
    // The result depends on the order of the enumerators in the model: the first becomes 1, the
    // second 2. Reordering such an enumeration changes the exported files.
    return static_cast<int>(e) + 1;
}

Value typed(std::string_view ty) {
    Value object = Value::object(8);
    object["ty"] = ty;
    return object;
}

// Writes one item of each kind with the shared notes and frame rate; nothing for an item
// that is left out.
class ItemWriter {
public:
    // The notes are held by reference and must outlive the writer; this is also why the const
    // methods can still add to them.
    ItemWriter(LottieNotes& notes, double frame_rate) : notes_(notes), frame_rate_(frame_rate) {}

    std::optional<Value> item(const model::ShapeItem& item) const {
        // The return type is spelled out because one overload returns an optional and the others a
        // plain Value. A new kind of item needs its own overload before this compiles.
        return std::visit([&](const auto& kind) -> std::optional<Value> { return of(kind); }, item.v);
    }

private:
    Value number(const model::AnimNumber& v, double factor = 1) const {
        return lottie_number_prop(v, notes_, frame_rate_, factor);
    }
    Value vec2(const model::AnimVec2& v, double factor = 1) const {
        return lottie_vec2_prop(v, notes_, frame_rate_, factor);
    }
    Value angle(const model::AnimAngle& v) const { return lottie_angle_prop(v, notes_, frame_rate_); }

    Value transform(const model::ShapeTransform& t) const;
    Value dashes(const model::StrokeItem& s) const;

    Value of(const model::Group& g) const;
    Value of(const model::shape::Rect& r) const;
    Value of(const model::shape::Ellipse& e) const;
    Value of(const model::shape::Star& s) const;
    Value of(const model::shape::Path& p) const;
    Value of(const model::FillItem& f) const;
    Value of(const model::StrokeItem& s) const;
    Value of(const model::shape::Trim& t) const;
    Value of(const model::Repeater& r) const;
    Value of(const model::shape::Offset& o) const;
    std::optional<Value> of(const model::shape::Wiggle&) const;
    Value of(const model::shape::RoundCorners& r) const;

    LottieNotes& notes_;
    double frame_rate_;
};

Value ItemWriter::transform(const model::ShapeTransform& t) const {
    Value tr = typed("tr");
    tr["a"] = vec2(t.anchor);
    tr["p"] = vec2(t.position);
    // A scale of 0.5 in the model is written as 50.
    tr["s"] = vec2(t.scale, kPercent);
    tr["r"] = angle(t.rotation);
    tr["o"] = number(t.opacity, kPercent);
    return tr;
}

Value ItemWriter::of(const model::Group& g) const {
    // The children come first and the group's transform is added after them, since Lottie looks
    // for it at the end of the group's list. An empty group still gets its transform.
    Value it = lottie_shape_items(g.items, notes_, frame_rate_);
    (void)it.push_back(transform(g.transform));  // an array takes every element
    Value gr = typed("gr");
    gr["nm"] = g.name;
    gr["it"] = std::move(it);
    // A hidden group is written in full and flagged, not left out.
    gr["hd"] = !g.visible;
    return gr;
}

Value ItemWriter::of(const model::shape::Rect& r) const {
    Value rc = typed("rc");
    rc["p"] = vec2(r.position);
    rc["s"] = vec2(r.size);
    rc["r"] = number(r.roundness);
    return rc;
}

Value ItemWriter::of(const model::shape::Ellipse& e) const {
    Value el = typed("el");
    el["p"] = vec2(e.position);
    el["s"] = vec2(e.size);
    return el;
}

Value ItemWriter::of(const model::shape::Star& s) const {
    Value sr = typed("sr");
    // Lottie uses 1 for a star and 2 for a polygon.
    sr["sy"] = s.polygon ? 2 : 1;
    sr["p"] = vec2(s.position);
    sr["pt"] = number(s.points);
    sr["or"] = number(s.outer_radius);
    sr["ir"] = number(s.inner_radius);
    sr["os"] = number(s.outer_roundness, kPercent);
    sr["is"] = number(s.inner_roundness, kPercent);
    sr["r"] = angle(s.rotation);
    return sr;
}

Value ItemWriter::of(const model::shape::Path& p) const {
    Value sh = typed("sh");
    sh["ks"] = lottie_path_prop(p.path, frame_rate_);
    return sh;
}

Value ItemWriter::of(const model::FillItem& f) const {
    // The paint is made before the item because the item's type depends on it: a gradient needs
    // its own fill type. It is moved into the item last, once that choice has been made.
    LottiePaint paint = lottie_paint(f.paint, notes_, frame_rate_);
    Value fl = typed(paint.gradient ? "gf" : "fl");
    fl["o"] = number(f.opacity, kPercent);
    fl["r"] = plus_one(f.rule);
    merge_paint_into_item(fl, std::move(paint));
    return fl;
}

// Dash, gap, dash, ... and then the offset, when there is any dash.
Value ItemWriter::dashes(const model::StrokeItem& s) const {
    // One more than the dashes, for the offset.
    Value d = Value::array(s.dashes.size() + 1);
    const auto entry = [](std::string_view n, Value v) {
        Value e = Value::object(2);
        e["n"] = n;
        e["v"] = std::move(v);
        return e;
    };
    // Even places are dashes and odd places gaps, so lengths 10, 5, 2 are written as d 10, g 5, d
    // 2, followed by the offset entry.
    for (std::size_t i = 0; i < s.dashes.size(); ++i)
        (void)d.push_back(entry(i % 2 == 0 ? "d" : "g", number(s.dashes[i])));  // an array takes every element
    // A solid stroke gives an empty list, without an offset entry.
    if (!s.dashes.empty()) (void)d.push_back(entry("o", number(s.dash_offset)));
    return d;
}

Value ItemWriter::of(const model::StrokeItem& s) const {
    // As with a fill, the paint comes first so that it can decide between the gradient and the
    // plain stroke type.
    LottiePaint paint = lottie_paint(s.paint, notes_, frame_rate_);
    Value st = typed(paint.gradient ? "gs" : "st");
    st["o"] = number(s.opacity, kPercent);
    st["w"] = number(s.width);
    st["lc"] = plus_one(s.cap);
    st["lj"] = plus_one(s.join);
    // The miter limit is a plain number, not an animated property, so it goes in without the
    // wrapper the width gets.
    st["ml"] = json_number(s.miter_limit);
    st["d"] = dashes(s);
    merge_paint_into_item(st, std::move(paint));
    return st;
}

Value ItemWriter::of(const model::shape::Trim& t) const {
    Value tm = typed("tm");
    // Start and end are fractions turned into percentages, while the offset below is an angle and
    // stays in degrees.
    tm["s"] = number(t.start, kPercent);
    tm["e"] = number(t.end, kPercent);
    tm["o"] = angle(t.offset);
    // 2 trims the paths together as one, 1 trims each of them separately.
    tm["m"] = t.together ? 2 : 1;
    return tm;
}

Value ItemWriter::of(const model::Repeater& r) const {
    // Built by hand instead of with transform(), because a repeater has a start and an end opacity
    // where a plain transform has one.
    Value tr = Value::object(6);
    tr["a"] = vec2(r.anchor);
    tr["p"] = vec2(r.position);
    tr["s"] = vec2(r.scale, kPercent);
    tr["r"] = angle(r.rotation);
    tr["so"] = number(r.start_opacity, kPercent);
    tr["eo"] = number(r.end_opacity, kPercent);
    Value rp = typed("rp");
    rp["c"] = number(r.copies);
    rp["o"] = number(r.offset);
    // 2 stacks the copies below the original, 1 above.
    rp["m"] = r.below ? 2 : 1;
    rp["tr"] = std::move(tr);
    return rp;
}

Value ItemWriter::of(const model::shape::Offset& o) const {
    Value op = typed("op");
    op["a"] = number(o.amount);
    op["lj"] = plus_one(o.join);
    op["ml"] = json_number(o.miter_limit);
    return op;
}

std::optional<Value> ItemWriter::of(const model::shape::Wiggle&) const {
    // Each wiggle adds the same note again; export_lottie removes the repeats before logging.
    notes_.emplace_back(kNoteWigglePaths);
    return std::nullopt;
}

Value ItemWriter::of(const model::shape::RoundCorners& r) const {
    Value rd = typed("rd");
    rd["r"] = number(r.radius);
    return rd;
}

}  // namespace

Value lottie_shape_items(std::span<const model::ShapeItem> items, LottieNotes& notes, double frame_rate) {
    const ItemWriter writer(notes, frame_rate);
    // Leaves room for one element more than the items, which a group uses for its transform.
    Value list = Value::array(items.size() + 1);
    for (const model::ShapeItem& item : items)
        if (std::optional<Value> written = writer.item(item)) (void)list.push_back(std::move(*written));
    return list;
}

}  // namespace exports
