#pragma once
// A load case's force table together with the pile reactions of its rows, the base of the pier's
// stability and level-2 case records; and the older record that held the rows alone, which
// documents of earlier versions still carry and which is converted on loading.

#include "common/model/forces/force_table.h"
#include "common/pile/reactions/pile_react_info.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>

class PileRowLayout;

// The rows alone, with a version of their own.
class CCaseWithPileReactV2 : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version; a version below 1 is followed by two int32 that are skipped; count, the rows.
    // Written as version 1 without the two ints.
    void Serialize(platform::Archive& ar) override;
    virtual void CopyFrom(const CCaseWithPileReactV2& other);
    void MatchArrangement(const PileRowLayout* arrangement, int direction) { m_rows.MatchArrangement(arrangement, direction); }

    std::int32_t m_nVersion = 1;
    PileRowReactList m_rows;
};

class CCaseWithPileReact : public CForceTableRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The force table, int32 version (0), count, the rows.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    void CopyFrom(const CCaseWithPileReact& other);
    // Takes over an older record: the forces are removed, the rows copied.
    void AssignFromV2(const CCaseWithPileReactV2& source);

    void BuildRowReactions(const PileRowLayout* arrangement, int direction) {
        m_rows.MatchArrangement(arrangement, direction);
    }
    // Copies the row into out: 1, or 0 with out unchanged when the row is not stored.
    int GetRowReact(int row, CPileRowReactInfo& out) const;
    int GetRowCount() const { return static_cast<int>(m_rows.m_rows.size()); }

    std::int32_t m_nPileVersion = 0;
    PileRowReactList m_rows;
};
