#pragma once
// A layered document as a new project: one composition the document's size, and for each
// layer that shows pixels an embedded PNG picture and a layer placed where it lies, with
// its name, opacity, visibility and blend mode. Groups give their visibility, opacity and
// masks to the layers they hold; their structure is not kept. Layers that cannot be
// brought over are left out, each kind of loss named once in the warnings.

#include <string>

#include "import/import_result.hpp"
#include "raster-core/layer_tree.hpp"

namespace importing {

// One layer's pixels are held at a time. A PNG encoding failure or a broken project limit
// is the failure; nothing else fails the import.
ImportResult psd_project(const raster_core::PsdDocument& document, const std::string& name);

}  // namespace importing
