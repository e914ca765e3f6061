#pragma once
// The footing's four families of check lists as both design programs' model roots hold them:
// level-1 bending and shear per check section, level-2 bending and shear per level-2 section, each
// with side 0 the upper bars "上側鉄筋" and side 1 the lower bars "下側鉄筋", a family kept in one
// array indexed section × 2 + side. The model roots derive from it, so the forms, the check runs
// and the report reach a list, its positions and its counts the same way in both programs; each
// program keeps only how a family's on/off state sets its own calculation-status bit.
//
// Arguments: shear nonzero the shear lists, else the bending ones; level1 nonzero level 1, else
// level 2. A section or side out of range gives null, 0 or -1 as stated, never a message.

#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/position_result_lines.h"
#include "common/rc/positions/shear_check_position.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <int Sections, int EqSections>
class FootingCheckRootSet {
public:
    static constexpr int kFootingSectionCount = Sections;    // level-1 check sections A-A on
    static constexpr int kFootingEqSectionCount = EqSections;  // level-2 check sections

    // The list of a family; null for a section or side outside the range.
    CMomentCheckRoot* GetMomentCheckRoot(int section, int side) { return At(m_momentRoots, Sections, section, side); }
    const CMomentCheckRoot* GetMomentCheckRoot(int section, int side) const {
        return At(m_momentRoots, Sections, section, side);
    }
    CShearCheckRoot* GetShearCheckRoot(int section, int side) { return At(m_shearRoots, Sections, section, side); }
    const CShearCheckRoot* GetShearCheckRoot(int section, int side) const {
        return At(m_shearRoots, Sections, section, side);
    }
    CEqMomentCheckRoot* GetEqMomentCheckRoot(int section, int side) {
        return At(m_eqMomentRoots, EqSections, section, side);
    }
    const CEqMomentCheckRoot* GetEqMomentCheckRoot(int section, int side) const {
        return At(m_eqMomentRoots, EqSections, section, side);
    }
    CEqShearCheckRoot* GetEqShearCheckRoot(int section, int side) {
        return At(m_eqShearRoots, EqSections, section, side);
    }
    const CEqShearCheckRoot* GetEqShearCheckRoot(int section, int side) const {
        return At(m_eqShearRoots, EqSections, section, side);
    }

    // The list by kind and level; null out of range.
    CCheckPositionRoot* GetFootingCheckRoot(int shear, int section, int side, int level1) {
        if (level1 != 0)
            return shear != 0 ? static_cast<CCheckPositionRoot*>(GetShearCheckRoot(section, side))
                              : GetMomentCheckRoot(section, side);
        return shear != 0 ? static_cast<CCheckPositionRoot*>(GetEqShearCheckRoot(section, side))
                          : GetEqMomentCheckRoot(section, side);
    }
    const CCheckPositionRoot* GetFootingCheckRoot(int shear, int section, int side, int level1) const {
        return const_cast<FootingCheckRootSet*>(this)->GetFootingCheckRoot(shear, section, side, level1);
    }

    static constexpr int FootingSectionCount(int level1) { return level1 != 0 ? Sections : EqSections; }

    // Every list of the kind and level, in section and side order.
    template <class Work>
    void ForEachFootingCheckRoot(int shear, int level1, Work work) {
        for (int section = 0; section < FootingSectionCount(level1); ++section)
            for (int side = 0; side < 2; ++side) work(*GetFootingCheckRoot(shear, section, side, level1));
    }
    template <class Work>
    void ForEachFootingCheckRoot(int shear, int level1, Work work) const {
        for (int section = 0; section < FootingSectionCount(level1); ++section)
            for (int side = 0; side < 2; ++side) work(*GetFootingCheckRoot(shear, section, side, level1));
    }

    // True when any list of the kind and level is switched on.
    bool AnyFootingCheckRootOn(int shear, int level1) const {
        bool on = false;
        ForEachFootingCheckRoot(shear, level1, [&](const CCheckPositionRoot& root) { on = on || root.m_nCalculated != 0; });
        return on;
    }

    // True when a position of any list of the kind and level is switched on for calculation (what
    // keeps the family's calculation-status bit, and its lists, when a document is read).
    bool AnyFootingPositionOn(int shear, int level1) const {
        bool on = false;
        ForEachFootingCheckRoot(shear, level1, [&](const CCheckPositionRoot& root) { on = on || root.GetPositionCount(1) > 0; });
        return on;
    }

