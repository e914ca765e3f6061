/*
 * Fills the shared soil sheet's table with the pier's control ids, pictures and drawing functions,
 * from which the page presenters take their part when constructed, and passes accepted soil data
 * to the model.
 */
#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"

#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/pictures/soil_pictures.h"

namespace pier::ui {

const structure_dialogs::SoilSheetTable& PierSoilSheetTable() {
    using S = SoilShapePagePresenter;
    using H = SoilHeightPagePresenter;
    using I = SoilInertiaPagePresenter;
    // The position within each triple is the choice's value: shape 1 is kIdSlope with picture 276
    // and figures 283 and 285. The page classes repeat these picture numbers in their own arrays,
    // so change both together.
    static const structure_dialogs::SoilSheetTable table{
        {S::kTemplateId, {S::kIdNone, S::kIdSlope, S::kIdHeight},
         {S::kIdPictureNone, S::kIdPictureSlope, S::kIdPictureHeight}, {275, 276, 277}},
        {H::kTemplateId, {H::kIdToe, H::kIdBack, H::kIdAll}, {H::kIdPictureToe, H::kIdPictureBack, H::kIdPictureAll},
         {278, 279, 280}, H::kIdHd, H::kIdThetaD, H::kIdFigure, {281, 283, 282}, H::kIdRangeGroup,
         H::kIdHeightGroup, "※上載土高は柱中心位置での高さ"},
        {I::kTemplateId, {I::kIdNotConsidered, I::kIdAll, I::kIdLimited}, I::kIdHdLimit, I::kIdFigure,
         {284, 285, 286}, I::kIdInertiaGroup, I::kIdLimitGroup},
        &pictures::SoilPictureSizeOf,
        &pictures::DrawSoilPicture,
    };
    return table;
}

void StoreSoilData(CTarvoPCalc& model, const CTarvoSoilData& soil) { model.SetSoilData(soil); }

}  // namespace pier::ui
