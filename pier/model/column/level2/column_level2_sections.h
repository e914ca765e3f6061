#pragma once
// The column sections of the level-2 check: per section the height from which it applies and the
// level-2 RC section built from the column's section, whose bars are known one by one. Rectangles
// and rounded rectangles become their level-2 shapes; other shapes are taken as they are.

#include "common/rc/section/rc_base.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>

class CRcSteelBarDan;

namespace pier {

// An empty level-2 section of a shape kind: the level-2 rectangle (2), the level-2 rounded
// rectangle (7), any other kind the RC library's section of that kind; null for an unknown kind.
std::unique_ptr<CRcBase> CreateLevel2Section(int kind);
// The level-2 section of a column section with the source's dimensions and, face by face, its
// bars; for shapes other than 2 and 7 a clone of the source. Null when it cannot be made.
std::unique_ptr<CRcBase> BuildLevel2Section(CRcBase& source);
// The bars of one face (0..3) into a level-2 section: the bar positions the source keeps for
// level 2 as they are (returns 0), else every layer spread evenly along the face between the
// corners or the other faces' bars (returns the number of layers).
int CopyFaceBarsToLevel2Section(CRcBase& source, CRcBase& target, int face);

class CColumnSteelArrangeInfoLevel2 : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CColumnSteelArrangeInfoLevel2();
    ~CColumnSteelArrangeInfoLevel2() override;
    CColumnSteelArrangeInfoLevel2(const CColumnSteelArrangeInfoLevel2&) = delete;
    CColumnSteelArrangeInfoLevel2& operator=(const CColumnSteelArrangeInfoLevel2&) = delete;

    // Version (written as 2), start height, section kind (−1 without a section), then the section's
    // own layout. A record of version 1 holds two old stress-data records before the section, which
    // are skipped. A kind for which no section can be made is a damaged record.
    void Serialize(platform::Archive& ar) override;
    // Version and start height; the section becomes a clone of the other's (none when it has none).
    void CopyFrom(const CColumnSteelArrangeInfoLevel2& other);

    // The bar layout of a face of the held section; null without a section.
    CRcSteelBarDan* GetSectionData(int face) const;
    CRcBase* GetSection() const { return m_pSection.get(); }
    // Takes the section (the one held before is deleted); the kind follows it.
    void SetSection(std::unique_ptr<CRcBase> section);
    std::int32_t GetSectionKind() const { return m_nSectionKind; }

    std::int32_t m_nVersion = 2;
    double m_dStartHeight = 0.0;  // above the column base, m

private:
    std::int32_t m_nSectionKind = -1;
    std::unique_ptr<CRcBase> m_pSection;
};

// A class that documents name and that carries nothing.
class CColumnLevel2Basic : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive&) override {}

    std::int32_t m_nUnused = 0;
};

}  // namespace pier
