/*
 * Groups models by the project they come from, so that each project is thanked once with its
 * distinct licences. Two helpers serve the display: one shortens a project address, the other
 * tells whether a text is a web address.
 */
#include "shell/settings/acknowledgements.hpp"

#include <algorithm>

#include "platform/ascii.hpp"

namespace shell::settings {

namespace {

// Strips repeated prefixes too. The prefix must not be empty, as an empty one would match forever.
std::string_view without_leading(std::string_view text, std::string_view prefix) {
    while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return text;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && platform::equal_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::vector<Acknowledgement> acknowledgements(const std::vector<std::reference_wrapper<const ml::Model>>& listed) {
    std::vector<Acknowledgement> entries;
    for (const ml::Model& model : listed) {
        const auto same_project = [&](const Acknowledgement& a) { return a.model.get().project == model.project; };
        auto entry = std::find_if(entries.begin(), entries.end(), same_project);
        // New projects go at the end, keeping the order of the list. Three models of one project
        // under licences A, B and A give one entry with A and B.
        if (entry == entries.end()) entry = entries.insert(entries.end(), Acknowledgement{model, {}});
        std::vector<std::string_view>& licences = entry->licences;
        if (std::find(licences.begin(), licences.end(), model.licence) == licences.end())
            licences.push_back(model.licence);
    }
    return entries;
}

std::string_view shown_project(std::string_view project) {
    return without_leading(without_leading(project, kCodeHostPrefix), kModelHostPrefix);
}

bool is_web_address(std::string_view url) {
    return starts_with_ignoring_case(url, "http://") || starts_with_ignoring_case(url, "https://");
}

}  // namespace shell::settings
