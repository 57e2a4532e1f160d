#pragma once
// The files built into the program for its sample projects and learn guides.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace content {

// The built-in files of one sample project: its ".bkinema" package and its card picture (JPEG).
struct SampleFiles {
    std::span<const std::uint8_t> package;
    std::span<const std::uint8_t> card;
};

// The files of the sample `id` ("lower_third", "title", "logo", "social", "chart", "countdown");
// none for another id or when one of its files is not built in.
std::optional<SampleFiles> sample_files(std::string_view id);

// The own picture (JPEG, 640 x 400) of the learn guide `id` ("keyframes", "presets", "text",
// "text-animators", "shapes", "easing", "timing", "expressions"); none for another id or
// when it is not built in.
std::optional<std::span<const std::uint8_t>> guide_picture(std::string_view id);

}  // namespace content
