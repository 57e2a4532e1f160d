#include "shell/learned_guides.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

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

void append_id(std::string& out, const std::string& id) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : id) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xf];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

std::string learned_guides_text(const LearnedGuides& guides) {
    std::vector<std::string> ids(guides.begin(), guides.end());
    std::ranges::sort(ids);
    if (ids.empty()) return "[]";
    std::string out;
    out.reserve(128);
    out += "[\n";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        out += "  ";
        append_id(out, ids[i]);
        out += i + 1 < ids.size() ? ",\n" : "\n";
    }
    out += ']';
    return out;
}

platform::FileResult<void> save_learned_guides(const LearnedGuides& guides) {
    const std::optional<std::filesystem::path> folder = data_dir();
    if (!folder) return {};
    return write_small_file(*folder / "learned.json", learned_guides_text(guides));
}

LearnedGuides& load_learned_guides(std::optional<LearnedGuides>& owner) {
    if (!owner) owner = read_learned_guides();
    return *owner;
}

}  // namespace shell::learn
