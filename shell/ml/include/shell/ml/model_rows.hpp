#pragma once
// What the models page of the settings lists and how it names each model. The texts are
// the English column of the models string table; the other languages' columns are not
// written yet, so every UI language reads English.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/app.hpp"
#include "shell/ml/catalogue.hpp"

namespace shell::ml {

// The catalogue models for the ids of `wanted`, in order, each followed by the model it
// needs when no earlier entry is that model; unknown ids are left out. Empty while the
// application has no `ModelsState`.
std::vector<std::reference_wrapper<const Model>> models_to_show(gui::App& app);

// The same list for an explicit `wanted` over `catalogue`.
std::vector<std::reference_wrapper<const Model>> models_to_show(const std::vector<std::string_view>& wanted,
                                                                const std::vector<Model>& catalogue);

struct TitleAndDescription {
    std::string title;
    std::string description;
};

// The title and description of a model by its id ("translate-{from}-{to}" ids first; an id
// the table does not know is the picture model runtime).
TitleAndDescription model_title_and_description(std::string_view id);

// The name of a translation language by its two-letter code; "English" for any other code.
std::string_view language_name(std::string_view code);

}  // namespace shell::ml
