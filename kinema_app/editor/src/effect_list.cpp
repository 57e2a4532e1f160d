/*
 * Picks the entries of one effect category that a search lets through. The constructor splits the
 * search into lower-cased words once; each listed_effects call then moves a cursor through the
 * catalogue and returns the next entry that passes accepts, which matches the words against
 * effect_search_text. Nothing here rewinds the cursor, so one ListedEffects serves one pass.
 */
#include "editor/effect_list.hpp"
#include "platform/case/case_mapping.hpp"
#include "platform/white_space.hpp"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace editor {

namespace {

// The pieces between runs of white space, lower-cased.
std::vector<std::string> search_words(std::string_view search) {
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(search.data(), std::int32_t(search.size())));
    std::vector<std::string> words;
    std::int32_t i = 0;
    while (i < u.length()) {
        while (i < u.length() && platform::is_white_space(static_cast<char32_t>(u.char32At(i))))
            i = u.moveIndex32(i, 1);
        const std::int32_t start = i;
        while (i < u.length() && !platform::is_white_space(static_cast<char32_t>(u.char32At(i))))
            i = u.moveIndex32(i, 1);
        if (i > start) {
            std::string word;
            icu::UnicodeString(u, start, i - start).toLower(icu::Locale::getRoot()).toUTF8String(word);
            words.push_back(std::move(word));
        }
    }
    return words;
}

}  // namespace

// The spaces keep a search word, which holds no white space itself, from matching across two
// joined fields.
std::string effect_search_text(const model::EffectEntry& entry) {
    std::string text(entry.name());
    text += ' ';
    text += entry.search_names;
    text += ' ';
    text += model::kEffectCategoryNames[static_cast<std::size_t>(entry.category)]();
    return platform::lower_case(text);
}

ListedEffects::ListedEffects(model::EffectCategory category, bool show_all, std::string_view search,
                             std::function<bool()> people_model_available)
    : category_(category), show_all_(show_all), searching_(!search.empty()), words_(search_words(search)),
      people_model_available_(std::move(people_model_available)) {}

bool ListedEffects::passes(const model::EffectEntry& entry) const {
    if (entry.category != category_) return false;
    // A search, even one of white space alone, also reaches entries that aren't basic.
    if (!show_all_ && !entry.basic && !searching_) return false;
    if (!words_.empty()) {
        const std::string text = effect_search_text(entry);
        const auto found = [&](const std::string& word) { return text.find(word) != std::string::npos; };
        if (!std::all_of(words_.begin(), words_.end(), found)) return false;
    }
    // Checked last, so the model is asked about only for a cut-out entry that passed the other
    // filters; an empty function counts as no model.
    if (entry.id == "cutout") return people_model_available_ && people_model_available_();
    return true;
}

const model::EffectEntry* ListedEffects::listed_effects() {
    while (cursor_ < model::EFFECT_CATALOGUE.size()) {
        const model::EffectEntry& entry = model::EFFECT_CATALOGUE[cursor_++];
        if (passes(entry)) return &entry;
    }
    return nullptr;
}

}  // namespace editor
