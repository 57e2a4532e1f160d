#pragma once
// The entries of the effect catalogue that the effects panel lists for one category: the
// featured ones (all with show-all set, or while a search is typed) whose texts hold every
// word of the search. The cut-out effect is listed only where its "people" model can run.
// Runs on the main thread.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.hpp"

namespace editor {

class ListedEffects {
public:
    // `people_model_available` answers whether the model catalogue holds a "people" model
    // with files for this platform; it is asked only when the cut-out entry is reached.
    ListedEffects(model::EffectCategory category, bool show_all, std::string_view search,
                  std::function<bool()> people_model_available);

    // The next entry to show, in catalogue order; none once the catalogue is done.
    const model::EffectEntry* listed_effects();

private:
    bool passes(const model::EffectEntry& entry) const;

    std::size_t cursor_ = 0;
    model::EffectCategory category_;
    bool show_all_;
    bool searching_;  // the search as typed is not empty
    std::vector<std::string> words_;  // of the trimmed, lower-cased search
    std::function<bool()> people_model_available_;
};

// The entry's search text: its display name, its keyword text and its category's label,
// joined by spaces and lower-cased.
std::string effect_search_text(const model::EffectEntry& entry);

}  // namespace editor
