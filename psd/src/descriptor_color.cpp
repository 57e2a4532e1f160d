/*
 * Translates colours, gradient stops and type text between descriptors and typed values. Reading
 * and writing colours share the ColorClass tables, so a component divided by its scale on the way
 * in is multiplied by it on the way out. The payload builders nest descriptors from the inside
 * out, stops into lists and lists into a gradient, and serialise the outermost one. Readers report
 * what they cannot use as an empty optional or leave the element out of the list.
 */
#include "psd/descriptor_color.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

constexpr double kStopScale = 4096;

// Keys past count are empty fillers that the loops stop short of; key order fixes the order in
// which components reach the colour's fields.
struct ColorClass {
    const char* class_id;
    std::array<const char*, 4> keys;
    std::size_t count;
    double scale;  // descriptor value = component × scale
};

// With these scales a red of 51 reads as 0.2 and a cyan of 40 as 0.4, while Lab passes unchanged.
// Keys are four bytes, trailing spaces included.
constexpr ColorClass kRgb{"RGBC", {"Rd  ", "Grn ", "Bl  ", ""}, 3, 255};
constexpr ColorClass kCmyk{"CMYC", {"Cyn ", "Mgnt", "Ylw ", "Blck"}, 4, 100};
constexpr ColorClass kGray{"Grsc", {"Gry ", "", "", ""}, 1, 100};
constexpr ColorClass kLab{"LbCl", {"Lmnc", "A   ", "B   ", ""}, 3, 1};

std::optional<std::array<double, 4>> components(const Descriptor& d, const ColorClass& cls) {
    std::array<double, 4> out{};
    for (std::size_t i = 0; i < cls.count; ++i) {
        const auto v = number_by_key(d, cls.keys[i]);
        if (!v) return std::nullopt;
        out[i] = *v / cls.scale;
    }
    return out;
}

DescriptorValue double_value(double v) { return DescriptorValue{value::Double{v}}; }
DescriptorValue integer_value(std::int32_t v) { return DescriptorValue{value::Integer{v}}; }
DescriptorValue boxed(Descriptor d) { return DescriptorValue{platform::Box<Descriptor>(std::move(d))}; }

Descriptor named(const char* class_id) {
    Descriptor d;
    d.class_id = byte_string(class_id);
    return d;
}

// Appends without looking for an existing key, so callers must not repeat one, and the order of
// calls becomes the item order.
void add(Descriptor& d, const char* key, DescriptorValue v) { d.items.emplace_back(byte_string(key), std::move(v)); }

double stop_location(const Descriptor& d) {
    const double at = number_by_key(d, "Lctn").value_or(0);
    return std::min(std::max(at, 0.0), kStopScale) / kStopScale;
}

std::int32_t location_integer(double location) {
    // std::clamp passes NaN through and converting NaN to an integer is undefined, so it is caught
    // first. Otherwise 0.3 becomes 1228.8 and rounds to 1229.
    if (std::isnan(location)) return 0;
    return std::int32_t(std::round(std::clamp(location, 0.0, 1.0) * kStopScale));
}

}  // namespace

std::optional<DescriptorColor> descriptor_color(const DescriptorValue& v) {
    const auto* box = std::get_if<platform::Box<Descriptor>>(&v.v);
    if (!box || (*box)->class_id.size() != 4) return std::nullopt;
    const Descriptor& d = **box;
    const auto is = [&](const ColorClass& cls) { return d.class_id == byte_string(cls.class_id); };
    const ColorClass* cls = is(kRgb) ? &kRgb : is(kCmyk) ? &kCmyk : is(kGray) ? &kGray : is(kLab) ? &kLab : nullptr;
    if (!cls) return std::nullopt;
    const auto c = components(d, *cls);
    if (!c) return std::nullopt;
    const auto& x = *c;
    if (cls == &kRgb) return color::Rgb{x[0], x[1], x[2]};
    if (cls == &kCmyk) return color::Cmyk{x[0], x[1], x[2], x[3]};
    if (cls == &kGray) return color::Gray{x[0]};
    return color::Lab{x[0], x[1], x[2]};
}

