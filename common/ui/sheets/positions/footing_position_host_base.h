#pragma once
// What both programs' footings keep behind their check-position pages besides their model: the
// forms' dialog opener, which check the pages run (shear or bending, level 1 or 2), the names of the
// level-1 cases and the shear-span flag each section's result dialogs show, the code edition, and
// the opening of the level-2 tables on the program's templates. Each program answers the rest (its
// footing options, section step, checks, standard positions, level-1 results and bars).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/results/footing_level2_tables.h"
#include "common/ui/sheets/positions/check_position_host.h"

class CEqCaseRoot;

namespace forms {
class FormOpener;
}

namespace positions {

class FootingPositionHostBase : public CheckPositionHost {
public:
    // The sections A-A to D-D (0 to 3); another section keeps nothing.
    static constexpr int kSections = 4;

    void SetCaseNames(int section, std::vector<std::string> names);
    void SetShearSpanFlag(int section, std::int32_t flag);
    int EditionIndex() const override;
    // The lists the sheet's pages edit, by section and side: a bending position is checked against
    // the face position of its own page, checked or not there, rather than the document's.
    void SetEditedList(int section, int side, const CCheckPositionRoot* list);

protected:
    // shear 0 bending, 1 shear; level1 1 level 1, 0 level 2 (any non-zero counts as 1).
    FootingPositionHostBase(forms::FormOpener& opener, int shear, int level1);

    // What SetCaseNames and SetShearSpanFlag kept for `section` (empty and 0 outside the sections).
    const std::vector<std::string>& CaseNames(int section) const;
    std::int32_t ShearSpanFlag(int section) const;
    // What SetEditedList kept (nullptr outside the sections and sides, or when none was given).
    const CCheckPositionRoot* EditedList(int section, int side) const;

    // The level-2 shear or bending table of `position` (the block's position is set here).
    void ShowLevel2Table(results::Level2TableBlock block, const CRcPosition& position,
                         const results::Level2TableIds& templates);

    forms::FormOpener& opener_;
    const int shear_;
    const int level1_;

private:
    std::array<std::vector<std::string>, kSections> caseNames_;
    std::array<std::int32_t, kSections> shearSpanFlags_{};
    std::array<std::array<const CCheckPositionRoot*, 2>, kSections> edited_{};
};

}  // namespace positions
