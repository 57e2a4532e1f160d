#pragma once
// What the drawing checks share: the test composition, solids and a stroked line added to
// it, the offscreen render of a check frame and the ways a check reads its pixels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "animation/refusal.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"
#include "startup/selftest/checks.hpp"

namespace startup::selftest {

inline constexpr std::uint32_t kCheckWidth = 160;
inline constexpr std::uint32_t kCheckHeight = 90;

// 160 by 90 pixels, rows from the top, 8-bit straight-alpha sRGB in the order red,
// green, blue, alpha.
using CheckFrame = std::vector<std::uint8_t>;
using Pixel = std::array<std::uint8_t, 4>;

// The composition `composition` of a copy of `project` at `t` seconds, drawn at 160 by 90
// through a render session of its own, or the render's error text.
[[nodiscard]] tl::expected<CheckFrame, std::string> render_check_frame(const model::Project& project,
                                                                       std::uint64_t composition, double t);

// Element index of pixel (x, y).
constexpr std::size_t check_pixel_index(std::uint32_t x, std::uint32_t y) { return std::size_t{y} * kCheckWidth + x; }

Pixel pixel_at(const CheckFrame& frame, std::uint32_t x, std::uint32_t y);

// "[r, g, b, a]" in decimal.
std::string pixel_text(const Pixel& pixel);

// The pixels whose red byte is above 128.
std::size_t lit_count(const CheckFrame& frame);

// The id of the one composition of a test project.
inline constexpr std::uint64_t kTestComp = 1;

// A project holding only the composition "Test": 160 by 90, 30 frames a second, main.
model::Project new_test_project(double duration, model::Color background);

// The composition of that id; one a helper has just added is always there.
const model::Composition& test_comp(const model::Comps& comps, std::uint64_t composition);

// Appends the layer with the id one above the largest in the composition; answers that id.
std::uint64_t append_layer(model::Comps& comps, std::uint64_t composition, model::Layer layer);

// A solid of the colour and size whose centre lies at (x, y), appended with the next id;
// answers that id.
std::uint64_t add_test_solid(model::Comps& comps, std::uint64_t composition, model::Color color, std::uint32_t width,
                             std::uint32_t height, double x, double y);

// A shape layer "Line": a white 6-pixel stroke from (10, 20) to (150, 20) trimmed to end at
// `trim_end`, repeated three times 20 pixels apart `with_repeater`.
void add_line_layer(model::Comps& comps, std::uint64_t composition, bool with_repeater, double trim_end);

inline CheckResult failure(std::string text) { return tl::unexpected(std::move(text)); }

inline CheckResult ensure(bool condition, std::string text) {
    if (condition) return {};
    return failure(std::move(text));
}

// Success for a done edit, else the refusal's English name.
[[nodiscard]] CheckResult edit_result(animation::Refusal refusal);

}  // namespace startup::selftest
