#include "shell/learned_guides.hpp"

#include <filesystem>

#include "platform/json.hpp"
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

LearnedGuides& load_learned_guides(std::optional<LearnedGuides>& owner) {
    if (!owner) owner = read_learned_guides();
    return *owner;
}

}  // namespace shell::learn
