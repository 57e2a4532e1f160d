#include "lottie/read_context.hpp"

#include <algorithm>

namespace lottie {

void add_import_warning(LottieReadContext& context, std::string_view text) {
    std::vector<std::string>& list = context.warnings;
    if (std::find(list.begin(), list.end(), text) != list.end()) return;
    if (list.size() >= kMaxImportWarnings) return;
    list.emplace_back(text);
}

}  // namespace lottie
