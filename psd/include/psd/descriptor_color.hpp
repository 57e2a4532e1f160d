#pragma once
// Colours, gradient stops, fill payloads and type-layer text inside descriptors. Pure
// functions: a reader gives nothing for what it cannot use, a writer cannot fail.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pictures/psd/descriptor.hpp"
#include "pictures/psd/descriptor_writer.hpp"
#include "pictures/psd/psd_file.hpp"

namespace psd {

// Components at 1.0 = full (full ink for CMYK); Lab as stored (L 0..100). Not clamped.
namespace color {
struct Rgb {
    double r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
struct Cmyk {
    double c = 0, m = 0, y = 0, k = 0;
    bool operator==(const Cmyk&) const = default;
};
struct Gray {
    double g = 0;
    bool operator==(const Gray&) const = default;
};
struct Lab {
    double l = 0, a = 0, b = 0;
    bool operator==(const Lab&) const = default;
};
}  // namespace color

using DescriptorColor = std::variant<color::Rgb, color::Cmyk, color::Gray, color::Lab>;

struct GradientColorStop {
    double location = 0;
    DescriptorColor color;
};

struct GradientOpacityStop {
    double location = 0;
    double opacity = 1;
};

enum class GradientKind : std::uint8_t { Linear, Radial, Angle, Reflected, Diamond };

struct GradientFillSettings {
    std::vector<GradientColorStop> color_stops;
    std::vector<GradientOpacityStop> opacity_stops;
    double angle = 90;
    double scale = 100;
    bool reverse = false;
    GradientKind kind = GradientKind::Linear;
};

std::optional<DescriptorColor> descriptor_color(const pictures::psd::DescriptorValue& value);
pictures::psd::Descriptor color_descriptor(const DescriptorColor& color);
// D50 Lab to gamma-encoded sRGB, each 0..1.
std::array<double, 3> lab_to_srgb(double l, double a, double b);
// The "Rd  ", "Grn ", "Bl  " numbers as stored.
std::optional<std::array<double, 3>> descriptor_rgb(const pictures::psd::Descriptor& descriptor);

// Stops of a gradient's "Clrs" and "Trns" lists; elements without a usable colour are
// skipped. Locations are 0..4096 in the file and 0..1 here.
std::vector<GradientColorStop> gradient_color_stops(const std::vector<pictures::psd::DescriptorValue>& elements);
std::vector<GradientOpacityStop> gradient_opacity_stops(const std::vector<pictures::psd::DescriptorValue>& elements);

pictures::psd::Descriptor color_stop_descriptor(const GradientColorStop& stop);
pictures::psd::Descriptor opacity_stop_descriptor(const GradientOpacityStop& stop);
// The payloads of "SoCo" and "GdFl" blocks.
pictures::psd::Buffer solid_fill_payload(const DescriptorColor& color);
pictures::psd::Buffer gradient_fill_payload(const GradientFillSettings& settings);

// The text of the first "TySh" block; carriage returns become line feeds.
std::optional<std::string> find_type_layer_text(const std::vector<pictures::psd::TaggedBlock>& blocks);
std::optional<std::string> type_layer_text(pictures::psd::Bytes data);

}  // namespace psd
