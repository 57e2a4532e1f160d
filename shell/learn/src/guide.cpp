#include "shell/learn/guide.hpp"

#include <algorithm>

namespace shell::learn {

std::vector<GuideGroup> group_guides(const std::vector<Guide>& guides) {
    std::vector<GuideGroup> groups;
    for (std::size_t i = 0; i < guides.size(); ++i) {
        const std::optional<std::string>& section = guides[i].section;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const GuideGroup& g) { return g.section == section; });
        if (group == groups.end()) {
            // The guides without a section lead, wherever the first of them stands.
            group = groups.insert(section ? groups.end() : groups.begin(), GuideGroup{section, {}});
        }
        group->guides.push_back(i);
    }
    return groups;
}

}  // namespace shell::learn
