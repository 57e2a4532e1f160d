#pragma once
// Reading a project document: embedded files resolved against the container's chunks,
// the project read from its value tree, then checked against the project limits.

#include <tl/expected.hpp>

#include "model/document_error.hpp"
#include "model/extra.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "model/unpacked_project.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model {

struct LoadedProject {
    Project project;
    PackageManifest manifest;  // the container's, unchanged
    Extra extra;               // the document's top-level keys other than "project"
};

// The whole read; the first failure is the result and nothing of the project survives.
// The source is left as it is.
tl::expected<LoadedProject, DocumentError> read_project_container(const UnpackedProject& source);

// One layer from a value, read as inside a composition, without the limits check; the
// error is the reading error itself.
platform::json::Read<Layer> layer_from_value(platform::json::Value value);

}  // namespace model
