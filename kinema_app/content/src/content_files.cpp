#include "content/content_files.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "embedded_files.hpp"

namespace content {

namespace {

constexpr std::array<std::string_view, 6> kSampleIds = {"lower_third", "title", "logo", "social", "chart", "countdown"};
constexpr std::array<std::string_view, 8> kGuideIds = {"keyframes", "presets", "text",   "text-animators",
                                                       "shapes",    "easing",  "timing", "expressions"};

bool holds(std::span<const std::string_view> ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The bytes of the embedded file `name`; every name asked for here is built in.
std::span<const std::uint8_t> file(const std::string& name) {
    const auto found = std::find_if(kEmbeddedFiles.begin(), kEmbeddedFiles.end(),
                                    [&](const EmbeddedFile& f) { return f.name == name; });
    return found == kEmbeddedFiles.end() ? std::span<const std::uint8_t>{} : found->bytes;
}

}  // namespace

std::optional<SampleFiles> sample_files(std::string_view id) {
    if (!holds(kSampleIds, id)) return std::nullopt;
    const std::string stem(id);
    return SampleFiles{file(stem + ".bkinema"), file(stem + ".jpg")};
}

std::optional<std::span<const std::uint8_t>> guide_picture(std::string_view id) {
    if (!holds(kGuideIds, id)) return std::nullopt;
    return file("guide-" + std::string(id) + ".jpg");
}

}  // namespace content
