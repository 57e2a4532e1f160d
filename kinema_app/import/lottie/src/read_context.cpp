/*
 * Collects import warnings and enforces the import-wide limit on expressions, with both tallies
 * held in the shared context.
 */
#include "lottie/read_context.hpp"

#include <algorithm>

namespace lottie {

void add_import_warning(LottieReadContext& context, std::string_view text) {
    std::vector<std::string>& list = context.warnings;
    // A repeated text is kept once, so callers may report the same problem for every layer without
    // filling the list.
    if (std::find(list.begin(), list.end(), text) != list.end()) return;
    if (list.size() >= kMaxImportWarnings) return;
    list.emplace_back(text);
}

std::optional<animation::Expression> keep_expression(LottieReadContext& context,
                                                     std::optional<animation::Expression> expression) {
    if (!expression) return std::nullopt;
    if (context.expressions_kept >= kMaxLottieExpressions) {
        add_import_warning(context, "expressions beyond the limit were left out");
        return std::nullopt;
    }
    ++context.expressions_kept;
    return expression;
}

}  // namespace lottie
