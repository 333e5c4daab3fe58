#pragma once
// What `kav generate` and `kav advisor` share: the project they start from, the field texts
// typed by caption, the road through the geometry window to a generator, the report of a
// refused input and the saving of the result.

#include "generators/generated_model.h"
#include "generators/generator_fields.h"
#include "model/document.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kav::cli {

/// "CAPTION=TEXT" as given on the command line, split at the first "=".
using TypedField = std::pair<std::string, std::string>;

/// "--cases" (the load cases D and L) or "--roof-live" (D and Lr, the live load the roof's):
/// the loads they ask for, at least the ones already asked; nothing for any other argument.
std::optional<GeneratedLoads> loadCasesOption(std::string_view argument, GeneratedLoads asked);

/// Splits "CAPTION=TEXT"; nothing when the argument holds no "=".
std::optional<TypedField> typedField(const std::string& argument);

/// Types the texts into the window's fields by caption, in their order. A new text in
/// "Bracing to Member" fills the bracing window's labels as typing it does, so a label typed
/// after it wins. Stops at the first text setFieldByCaption refuses.
GeneratorCheck typeFields(Document& document, GeneratorWindow window,
                          const std::vector<TypedField>& fields);

/// The project of --project, or a new one as "Project" leaves it. False after telling err why
/// IN.SDS cannot be read.
bool startProject(Document& document, const std::optional<std::string>& project, std::ostream& err);

/// "1. Geometry", the kind whose options enable the generator, then its button.
void openFromGeometryWindow(Document& document, GeneratorWindow window);

/// The generator's window has closed and the geometry window shows again: its count rule
/// lays the tables out from the counts, ending the 1000-row layouts.
void returnToGeometryWindow(Document& document);

/// Prints "kav: " and the check's message; returns ExitModelError.
/// The advisor's truss type of a command-line word: "lattice", "howe", "arch", and "none" when
/// allowed; nothing for any other word.
std::optional<AdvisorTrussType> advisorTypeOfWord(std::string_view word, bool noneAllowed);

int refuseInput(const GeneratorCheck& check, std::ostream& err);

/// "Save" to the path: ExitSuccess, or ExitFileError after telling err why.
int saveProjectOrReport(Document& document, const std::string& path, std::ostream& err);

} // namespace kav::cli
