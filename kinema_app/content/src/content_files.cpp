#include "content/content_files.hpp"

#include <algorithm>
#include <string>

#include "embedded_files.hpp"

namespace content {

namespace {

// The bytes of the embedded file `name`; none when it is not built in or holds nothing.
std::optional<std::span<const std::uint8_t>> file(const std::string& name) {
    const auto found = std::find_if(kEmbeddedFiles.begin(), kEmbeddedFiles.end(),
                                    [&](const EmbeddedFile& f) { return f.name == name; });
    if (found == kEmbeddedFiles.end() || found->bytes.empty()) return std::nullopt;
    return found->bytes;
}

}  // namespace

std::optional<SampleFiles> sample_files(std::string_view id) {
    const std::string stem(id);
    const auto package = file(stem + ".bkinema");
    const auto card = file(stem + ".jpg");
    if (!package || !card) return std::nullopt;
    return SampleFiles{*package, *card};
}

std::optional<std::span<const std::uint8_t>> guide_picture(std::string_view id) {
    return file("guide-" + std::string(id) + ".jpg");
}

}  // namespace content
