/*
 * Formats a property's channel values as short display text: numbers scaled for their unit, joined
 * by commas and closed by one unit sign, or a hex code for colours. Paths and rows with no
 * channels to show give an empty string.
 */
#include "editor/commands/property_value_text.hpp"

#include <cmath>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "editor/commands/colour_fields.hpp"

namespace editor::commands {

namespace {

std::string_view unit_sign(document::ValueUnit unit) {
    switch (unit) {
        case document::ValueUnit::Percent: return "%";
        case document::ValueUnit::Degrees: return "°";
        case document::ValueUnit::Decibels: return "dB";
        case document::ValueUnit::Seconds: return "s";
        case document::ValueUnit::Px:
        case document::ValueUnit::Plain: break;
    }
    return {};
}

void append_number(std::string& out, double value) {
    // Within 0.05 of a whole number the decimal is dropped: 49.96 reads "50", while 12.34 reads
    // "12.3".
    const double whole = std::round(value);
    // + 0.0 turns a rounded -0 into 0, so -0.02 reads "0".
    if (std::fabs(value - whole) <= 0.05) {
        fmt::format_to(std::back_inserter(out), "{:.0f}", whole + 0.0);
    } else {
        fmt::format_to(std::back_inserter(out), "{:.1f}", value);
    }
}

std::string colour_text(std::span<const double> values) {
    if (values.size() < 3) return {};
    const gui::Rgb8 rgb = swatch_rgb8(model::Color{values[0], values[1], values[2], 1.0});
    // Each channel is padded to two digits, so 255, 128, 0 gives #FF8000 and a zero channel keeps
    // its place.
    return fmt::format("#{:02X}{:02X}{:02X}", rgb.r, rgb.g, rgb.b);
}

}  // namespace

std::string property_value_text(const document::PropertyRow& row, std::span<const double> values) {
    if (row.kind == animation::Kind::Color) return colour_text(values);
    if (row.kind == animation::Kind::Path) return {};
    const std::size_t shown = document::shown_channels(values.size(), row.dims);
    if (shown == 0) return {};
    const double scale = document::display_scale(row.unit);
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) text += ", ";
        append_number(text, values[i] * scale);
    }
    // The sign follows the last channel only, so scaled percentages of 50 and 75 read "50, 75%".
    text += unit_sign(row.unit);
    return text;
}

}  // namespace editor::commands
