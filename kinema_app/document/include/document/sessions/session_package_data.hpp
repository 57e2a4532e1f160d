#pragma once
// What a document keeps beside its project state between saves: the package facts it was
// opened with, written back unchanged on every save and journal.

#include "document/package_contents.hpp"
#include "model/project.hpp"
#include "model/read/project_reader.hpp"

namespace document {

struct SessionPackageData {
    model::PackageManifest manifest;  // as the file gave it
    model::Extra extra;  // the document's top-level keys other than "project"
    // The package's kept facts (see `OpenedProject::kept`); its document and chunks stay
    // empty: a save takes them from the project state.
    PackageContents kept;
};

}  // namespace document
