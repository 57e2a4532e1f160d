// The Lottie reader over any text: nothing in it may crash the reader, hang it or make it
// read out of bounds, and the warnings stay distinct and capped.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lottie/project_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = lottie::read_lottie_project(text, "/nonexistent-folder");
    if (!read) return 0;
    auto warnings = read->warnings;
    if (warnings.size() > lottie::kMaxImportWarnings) std::abort();
    std::sort(warnings.begin(), warnings.end());
    if (std::adjacent_find(warnings.begin(), warnings.end()) != warnings.end()) std::abort();
    return 0;
}
