#pragma once
// The About section's acknowledgements: the projects whose models the application lists,
// each with its licences, and how a project's address is shown and opened.

#include <functional>
#include <string_view>
#include <vector>

#include "shell/ml/catalogue.hpp"

namespace shell::settings {

// The address prefixes a shown project loses, in this order.
inline constexpr std::string_view kCodeHostPrefix = "https://github.com/";
inline constexpr std::string_view kModelHostPrefix = "https://huggingface.co/";

struct Acknowledgement {
    std::reference_wrapper<const ml::Model> model;  // the first listed model of the project
    std::vector<std::string_view> licences;  // of every listed model of the project, each once, in list order
};

// One entry per distinct `project` (compared as text) of `listed`, in list order. The texts
// point into the listed models.
std::vector<Acknowledgement> acknowledgements(const std::vector<std::reference_wrapper<const ml::Model>>& listed);

// `project` without every leading copy of the code host's prefix, then without every
// leading copy of the model host's.
std::string_view shown_project(std::string_view project);

// Whether `url` is an "http://" or "https://" address (the scheme in any letter case), the
// only kind a project link hands to the desktop.
bool is_web_address(std::string_view url);

}  // namespace shell::settings
