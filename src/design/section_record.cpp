#include "design/section_record.h"

#include "model/field_readers.h"
#include "model/numbers.h"

#include <algorithm>

namespace kav {

namespace {

/// Where a series keeps the area, the weight and the section modulus of its candidate row.
struct CandidateFields {
    int area;
    int weight;
    int sectionModulus;
};

CandidateFields candidateFields(SectionSeries series) {
    switch (series) {
    case SectionSeries::Angles:
        return {8, 9, 21};
    case SectionSeries::CutBeam:
        return {8, 9, 14};
    default:
        return {9, 10, 15};
    }
}

/// The field of the smallest radius of gyration that the design checks buckling with.
int minimumRadiusField(const SectionRecord& record) {
    switch (record.series()) {
    case SectionSeries::Angles:
        // ry about the leg axis, as the catalogue has always offered it (not rv of field 19)
        return 17;
    case SectionSeries::CutBeam:
        return record.fieldValue(13) < record.fieldValue(12) ? 13 : 12;
    default:
        return 14;
    }
}

} // namespace

SectionRecord::SectionRecord(SectionSeries series, std::string_view line)
    : m_series(series), m_fields(splitFields(line)) {}

const std::string& SectionRecord::name() const {
    static const std::string empty;
    return m_fields.empty() ? empty : m_fields.front();
}

std::string SectionRecord::fieldText(int field) const {
    if (field < 1 || field > fieldCount()) {
        return {};
    }
    return m_fields[static_cast<std::size_t>(field) - 1];
}

double SectionRecord::fieldValue(int field) const {
    return textValue(fieldText(field));
}

bool SectionRecord::isSubSeries() const {
    return name().ends_with('*');
}

CandidateRow SectionRecord::candidateRow() const {
    const CandidateFields fields = candidateFields(m_series);
    return CandidateRow{{name(), fieldText(fields.area), fieldText(fields.weight),
                         fieldText(minimumRadiusField(*this)), fieldText(fields.sectionModulus)}};
}

std::string nominalWeight(std::string_view sectionName) {
    std::string_view designation = sectionName;
    const std::size_t suffixLength = sectionName.ends_with('*') ? 7 : 6;
    designation.remove_suffix(std::min(suffixLength, designation.size()));
    return CrossField(designation, 3);
}

} // namespace kav
