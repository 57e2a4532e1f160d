#pragma once
// The readers of the project document that call one another across files.

#include "model/content.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "platform/json_outline.hpp"
#include "read/styles.hpp"

namespace model::doc_read {

// Keys that name no field are kept; a repeated one keeps its last value.
template <class R>
void keep_extra(R& out, std::string_view key, const Value& v) {
    out.extra.entries[std::string(key)] = v;
}

// The project object; its files' "embedded" keys are resolved apart. `layers`, where the
// tree is an outline of the text, parses the layers it left out.
Read<Project> read_project_record(const Value& v, platform::json::DeferredValues* layers = nullptr);

}  // namespace model::doc_read
