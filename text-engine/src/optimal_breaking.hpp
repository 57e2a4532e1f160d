#pragma once
// Optimal line breaking over the box, glue and penalty items of a paragraph: the breaks of
// least total demerits, in up to three passes of growing leniency, with first-fit breaking
// where the paragraph holds a tab, asks for it, or every pass fails.

#include <optional>
#include <vector>

#include "break_model.hpp"

namespace text_engine {

std::vector<LineRange> break_lines(const BreakRequest& request);

// One optimal pass (0: tolerance 100 without hyphenation, 1: tolerance 200, 2: emergency):
// the chosen breaks and their total demerits, or nothing when no way of breaking is feasible.
struct PassResult {
    std::vector<LineBreak> breaks;
    float total = 0;
};
std::optional<PassResult> break_pass(const BreakRequest& request, std::size_t pass);

}  // namespace text_engine
