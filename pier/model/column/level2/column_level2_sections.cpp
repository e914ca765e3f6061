/*
 * Turns a column section into one for the level-2 check and keeps it, with its start height, in a
 * record that can be stored. BuildLevel2Section makes the new shape from the source's dimensions
 * and then fills it face by face through CopyFaceBarsToLevel2Section. The record owns its section
 * and stores the shape kind ahead of it, from which CreateLevel2Section makes the empty object
 * that reads the rest.
 */
#include "pier/model/column/level2/column_level2_sections.h"

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_section_level2_rzero_rectangle.h"
#include "common/rc/level2/rc_segment_records.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnSteelArrangeInfoLevel2, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnLevel2Basic, platform::PersistentObject, 0)

std::unique_ptr<CRcBase> CreateLevel2Section(int kind) {
    // A record holds just the kind number, so the classes chosen here must stay in step with those
    // in BuildLevel2Section; otherwise a section would be reloaded as another class than the one
    // stored.
    switch (kind) {
    case kRcRectangle: return std::make_unique<CRcSectionLevel2Rectangle>();
    case kRcRRectZero: return std::make_unique<CRcSectionLevel2RZeroRectangle>();
    default: return CreateRcSection(kind);
    }
}

std::unique_ptr<CRcBase> BuildLevel2Section(CRcBase& source) {
    std::unique_ptr<CRcBase> section;
    switch (source.GetShapeKind()) {
    case kRcRectangle:
        section = std::make_unique<CRcSectionLevel2Rectangle>(source.GetShapeHeight(), source.GetShapeWidth(),
                                                              source.GetShapeHollowHeight(),
                                                              source.GetShapeHollowWidth());
        break;
    case kRcRRectZero:
        section = std::make_unique<CRcSectionLevel2RZeroRectangle>(
            source.GetShapeHeight(), source.GetShapeWidth(), source.GetRadius(), source.GetShapeHollowHeight(),
            source.GetShapeHollowWidth(), source.GetHollowRadius());
        break;
    default:
        // Leaves before the face loop, since the clone is taken with the bars it has.
        return source.Clone();
    }
    for (int face = kFaceUpper; face <= kFaceRight; ++face) CopyFaceBarsToLevel2Section(source, *section, face);
    return section;
}

int CopyFaceBarsToLevel2Section(CRcBase& source, CRcBase& target, int face) {
    auto* positions = dynamic_cast<CRcSteelBarRectangleLevel2*>(target.GetBarLayout(face));
    const CRcSteelBarDan* layout = source.GetBarLayout(face);
    // Returning 0 has two meanings: nothing could be copied here, or kept positions were copied
    // below.
    if (positions == nullptr || layout == nullptr) return 0;
    // Kept positions need both the flag and a layout for this face; a face without one falls
    // through to the even spreading.
    if (source.GetUseLevel2Layouts() == 1) {
        if (const CRcSteelBarRectangleLevel2* kept = source.GetFaceLevel2Layout(face)) {
            positions->Copy(kept);
            return 0;
        }
    }
    // The source has the target's outline: its corner size and the covers of its main faces are
    // the ends the bars keep clear of.
    source.FillFaceBarPositions(positions, face, -1);
    positions->SetBarCentroid(layout->GetBarCentroid());
    return layout->GetLayerCount();
}

CColumnSteelArrangeInfoLevel2::CColumnSteelArrangeInfoLevel2() = default;
CColumnSteelArrangeInfoLevel2::~CColumnSteelArrangeInfoLevel2() = default;

void CColumnSteelArrangeInfoLevel2::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 2;
        // Refreshed from the section itself so that the number written matches the bytes that
        // follow; −1 tells the reader that none follow.
        m_nSectionKind = m_pSection != nullptr ? m_pSection->GetShapeKind() : -1;
        ar << m_nVersion << m_dStartHeight << m_nSectionKind;
        if (m_pSection != nullptr) m_pSection->Serialize(ar);
        return;
    }
    m_pSection.reset();
    ar >> m_nVersion >> m_dStartHeight >> m_nSectionKind;
    if (m_nSectionKind >= 0) {
        m_pSection = CreateLevel2Section(m_nSectionKind);
        // Without a shape the section's bytes cannot be passed over: what follows would be read
        // out of place.
        if (m_pSection == nullptr)
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "level-2 section kind");
    }
    // Read only to move the archive forward, one object serving for both records. This stands
    // ahead of the null test because the two records are there even when no section follows.
    if (m_nVersion == 1) {
        CRcSegmentStressData dropped;
        dropped.Serialize(ar);
        dropped.Serialize(ar);
    }
    if (m_pSection == nullptr) {
        m_nSectionKind = -1;
        return;
    }
    m_pSection->Serialize(ar);
    // The loaded section has the last word on its kind, and one that reports a negative kind is
    // dropped, leaving the record without a section.
    m_nSectionKind = m_pSection->GetShapeKind();
    if (m_nSectionKind < 0) {
        m_pSection.reset();
        m_nSectionKind = -1;
    }
}

void CColumnSteelArrangeInfoLevel2::CopyFrom(const CColumnSteelArrangeInfoLevel2& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_dStartHeight = other.m_dStartHeight;
    SetSection(other.m_pSection != nullptr ? other.m_pSection->Clone() : nullptr);
}

CRcSteelBarDan* CColumnSteelArrangeInfoLevel2::GetSectionData(int face) const {
    return m_pSection != nullptr ? m_pSection->GetBarLayout(face) : nullptr;
}

void CColumnSteelArrangeInfoLevel2::SetSection(std::unique_ptr<CRcBase> section) {
    m_pSection = std::move(section);
    // Asks the member, because the parameter is empty after the move.
    m_nSectionKind = m_pSection != nullptr ? m_pSection->GetShapeKind() : -1;
}

}  // namespace pier
