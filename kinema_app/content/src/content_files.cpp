#include "content/content_files.hpp"

namespace content {

std::optional<SampleFiles> sample_files(std::string_view) { return std::nullopt; }

std::optional<std::span<const std::uint8_t>> guide_picture(std::string_view) { return std::nullopt; }

}  // namespace content
