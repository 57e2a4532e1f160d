#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "limits_detail.hpp"

namespace model::limits {

namespace {

constexpr std::size_t kMaxNesting = 16;
constexpr std::uint64_t kMaxExpandedLayers = 100000;

// Position of each composition by id (ids are distinct once this runs).
std::unordered_map<std::uint64_t, std::size_t> comp_positions(const Project& project) {
    std::unordered_map<std::uint64_t, std::size_t> positions;
    positions.reserve(project.comps.size());
    for (std::size_t i = 0; i < project.comps.size(); ++i) positions.emplace(project.comps[i].id, i);
    return positions;
}

// For each composition, the positions of the compositions its precomp layers name, in
// layer order with repeats: children of c are children[starts[c]] .. children[starts[c + 1]].
struct PrecompGraph {
    std::vector<std::size_t> starts;
    std::vector<std::size_t> children;

    explicit PrecompGraph(const Project& project) {
        const auto positions = comp_positions(project);
        starts.reserve(project.comps.size() + 1);
        for (const Composition& comp : project.comps) {
            starts.push_back(children.size());
            for (const Layer& layer : comp.layers) {
                const auto* precomp = std::get_if<content::Precomp>(&layer.content);
                if (!precomp) continue;
                if (auto it = positions.find(precomp->comp); it != positions.end()) children.push_back(it->second);
            }
        }
        starts.push_back(children.size());
    }
};

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Layer totals with precomps expanded, remembered per composition. Runs only on an
// acyclic graph no deeper than kMaxNesting, which bounds the recursion.
struct Totals {
    const Project& project;
    const PrecompGraph& graph;
    std::vector<std::optional<std::uint64_t>> memo;

    std::uint64_t of(std::size_t comp) {
        if (memo[comp]) return *memo[comp];
        std::uint64_t total = project.comps[comp].layers.size();
        for (std::size_t k = graph.starts[comp]; k < graph.starts[comp + 1]; ++k) {
            total = saturating_add(total, of(graph.children[k]));
        }
        memo[comp] = total;
        return total;
    }
};

// Depth first from each composition in list order, with the height (the longest chain
// of compositions below) remembered per composition, so one project always gets the
// same verdict whatever its ids.
Status check_cycles_and_depth(const PrecompGraph& graph) {
    const std::size_t n = graph.starts.size() - 1;
    enum class State : std::uint8_t { NotSeen, OnPath, Finished };
    std::vector<State> state(n, State::NotSeen);
    std::vector<std::size_t> height(n, 0);
    struct Frame {
        std::size_t comp;
        std::size_t next;  // index into graph.children
    };
    std::vector<Frame> stack;
    stack.reserve(kMaxNesting + 2);
    const auto too_deep = [] { return too_large("compositions are nested too deeply"); };

    for (std::size_t start = 0; start < n; ++start) {
        if (state[start] != State::NotSeen) continue;
        state[start] = State::OnPath;
        stack.push_back({start, graph.starts[start]});
        while (!stack.empty()) {
            const std::size_t comp = stack.back().comp;
            if (stack.back().next == graph.starts[comp + 1]) {
                state[comp] = State::Finished;
                stack.pop_back();
                if (stack.empty()) break;
                std::size_t& above = height[stack.back().comp];
                above = std::max(above, height[comp] + 1);
                if (above > kMaxNesting) return too_deep();
                continue;
            }
            const std::size_t child = graph.children[stack.back().next++];
            switch (state[child]) {
                case State::OnPath: return invalid("a composition contains itself");
                case State::Finished: {
                    std::size_t& own = height[comp];
                    own = std::max(own, height[child] + 1);
                    if (own > kMaxNesting) return too_deep();
                    break;
                }
                case State::NotSeen:
                    if (stack.size() > kMaxNesting) return too_deep();
                    state[child] = State::OnPath;
                    stack.push_back({child, graph.starts[child]});
                    break;
            }
        }
    }
    return ok();
}

Status check_nested_totals(const Project& project, const PrecompGraph& graph) {
    Totals totals{project, graph, std::vector<std::optional<std::uint64_t>>(project.comps.size())};
    for (std::size_t i = 0; i < project.comps.size(); ++i) {
        if (totals.of(i) > kMaxExpandedLayers) return too_large("precomps inside precomps add up to too many layers");
    }
    return ok();
}

}  // namespace

Status check_precomp_graph(const Project& project) {
    const PrecompGraph graph(project);
    if (auto s = check_cycles_and_depth(graph); !s) return s;
    return check_nested_totals(project, graph);
}

// Matte references form chains; walked in list order, a chain that comes back to a
// layer of its own walk is a circle. Runs after every matte is known to name a layer.
Status check_matte_cycles(const Composition& comp, const Index& index) {
    const auto& layers = comp.layers;
    constexpr std::size_t kUnvisited = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> walk_of;  // which walk first reached each layer
    for (std::size_t start = 0; start < layers.size(); ++start) {
        if (!layers[start].matte) continue;
        if (walk_of.empty()) walk_of.assign(layers.size(), kUnvisited);
        std::size_t at = start;
        while (walk_of[at] == kUnvisited) {
            walk_of[at] = start;
            if (!layers[at].matte) break;
            at = index.layers.at(layers[at].matte->layer).first;
        }
        if (walk_of[at] == start && layers[at].matte) {
            return invalid(fmt::format("layer {} uses a stencil layer that leads back to it", layers[at].id));
        }
    }
    return ok();
}

}  // namespace model::limits