Descriptor color_descriptor(const DescriptorColor& c) {
    const auto build = [](const ColorClass& cls, std::array<double, 4> values) {
        Descriptor d = named(cls.class_id);
        for (std::size_t i = 0; i < cls.count; ++i) add(d, cls.keys[i], double_value(values[i] * cls.scale));
        return d;
    };
    return std::visit(platform::Overloaded{
                          [&](const color::Rgb& x) {
                              return build(kRgb, {x.r, x.g, x.b, 0});
                          },
                          [&](const color::Cmyk& x) {
                              return build(kCmyk, {x.c, x.m, x.y, x.k});
                          },
                          [&](const color::Gray& x) {
                              return build(kGray, {x.g, 0, 0, 0});
                          },
                          [&](const color::Lab& x) {
                              return build(kLab, {x.l, x.a, x.b, 0});
                          },
                      },
                      c);
}

std::array<double, 3> lab_to_srgb(double l, double a, double b) {
    // Goes from Lab to XYZ with the D50 white 0.9642, 1, 0.8249, then to linear sRGB, then through
    // the sRGB curve. For l = 100 and a = b = 0, fx, fy and fz are 1 and linear red comes to about
    // 1.0001, which the clamp below brings to 1.
    const double fy = (l + 16) / 116;
    const double fx = fy + a / 500;
    const double fz = fy - b / 200;
    // The cube applies above 6/29 and a straight line below it; the line crosses zero at 4/29,
    // which equals 16/116, so l = 0 with a = b = 0 gives black.
    const auto f = [](double t) { return t > 0.20689655172413793 ? t * t * t : (t - 4.0 / 29) * 0.12841854934601665; };
    const double x = f(fx) * 0.9642, y = f(fy), z = f(fz) * 0.8249;
    const std::array<double, 3> linear{3.1339 * x - 1.6169 * y - 0.4906 * z, -0.9788 * x + 1.9161 * y + 0.0335 * z,
                                       0.0719 * x - 0.2290 * y + 1.4052 * z};
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = std::clamp(linear[i], 0.0, 1.0);
        out[i] = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    }
    return out;
}

// Neither checks the class id nor applies a scale: unlike in descriptor_color, a stored 255 comes
// back as 255 and not as 1.
std::optional<std::array<double, 3>> descriptor_rgb(const Descriptor& d) {
    const auto r = number_by_key(d, "Rd  "), g = number_by_key(d, "Grn "), b = number_by_key(d, "Bl  ");
    if (!r || !g || !b) return std::nullopt;
    return std::array<double, 3>{*r, *g, *b};
}

std::vector<GradientColorStop> gradient_color_stops(const std::vector<DescriptorValue>& elements) {
    std::vector<GradientColorStop> out;
    for (const DescriptorValue& e : elements) {
        const auto* box = std::get_if<platform::Box<Descriptor>>(&e.v);
        // Unusable elements are skipped and the rest keep their order, so the result can be
        // shorter than the input or empty.
        if (!box) continue;
        const DescriptorValue* clr = find_item(**box, "Clr ");
        if (!clr) continue;
        const auto color = descriptor_color(*clr);
        if (!color) continue;
        out.push_back({stop_location(**box), *color});
    }
    return out;
}

std::vector<GradientOpacityStop> gradient_opacity_stops(const std::vector<DescriptorValue>& elements) {
    std::vector<GradientOpacityStop> out;
    for (const DescriptorValue& e : elements) {
        const auto* box = std::get_if<platform::Box<Descriptor>>(&e.v);
        if (!box) continue;
        // A missing opacity counts as 100 percent and so gives 1; a stored 25 gives 0.25.
        out.push_back({stop_location(**box), number_by_key(**box, "Opct").value_or(100) / 100});
    }
    return out;
}

