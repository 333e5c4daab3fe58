#pragma once
// Document: the whole model as the program keeps it while it runs.
//
// Every table and every text that a window shows in a control lives here; the windows show and
// edit it, the generators overwrite it, the project file saves and restores it, the analysis
// and the design read it. Texts are UTF-8; numbers are read from them when needed.

#include "model/analysis_results.h"
#include "model/design_member_settings.h"
#include "model/document_notices.h"
#include "model/generator_windows.h"
#include "model/grid_table.h"
#include "model/load_cases.h"
#include "model/report_database_settings.h"
#include "model/undo_history.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

enum class StructureKind { None, Truss, Frame, Floor };

/// The caption of a kind's option ("Truss Design", ...); "" for None.
std::string_view structureKindCaption(StructureKind kind);
/// The word of a kind in the project file ("Truss", "Frame", "Floor"); "" for None.
std::string_view structureKindFileWord(StructureKind kind);

/// The grade a new program designs with.
inline constexpr std::string_view defaultSteelGradeCaption = "SS400 / SM400";

/// A check box: ticked, clear, or the third, greyed state.
enum class CheckState { Clear, Ticked, Greyed };

/// The six texts of the project description.
struct ProjectDescription {
    std::string project = "Kav Design Kit";
    std::string title = "Unknown Title";
    std::string jobNumber = "Unknown Job No.";
    std::string revise = "Unknown Revise";
    std::string engineer = "Unknown Engineer";
    std::string checkBy = "Unknown Checker";

    bool operator==(const ProjectDescription&) const = default;
};

/// The fields of a truss or portal generator window: Text1 to Text12 and "Including Column".
/// The portal window uses Text1, 2, 3, 7, 9, 10, 11 and 12 only.
struct GeneratorFields {
    std::array<std::string, 12> texts; ///< texts[0] is Text1 ("L1"), texts[11] Text12
    CheckState includingColumn = CheckState::Clear;
    /// The "Bearings" box; held for the run, as the support table saves what it gave.
    Bearings bearings = Bearings::Fixed;

    std::string& text(int controlNumber) { return texts.at(controlNumber - 1); }
    const std::string& text(int controlNumber) const { return texts.at(controlNumber - 1); }

    bool operator==(const GeneratorFields&) const = default;
};

/// The boxes of the floor wizard.
struct FloorWizardFields {
    std::string length;              ///< "Length"
    std::string bayCountAlongLength; ///< "No. Bay"
    std::string width;               ///< "Width"
    std::string bayCountAlongWidth;  ///< "No Bay"
    std::string firstLevel;          ///< "Apply to Floor Level"
    std::string lastLevel;           ///< "To"
    std::string floorDatabase;       ///< "Floor DataBase", the floor database's path
    std::string levelHeight;         ///< "Level Height"

    bool operator==(const FloorWizardFields&) const = default;
};

/// The choices of the section selection window: the series option (1 "H-SECTION" to 5
/// "CUT BEAM", 0 before any) and "Including Sub Series".
struct SectionWindowChoices {
    int series = 0;
    bool includingSubSeries = false;
};

/// What the main window's view boxes ask the drawing to show, and its "Grouping" box.
/// What the main window's drawing area shows: nothing, the plain view (with a member
/// highlighted when one is picked) or the floor seen obliquely ("3D").
/// The pictures of a design's results the main window can show instead of the model.
enum class ResultPicture { Deformed, Axial, Moment, Utilisation, BucklingMode };

struct PictureRequest {
    enum class View { Cleared, Plain, Oblique, Result };
    View view = View::Cleared;
    int highlightedMember = 0;                      ///< 0: none
    ResultPicture result = ResultPicture::Deformed; ///< for View::Result
    /// For View::Result of a design checked for load combinations: the results of the analysis
    /// read (currentCaseResults), of the envelope (envelopeResults) or of combination k >= 0.
    int resultCombination = currentCaseResults;
    static constexpr int currentCaseResults = -1;
    static constexpr int envelopeResults = -2;
};

