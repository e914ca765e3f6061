// What the abutment report asks of the document: the chapters printed in detail, the stability
// results and footing check positions printed, the stepped rock faces, and the seismic
// coefficients of one direction.

#include "abutment/model/document/tamsolo_doc.h"

#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_position.h"

namespace abutment {

// The model keeps both directions interleaved, so pair p sits at p * 2 for direction 0 and at p *
// 2 + 1 for any other value. Pair 2 across the axis, for example, is read from index 5.
void CTamsoloDoc::GetSeismicCoefficients(std::array<double, 6>& out, int direction) const {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> all{};
    m_model->GetSeismicCoefficients(all);
    const std::size_t across = direction != 0 ? 1 : 0;
    for (std::size_t pair = 0; pair < out.size(); ++pair) out[pair] = all[pair * 2 + across];
}

void CTamsoloDoc::SetSeismicCoefficients(const std::array<double, 6>& in, int direction) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> all{};
    // The whole set is read first because the model takes it back whole: the six slots of the
    // other direction must return unchanged, and without this read they would be written as 0.
    m_model->GetSeismicCoefficients(all);
    const std::size_t across = direction != 0 ? 1 : 0;
    for (std::size_t pair = 0; pair < in.size(); ++pair) all[pair * 2 + across] = in[pair];
    m_model->SetSeismicCoefficients(all);
}

std::int32_t CTamsoloDoc::IsOutputItemOn(int chapter) const {
    // A preview shows every chapter, whatever the print order holds.
    if (m_nOutputMode == kOutputPreview) return 1;
    return m_model->GetPrintOrder().IsDetailed(chapter);
}

// The missing result is tested before the preview, so it stays 0 in either mode. An existing one
// gives 2 in preview and otherwise its own stored setting.
std::int32_t CTamsoloDoc::GetSafetyResultPrintState(int direction, int index) const {
    const CTarvoSafetyBase* result = m_model->FindSafetyResult(direction, index);
    if (result == nullptr) return 0;
    if (m_nOutputMode == kOutputPreview) return 2;
    return result->m_caseRecord.m_nPrintSetting;
}

std::int32_t CTamsoloDoc::IsAnySafetyResultPrinted(int direction) const {
    const int count = m_model->GetSafetyResultCount(direction);
    for (int i = 0; i < count; ++i)
        if (GetSafetyResultPrintState(direction, i) != 0) return 1;
    return 0;
}

std::int32_t CTamsoloDoc::HasRockFaceCheck(int direction) const {
    if (m_model->GetSafetyDirectRecord().m_bStepSurfaceCheck == 0) return 0;
    // Any nonzero direction counts as 1 before the comparison, so a caller passing 2 still matches
    // a step direction of 1.
    if ((direction != 0 ? 1 : 0) != m_model->GetStepDirection()) return 0;
    // Result 0 stands for the whole direction here; the step faces of later results are not looked
    // at.
    const CTarvoSafetyBase* first = m_model->FindSafetyResult(direction, 0);
    return first != nullptr && first->GetStepFaceCount() > 0 ? 1 : 0;
}

int CTamsoloDoc::GetFirstPrintedSafetyResult(int direction) const {
    // Preview treats every result as printed, so the first is taken without asking for the count.
    if (m_nOutputMode == kOutputPreview) return 0;
    const int count = m_model->GetSafetyResultCount(direction);
    for (int i = 0; i < count; ++i)
        if (m_model->FindSafetyResult(direction, i)->m_caseRecord.m_nPrintSetting != 0) return i;
    // With every setting at 0 the last index is returned, 2 for three results; with no results
    // this gives -1, which callers must not use as an index.
    return count - 1;
}

// Kind 0 selects the moment roots and any other kind the shear roots; level1 of 0 switches to the
// Eq pair. The cast gives both arms of the conditional the base pointer type.
const CCheckPositionRoot* CTamsoloDoc::FindCheckRoot(int kind, int section, int side, int level1) const {
    if (level1 != 0)
        return kind == 0 ? static_cast<const CCheckPositionRoot*>(m_model->GetMomentCheckRoot(section, side))
                         : m_model->GetShearCheckRoot(section, side);
    return kind == 0 ? static_cast<const CCheckPositionRoot*>(m_model->GetEqMomentCheckRoot(section, side))
                     : m_model->GetEqShearCheckRoot(section, side);
}

std::int32_t CTamsoloDoc::GetCheckPrintState(int kind, int section, int side, std::ptrdiff_t position,
                                             int level1) const {
    const CCheckPositionRoot* root = FindCheckRoot(kind, section, side, level1);
    if (root == nullptr || position < 0 || static_cast<std::size_t>(position) >= root->GetPositionCount(0))
        return 0;
    const CRcPosition* p = root->GetPosition(position);
    // This test comes before the preview one, so a disabled position is left out even where the
    // preview would otherwise force 2.
    if (p == nullptr || p->IsEnabled() == 0) return 0;
    if (m_nOutputMode == kOutputPreview) return 2;
    return p->m_nPrintMode;
}

std::int32_t CTamsoloDoc::IsAnyCheckPositionPrintable(int kind, int section, int side, int level1) const {
    const CCheckPositionRoot* root = FindCheckRoot(kind, section, side, level1);
    if (root == nullptr) return 0;
    const auto count = static_cast<std::ptrdiff_t>(root->GetPositionCount(0));
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (GetCheckPrintState(kind, section, side, i, level1) != 0) return 1;
    return 0;
}

std::int32_t CTamsoloDoc::IsAnyFootingCheckPrintable(int kind, int level1) const {
    // The section bound has to follow the same level1 flag that FindCheckRoot uses, since the two
    // families of roots have their own section counts.
    const int sections = level1 != 0 ? CTarvoACalc::kFootingSectionCount : CTarvoACalc::kFootingEqSectionCount;
    for (int section = 0; section < sections; ++section)
        for (int side = 0; side < 2; ++side)
            if (IsAnyCheckPositionPrintable(kind, section, side, level1) != 0) return 1;
    return 0;
}

}  // namespace abutment
