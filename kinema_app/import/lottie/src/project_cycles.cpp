/*
 * Breaks reference loops between compositions by removing the precomp layers that close them.
 * closing_layers walks the references depth first with its own stack and only records positions;
 * drop_layers then removes them and clears links to the removed layers. Because recording is
 * finished before the first removal, the positions stay valid.
 */
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <variant>

#include "lottie/project_reader.hpp"
#include "model/content.hpp"

namespace lottie {

namespace {

// Open means the composition is on the current walk's stack; Done means all its layers have been
// followed, so reaching it again closes no loop.
enum class Visit : std::uint8_t { Unseen, Open, Done };

struct Frame {
    std::size_t comp;
    std::size_t next_layer = 0;
};

// The layers to leave out, by composition: the precomp layers that point back at a
// composition still being walked.
std::vector<std::vector<std::size_t>> closing_layers(const std::vector<model::Composition>& comps) {
    std::map<std::uint64_t, std::size_t> by_id;
    // emplace keeps the first entry, so for a repeated id references resolve to the earliest
    // composition.
    for (std::size_t i = 0; i < comps.size(); ++i) by_id.emplace(comps[i].id, i);
    std::vector<Visit> visit(comps.size(), Visit::Unseen);
    std::vector<std::vector<std::size_t>> drops(comps.size());
    std::vector<Frame> stack;
    for (std::size_t start = 0; start < comps.size(); ++start) {
        if (visit[start] != Visit::Unseen) continue;
        visit[start] = Visit::Open;
        stack.push_back({start});
        while (!stack.empty()) {
            Frame& top = stack.back();
            const model::Layers& layers = comps[top.comp].layers;
            if (top.next_layer == layers.size()) {
                visit[top.comp] = Visit::Done;
                stack.pop_back();
                continue;
            }
            // The position advances before any push, because push_back may move the frames and
            // leave top dangling.
            const std::size_t at = top.next_layer++;
            const auto* precomp = std::get_if<model::content::Precomp>(&layers[at].content);
            if (!precomp) continue;
            const auto target = by_id.find(precomp->comp);
            if (target == by_id.end()) continue;
            // With A holding B and B holding A, a walk from A records the layer in B; a layer
            // naming its own composition is recorded too.
            if (visit[target->second] == Visit::Open) {
                drops[top.comp].push_back(at);
            } else if (visit[target->second] == Visit::Unseen) {
                visit[target->second] = Visit::Open;
                stack.push_back({target->second});  // `top` is not used past this point
            }
        }
    }
    return drops;
}

// `drops` holds positions in rising order; the kept layers close up in one pass.
void drop_layers(model::Layers& layers, const std::vector<std::size_t>& drops) {
    std::set<std::uint64_t> gone;
    std::size_t kept = 0;
    auto next_drop = drops.begin();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (next_drop != drops.end() && *next_drop == i) {
            gone.insert(layers[i].id);
            ++next_drop;
            continue;
        }
        if (kept != i) layers.swap_at(kept, i);
        ++kept;
    }
    layers.resize(kept);
    // A second pass, since a parent or matte may stand after the layer that names it.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const model::Layer& layer = layers[i];
        if (layer.parent && gone.contains(*layer.parent)) layers.mut(i).parent.reset();
        if (layer.matte && gone.contains(layer.matte->layer)) layers.mut(i).matte.reset();
    }
}

}  // namespace

void drop_composition_cycles(std::vector<model::Composition>& comps, LottieReadContext& context) {
    const auto drops = closing_layers(comps);
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (drops[i].empty()) continue;
        drop_layers(comps[i].layers, drops[i]);
        add_import_warning(context, kWarnCompositionCycle);
    }
}

}  // namespace lottie
