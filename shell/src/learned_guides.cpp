/*
 * Keeps the set of learned guide ids in "learned.json" in the data folder, as a sorted JSON array.
 * The set is read once into the caller's optional, and a save merges the file's ids into it before
 * writing. A missing or malformed file reads as an empty set.
 */
#include "shell/learned_guides.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/json.hpp"
#include "platform/json_pretty.hpp"
#include "platform/json_read.hpp"
#include "shell/data_folder.hpp"
#include "shell/small_file.hpp"

namespace shell::learn {

namespace {

namespace json = platform::json;

LearnedGuides read_learned_guides() {
    const std::optional<std::filesystem::path> folder = data_dir();
    if (!folder) return {};
    const std::optional<json::Value> tree = read_json_file(*folder / "learned.json");
    if (!tree) return {};
    auto ids = json::read_list(*tree, json::ReadStyle{}, json::read_string);
    if (!ids) return {};
    return LearnedGuides(std::make_move_iterator(ids->begin()), std::make_move_iterator(ids->end()));
}

}  // namespace

std::string learned_guides_text(const LearnedGuides& guides) {
    std::vector<std::string> ids(guides.begin(), guides.end());
    // Sorted so that equal sets give the same text, whatever order the set iterates in.
    std::ranges::sort(ids);
    json::Value list = json::Value::array(ids.size());
    for (std::string& id : ids) (void)list.push_back(json::Value(std::move(id)));  // an array takes every element
    return json::dump_pretty(list);
}

platform::FileResult<void> save_learned_guides(LearnedGuides& guides) {
    const std::optional<std::filesystem::path> folder = data_dir();
    // Without a data folder nothing is written, yet the result is success.
    if (!folder) return {};
    guides.merge(read_learned_guides());  // what another window or copy of the program read since
    return write_small_file(*folder / "learned.json", learned_guides_text(guides));
}

LearnedGuides& load_learned_guides(std::optional<LearnedGuides>& owner) {
    // An empty set from a failed read fills the owner too, so the file is not tried again.
    if (!owner) owner = read_learned_guides();
    return *owner;
}

}  // namespace shell::learn
