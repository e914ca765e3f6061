/*
 * Stores, copies and converts the pile reactions kept with a load case. Both records leave the
 * rows to PileRowReactList and add just their own version, and the newer one puts the force table
 * in front.
 */
#include "common/pile/reactions/case_with_pile_react.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CCaseWithPileReactV2, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CCaseWithPileReact, CForceTableRoot, 0)

void CCaseWithPileReactV2::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 1;
        ar << m_nVersion;
    } else {
        ar >> m_nVersion;
        // The two ints stand before the rows and must be consumed, or the row count would be read
        // from them.
        if (m_nVersion < 1) {
            std::int32_t skipped = 0;
            ar >> skipped >> skipped;
        }
    }
    m_rows.Serialize(ar);
    m_nVersion = 1;
}

void CCaseWithPileReactV2::CopyFrom(const CCaseWithPileReactV2& other) {
    m_nVersion = other.m_nVersion;
    m_rows = other.m_rows;
}

void CCaseWithPileReact::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    if (ar.IsStoring()) m_nPileVersion = 0;
    ar.Transfer(m_nPileVersion);
    m_rows.Serialize(ar);
    // The version read served this one pass; the object now has the current form.
    m_nPileVersion = 0;
}

// Copies as the full type, so the rows survive a copy made through the base.
std::unique_ptr<CForceTableRoot> CCaseWithPileReact::Clone() const {
    auto copy = std::make_unique<CCaseWithPileReact>();
    copy->CopyFrom(*this);
    return copy;
}

void CCaseWithPileReact::CopyFrom(const CCaseWithPileReact& other) {
    if (&other == this) return;
    CForceTableRoot::CopyFrom(other);
    m_nPileVersion = other.m_nPileVersion;
    m_rows = other.m_rows;
}

void CCaseWithPileReact::AssignFromV2(const CCaseWithPileReactV2& source) {
    RemoveAll();
    m_nPileVersion = 0;
    m_rows = source.m_rows;
}

int CCaseWithPileReact::GetRowReact(int row, CPileRowReactInfo& out) const {
    const CPileRowReactInfo* r = m_rows.GetRow(row);
    if (!r) return 0;
    out = *r;
    return 1;
}
