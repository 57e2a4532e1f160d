/*
 * Appends numbers to `out` as comma-separated text, without clearing it first; 2 and 0.5 add
 * "2,0.5", and an empty list adds nothing.
 */
#include "evalbox/number_list.hpp"

#include "platform/number_text.hpp"

namespace evalbox {

void join_numbers(std::span<const double> numbers, std::string& out) {
    bool first = true;
    for (double x : numbers) {
        if (!first) out += ',';
        first = false;
        std::string text = platform::format_plain_decimal(x);
        // Whole numbers without their ".0".
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
        out += text;
    }
}

}  // namespace evalbox
