#pragma once
// Small decks written by hand and an engine run that keeps its listing and progress in memory.

#include "fea/engine/analysis_run.h"
#include "fea/engine/control_program.h"
#include "fea/engine/deck_reader.h"
#include "fea/engine/engine.h"
#include "fea/engine/input_file_failure.h"
#include "fea/engine/listing_printer.h"
#include "fea/engine/progress_sink.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kav::fea::testing {

/// Texts right-justified in fields of one width, joined: a fixed-column record.
inline std::string record(int width, std::initializer_list<std::string> texts) {
    std::string line;
    for (const std::string& text : texts) {
        line += std::string(text.size() < static_cast<std::size_t>(width)
                                ? static_cast<std::size_t>(width) - text.size()
                                : 0,
                            ' ') +
                text;
    }
    return line;
}

inline std::string lines(std::initializer_list<std::string> deckLines) {
    std::string text;
    for (const std::string& line : deckLines) {
        text += line + "\r\n";
    }
    return text;
}

/// The engine's control program run on a deck held in memory; keeps the engine for inspection.
class EngineRun {
public:
    explicit EngineRun(const std::string& deckText, int loadStep = 0)
        : m_deck(DeckReader::fromText(deckText)),
          m_printer(std::make_unique<ListingPrinter>(m_listing)),
          m_engine(std::make_unique<Engine>(m_deck, *m_printer, m_progress)) {
        m_engine->currentLoadStep = loadStep;
        try {
            RunControlProgram(*m_engine);
        } catch (const InputFileFailure& failure) {
            m_failure = failure.what();
        }
        m_printer->flush();
    }

    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }
    Engine& engine() { return *m_engine; }
    EngineState& state() { return m_engine->state; }
    const std::vector<std::string>& progress() const { return m_progress.lines(); }

    /// The listing's lines without their CR LF ends.
    std::vector<std::string> listing() const {
        std::vector<std::string> result;
        std::string text = m_listing.str();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                result.push_back(text.substr(start));
                break;
            }
            result.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return result;
    }

    /// The displacement of degree of freedom j at node n as printed by DISP.
    double displacement(int j, int n) {
        int e = state().equation(j, n);
        return e > 0 ? state().nodalSolution[e] : state().F(j, n);
    }

private:
    std::ostringstream m_listing;
    ProgressLog m_progress;
    DeckReader m_deck;
    std::unique_ptr<ListingPrinter> m_printer;
    std::unique_ptr<Engine> m_engine;
    std::string m_failure;
};

/// Blank-separated words of a line.
inline std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

/// Index of the first listing line equal to text, or -1.
inline int findLine(const std::vector<std::string>& listing, const std::string& text) {
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

/// A plane frame as the system writes it: 3-D beams, the reference node after the last node,
/// supports restraining X, Y and the rotation about Z by their codes.
struct FrameDeck {
    struct Node {
        double x, y;
    };
    struct Member {
        int first, second;
        double uniformLoad = 0;          ///< w (kg/m) when not 0
        std::string loadDirection = "3"; ///< local axis of w
    };
    struct Support {
        int node;
        std::array<int, 6> codes; ///< X, Y, Z, rotations about X, Y, Z
    };
    struct Load {
        int node;
        double fx, fy;
    };
    std::vector<Node> nodes;
    std::vector<Member> members;
    std::vector<Support> supports;
    std::vector<Load> loads;
    std::string area = "0.1";
    std::string inertia = "0.000008";
    std::string modulus = "2.04E10";
    std::string shearModulus = "0";
    std::vector<std::string> macros = {"TANG", "FORM", "SOLV", "STRE", "DISP"};

    std::string text() const;
};

std::string number(double value);

} // namespace kav::fea::testing
