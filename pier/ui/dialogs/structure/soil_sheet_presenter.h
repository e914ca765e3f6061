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
// Opener contract: CopyIn(the model's CTarvoSoilData); run; on OK StoreSoilData(model, Result()),
// mark the document modified, clear kClearMask (stability and footing level 1) and redraw the views.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/model/soil/surcharge_soil.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// The first page: the shape, by a radio or a click on the picture over it.
class SoilShapePagePresenter {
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

    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t Shape() const { return shape_; }
    void SetShape(std::int32_t shape) { shape_ = shape; }
    // A shape radio clicked: the value, then the sheet is told (it copies the shape to the others).
    void SelectShape(std::int32_t shape);
    // A picture clicked: acts as its radio; the radio's id, or empty for no picture of the page.
    std::optional<int> ClickPicture(int pictureId);
    void SetShapeListener(std::function<void(std::int32_t)> listener) { shapeChosen_ = std::move(listener); }

private:
    fields::FieldEditor fields_;  // no edit fields; the sheet's OK and Cancel go through it all the same
    std::int32_t shape_ = 0;
    std::function<void(std::int32_t)> shapeChosen_;
};

// What the second and third pages share: their fields, the sheet's copy of the shape (the enable
// states follow it) and the figure of the shape.
class SoilFieldPagePresenter {
public:
    // The figures of shapes 0, 1 and 2.
    explicit SoilFieldPagePresenter(const int (&figures)[3]) : figures_{figures[0], figures[1], figures[2]} {}
    virtual ~SoilFieldPagePresenter() = default;
    SoilFieldPagePresenter(const SoilFieldPagePresenter&) = delete;
    SoilFieldPagePresenter& operator=(const SoilFieldPagePresenter&) = delete;

    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t Shape() const { return shape_; }
    void SetShape(std::int32_t shape) {
        shape_ = shape;
        UpdateInputState();
    }
    bool PageEnabled() const { return shape_ != 0; }
    // The page's fields in or out of use by its enable rule; a field out of use shows its value all
    // the same, as a disabled control does.
    virtual void UpdateInputState() = 0;
    int FigureBitmapId() const { return figures_[shape_ == 1 || shape_ == 2 ? shape_ : 0]; }

protected:
    void SetInUse(int id, bool inUse, double value);

    fields::FieldEditor fields_;
    std::int32_t shape_ = 0;

private:
    int figures_[3];
};

// The second page: the range considered, Hd and θd.
class SoilHeightPagePresenter : public SoilFieldPagePresenter {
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
    };
    static constexpr int kTemplateId = 245;
    static constexpr const char* kTab = "上載土の高さ";
    static constexpr int kRadios[3] = {kIdToe, kIdBack, kIdAll};
    static constexpr int kPictures[3] = {kIdPictureToe, kIdPictureBack, kIdPictureAll};
    static constexpr int kBitmaps[3] = {278, 279, 280};
    static constexpr int kFigures[3] = {281, 283, 282};
    static constexpr int kFigureSize = 130;

    SoilHeightPagePresenter();
    void CopyIn(const CTarvoSoilData& soil);
    void UpdateInputState() override;

    bool RangeEnabled() const { return shape_ == 1; }  // the group, its radios and pictures
    bool HdEnabled() const { return shape_ != 0; }
    bool ThetaDEnabled() const { return shape_ == 1; }

    std::int32_t Range() const { return range_; }
    void SelectRange(std::int32_t range) { range_ = range; }
    // A range picture clicked: the pending field is read and checked first (its message on
    // failure); only when it passes does the radio below the picture take the choice. The radio's
    // id, or empty when nothing changed.
    std::optional<int> ClickRangePicture(int pictureId);

    double Hd() const { return hd_; }
    double ThetaD() const { return thetaD_; }

private:
    std::int32_t range_ = 2;
    double hd_ = 0.0;
    double thetaD_ = 0.0;
};

// The third page: how far the seismic inertia of the soil counts.
class SoilInertiaPagePresenter : public SoilFieldPagePresenter {
public:
    enum ControlId : int {
        kIdNotConsidered = 1187,
        kIdAll = 1207,
        kIdLimited = 1246,
        kIdHdLimit = 1383,
        kIdFigure = 1396,
    };
    static constexpr int kTemplateId = 246;
    static constexpr const char* kTab = "地震時慣性力";
    static constexpr int kRadios[3] = {kIdNotConsidered, kIdAll, kIdLimited};
    static constexpr int kFigures[3] = {284, 285, 286};
    static constexpr int kFigureWidth = 130;
    static constexpr int kFigureHeight = 120;

    SoilInertiaPagePresenter();
    void CopyIn(const CTarvoSoilData& soil);
    void UpdateInputState() override;

    // The group "制限範囲" and Hd' (the page's flag of its limit field).
    bool LimitEnabled() const { return shape_ != 0 && inertia_ == 2; }

    std::int32_t Inertia() const { return inertia_; }
    void SelectInertia(std::int32_t inertia);
    double HdLimit() const { return hdLimit_; }

private:
    std::int32_t inertia_ = 0;
    double hdLimit_ = 0.0;
};

class SoilSheetPresenter {
public:
    static constexpr const char* kCaption = "上載土の設定";
    static constexpr int kWidth = 395;
    static constexpr std::int32_t kClearMask = 0xC60;

    SoilSheetPresenter();
    SoilSheetPresenter(const SoilSheetPresenter&) = delete;
    SoilSheetPresenter& operator=(const SoilSheetPresenter&) = delete;

    // Every value from the model, the shape into all three pages.
    void CopyIn(const CTarvoSoilData& soil);
    // The record handed in with the first page's shape and the other pages' values.
    CTarvoSoilData Result() const;

    SoilShapePagePresenter& ShapePage() { return shape_; }
    SoilHeightPagePresenter& HeightPage() { return height_; }
    SoilInertiaPagePresenter& InertiaPage() { return inertia_; }
    fields::EditSheet& Sheet() { return sheet_; }
    // Told after the first page's shape reached the other pages (their enable states changed).
    void SetShapeListener(std::function<void()> listener) { shapeCopied_ = std::move(listener); }

private:
    SoilShapePagePresenter shape_;
    SoilHeightPagePresenter height_;
    SoilInertiaPagePresenter inertia_;
    fields::EditSheet sheet_;
    CTarvoSoilData record_;
    std::function<void()> shapeCopied_;
};

// The sheet's OK: the soil data stored (which drops the stretches of the footing top under it).
void StoreSoilData(CTarvoPCalc& model, const CTarvoSoilData& soil);

}  // namespace pier::ui
