#pragma once
// Reading a project document: embedded files resolved against the container's chunks,
// the project read from its value tree or its text, then checked against the project
// limits.

#include <map>
#include <string_view>

#include "model/document_error.hpp"
#include "model/effect.hpp"
#include "model/extra.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "model/unpacked_project.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model {

struct LoadedProject {
    Project project;
    PackageManifest manifest;  // the container's, unchanged
    Extra extra;  // the document's top-level keys other than "project"
};

// The whole read; the first failure is the result and nothing of the project survives.
// The source is left as it is.
tl::expected<LoadedProject, DocumentError> read_project_container(const UnpackedProject& source);

// The same read from the document's text, with the result or the failure that parsing the
// text whole with `limits` and reading that tree gives; a text that does not parse fails
// with the parser's message and position. Each layer's tree is parsed, read and dropped in
// turn, so that the text's whole tree is never in memory.
tl::expected<LoadedProject, DocumentError> read_project_text(std::string_view document, const PackageManifest& manifest,
                                                             const ChunkTable& chunks,
                                                             const platform::json::ParseLimits& limits = {});

// One layer from a value, read as inside a composition, without the limits check; the
// error is the reading error itself.
platform::json::Read<Layer> layer_from_value(platform::json::Value value);

// One effect node from a value, read as an element of a layer's "effects", without the
// limits check; the error is the reading error itself.
platform::json::Read<EffectNode> effect_from_value(const platform::json::Value& value);

}  // namespace model
