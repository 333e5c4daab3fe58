#pragma once
// The projects shipped in examples/, opened as a user opens them.

#include "model/document.h"
#include "model/project_file.h"
#include "support/files.h"

#include <string>

namespace kav::testing {

/// The example of that file name (for instance "three-node-truss.SDS"), opened.
inline Document openExample(const std::string& name) {
    Document document;
    OpenProject(document, sourcePath("examples/" + name));
    return document;
}

} // namespace kav::testing
