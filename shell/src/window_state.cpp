#include "shell/window_state.hpp"

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/json_read.hpp"
#include "shell/small_file.hpp"

namespace shell {

namespace {

namespace json = platform::json;

// Any JSON number as the nearest float; beyond the float range, an infinity.
json::Read<float> read_f32(const json::Value& v, const json::ReadStyle& style) {
    const json::Read<double> d = json::read_f64(v, style);
    if (!d) return tl::unexpected(d.error());
    if (std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) {
        const float inf = std::numeric_limits<float>::infinity();
        return *d > 0 ? inf : -inf;
    }
    return static_cast<float>(*d);
}

constexpr json::Field<WindowState> kFields[] = {
    {"x", json::Absence::Required, &json::into<&WindowState::x, &read_f32>},
    {"y", json::Absence::Required, &json::into<&WindowState::y, &read_f32>},
    {"width", json::Absence::Required, &json::into<&WindowState::width, &read_f32>},
    {"height", json::Absence::Required, &json::into<&WindowState::height, &read_f32>},
    {"maximized", json::Absence::Required, &json::into<&WindowState::maximized, &json::read_bool>},
};
constexpr json::RecordShape<WindowState> kShape{"struct WindowState", json::Forms::ObjectOrArray, kFields};

}  // namespace

bool WindowState::valid() const {
    const auto within = [](float v, float lowest) { return std::isfinite(v) && v >= lowest && v <= 20000; };
    return std::isfinite(x) && std::isfinite(y) && within(width, 600) && within(height, 440);
}

std::optional<WindowState> parse_window_state(std::string_view text) { return read_json_text(text, kShape); }

std::optional<WindowState> read_window_state(const std::filesystem::path& data_dir) {
    return read_json_file(data_dir / "window.json", kShape);
}

}  // namespace shell
