/*
 * Turns the flat list of layer records into a tree with a stack of open groups. A group's end
 * marker comes before its members and its folder record after them, so the marker opens a level
 * and the folder closes it, taking the entries gathered there as children.
 */
#include "psd/layer_tree_reader.hpp"

namespace psd {

using namespace pictures::psd;

Result<std::vector<PsdTreeEntry>> group_layer_records(const PsdFile& psd) {
    std::vector<std::vector<PsdTreeEntry>> levels(1);
    for (std::size_t i = 0; i < psd.layers.size(); ++i) {
        const auto divider = find_section_divider(psd.layers[i].blocks);
        if (!divider) {
            levels.back().push_back({i});
        } else if (divider->kind == SectionDivider::Kind::EndOfGroup) {
            if (levels.size() == kMaxGroupLevels) return too_large_error(pictures::too_large::kGroupDepth);
            levels.emplace_back();
        } else {
            const bool open = divider->kind == SectionDivider::Kind::OpenFolder;
            std::vector<PsdTreeEntry> children;
            // A folder with no marker before it gets no children, and the root level is never
            // popped.
            if (levels.size() > 1) {
                children = std::move(levels.back());
                levels.pop_back();
            }
            levels.back().push_back({i, true, std::move(children), open});
        }
    }
    // Entries of groups that no folder closed move down a level in order, so no layer is lost.
    while (levels.size() > 1) {
        std::vector<PsdTreeEntry> last = std::move(levels.back());
        levels.pop_back();
        for (PsdTreeEntry& entry : last) levels.back().push_back(std::move(entry));
    }
    return std::move(levels.front());
}

}  // namespace psd