/// The checks a design makes beyond the specified ones, saved with the design choices.
struct CheckChoices {
    /// Axial force with bending by the interaction equations for frame and floor members, and
    /// single angles in compression on their minor principal radius.
    bool complete = false;
    float momentFactor = 0.85f; ///< Cm of the interaction equation H1-1
    /// The deflection limit: span / limit; 0 for the default of the model's kind.
    float deflectionLimit = 0.0f;
    /// The drift limit: height / limit; 0 for the default.
    float driftLimit = 0.0f;
    /// The engineer's settings of design members, read by the complete checks; saved in a
    /// section of their own.
    std::vector<DesignMemberSetting> designMembers;

    bool operator==(const CheckChoices&) const = default;
    /// The choices of the checks themselves, the design members left aside.
    bool sameChecks(const CheckChoices& other) const {
        return complete == other.complete && momentFactor == other.momentFactor &&
               deflectionLimit == other.deflectionLimit && driftLimit == other.driftLimit;
    }
};

struct ViewOptions {
    bool nodes = false;
    bool members = false;
    bool loads = false;
    bool supports = false;
    bool grouping = false; ///< saved with the project's design choices
};

struct Document {
    /// A new program's state: every table laid out as it first appears.
    Document();

    ProjectDescription description;
    StructureKind structureKind = StructureKind::None;

    // Geometry window: counts "No. Node", "No. Member", "No. Support" and their tables.
    std::string nodeCount;
    std::string memberCount;
    std::string supportCount;
    GridTable nodeTable;
    GridTable memberTable;
    GridTable supportTable;
    bool geometryLocked = true; ///< the closed padlock

    // Force window: "No. Point Load", "No. Uniform Load".
    std::string pointLoadCount;
    std::string uniformLoadCount;
    GridTable pointLoadTable;
    GridTable uniformLoadTable;
    /// Named load cases and their combinations; empty for a project of one set of loads, whose
    /// loads are the two tables above.
    LoadCases loadCases;

    // Floor loading window: "No. Floor Load", "No.Wall Load".
    std::string floorLoadCount;
    std::string wallLoadCount;
    GridTable floorLoadTable;
    GridTable wallLoadTable;

    // Floor wizard.
    FloorWizardFields floorWizard;
    GridTable floorLengthTable;
    GridTable floorWidthTable;

    // Floor loading window: the "Member" / "Load" table that "Create Load" fills and "OK"
    // hands to the force window. Window state, held for the run only, never saved.
    GridTable beamLoadTable;

    // Generator windows.
    GeneratorFields lattice;
    GeneratorFields howeRoof;
    GeneratorFields arch;
    GeneratorFields portal;

    // Section selection window and main window.
    GridTable chosenSectionTable;
    SectionWindowChoices sectionWindow;
    GridTable memberSectionTable;
    ViewOptions view;

    // Analysis results: the typed forces and displacements of the last analysis read back, and
    // the analysis window's force grid that shows them.
    AnalysisResults analysis;
    GridTable memberForceTable;

    // The main window's design-load caption, set by the generators and the floor wizard, and
    // gone with the model they made (replaceModel).
    std::string designLoadCaption;
    /// The file the project was opened from or last saved to; "" for a new project.
    std::string projectFile;
    /// Files outside the run file folder that the project names and the user accepted for this
    /// project ("Use it?" answered Yes); forgotten with the model (replaceModel).
    std::vector<std::string> acceptedOutsideFiles;
    /// The main window's status line: a hint where a command did nothing; "" when none.
    std::string statusHint;
    /// The revision the hint was given for: once the model changes, it speaks of another.
    std::uint64_t statusHintRevision = 0;
    bool designLoadCaptionVisible = false;

    /// The grade of the design, saved with the project's design choices.
    std::string steelGrade{defaultSteelGradeCaption};
    CheckChoices checks;
    // Held for the run only, never saved.
    std::string mainTrussName;
    float mainTrussBay = 0.0f;
    PictureRequest picture;

    // Bracing window and advisor: their fields and the captured main truss. Held for the run
    // only, never saved.
    BracingWindowFields bracing;
    MainTrussCapture mainTrussCapture;
    AdvisorFields advisor;
    ReportDatabaseSettings reportDatabase; ///< the report window's frame "Data Base"

    /// The cell editors' navigation flag: on, Left and Right move to the neighbouring cell;
    /// off, they move the caret. One flag for all editors, so F2 in one window also affects
    /// the next editor used.
    bool cellNavigation = true;

