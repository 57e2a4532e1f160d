#pragma once
// The layer transform's properties by the names that a job's layer record gives them (the
// keys of `LayerInfo::transform`) and under which expressions read them, in their fixed
// order: the order of the `transform` object expressions see. The helper's prelude, the
// editor's evaluation table and its simple evaluator all follow this list; adding a
// property is a row here, then the editor's table, which does not compile until it
// follows the list, and the prelude, whose test names what it lacks.

#include <array>
#include <string_view>

namespace evalbox {

struct TransformPropertyName {
    std::string_view name;
    bool on_layer;  // `thisLayer` also carries it as a member of its own, beside `transform`
};

inline constexpr std::array<TransformPropertyName, 8> kTransformPropertyNames = {{
    {"anchorPoint", true},
    {"position", true},
    {"scale", true},
    {"rotation", true},
    {"xRotation", false},
    {"yRotation", false},
    {"orientation", false},
    {"opacity", true},
}};

}  // namespace evalbox
