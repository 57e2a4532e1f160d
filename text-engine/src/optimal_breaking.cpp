/*
 * Chooses line breaks by dynamic programming over the paragraph's items. A pass walks the items
 * once and, at a possible break, tries a line from the active earlier breaks, keeping the cheapest
 * way in for each fitness class as a new node. Line widths come from prefix sums, and the chosen
 * breaks are read back through the prev links from the cheapest node at the last item. Passes run
 * in order and the first to reach that item wins, with first-fit breaking as the last resort.
 */
#include "optimal_breaking.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <limits>
#include <optional>

#include "tab_stops.hpp"

namespace text_engine {

namespace {

// Bounds the work per candidate: a longer active list is cut to this length after the candidate's
// new nodes have joined it.
constexpr std::size_t kMostActiveNodes = 256;
constexpr float kHyphenRunDemerits = 3000;
constexpr float kFitnessJumpDemerits = 100;

struct Pass {
    float tolerance;
    bool hyphens;  // flagged penalties of positive width are candidates
    bool emergency;  // overfull lines allowed, tolerance not tested
};

constexpr std::array<Pass, 3> kPasses = {{
    {100, false, false},
    {200, true, false},
    {std::numeric_limits<float>::max(), true, true},
}};

// One way of ending a line, linked to the break before it by index, as the node vector reallocates
// while it grows. Node 0 is the paragraph's start and has neither prev nor position.
struct BreakNode {
    std::optional<std::size_t> prev;
    std::optional<std::size_t> position;
    std::size_t next_start = 0;
    std::size_t line = 0;
    // The start counts as class 1, so a first line of class 3 pays the fitness jump.
    std::uint8_t fitness = 1;
    float total = 0;
    float ratio = 0;
    std::uint8_t hyphen_run = 0;
};

// Entry j sums the items before j, so the range [s, b) is entry b minus entry s.
struct Sums {
    std::vector<float> width, stretch, shrink;
};

Sums prefix_sums(std::span<const BreakItem> items) {
    Sums s;
    const std::size_t n = items.size();
    s.width.assign(n + 1, 0);
    s.stretch.assign(n + 1, 0);
    s.shrink.assign(n + 1, 0);
    for (std::size_t j = 0; j < n; ++j) {
        const BreakItem& it = items[j];
        // A penalty's width counts only when the line breaks there, so it is left out here and
        // added in run_pass.
        s.width[j + 1] = s.width[j] + (it.kind == ItemKind::Penalty ? 0.0f : it.width);
        s.stretch[j + 1] = s.stretch[j] + (it.kind == ItemKind::Glue ? it.stretch : 0.0f);
        s.shrink[j + 1] = s.shrink[j] + (it.kind == ItemKind::Glue ? it.shrink : 0.0f);
    }
    return s;
}

bool is_hyphen_break(const BreakItem& item) { return item.kind == ItemKind::Penalty && item.flagged && item.width > 0; }

bool is_candidate(std::span<const BreakItem> items, std::size_t b, const Pass& pass) {
    const BreakItem& item = items[b];
    switch (item.kind) {
        case ItemKind::Box:
        case ItemKind::Tab: return false;
        case ItemKind::Penalty:
            if (item.penalty >= kNoBreak) return false;
            // A forced break stays a candidate even when flagged and the pass has no hyphens.
            return pass.hyphens || !(item.flagged && item.penalty > kForcedBreak && item.width > 0);
        case ItemKind::Glue:
            // Only the first glue of a row can break, since the item before it has to be a box or
            // a tab.
            if (b == 0 || (items[b - 1].kind != ItemKind::Box && items[b - 1].kind != ItemKind::Tab)) return false;
            // Glue right before a forced break gives way to that break.
            return !(b + 1 < items.size() && items[b + 1].is_forced());
    }
    return false;
}

// Classes run from tight (0) to very loose (3): a ratio of -0.5 is still class 1 and 0.7 is class
// 2.
std::uint8_t fitness_class(float r, bool overfull) {
    if (overfull || r < -0.5f) return 0;
    if (r <= 0.5f) return 1;
    if (r <= 1.0f) return 2;
    return 3;
}

// How far a line is from its natural width: 100·|r|³, at most 10000.
float badness(float r) { return std::min(100.0f * std::abs(r) * std::abs(r) * std::abs(r), 10000.0f); }

float base_demerits(float r) {
    const float beta = badness(r);
    // A ratio of 0.5 has badness 12.5 and so costs 22.5 squared, 506.25.
    return (10 + beta) * (10 + beta);
}

struct ClassSlot {
    std::size_t node = 0;
    float total = 0;
    float ratio = 0;
};

std::optional<PassResult> run_pass(const BreakRequest& request, const Sums& sums, const Pass& pass) {
    const std::span<const BreakItem> items = request.items;
    const std::size_t n = items.size();
    std::vector<BreakNode> nodes;
    BreakNode start;
    start.next_start = first_line_item(items);
    nodes.push_back(start);
    std::vector<std::size_t> active{0};
    std::vector<std::size_t> next_active;
    // The available width of every line asked about so far, by line index.
    std::vector<float> widths;
    const auto width_of = [&](std::size_t line) {
        while (widths.size() <= line) widths.push_back(available_width(request, widths.size()));
        return widths[line];
    };

    for (std::size_t b = 0; b < n; ++b) {
        if (!is_candidate(items, b, pass)) continue;
        const BreakItem& item = items[b];
        const bool penalty = item.kind == ItemKind::Penalty;
        const float p = penalty ? item.penalty : 0.0f;
        const bool flagged = penalty && item.flagged;
        const bool forced = item.is_forced();
        next_active.clear();
        // Keeping one best way per class, not one overall, lets a dearer line survive when its
        // class may save a jump on the next line.
        std::array<std::optional<ClassSlot>, 4> classes;
        for (std::size_t a : active) {
            const BreakNode& node = nodes[a];  // nodes grow only after the visit
            const std::size_t s = node.next_start;
            // The break falls among the items skipped after this node's own break, so there is no
            // line to measure yet.
            if (s > b) {
                next_active.push_back(a);
                continue;
            }
            // Item b itself is not in the sum, so glue at the break takes no room, while a penalty
            // adds its width, such as that of a hyphen.
            const float l = sums.width[b] - sums.width[s] + (penalty ? item.width : 0.0f);
            const float y = sums.stretch[b] - sums.stretch[s];
            const float z = sums.shrink[b] - sums.shrink[s];
            const float w = width_of(node.line);
            const float r = adjustment_ratio(l, w, y, z);
            const bool overfull = r < -1;
            // A forced break retires the nodes it closes a line for, so no line runs across it. An
            // overfull line retires its node too, except in the emergency pass.
            if (!forced && (!overfull || pass.emergency)) next_active.push_back(a);
            // This test comes after the node was kept, so the node can still reach later breaks
            // that are not flagged. A limit of 0 means none.
            if (!pass.emergency && flagged && request.hyphen_limit != 0 && node.hyphen_run >= request.hyphen_limit) {
                continue;
            }
            float d;
            if (overfull) {
                if (!pass.emergency) continue;
                // The base of 1e9 exceeds the 10010 squared (about 1e8) that the worst fitting
                // line costs before penalties, and the excess width ranks overfull lines among
                // themselves.
                d = (l - w) * 10000.0f + 1000000000.0f;
            } else {
                // A pass's tolerance bounds the line's badness, as in Knuth and Plass's breaker.
                if (!pass.emergency && badness(r) > pass.tolerance) continue;
                d = base_demerits(r);
            }
            // The sign survives the squaring: a penalty of 50 adds 2500 and one of -50 takes 2500
            // off.
            if (!forced) d += p >= 0 ? p * p : -(p * p);
            if (flagged && node.position && is_hyphen_break(items[*node.position])) d += kHyphenRunDemerits;
            const std::uint8_t c = fitness_class(r, overfull);
            if (std::abs(int{c} - int{node.fitness}) > 1) d += kFitnessJumpDemerits;
            const float t = node.total + d;
            std::optional<ClassSlot>& slot = classes[c];
            // On a tie the node earlier in the active list stays.
            if (!slot || slot->total > t) slot = ClassSlot{a, t, r};
        }
        const std::size_t next_start = next_content(items, b + 1);
        for (std::uint8_t c = 0; c < 4; ++c) {
            if (!classes[c]) continue;
            const BreakNode& q = nodes[classes[c]->node];
            BreakNode node;
            node.prev = classes[c]->node;
            node.position = b;
            node.next_start = next_start;
            node.line = q.line + 1;
            node.fitness = c;
            node.total = classes[c]->total;
            // Glue shrinks no further than its full shrink, so an overfull line is reported as -1.
            node.ratio = std::max(classes[c]->ratio, -1.0f);
            node.hyphen_run = is_hyphen_break(item) ? static_cast<std::uint8_t>(q.hyphen_run + 1) : 0;
            next_active.push_back(nodes.size());
            nodes.push_back(node);
        }
        active.swap(next_active);
        if (active.size() > kMostActiveNodes) {
            // Totals grow with every line, so ranking by total alone keeps the oldest breaks
            // and cuts the newest, from which the paragraph has to go on: the breaks compete
            // by their demerits per line instead.
            const auto per_line = [&](std::size_t x) {
                return nodes[x].total / static_cast<float>(std::max<std::size_t>(nodes[x].line, 1));
            };
            // Stable; the list is mostly in order already (the breaks kept by the last cut,
            // then the new ones), so an insertion sort takes about one pass.
            for (std::size_t i = 1; i < active.size(); ++i) {
                const std::size_t node = active[i];
                const float key = per_line(node);
                std::size_t j = i;
                // strong_order also ranks NaN, which a plain less-than would leave unordered, and
                // the strict test keeps equals in place.
                for (; j > 0 && std::strong_order(key, per_line(active[j - 1])) < 0; --j) active[j] = active[j - 1];
                active[j] = node;
            }
            active.resize(kMostActiveNodes);
        }
    }

    std::optional<std::size_t> winner;
    // Without items the start node wins, and the result has no breaks and a total of 0.
    if (n == 0) winner = 0;
    for (std::size_t a : active) {
        // Only a break at the last item covers the whole paragraph; other survivors are
        // unfinished.
        if (n == 0 || nodes[a].position != n - 1) continue;
        if (!winner || std::strong_order(nodes[a].total, nodes[*winner].total) < 0) winner = a;
    }
    if (!winner) return std::nullopt;
    PassResult result;
    result.total = nodes[*winner].total;
    // Stops at the start node, which has no prev, so only real breaks are listed, last first until
    // the reversal.
    for (std::size_t at = *winner; nodes[at].prev; at = *nodes[at].prev) {
        result.breaks.push_back({*nodes[at].position, nodes[at].ratio});
    }
    std::reverse(result.breaks.begin(), result.breaks.end());
    return result;
}

}  // namespace

std::vector<LineRange> break_lines(const BreakRequest& request) {
    if (request.first_fit) {
        const TabStopTable table = sorted_tab_stops(request.tab_stops, request.tab_interval);
        return break_lines_first_fit(request.items, request, tab_callbacks(table, request.tabs));
    }
    const Sums sums = prefix_sums(request.items);
    for (const Pass& pass : kPasses) {
        if (auto result = run_pass(request, sums, pass)) return build_line_ranges(request.items, result->breaks);
    }
    return break_lines_first_fit(request.items, request, no_tab_callbacks());
}

std::optional<PassResult> break_pass(const BreakRequest& request, std::size_t pass) {
    // An index above 2 makes at() throw std::out_of_range.
    return run_pass(request, prefix_sums(request.items), kPasses.at(pass));
}

}  // namespace text_engine
