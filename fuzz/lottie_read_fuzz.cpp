// The Lottie reader over any text: nothing in it may crash the reader, hang it or make it
// read out of bounds, the warnings stay distinct and capped, and every picture path stays
// inside the file's folder. Only the front end may refuse a file: a refusal by the
// project's limits means the reader handed on a value it should have mended or left out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "lottie/project_reader.hpp"

namespace {

constexpr std::string_view kFolder = "/nonexistent-folder";

bool front_end_refusal(const model::DocumentError& error) {
    if (std::holds_alternative<model::DocumentError::Lottie>(error.v)) return true;  // not JSON, no frame rate, ...
    const auto* too_large = std::get_if<model::DocumentError::TooLarge>(&error.v);
    if (!too_large) return false;
    constexpr std::string_view kRefusals[] = {
        "the Lottie file is too large",
        "the Lottie file is nested too deeply",
        "the Lottie file has too many precomps",
        "compositions are nested too deeply",
        "precomps inside precomps add up to too many layers",
    };
    return std::find(std::begin(kRefusals), std::end(kRefusals), too_large->text) != std::end(kRefusals);
}

bool inside_folder(const std::string& path) {
    if (!path.starts_with(kFolder) || path.size() == kFolder.size() || path[kFolder.size()] != '/') return false;
    if (path.find('\0') != std::string::npos) return false;
    const std::string_view rest = std::string_view(path).substr(kFolder.size());
    return rest.find("/../") == std::string_view::npos && !rest.ends_with("/..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = lottie::read_lottie_project(text, kFolder);
    if (!read) {
        if (!front_end_refusal(read.error())) std::abort();
        return 0;
    }
    auto warnings = read->warnings;
    if (warnings.size() > lottie::kMaxImportWarnings) std::abort();
    std::sort(warnings.begin(), warnings.end());
    if (std::adjacent_find(warnings.begin(), warnings.end()) != warnings.end()) std::abort();
    for (const model::Asset& asset : read->project.assets)
        if (asset.path && !inside_folder(*asset.path)) std::abort();
    return 0;
}
