#pragma once
// What the project does with its load cases: start them, add, rename, delete and show one.
//
// The force window's two tables are the loads of the current case; the case's stored copy is
// refreshed (storeCurrentCase) before the cases are read as a whole, and showing another case
// swaps the tables. Each operation that changes the project marks it modified and moves the
// revision on (Document::changed with DocumentPart::Loads); a refused one changes nothing and
// says why.

#include "model/document.h"

#include <string>
#include <string_view>

namespace kav {

/// What a load case operation did: done, or refused with the message for the user.
struct LoadCaseOutcome {
    std::string message; ///< "" when done

    bool done() const { return message.empty(); }
};

/// A project of one set of loads becomes a project of cases: its loads are the first case, of
/// the name, and the current one. Refused for a project that has cases already.
LoadCaseOutcome startLoadCases(Document& document, const std::string& name);

/// A new empty case of the name, added last and made current (the case shown before keeps its
/// loads). Refused for a project without cases: its loads would belong to no case.
LoadCaseOutcome addLoadCase(Document& document, const std::string& name);

/// The case at the index (from 0) takes the name; the combinations follow it.
LoadCaseOutcome renameLoadCase(Document& document, int index, const std::string& name);

/// The case at the index leaves the project, and its factors leave the combinations. When it
/// was the current one, the case now at its place (or the one before) is shown. The last case
/// deleted, the project is one set of loads again, the loads shown, without combinations.
LoadCaseOutcome deleteLoadCase(Document& document, int index);

/// The force window's tables go back into the current case and the case at the index is shown
/// in them, as the current one.
LoadCaseOutcome showLoadCase(Document& document, int index);

/// Copies the force window's counts and tables into the current case; nothing for a project
/// without cases. The loads themselves do not change, so the document stays as modified as it
/// was.
void storeCurrentCase(Document& document);

/// A copy of the document whose force window shows the case at the index (from 0), as the
/// current one: the model of that case alone. For a project without cases, index 0 is its one
/// set of loads. Throws std::out_of_range for another index.
Document loadCaseModel(const Document& document, int index);

/// The model of each case in turn from one copy of the document, for a caller that reads every
/// case: loadCaseModel would copy all the cases once for each of them.
class LoadCaseModels {
public:
    explicit LoadCaseModels(const Document& document);

    /// The copy showing the case at the index, as loadCaseModel gives it; valid until the
    /// next call. Throws std::out_of_range as loadCaseModel does.
    const Document& model(int index);

private:
    Document m_model;
};

/// The index of the case of the name; -1 when the project has none of that name.
int loadCaseIndex(const Document& document, std::string_view name);

} // namespace kav
