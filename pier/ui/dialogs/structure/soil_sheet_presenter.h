#pragma once
// What the surcharge soil sheet ("上載土の設定", 395 pixels wide) decides, over three pages in tab
// order: the soil's shape (244 "上載土の形状": none, constant slope, constant height), its height
// (245 "上載土の高さ": the range the calculation considers, Hd at the column centre, m, "%10.3f",
// −10000 to 10000, and the slope θd, degrees, "%10.2f", 0 to 85) and its seismic inertia (246
// "地震時慣性力": not considered, all, or limited to a height Hd', m, "%10.3f", −10000 to 10000).
// Every range closed, family B; a refused value brings its page to the front. No question on Cancel.
//
// Each page holds its own copy of the shape; a shape chosen on the first page is copied into the
// others at once (the pages' message 1035). Enable rules: with no soil (shape 0) the second and
// third pages are disabled whole; a constant height (shape 2) leaves only Hd of the second page; Hd'
// is enabled only with a shape and the limited inertia. A field that a rule disables is taken out of
// use: OK does not check it, and a value of it that was refused goes back to its last accepted one.
//
// The sheet is shared with the abutment program (common/ui/dialogs/structure/soil_sheet_presenter.h);
// these are the pier's pages on its ids.
//
// Opener contract: CopyIn(the model's CTarvoSoilData); run; on OK StoreSoilData(model, Result()),
// mark the document modified, clear kClearMask (stability and footing level 1) and redraw the views.

#include "common/ui/dialogs/structure/soil_sheet_presenter.h"

#include <cstdint>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// The pier's pages 244, 245, 246 and their pictures.
const structure_dialogs::SoilSheetTable& PierSoilSheetTable();

// The first page: the shape, by a radio or a click on the picture over it.
class SoilShapePagePresenter : public structure_dialogs::SoilShapePage {
public:
    enum ControlId : int {
        kIdNone = 1185,
        kIdSlope = 1204,
        kIdHeight = 1242,
        kIdPictureNone = 1392,
        kIdPictureSlope = 1393,
        kIdPictureHeight = 1394,
    };
    static constexpr int kTemplateId = 244;
    static constexpr const char* kTab = "上載土の形状";
    static constexpr int kRadios[3] = {kIdNone, kIdSlope, kIdHeight};
    static constexpr int kPictures[3] = {kIdPictureNone, kIdPictureSlope, kIdPictureHeight};
    static constexpr int kBitmaps[3] = {275, 276, 277};

    SoilShapePagePresenter() : structure_dialogs::SoilShapePage(PierSoilSheetTable().shape) {}
};

// The second page: the range considered, Hd and θd.
class SoilHeightPagePresenter : public structure_dialogs::SoilHeightPage {
public:
    enum ControlId : int {
        kIdToe = 1186,
        kIdBack = 1205,
        kIdAll = 1244,
        kIdPictureToe = 1397,
        kIdPictureBack = 1398,
        kIdPictureAll = 1399,
        kIdHd = 1380,
        kIdThetaD = 1382,
        kIdFigure = 1395,
        kIdRangeGroup = 1385,
        kIdHeightGroup = 1387,
    };
    static constexpr int kTemplateId = 245;
    static constexpr const char* kTab = "上載土の高さ";
    static constexpr int kRadios[3] = {kIdToe, kIdBack, kIdAll};
    static constexpr int kPictures[3] = {kIdPictureToe, kIdPictureBack, kIdPictureAll};
    static constexpr int kBitmaps[3] = {278, 279, 280};
    static constexpr int kFigures[3] = {281, 283, 282};
    static constexpr int kFigureSize = 130;

    SoilHeightPagePresenter() : structure_dialogs::SoilHeightPage(PierSoilSheetTable().height) {}
};

// The third page: how far the seismic inertia of the soil counts.
class SoilInertiaPagePresenter : public structure_dialogs::SoilInertiaPage {
public:
    enum ControlId : int {
        kIdNotConsidered = 1187,
        kIdAll = 1207,
        kIdLimited = 1246,
        kIdHdLimit = 1383,
        kIdFigure = 1396,
        kIdInertiaGroup = 1389,
        kIdLimitGroup = 1391,
    };
    static constexpr int kTemplateId = 246;
    static constexpr const char* kTab = "地震時慣性力";
    static constexpr int kRadios[3] = {kIdNotConsidered, kIdAll, kIdLimited};
    static constexpr int kFigures[3] = {284, 285, 286};
    static constexpr int kFigureWidth = 130;
    static constexpr int kFigureHeight = 120;

    SoilInertiaPagePresenter() : structure_dialogs::SoilInertiaPage(PierSoilSheetTable().inertia) {}
};

class SoilSheetPresenter : public structure_dialogs::SoilSheetPresenterT<SoilShapePagePresenter, SoilHeightPagePresenter,
                                                                         SoilInertiaPagePresenter> {
public:
    static constexpr std::int32_t kClearMask = 0xC60;
};

// The sheet's OK: the soil data stored (which drops the stretches of the footing top under it).
void StoreSoilData(CTarvoPCalc& model, const CTarvoSoilData& soil);

}  // namespace pier::ui
