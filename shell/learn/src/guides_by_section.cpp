/*
 * Reorders guides so that those of one section stand together: one pass lists the distinct
 * sections by first appearance, a second copies out each section's guides in their given order.
 */
#include "shell/learn/guides_by_section.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace shell::learn {

std::vector<Guide> guides_by_section(const std::vector<Guide>& guides) {
    // The guides without a section lead, wherever the first of them stands.
    std::vector<std::optional<std::string>> sections{std::nullopt};
    for (const Guide& guide : guides) {
        // A guide without a section equals the nullopt already in front, so it adds nothing.
        if (std::find(sections.begin(), sections.end(), guide.section) == sections.end())
            sections.push_back(guide.section);
    }
    std::vector<Guide> ordered;
    ordered.reserve(guides.size());
    for (const std::optional<std::string>& section : sections) {
        for (const Guide& guide : guides) {
            if (guide.section == section) ordered.push_back(guide);
        }
    }
    return ordered;
}

}  // namespace shell::learn
