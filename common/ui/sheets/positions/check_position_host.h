#pragma once
// What the check-position pages of a slab or footing ask of the program that owns the check: the
// member's options, the member-section step, the check of one position, the default positions, and
// the result and reinforcement displays. The pier's footing and the abutment's footing each answer
// with their own document's calls; the pages never reach the document themselves.

#include <cstddef>

class CCheckPositionRoot;
class CRcPosition;

namespace positions {

class CheckPositionHost {
public:
    virtual ~CheckPositionHost() = default;

    // "部材寸法の設定方法": 0 "自動設定" (the section data follow the geometry), 1 or 2 entered.
    virtual int DimensionOption() const = 0;
    // The design-standard edition index of the program.
    virtual int EditionIndex() const = 0;
    // The member-section step of a position before its check (dialog 468 or 469 where it applies);
    // isNew set for a position being added. 0 when the user cancelled.
    virtual int EditSection(CRcPosition& position, int section, int side, int isNew) = 0;
    // The check of the sheet's kind and level at one position; index is its place in the list (the
    // list's count for a new one); lower is the section's list of the lower bars, other the list of
    // the side not checked. 1 when every case was computed (results in the position).
    virtual int RunCheck(int section, int side, std::ptrdiff_t index, CRcPosition& position,
                         const CCheckPositionRoot* other) = 0;
    // The default positions of the section set again on the two lists (the user's own positions
    // stay, with their results). Non-zero when a default position was placed.
    virtual int ResetPositions(int section, CCheckPositionRoot* upper, CCheckPositionRoot* lower) = 0;
    // The result display of a calculated position.
    virtual void ShowResults(int section, int side, const CRcPosition& position) = 0;
    // The reinforcement display of a calculated position.
    virtual void ShowBars(int section, int side, const CRcPosition& position) = 0;
};

}  // namespace positions
