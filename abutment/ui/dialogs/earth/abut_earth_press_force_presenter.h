#pragma once
// The abutment's "土圧力を入力する" dialog "土圧力の設定" (CEarthPressForceDlg, 644): the programs'
// force grid (EarthPressForceGrid, in grid 1376) with the load width "土圧作用幅" (group 1858, radios
// 2212 "竪壁幅(&L)", 2213 "底版幅(&T)") and the figure in frame 1183 — bitmap 480 behind the
// abutment, 232 behind the step, with "※矢印の方向を＋とします。" below. Behind the step the whole
// load-width group is disabled; a read-only display behind the abutment disables only the radios.
//
// Opener contract: AbutEarthPressForceBlock; after OK the record holds the forces and loadWidth the
// radio's choice.

#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "common/ui/dialogs/earth/earth_press_force_grid.h"

namespace abutment::ui {

class AbutEarthPressForcePresenter : public EarthPressForceGrid {
public:
    static constexpr int kGridId = 1376;
    static constexpr int kPictureFrameId = 1183;
    static constexpr int kLoadWidthGroupId = 1858;
    static constexpr int kWallWidthId = 2212;
    static constexpr int kFootingWidthId = 2213;
    static constexpr int kPictureWidth = 324;
    static constexpr int kPictureHeight = 123;

    // The block is edited in place: it must outlive the presenter.
    AbutEarthPressForcePresenter(AbutEarthPressForceBlock& block, std::int32_t unitSystem)
        : EarthPressForceGrid(Kind::StepForce644, block.record, block.level2, block.stateFlags, block.editable,
                              unitSystem),
          block_(block) {}

    int PictureId() const { return block_.abutmentBack != 0 ? 480 : 232; }
    bool IsEnabled(int id) const;
    int LoadWidthRadio() const { return block_.loadWidth == 1 ? kFootingWidthId : kWallWidthId; }
    void ClickLoadWidth(int id);

private:
    AbutEarthPressForceBlock& block_;
};

}  // namespace abutment::ui
