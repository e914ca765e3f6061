/*
 * Gives the shared surcharge soil sheet this abutment's ids and pictures, and converts between the
 * model's soil block and the sheet's data. CopyIn keeps the whole block and spreads its values
 * over the pages; Result reads the pages back into a copy of that block. The slope α travels
 * beside the shared record, through a page of its own.
 */
#include "abutment/ui/dialogs/body/soil_sheet.h"

#include "abutment/ui/dialogs/body/pictures/body_pictures.h"

namespace abutment::ui {

const structure_dialogs::SoilSheetTable& AbutSoilSheetTable() {
    static const structure_dialogs::SoilSheetTable table{
        {205, {1085, 1086, 1087}, {1198, 1199, 1200}, {206, 207, 208}},
        {206, {1085, 1086, 1087}, {1202, 1203, 1204}, {209, 210, 211}, 1192, 1193, 1200, {212, 214, 213}, 1194,
         1195, "※上載土高は竪壁中心位置での高さ"},
        {207, {1085, 1086, 1087}, 1193, 1201, {215, 216, 217}, 1196, 1197},
        &body_pictures::SoilPictureSize,
        &body_pictures::DrawSoilPicture,
    };
    return table;
}

BackfillSlopePage::BackfillSlopePage() {
    fields_.AddField({kIdAlpha, {-60.0, 60.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.1f"}, alpha_);
}

// sheet_ belongs to the base and is already built here, so the slope page can join it.
AbutSoilSheetPresenter::AbutSoilSheetPresenter() { sheet_.AddPage(backfill_.Fields()); }

void AbutSoilSheetPresenter::CopyIn(const SoilOnFootingBlock& block) {
    block_ = block;
    CTarvoSoilData soil;
    soil.m_nShape = block.m_nShape;
    soil.m_nRange = block.m_nRange;
    soil.m_dHd = block.m_dHd;
    soil.m_dThetaD = block.m_dThetaD;
    soil.m_nSeismicInertia = block.m_nInertia;
    soil.m_dHdLimit = block.m_dHdLimit;
    SoilSheetPresenterT::CopyIn(soil);
    backfill_.SetAlpha(block.m_dAlpha);
}

SoilOnFootingBlock AbutSoilSheetPresenter::Result() const {
    const CTarvoSoilData soil = SoilSheetPresenterT::Result();
    // Starting from the block handed in keeps the value of any member not assigned below.
    SoilOnFootingBlock block = block_;
    block.m_nShape = soil.m_nShape;
    block.m_nRange = soil.m_nRange;
    block.m_dHd = soil.m_dHd;
    block.m_dThetaD = soil.m_dThetaD;
    block.m_nInertia = soil.m_nSeismicInertia;
    block.m_dHdLimit = soil.m_dHdLimit;
    block.m_dAlpha = backfill_.Alpha();
    return block;
}

}  // namespace abutment::ui
