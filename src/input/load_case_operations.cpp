#include "input/load_case_operations.h"

#include "model/code_page.h"
#include "model/table_layouts.h"

#include <algorithm>
#include <stdexcept>

namespace kav {

namespace {

int caseCount(const Document& document) {
    return static_cast<int>(document.loadCases.cases.size());
}

LoadCase& caseAt(Document& document, int index) {
    return document.loadCases.cases.at(static_cast<std::size_t>(index));
}

/// A name goes into the project file as the rest of a line, in the file's code page: no
/// control character, and only characters the code page holds.
bool fitsTheFile(const std::string& name) {
    bool control = std::any_of(name.begin(), name.end(), [](char character) {
        auto byte = static_cast<unsigned char>(character);
        return byte < 0x20 || byte == 0x7F;
    });
    return !control && decodeCodePage(encodeCodePage(name)) == name;
}

/// Why the name cannot be given to the case at the index (-1 for a new case); "" when it can.
std::string nameRefusal(const Document& document, const std::string& name, int index) {
    if (name.empty()) {
        return "A load case needs a name.";
    }
    if (!fitsTheFile(name)) {
        return "The name \"" + name + "\" holds a character the project file cannot hold.";
    }
    int named = loadCaseIndex(document, name);
    if (named >= 0 && named != index) {
        return "The project has a load case named \"" + name + "\" already.";
    }
    return "";
}

std::string indexRefusal(const Document& document, int index) {
    if (index >= 0 && index < caseCount(document)) {
        return "";
    }
    return "There is no load case number " + std::to_string(index + 1) + ": the project has " +
           std::to_string(caseCount(document)) + ".";
}

/// The stored loads of the case at the index into the force window, as the current case.
void showStoredCase(Document& document, int index) {
    const LoadCase& loads = caseAt(document, index);
    document.pointLoadCount = loads.pointLoadCount;
    document.pointLoadTable = loads.pointLoadTable;
    document.uniformLoadCount = loads.uniformLoadCount;
    document.uniformLoadTable = loads.uniformLoadTable;
    document.loadCases.current = index;
}

} // namespace

LoadCaseOutcome startLoadCases(Document& document, const std::string& name) {
    if (!document.loadCases.cases.empty()) {
        return {"The project has load cases already."};
    }
    if (std::string refusal = nameRefusal(document, name, -1); !refusal.empty()) {
        return {refusal};
    }
    document.loadCases.cases.push_back(LoadCase{name, {}, {}, {}, {}});
    document.loadCases.current = 0;
    storeCurrentCase(document);
    document.changed(DocumentPart::Loads);
    return {};
}

LoadCaseOutcome addLoadCase(Document& document, const std::string& name) {
    if (document.loadCases.cases.empty()) {
        return {"The project holds one set of loads: start load cases first."};
    }
    if (std::string refusal = nameRefusal(document, name, -1); !refusal.empty()) {
        return {refusal};
    }
    storeCurrentCase(document);
    LoadCase added{name, {}, {}, {}, {}};
    applyCountLayout(added.pointLoadTable, layouts::pointLoad, added.pointLoadCount);
    applyCountLayout(added.uniformLoadTable, layouts::uniformLoad, added.uniformLoadCount);
    document.loadCases.cases.push_back(std::move(added));
    showStoredCase(document, caseCount(document) - 1);
    document.changed(DocumentPart::Loads);
    return {};
}

LoadCaseOutcome renameLoadCase(Document& document, int index, const std::string& name) {
    if (std::string refusal = indexRefusal(document, index); !refusal.empty()) {
        return {refusal};
    }
    if (std::string refusal = nameRefusal(document, name, index); !refusal.empty()) {
        return {refusal};
    }
    LoadCase& renamed = caseAt(document, index);
    for (LoadCombination& combination : document.loadCases.combinations) {
        for (CaseFactor& factor : combination.factors) {
            if (factor.caseName == renamed.name) {
                factor.caseName = name;
            }
        }
    }
    renamed.name = name;
    document.changed(DocumentPart::Loads);
    return {};
}

LoadCaseOutcome deleteLoadCase(Document& document, int index) {
    if (std::string refusal = indexRefusal(document, index); !refusal.empty()) {
        return {refusal};
    }
    LoadCases& loadCases = document.loadCases;
    if (loadCases.cases.size() == 1) {
        // The force window shows the one case: its loads stay as the project's one set.
        loadCases = {};
        document.changed(DocumentPart::Loads);
        return {};
    }
    const std::string name = caseAt(document, index).name;
    for (LoadCombination& combination : loadCases.combinations) {
        std::erase_if(combination.factors,
                      [&name](const CaseFactor& factor) { return factor.caseName == name; });
    }
    bool wasCurrent = index == loadCases.current;
    loadCases.cases.erase(loadCases.cases.begin() + index);
    if (wasCurrent) {
        showStoredCase(document, std::min(index, caseCount(document) - 1));
    } else if (index < loadCases.current) {
        --loadCases.current;
    }
    document.changed(DocumentPart::Loads);
    return {};
}

LoadCaseOutcome showLoadCase(Document& document, int index) {
    if (std::string refusal = indexRefusal(document, index); !refusal.empty()) {
        return {refusal};
    }
    storeCurrentCase(document);
    showStoredCase(document, index);
    document.changed(DocumentPart::Loads);
    return {};
}

void storeCurrentCase(Document& document) {
    if (document.loadCases.cases.empty()) {
        return;
    }
    LoadCase& current = caseAt(document, document.loadCases.current);
    current.pointLoadCount = document.pointLoadCount;
    current.pointLoadTable = document.pointLoadTable;
    current.uniformLoadCount = document.uniformLoadCount;
    current.uniformLoadTable = document.uniformLoadTable;
}

Document loadCaseModel(const Document& document, int index) {
    LoadCaseModels models(document);
    return models.model(index);
}

LoadCaseModels::LoadCaseModels(const Document& document) : m_model(document) {
    storeCurrentCase(m_model);
}

const Document& LoadCaseModels::model(int index) {
    if (m_model.loadCases.cases.empty() && index == 0) {
        return m_model;
    }
    if (!indexRefusal(m_model, index).empty()) {
        throw std::out_of_range("no load case of that index");
    }
    showStoredCase(m_model, index);
    return m_model;
}

int loadCaseIndex(const Document& document, std::string_view name) {
    const std::vector<LoadCase>& cases = document.loadCases.cases;
    auto found = std::find_if(cases.begin(), cases.end(),
                              [name](const LoadCase& loadCase) { return loadCase.name == name; });
    return found == cases.end() ? -1 : static_cast<int>(found - cases.begin());
}

} // namespace kav