    /// A change a user could lose: the document becomes modified and its views are told. A
    /// change of what results are computed from (the geometry, loads, candidate sections,
    /// grade, a whole new model) also moves the revision on.
    void changed(DocumentPart part);
    /// A change a user could lose to a window's field that no result is computed from (a
    /// generator's boxes, the floor database's name): modified, views told, results stay.
    void fieldChanged(DocumentPart part);
    /// The user typed into a field or cell of the part: modified, the revision moved on when
    /// the part is one results are computed from; the views are told TypedText (the control
    /// typed into shows it already). Consecutive typing into the same place is one undo step.
    void typed(DocumentPart belongsTo, const TypingPlace& place = {});
    /// A new or opened project: a revision of its own, nothing left to lose or undo, and no
    /// design-load caption (no generator or floor wizard has made it).
    void replaceModel();
    /// A change that is none of the user's work (a layout, results, what to draw): the views
    /// are told, the modified flag stays as it is, and no undo step is made of it.
    void shown(DocumentPart part) const;
    /// Opening or saving a project (or starting a new one): nothing is left to lose, and the
    /// model now is the saved one that undo or redo may come back to.
    void markUnmodified();
    /// Set by every change a user could lose; cleared by opening and saving a project, and by
    /// an undo or redo that comes back to the model last saved.
    bool modified() const { return m_modified; }

    DocumentNotices& notices() { return m_notices; }

    /// From now on every change the user makes can be undone (the desktop program's document
    /// does this once; a copy of a document keeps no history).
    void keepUndoHistory() { m_history.keep(*this); }
    /// "Undo" (Ctrl+Z): the model goes back to what it was before the last change the user
    /// made; false when there is none. "Redo" (Ctrl+Shift+Z, Ctrl+Y) goes forth again. Either
    /// is a change of its own: modified, a revision no result was computed from, and every
    /// view told (Whole, then Picture).
    bool undo();
    bool redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    const UndoHistory& undoHistory() const { return m_history; }

    /// Which state of the model results were computed from: moves on with every change of an
    /// input of the analysis or the design. Unique in the program, so that a result of one
    /// model never passes for a result of another, even of a copy or an opened file.
    std::uint64_t revision() const { return m_revision; }
    /// True when analysis holds the results of this revision of the model.
    bool analysisCurrent() const { return analysis.revision == m_revision; }
    /// A design of this revision has just filled the member/section table ("Back",
    /// "Group / Design"); the engineer's own picks among its passing sections keep it so.
    void sectionsChosen() { m_sectionsRevision = m_revision; }
    /// True when the member/section table holds a section that no design of this revision
    /// chose: one of an earlier model, or one read from a project file. Every view of the
    /// sections shows them as not current, and nothing takes them for the model's design.
    bool sectionsOfEarlierModel() const;
    /// The revision the model was given when it was opened or made new (replaceModel): a
    /// result of an earlier revision belongs to another project.
    std::uint64_t modelStart() const { return m_modelStart; }

private:
    void moveRevisionOn();
    /// Undo or redo put another model in: what changed() does for a change of everything.
    void restored();

    bool m_modified = false;
    std::uint64_t m_revision = 0;
    /// The revision whose design chose the member/section table's sections; 0 for none.
    std::uint64_t m_sectionsRevision = 0;
    std::uint64_t m_modelStart = 0;
    DocumentNotices m_notices;
    /// Told of every change, shown() included, so that it knows where the next step starts.
    /// Only a document that keeps a history writes it in shown(): the desktop program's, on
    /// its one thread; the copies that threads share keep none.
    mutable UndoHistory m_history;
};

/// A text box of a window assigns its field: the field takes the text and the document is told
/// the user typed into a field of the part (Document::typed).
void typeText(Document& document, std::string& field, std::string text, DocumentPart belongsTo);

/// The part of the document a table belongs to; Report for a table the document does not
/// hold (the report's tables live beside it).
DocumentPart partOfTable(const Document& document, const GridTable& table);

/// Rebuilds the floor span tables from the floor wizard's Length / No. Bay and Width / No Bay:
/// a pair whose values are both above 0 gives its table n + 1 rows of equal spans ("0.00").
void FillEqualSpans(Document& document);

} // namespace kav
