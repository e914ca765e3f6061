#pragma once
// What the sheets "上部構造の慣性力ﾃﾞｰﾀ" decide: a direction page each ("橋軸方向", "橋軸直角方向"; their
// logic in inertia_host_page.h), for the column (one record per direction) or the footing (one per
// direction and side), editable (CPSheetFootingEqInfo, CPSheetFootingEqInfo2) or shown in a form
// (CPSheetFootingEQInfoF, CPSheetFootingEQInfoF2).
//
// Opener contract (the level-2 seismic forms' "設定(&S)"): CopyIn(direction, inputs) for both
// directions; run; on OK take Result(direction, side) back into the model's records (the second
// side carries the first side's case), clear the dependent results and redisplay. Cancel: nothing
// comes back. A display sheet is given its inputs again with Redisplay whenever the form's data
// change.

#include "common/ui/fields/edit_sheet.h"
#include "pier/ui/sheets/inertia/inertia_host_page.h"

#include <array>
#include <string>

namespace pier {

class SuperInertiaSheetPresenter {
public:
    static constexpr const char* kCaption = "上部構造の慣性力ﾃﾞｰﾀ";
    static constexpr int kWidth = 620;
    static constexpr int kDisplayPlaceholder = 1221;

    SuperInertiaSheetPresenter(InertiaHostKind kind, bool display);

    InertiaHostKind Kind() const { return kind_; }
    bool IsDisplay() const { return display_; }
    InertiaHostPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }
    static std::string TabCaption(int direction);

    void CopyIn(int direction, const InertiaPageInputs& inputs) { Page(direction).CopyIn(inputs); }
    CEqLV2SuperStructWeightInfo Result(int direction, int side) const {
        return pages_.at(direction != 0 ? 1 : 0).Result(side);
    }
    // Before the pages open.
    void Prepare(int unitSystem);

private:
    InertiaHostKind kind_;
    bool display_;
    std::array<InertiaHostPagePresenter, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier
