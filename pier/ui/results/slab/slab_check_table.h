#pragma once
// "版としての照査" (dialog 701, CSlabCheckTableDlg): the slab check of one section as a read-only
// table, one column per level-2 case: Sd ("-" for a case the check skipped, its moment being
// positive), the concrete shares of the centre, left and right faces (the record's, in every
// column), Sc, Ss, Ps (red when the case fails), Aw (the record's; red when the case's Awn exceeds
// it), Awn and the verdict "OK" on cyan, "OUT" on red, "-" for a skipped case. Button 2 "閉じる".
//
// Opener contract (the slab result page): CopyIn(the record, direction mode, unit system); run.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <cstdint>

namespace pier {

class CFootingSlabRoot;

class SlabCheckTablePresenter {
public:
    static constexpr const char* kCaption = "版としての照査";
    static constexpr const char* kCloseCaption = "閉じる";
    static constexpr int kGridId = 1525;
    static constexpr int kRows = 13;
    static constexpr long kRed = 0x0000FF;

    void CopyIn(const CFootingSlabRoot& slab, int direction, std::int32_t unitSystem);
    // The whole table; a case result that cannot be read ends the filling.
    editgrid::StyledLayout BuildLayout() const;

private:
    const CFootingSlabRoot* slab_ = nullptr;
    int direction_ = 0;
    std::int32_t unitSystem_ = 1;
};

}  // namespace pier