Descriptor color_stop_descriptor(const GradientColorStop& stop) {
    Descriptor d = named("Clrt");
    add(d, "Clr ", boxed(color_descriptor(stop.color)));
    add(d, "Type", DescriptorValue{value::Enum{byte_string("Clry"), byte_string("UsrS")}});
    add(d, "Lctn", integer_value(location_integer(stop.location)));
    // The stop readers above take no midpoint from their elements, so a fixed 50 is written.
    add(d, "Mdpn", integer_value(50));
    return d;
}

Descriptor opacity_stop_descriptor(const GradientOpacityStop& stop) {
    Descriptor d = named("TrnS");
    add(d, "Opct", DescriptorValue{value::UnitFloat{fourcc("#Prc"), stop.opacity * 100}});
    add(d, "Lctn", integer_value(location_integer(stop.location)));
    add(d, "Mdpn", integer_value(50));
    return d;
}

Buffer solid_fill_payload(const DescriptorColor& c) {
    Descriptor d = named("null");
    add(d, "Clr ", boxed(color_descriptor(c)));
    return write_versioned_descriptor(d);
}

Buffer gradient_fill_payload(const GradientFillSettings& s) {
    // Indexed by s.kind, so the order must match the enum's, and a new kind needs its code here.
    static constexpr std::array<const char*, 5> kCodes{"Lnr ", "Rdl ", "Angl", "Rflc", "Dmnd"};
    Descriptor grad = named("Grdn");
    add(grad, "Nm  ", DescriptorValue{value::Text{"Custom"}});
    add(grad, "GrdF", DescriptorValue{value::Enum{byte_string("GrdF"), byte_string("CstS")}});
    add(grad, "Intr", double_value(4096));
    value::List colors;
    for (const GradientColorStop& stop : s.color_stops) colors.elements.push_back(boxed(color_stop_descriptor(stop)));
    add(grad, "Clrs", DescriptorValue{std::move(colors)});
    value::List opacities;
    // An empty opacity list is written as two opaque stops, at 0 and 4096. Colour stops get no
    // such fallback: an empty list stays empty.
    const std::vector<GradientOpacityStop> fallback{{0, 1}, {1, 1}};
    for (const GradientOpacityStop& stop : s.opacity_stops.empty() ? fallback : s.opacity_stops) {
        opacities.elements.push_back(boxed(opacity_stop_descriptor(stop)));
    }
    add(grad, "Trns", DescriptorValue{std::move(opacities)});

    Descriptor d = named("null");
    add(d, "Angl", DescriptorValue{value::UnitFloat{fourcc("#Ang"), s.angle}});
    add(d, "Type", DescriptorValue{value::Enum{byte_string("GrdT"), byte_string(kCodes[std::size_t(s.kind)])}});
    add(d, "Rvrs", DescriptorValue{value::Bool{s.reverse}});
    add(d, "Scl ", DescriptorValue{value::UnitFloat{fourcc("#Prc"), s.scale}});
    add(d, "Grad", boxed(std::move(grad)));
    return write_versioned_descriptor(d);
}

std::optional<std::string> type_layer_text(Bytes data) {
    ByteCursor c(data);
    // The calls run left to right and each moves the cursor: 2 + 48 + 2 bytes and then the 4-byte
    // version put the descriptor at offset 56.
    if (!c.u16() || !c.skip(48) || !c.u16()) return std::nullopt;
    const auto version = c.u32();
    if (!version || *version != 16) return std::nullopt;
    ValueBudget budget;
    const auto d = read_descriptor(c, 0, budget);
    if (!d) return std::nullopt;
    auto text = text_by_key(*d, "Txt ");
    if (text) std::replace(text->begin(), text->end(), '\r', '\n');
    return text;
}

std::optional<std::string> find_type_layer_text(const std::vector<TaggedBlock>& blocks) {
    const TaggedBlock* block = find_block(blocks, fourcc("TySh"));
    // A layer without the block and one whose block cannot be read both give nullopt.
    if (!block) return std::nullopt;
    return type_layer_text(block->data);
}

}  // namespace psd
