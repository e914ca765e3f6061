// The level-2 section list of the column and the helpers of the level-2 check that read the
// column's basic data and direction records.

#include "pier/model/column/pier_column_info.h"

#include "common/model/globals.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "pier/model/structure/tarvo_struct_pier.h"

namespace pier {

namespace {

// The outline of one section into another: the entered sizes and the hollow flag; bars stay.
void CopyOutline(const CRcBase& from, CRcBase& to) {
    to.CopyShapeValues(&from, 0);
    to.SetHollowFlag(from.IsHollow());
}

}  // namespace

CColumnSteelArrangeInfoLevel2* CPierColumnInfo::GetLevel2Section(std::ptrdiff_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_level2Sections.size()) return nullptr;
    return m_level2Sections[static_cast<std::size_t>(i)].get();
}

int CPierColumnInfo::AddLevel2Section(std::unique_ptr<CColumnSteelArrangeInfoLevel2> record) {
    if (record == nullptr) return 0;
    m_level2Sections.push_back(std::move(record));
    return 1;
}

void CPierColumnInfo::RemoveLevel2Section(std::ptrdiff_t i) {
    if (i >= 0 && static_cast<std::size_t>(i) < m_level2Sections.size()) m_level2Sections.erase(m_level2Sections.begin() + i);
}

int CPierColumnInfo::BuildLevel2Sections() {
    ClearLevel2Sections();
    const int count = GetCheckSectionCount(0);
    for (int i = 0; i < count; ++i) {
        const CColumnMomentRoot* section = GetSection(i, 0);
        std::unique_ptr<CRcBase> level2 =
            section != nullptr && section->GetSection() != nullptr ? BuildLevel2Section(*section->GetSection()) : nullptr;
        if (level2 == nullptr) {
            ClearLevel2Sections();
            return 0;
        }
        auto record = std::make_unique<CColumnSteelArrangeInfoLevel2>();
        record->m_dStartHeight = section->GetStartHeight();
        record->SetSection(std::move(level2));
        m_level2Sections.push_back(std::move(record));
    }
    return 1;
}

int CPierColumnInfo::InsertLevel2Section(std::ptrdiff_t i, double height, const CTarvoStructPier& pier) {
    const std::unique_ptr<CRcBase> column = pier.CreateColumnSection(height, 1);
    if (column == nullptr) return 0;
    std::unique_ptr<CRcBase> level2 = CreateLevel2Section(column->GetShapeKind());
    if (level2 == nullptr) return 0;
    CopyOutline(*column, *level2);
    auto record = std::make_unique<CColumnSteelArrangeInfoLevel2>();
    record->m_dStartHeight = height;
    record->SetSection(std::move(level2));
    if (i >= 0 && static_cast<std::size_t>(i) < m_level2Sections.size()) {
        m_level2Sections.insert(m_level2Sections.begin() + i, std::move(record));
    } else {
        m_level2Sections.push_back(std::move(record));
    }
    return 1;
}

void CPierColumnInfo::UpdateLevel2Section(std::ptrdiff_t i, double height, const CTarvoStructPier& pier) {
    CColumnSteelArrangeInfoLevel2* record = GetLevel2Section(i);
    if (record == nullptr) return;
    record->m_dStartHeight = height;
    const std::unique_ptr<CRcBase> column = pier.CreateColumnSection(height, 1);
    if (column != nullptr && record->GetSection() != nullptr) CopyOutline(*column, *record->GetSection());
}

int CPierColumnInfo::IsRectangularLevel2() const {
    if (m_level2Sections.empty()) return m_nColumnShape != 1 ? 1 : 0;
    const std::int32_t kind = m_level2Sections.front()->GetSectionKind();
    return kind == kRcRectangle || kind == kRcRRectZero ? 1 : 0;
}

void CPierColumnInfo::UpdateDampingFactors() {
    for (CColumnEqDirectionInfo& direction : m_eqDir) {
        if (m_eqBasic.m_bIsolation != 0) {
            direction.UpdateDampingFactor();
        } else {
            direction.m_dCD = 1.0;
        }
    }
}

int CPierColumnInfo::PrepareLevel2Material() {
    m_eqBasic.RefreshFactors();
    const CRcMaterial material = m_member.m_material;
    return CRcLevel2Calc::LoadMaterial(material, m_segment);
}

int CPierColumnInfo::NeedsLevel2SeismicInput(int direction) const {
    if (g_CodeEdition <= 2) return 0;
    // Handling 0 computes the coefficient, 2 compares it with the entered one: both need the input.
    auto computes = [](std::int32_t handling) { return handling == 0 || handling == 2; };
    const bool axis = computes(m_eqBasic.m_nKhcInputAxis);
    const bool perp = computes(m_eqBasic.m_nKhcInputPerp);
    if (direction == 0 ? axis : direction == 1 ? perp : (axis || perp)) return 1;
    return m_eqBasic.m_bResidualCheck != 0 && m_eqBasic.m_nImportance == 1 ? 1 : 0;
}

double CPierColumnInfo::GetStandardCoefficient(int direction, int motionType, int side) const {
    if (!IsDirection(direction) || !IsDirection(side)) return 0.0;
    return m_eqBasic.StandardCoefficient(motionType, m_eqDir[direction].m_dT[side]);
}

CColumnEqDirectionInfo* CPierColumnInfo::GetLevel2Direction(int direction) {
    return IsDirection(direction) ? &m_eqDir[direction] : nullptr;
}

const CColumnEqDirectionInfo* CPierColumnInfo::GetLevel2Direction(int direction) const {
    return IsDirection(direction) ? &m_eqDir[direction] : nullptr;
}

CColumnLevel2Result* CPierColumnInfo::GetLevel2Result(int direction, int side, int motionType) {
    CColumnEqDirectionInfo* record = GetLevel2Direction(direction);
    return record != nullptr ? record->GetLevel2Result(side, motionType) : nullptr;
}

}  // namespace pier
