/*
 * Runs the body's dialogs against the document's model in two ways. The pickers, the calculation
 * range and the soil sheet edit a local copy that reaches the model only on OK, so Cancel has
 * nothing to undo. The footing, wall and wall position dialogs write into the model while they
 * run, so their openers first take a copy and give a session the means to put it back. After OK
 * each path marks the document modified and clears results by its own mask.
 */
#include "abutment/ui/dialogs/body/body_openers.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "common/ui/dialogs/structure/shape_picker_presenter.h"

#include <array>

namespace abutment::ui {

namespace {

using structure_dialogs::LiveEditSession;
using structure_dialogs::PickerValues;

// The callback may be empty, and calling an empty std::function throws, so it is tested first.
void Redraw(const ViewsUpdate& updateAllViews) {
    if (updateAllViews) updateAllViews();
}

// What every body change does after OK.
void AfterBodyOk(CTamsoloDoc& document, std::int32_t mask) {
    document.SetModifiedFlag(true);
    CTarvoACalc& model = document.GetModel();
    model.ClearCalcDone(mask);
    calc::ResetFootingCheckPositions(model);
}

// One field of the body options through a picker.
enum class BodyChoice { Side, WallShape, StepDirection, StepCount };

// Returns a reference into the caller's options, so the same choice serves for reading the start
// value and for storing the result. It is valid only as long as that options object. StepCount is
// the default case.
std::int32_t& FieldOf(CTarvoBodyOption& options, BodyChoice choice) {
    switch (choice) {
    case BodyChoice::Side: return options.m_nAbutmentSide;
    case BodyChoice::WallShape: return options.m_nWallThickness;
    case BodyChoice::StepDirection: return options.m_nStepPosition;
    default: return options.m_nStepCount;
    }
}

// Shared path of the four pickers: copy the options, let the dialog change one field, store them,
// then bring dependent data into line. The views are redrawn last so that they draw the finished
// state.
bool EditBodyChoice(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews,
                    const forms::DialogKey& dialog, BodyChoice choice, std::int32_t mask) {
    CTarvoACalc& model = document.GetModel();
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    PickerValues values{FieldOf(options, choice), 0};
    if (forms::OpenDialog(opener, dialog, values) != forms::kIdOk) return false;
    // A dialog closed with no choice keeps the option.
    if (values.value >= 0) FieldOf(options, choice) = values.value;
    // Storing the options re-derives footing and wall values, so it has to come before the wall
    // record is read below; a record read earlier would overwrite them with old ones.
    model.SetBodyOption(options);
    if (choice == BodyChoice::WallShape) {
        // The wall's derived values for the shape: a constant wall is BP + BS thick at its foot.
        CTarvoStructWall wall;
        model.GetStructWall(wall);
        if (options.m_nWallThickness == 0) {
            wall.m_dBW = wall.m_dBP + wall.m_dBS;
            wall.m_dThicknessDifference = 0.0;
        } else {
            // The difference is how much the foot falls short of BP + BS: with BP 0.5, BS 1.2 and
            // BW 1.5 it is 0.2, and it turns negative when BW is the larger. For the same BP and
            // BS a constant wall gets BW 1.7 and difference 0.
            wall.m_dThicknessDifference = wall.m_dBP + wall.m_dBS - wall.m_dBW;
        }
        model.SetStructWall(wall);
    }
    // Of the four choices only the two about the step lead to a rebuilt pile drawing.
    if (choice == BodyChoice::StepDirection || choice == BodyChoice::StepCount) model.BuildPileDrawElements();
    AfterBodyOk(document, mask);
    model.SetSoilOutlineMode(0);
    Redraw(updateAllViews);
    return true;
}

// Runs a live dialog: the session puts the kept block back on Cancel.
template <class Block>
bool RunLive(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews,
             const forms::DialogKey& dialog, const LiveEditSession<Block>& session, std::int32_t mask) {
    // The target points at the document's own model, so on OK there is nothing left to copy back.
    BodyEditTarget target{&document.GetModel(), updateAllViews};
    // Every result other than OK counts as Cancel: the kept block returns, and neither the
    // modified flag nor the calculation results are touched here.
    if (forms::OpenDialog(opener, dialog, target) != forms::kIdOk) {
        session.Cancel(updateAllViews);
        return false;
    }
    // The views followed every accepted value while the dialog ran.
    AfterBodyOk(document, mask);
    return true;
}

}  // namespace

bool EditAbutmentPosition(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    return EditBodyChoice(opener, document, updateAllViews, kAbutPosDialog, BodyChoice::Side, kAbutPosClearMask);
}

bool EditWallShape(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    return EditBodyChoice(opener, document, updateAllViews, kWallShapeDialog, BodyChoice::WallShape,
                          kWallShapeClearMask);
}

bool EditStepDirection(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    return EditBodyChoice(opener, document, updateAllViews, kStepDirectionDialog, BodyChoice::StepDirection,
                          kStepClearMask);
}

bool EditStepShape(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    return EditBodyChoice(opener, document, updateAllViews, kStepShapeDialog, BodyChoice::StepCount, kStepClearMask);
}

bool EditFootingDimensions(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    CTarvoACalc& model = document.GetModel();
    CTarvoFootingShape kept;
    model.GetFootingShape(kept);
    // The restore takes the same steps in the same order as a live write in
    // AbutFootingDimensionPresenter::SetTarget. A step added there that changes the model needs
    // its counterpart here, or Cancel would leave its effect behind. The model is captured by
    // reference, which holds because the session ends with this call.
    const LiveEditSession<CTarvoFootingShape> session(kept, [&model](const CTarvoFootingShape& shape) {
        model.SetFootingShape(shape);
        model.SetSoilOutlineMode(0);
        model.BuildPileDrawElements();
    });
    // The stored step count is the picker's index, not a number of steps: 0 is one step and opens
    // 309, 1 is two steps and opens 312.
    const forms::DialogKey& dialog =
        model.GetStepCountOption() == 1 ? kFootingDimension345Dialog : kFootingDimensionDialog;
    return RunLive(opener, document, updateAllViews, dialog, session, kFootingDimensionClearMask);
}

bool EditWallDimensions(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    CTarvoACalc& model = document.GetModel();
    CTarvoStructWall kept;
    model.GetStructWall(kept);
    const LiveEditSession<CTarvoStructWall> session(kept, [&model](const CTarvoStructWall& wall) {
        model.SetStructWall(wall);
        model.SetSoilOutlineMode(0);
    });
    // Shape 1 is the varying wall, which has its own dialog; any other value opens the constant
    // wall's.
    const forms::DialogKey& dialog =
        model.GetBodyOptionRecord().m_nWallThickness == 1 ? kWallDimension310Dialog : kWallDimensionDialog;
    return RunLive(opener, document, updateAllViews, dialog, session, kWallDimensionClearMask);
}

bool EditWallPosition(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    CTarvoACalc& model = document.GetModel();
    std::array<double, 2> kept{};
    model.GetWallOffsets(kept);
    const LiveEditSession<std::array<double, 2>> session(kept, [&model](const std::array<double, 2>& offsets) {
        model.SetWallOffsets(offsets);
        model.SetSoilOutlineMode(0);
    });
    return RunLive(opener, document, updateAllViews, kWallPositionDialog, session, kWallPositionClearMask);
}

// Mode and Hw live in two different records, so the block joins them for the dialog and OK splits
// them again. Unlike the other openers this one takes no view callback and leaves the soil outline
// mode alone.
bool EditWallCalcRange(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    WallCalcRangeBlock block{model.GetWallInfo().m_nCalcRange, model.GetStructWallRecord().m_dHw};
    if (forms::OpenDialog(opener, kWallCalcRangeDialog, block) != forms::kIdOk) return false;
    model.GetWallInfo().m_nCalcRange = block.mode;
    CTarvoStructWall wall;
    model.GetStructWall(wall);
    wall.m_dHw = block.hw;
    model.SetStructWall(wall);
    // Runs after both the mode and Hw are stored, so that the derived values are worked out from
    // the new pair.
    model.UpdateFootingShape();
    document.SetModifiedFlag(true);
    model.ClearCalcDone(kWallCalcRangeClearMask);
    return true;
}

bool EditSoilOnFooting(forms::FormOpener& opener, CTamsoloDoc& document, const ViewsUpdate& updateAllViews) {
    CTarvoACalc& model = document.GetModel();
    SoilOnFootingBlock block;
    model.GetSoilOnFooting(block);
    if (forms::OpenDialog(opener, kSoilSheet, block) != forms::kIdOk) return false;
    // The model's block is read afresh and only the seven fields below are taken from the dialog's
    // copy; whatever else the block holds keeps the model's value. A new field edited on the sheet
    // has to be added to this list to be stored.
    SoilOnFootingBlock stored;
    model.GetSoilOnFooting(stored);
    stored.m_nShape = block.m_nShape;
    stored.m_nRange = block.m_nRange;
    stored.m_dHd = block.m_dHd;
    stored.m_dThetaD = block.m_dThetaD;
    stored.m_nInertia = block.m_nInertia;
    stored.m_dHdLimit = block.m_dHdLimit;
    stored.m_dAlpha = block.m_dAlpha;
    model.SetSoilOnFooting(stored);
    document.SetModifiedFlag(true);
    model.ClearCalcDone(kSoilClearMask);
    model.SetSoilOutlineMode(0);
    Redraw(updateAllViews);
    return true;
}

}  // namespace abutment::ui
