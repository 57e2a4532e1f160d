/*
 * Reads and edits single properties of a layer by turning the layer into a JSON tree and finding
 * the value by its pointer path. An edit runs in order: build the tree, change one value, then
 * convert the whole tree back into a layer. The caller's layer is assigned only in that last step,
 * so a refusal on the way leaves it unchanged.
 */
#include "document/stored_property.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "model/read/project_reader.hpp"
#include "model/write/layer_write.hpp"

namespace document {

using animation::Refusal;
namespace json = platform::json;

namespace {

// One reference token with "~1" read as "/" and "~0" as "~"; nothing for a stray "~".
std::optional<std::string> unescaped(std::string_view token) {
    std::string out;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] != '~') {
            out += token[i];
            continue;
        }
        if (i + 1 == token.size() || (token[i + 1] != '0' && token[i + 1] != '1')) return std::nullopt;
        // Both characters are consumed in one pass, so a result is not unescaped again: "a~1b"
        // becomes "a/b", and "~01" becomes "~1", not "/".
        out += token[++i] == '0' ? '~' : '/';
    }
    return out;
}

// An array index: digits without a leading zero.
std::optional<std::size_t> array_index(std::string_view token) {
    if (token.empty() || (token.size() > 1 && token[0] == '0')) return std::nullopt;
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), index);
    // The whole token must be used up and fit the type. "0" and "12" pass, while "3x", "-1" and a
    // number too large for `std::size_t` give nothing.
    if (ec != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return index;
}

// The value a JSON Pointer names, or null when it names none; `V` is the tree's constness.
template <class V>
V* pointed(V& root, std::string_view path) {
    // An empty path names the root itself; other paths must start with a slash.
    if (path.empty()) return &root;
    if (path[0] != '/') return nullptr;
    V* at = &root;
    std::size_t from = 1;
    while (true) {
        // With no further slash `find` gives `npos`, and `min` turns that into the end of the
        // path, which marks the last token. For "/a/b" the tokens are "a", ending at 2, and "b",
        // ending at 4. A trailing slash adds an empty last token, which can match only a member
        // with an empty name.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const auto token = unescaped(path.substr(from, slash - from));
        if (!token) return nullptr;
        if (at->is_object()) {
            auto ms = json::members(*at);
            const auto m = std::find_if(ms.begin(), ms.end(), [&](const json::Member& x) { return x.first == *token; });
            if (m == ms.end()) return nullptr;
            at = &m->second;
        } else if (at->is_array()) {
            const auto index = array_index(*token);
            if (!index || *index >= at->size()) return nullptr;
            at = &at->items()[*index];
        } else {
            // A number, string or other plain value has no children, so a path that goes on past
            // it names nothing.
            return nullptr;
        }
        if (slash == path.size()) return at;
        from = slash + 1;
    }
}

}  // namespace

std::optional<LayerForm> LayerForm::of(const model::Layer& layer) {
    auto tree = model::write::layer_to_value(layer);
    if (!tree) return std::nullopt;
    return LayerForm(std::move(*tree));
}

std::optional<StoredProperty> LayerForm::read(std::string_view path, animation::Kind kind, bool prop) const {
    const json::Value* stored = pointed(tree_, path);
    if (!stored) return std::nullopt;
    return animation::param_from_json(*stored, kind, prop);
}

Refusal LayerForm::edit(std::string_view path, animation::Kind kind, bool prop, const PropertyChange& change) {
    json::Value* stored = pointed(tree_, path);
    if (!stored) return Refusal::Nothing;
    auto read = animation::param_from_json(*stored, kind, prop);
    if (!read) return Refusal::Nothing;
    // `change` works on the parsed pair, not on the tree. The tree is written only if it answers
    // Done, so a refused change leaves no trace even if it had altered the pair.
    const Refusal changed = change(read->first, read->second);
    if (changed != Refusal::Done) return changed;
    *stored = animation::param_to_json(read->first, std::move(read->second), prop);
    return Refusal::Done;
}

// Callable only on an rvalue because it moves the tree out: the form is spent afterwards, even
// when the answer is Invalid.
Refusal LayerForm::read_back(model::Layer& layer) && {
    auto edited = model::layer_from_value(std::move(tree_));
    if (!edited) return Refusal::Invalid;
    layer = std::move(*edited);
    return Refusal::Done;
}

Refusal edit_layer_property(model::Layer& layer, std::string_view path, animation::Kind kind, bool prop,
                            const PropertyChange& change) {
    std::optional<LayerForm> form = LayerForm::of(layer);
    if (!form) return Refusal::Nothing;
    const Refusal changed = form->edit(path, kind, prop, change);
    if (changed != Refusal::Done) return changed;
    return std::move(*form).read_back(layer);
}

std::optional<StoredProperty> read_layer_property(const model::Layer& layer, std::string_view path,
                                                  animation::Kind kind, bool prop) {
    const std::optional<LayerForm> form = LayerForm::of(layer);
    if (!form) return std::nullopt;
    return form->read(path, kind, prop);
}

}  // namespace document
