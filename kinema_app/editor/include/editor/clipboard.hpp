#pragma once
// The editor's own clipboard: copied keyframes, grouped by property, or copied layers
// with the compositions and files they draw from.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "animation/values.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace editor {

// The copied keys of one property.
struct KeyClip {
    std::string path;  // the property row's path, such as "/transform/position"
    bool prop = false;  // the row's prop flag
    animation::Kind kind = animation::Kind::Number;
    std::vector<platform::json::Value> keys;  // stored key objects, times in layer time
    bool operator==(const KeyClip&) const = default;
};

struct CopiedKeys {
    std::vector<KeyClip> entries;
    // The earliest time among the keys selected when copying, NaN times skipped; +infinity
    // when there were none.
    double earliest = 0;
    bool operator==(const CopiedKeys&) const = default;
};

struct CopiedLayers {
    // Only the compositions and files the layers reach; no main composition.
    model::Project dependencies;
    std::vector<model::Layer> layers;  // in the order they stood in their composition
    // The document they were copied from: pasted there, they share its compositions and
    // files instead of bringing copies.
    std::uint32_t source_session = 0;
};

using Clipboard = std::variant<CopiedKeys, CopiedLayers>;

}  // namespace editor
