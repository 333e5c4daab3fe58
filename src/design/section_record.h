#pragma once
// One section of the catalogue: its name, its type code and its dimensions and properties,
// kept as the texts the catalogue prints ("8.60" stays "8.60", because the selection window
// shows that text), and the five texts it gives to the list of candidate sections.

#include "design/section_series.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The five texts a section gives to the chosen-section list, copied from its fields unchanged.
struct CandidateRow {
    enum Column { SectionColumn, AreaColumn, WeightColumn, MinimumRadiusColumn, ModulusColumn };
    static constexpr int columnCount = 5;
    static constexpr std::array<std::string_view, columnCount> captions{"Section", "Ag", "Weight",
                                                                        "r,min", "Sx"};

    std::array<std::string, columnCount> texts;

    const std::string& section() const { return texts[SectionColumn]; }
    const std::string& area() const { return texts[AreaColumn]; }
    const std::string& weight() const { return texts[WeightColumn]; }
    const std::string& minimumRadius() const { return texts[MinimumRadiusColumn]; }
    const std::string& sectionModulus() const { return texts[ModulusColumn]; }

    bool operator==(const CandidateRow&) const = default;
};

class SectionRecord {
public:
    /// A record from its text line: fields separated by one or more blanks; leading and
    /// trailing blanks do not count.
    SectionRecord(SectionSeries series, std::string_view line);

    SectionSeries series() const { return m_series; }
    /// Field 1, for example "H-100X100X17.2(kg/m)".
    const std::string& name() const;
    /// The n-th field (1-based); a number beyond the last field, or below 1, gives "".
    std::string fieldText(int field) const;
    /// The longest leading decimal number of the field text: "1,100.0" reads 1, "" reads 0.
    double fieldValue(int field) const;
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const std::vector<std::string>& fields() const { return m_fields; }
    /// True for a sub-series size: its name ends with "*".
    bool isSubSeries() const;
    CandidateRow candidateRow() const;

private:
    SectionSeries m_series;
    std::vector<std::string> m_fields;
};

/// The nominal weight in kg/m of a section name, as text: the third "X"-separated piece of the
/// name without its "(kg/m)" or "(kg/m)*". "T-62.5X125X11.90(kg/m)" gives "11.90".
std::string nominalWeight(std::string_view sectionName);

} // namespace kav
