#pragma once
// Reading and changing the stored properties of a layer through the layer's JSON form,
// where a JSON Pointer ("/transform/opacity") names each one.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "animation/param_json.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace document {

using PropertyChange = std::function<animation::Refusal(animation::Param&, std::optional<animation::Expression>&)>;

using StoredProperty = std::pair<animation::Param, std::optional<animation::Expression>>;

// A layer's JSON form, written once, so that many properties are read or changed in it
// and the layer is read back once.
class LayerForm {
public:
    // The form of `layer`; nothing when the layer does not write.
    static std::optional<LayerForm> of(const model::Layer& layer);

    // The property at `path` read as `kind`: a property object with its expression, or
    // without `prop` a plain value; nothing when nothing stands there or it does not read.
    std::optional<StoredProperty> read(std::string_view path, animation::Kind kind, bool prop = true) const;

    // Reads the property at `path` as `kind` (a property object that may carry an
    // expression with `prop`, else a plain value), lets `change` edit its value and
    // expression and writes it back into the form. Nothing when the path names no
    // property of that kind, else the change's answer; the form changes only on Done.
    animation::Refusal edit(std::string_view path, animation::Kind kind, bool prop, const PropertyChange& change);

    // Replaces `layer` by the layer the form reads as; Invalid, the layer untouched, when
    // it does not read.
    animation::Refusal read_back(model::Layer& layer) &&;

private:
    explicit LayerForm(platform::json::Value tree) : tree_(std::move(tree)) {}

    platform::json::Value tree_;
};

// One property edited through the layer's form: Nothing when the layer does not write,
// else as `LayerForm::edit` and `read_back`; the layer is untouched unless the answer
// is Done.
animation::Refusal edit_layer_property(model::Layer& layer, std::string_view path, animation::Kind kind, bool prop,
                                       const PropertyChange& change);

// The property at `path` read as `LayerForm::read` does; nothing when the layer does not
// write, nothing stands there or it does not read.
std::optional<StoredProperty> read_layer_property(const model::Layer& layer, std::string_view path,
                                                  animation::Kind kind, bool prop = true);

}  // namespace document