    // The on/off flag of the list; for side -1 that of the lower list when it is on, else that of the
    // upper one; 0 out of range.
    std::int32_t GetFootingCheckRootState(int shear, int section, int side, int level1) const {
        if (side == -1) {
            const std::int32_t lower = GetFootingCheckRootState(shear, section, 1, level1);
            return lower != 0 ? lower : GetFootingCheckRootState(shear, section, 0, level1);
        }
        const CCheckPositionRoot* root = GetFootingCheckRoot(shear, section, side, level1);
        return root != nullptr ? root->m_nCalculated : 0;
    }

    // The number of positions of the list, only the enabled ones when asked; 0 out of range.
    std::size_t GetFootingCheckPositionCount(int shear, int section, int side, int level1, int enabledOnly) const {
        const CCheckPositionRoot* root = GetFootingCheckRoot(shear, section, side, level1);
        return root != nullptr ? root->GetPositionCount(enabledOnly != 0 ? 1 : 0) : 0;
    }

    // The list's count of enabled positions that failed their check when last counted; 0 out of range.
    std::int32_t GetFootingCheckFailCount(int shear, int section, int side, int level1) const {
        const CCheckPositionRoot* root = GetFootingCheckRoot(shear, section, side, level1);
        return root != nullptr ? root->m_nNgPositions : 0;
    }

    // Position index of the list; null out of range.
    CRcPosition* GetFootingCheckPosition(int shear, int section, int side, std::ptrdiff_t index, int level1) const {
        const CCheckPositionRoot* root = GetFootingCheckRoot(shear, section, side, level1);
        return root != nullptr ? root->GetPosition(index) : nullptr;
    }

    // The OK flag of the level-2 bending list's first position; 0 when it is missing or not enabled.
    std::int32_t GetFirstEqMomentPositionOk(int section, int side) const {
        const CRcPosition* first = GetFootingCheckPosition(0, section, side, 0, 0);
        return first != nullptr && first->IsEnabled() != 0 ? first->m_nPositionOk : 0;
    }

    // Index of the level-1 bending position that governs distance x (the last enabled one not beyond
    // x + the merge tolerance, else the first enabled one), the position through position when given;
    // -1 out of range or when none is enabled.
    std::ptrdiff_t FindMomentCheckPositionAt(int section, int side, double x, CRcPosition** position) const {
        const CCheckPositionRoot* root = GetFootingCheckRoot(0, section, side, 1);
        if (root == nullptr) return -1;
        const std::ptrdiff_t index = root->FindPositionAt(x);
        CRcPosition* found = root->GetPosition(index);
        if (found == nullptr) return -1;
        if (position != nullptr) *position = found;
        return index;
    }

    // Recounts the failure count of every list of the kind and level.
    void CountFailedFootingPositions(int shear, int level1) {
        ForEachFootingCheckRoot(shear, level1, [](CCheckPositionRoot& root) { root.CountActivePositions(); });
    }

    // The printed rows that result lines firstLine..lastLine of one position need (see
    // LocateResultLines); 0 when the list is off or the position or one of its results is missing.
    int LocateFootingCheckResultLines(int shear, int section, int side, std::ptrdiff_t position,
                                      std::ptrdiff_t firstLine, std::ptrdiff_t lastLine, ResultLineSpan& span,
                                      int level1) const {
        const CCheckPositionRoot* root = GetFootingCheckRoot(shear, section, side, level1);
        if (root == nullptr || root->m_nCalculated == 0) return 0;
        const CRcPosition* p = root->GetPosition(position);
        if (p == nullptr) return 0;
        return LocateResultLines(*p, firstLine, lastLine, span);
    }

protected:
    std::array<CMomentCheckRoot, Sections * 2> m_momentRoots;
    std::array<CShearCheckRoot, Sections * 2> m_shearRoots;
    std::array<CEqMomentCheckRoot, EqSections * 2> m_eqMomentRoots;
    std::array<CEqShearCheckRoot, EqSections * 2> m_eqShearRoots;

private:
    template <class Roots>
    static auto* At(Roots& roots, int sections, int section, int side) {
        using Root = std::remove_reference_t<decltype(roots[0])>;
        if (section < 0 || section >= sections || side < 0 || side > 1) return static_cast<Root*>(nullptr);
        return &roots[static_cast<std::size_t>(section * 2 + side)];
    }
};
