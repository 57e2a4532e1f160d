/*
 * Turns the id of a translation model into a label that names its two languages, and hands it out
 * as a view into a process-wide set of texts.
 */
#include "shell/ml/translation_label.hpp"

#include <mutex>
#include <set>
#include <string>

#include "platform/placeholders.hpp"
#include "shell/ml/model_rows.hpp"

namespace shell::ml {

namespace {

constexpr std::string_view kTranslatePrefix = "translate-";

// One entry per distinct label; never freed, so the views handed out stay valid until exit.
struct Labels {
    std::mutex mutex;
    // A set keeps its strings in place when others are added, which the views handed out depend
    // on; a vector would move them as it grows.
    std::set<std::string, std::less<>> texts;
};

Labels& labels() {
    static Labels* const list = new Labels;
    return *list;
}

}  // namespace

std::optional<std::string_view> translation_label(std::string_view id, std::string_view text) {
    if (!id.starts_with(kTranslatePrefix) || id.size() == kTranslatePrefix.size()) return std::nullopt;
    const std::string_view codes = id.substr(kTranslatePrefix.size());
    // The first dash separates the languages: "translate-en-de" leaves "en-de", from "en" to "de".
    // Later dashes stay in the second code.
    const std::size_t dash = codes.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::string filled = platform::fill_placeholders(
        text, {{"from", language_name(codes.substr(0, dash))}, {"to", language_name(codes.substr(dash + 1))}});

    Labels& list = labels();
    const std::lock_guard lock(list.mutex);
    // For a label already present, insert returns the existing entry, so repeated calls do not
    // grow the set.
    return *list.texts.insert(std::move(filled)).first;
}

}  // namespace shell::ml
