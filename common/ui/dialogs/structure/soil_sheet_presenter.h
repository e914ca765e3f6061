#pragma once
// What the surcharge soil sheet of both programs ("上載土の設定", 395 pixels wide) decides, over three
// pages in tab order: the soil's shape (none, constant slope, constant height), its height (the range
// the calculation considers, Hd at the body's centre, m, "%10.3f", −10000 to 10000, and the slope θd,
// degrees, "%10.2f", 0 to 85) and its seismic inertia (not considered, all, or limited to a height
// Hd', m, "%10.3f", −10000 to 10000). Every range closed, family B; a refused value brings its page to
// the front. A program describes its pages in a table: templates, control ids, pictures and the note
// of the second page (the abutment adds a fourth page of its own).
//
// Each page holds its own copy of the shape; a shape chosen on the first page is copied into the
// others at once (the pages' message 1035). Enable rules: with no soil (shape 0) the second and third
// pages are disabled whole; a constant height (shape 2) leaves only Hd of the second page; Hd' is
// enabled only with a shape and the limited inertia. A field that a rule disables is taken out of use:
// OK does not check it, and a value of it that was refused goes back to its last accepted one.

#include "common/model/soil/surcharge_soil.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace graphics {
class DrawingSurface;
}

namespace structure_dialogs {

struct SoilShapeIds {
    int templateId;
    int radios[3];    // none, slope, height
    int pictures[3];  // the clickable pictures over them
    int bitmaps[3];
};

struct SoilHeightIds {
    int templateId;
    int radios[3];  // toe, back, all
    int pictures[3];
    int bitmaps[3];
    int hd, thetaD;
    int figure;      // the figure's frame
    int figures[3];  // the figure of shape 0, 1, 2
    int rangeGroup, heightGroup;
    const char* note;
};

struct SoilInertiaIds {
    int templateId;
    int radios[3];  // not considered, all, limited
    int hdLimit;
    int figure;
    int figures[3];
    int inertiaGroup, limitGroup;
};

struct SoilPictureSize {
    int width;
    int height;
};

// One program's soil sheet: its pages and the pictures they show.
struct SoilSheetTable {
    SoilShapeIds shape;
    SoilHeightIds height;
    SoilInertiaIds inertia;
    SoilPictureSize (*pictureSize)(int bitmapId);
    bool (*drawPicture)(graphics::DrawingSurface& surface, int bitmapId);
};

// The first page: the shape, by a radio or a click on the picture over it.
class SoilShapePage {
public:
    explicit SoilShapePage(const SoilShapeIds& ids) : ids_(ids) {}
    SoilShapePage(const SoilShapePage&) = delete;
    SoilShapePage& operator=(const SoilShapePage&) = delete;

    const SoilShapeIds& Ids() const { return ids_; }
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t Shape() const { return shape_; }
    void SetShape(std::int32_t shape) { shape_ = shape; }
    // A shape radio clicked: the value, then the sheet is told (it copies the shape to the others).
    void SelectShape(std::int32_t shape);
    // A picture clicked: acts as its radio; the radio's id, or empty for no picture of the page.
    std::optional<int> ClickPicture(int pictureId);
    void SetShapeListener(std::function<void(std::int32_t)> listener) { shapeChosen_ = std::move(listener); }

private:
    const SoilShapeIds& ids_;
    fields::FieldEditor fields_;  // no edit fields; the sheet's OK and Cancel go through it all the same
    std::int32_t shape_ = 0;
    std::function<void(std::int32_t)> shapeChosen_;
};

// What the second and third pages share: their fields, the sheet's copy of the shape (the enable
// states follow it) and the figure of the shape.
class SoilFieldPage {
public:
    explicit SoilFieldPage(const int (&figures)[3]) : figures_{figures[0], figures[1], figures[2]} {}
    virtual ~SoilFieldPage() = default;
    SoilFieldPage(const SoilFieldPage&) = delete;
    SoilFieldPage& operator=(const SoilFieldPage&) = delete;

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
class SoilHeightPage : public SoilFieldPage {
public:
    explicit SoilHeightPage(const SoilHeightIds& ids);
    const SoilHeightIds& Ids() const { return ids_; }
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
    const SoilHeightIds& ids_;
    std::int32_t range_ = 2;
    double hd_ = 0.0;
    double thetaD_ = 0.0;
};

// The third page: how far the seismic inertia of the soil counts.
class SoilInertiaPage : public SoilFieldPage {
public:
    explicit SoilInertiaPage(const SoilInertiaIds& ids);
    const SoilInertiaIds& Ids() const { return ids_; }
    void CopyIn(const CTarvoSoilData& soil);
    void UpdateInputState() override;

    // The group "制限範囲" and Hd' (the page's flag of its limit field).
    bool LimitEnabled() const { return shape_ != 0 && inertia_ == 2; }

    std::int32_t Inertia() const { return inertia_; }
    void SelectInertia(std::int32_t inertia);
    double HdLimit() const { return hdLimit_; }

private:
    const SoilInertiaIds& ids_;
    std::int32_t inertia_ = 0;
    double hdLimit_ = 0.0;
};

// The three pages of a program (each page type built on that program's ids) in one sheet.
template <class TShape, class THeight, class TInertia>
class SoilSheetPresenterT {
public:
    static constexpr const char* kCaption = "上載土の設定";
    static constexpr int kWidth = 395;

    SoilSheetPresenterT() {
        sheet_.AddPage(shape_.Fields());
        sheet_.AddPage(height_.Fields());
        sheet_.AddPage(inertia_.Fields());
        shape_.SetShapeListener([this](std::int32_t shape) {
            height_.SetShape(shape);
            inertia_.SetShape(shape);
            if (shapeCopied_) shapeCopied_();
        });
    }
    SoilSheetPresenterT(const SoilSheetPresenterT&) = delete;
    SoilSheetPresenterT& operator=(const SoilSheetPresenterT&) = delete;

    // Every value from the model, the shape into all three pages.
    void CopyIn(const CTarvoSoilData& soil) {
        record_.CopyFrom(soil);
        shape_.SetShape(soil.m_nShape);
        height_.CopyIn(soil);
        inertia_.CopyIn(soil);
    }
    // The record handed in with the first page's shape and the other pages' values.
    CTarvoSoilData Result() const {
        CTarvoSoilData soil(record_);
        soil.m_nShape = shape_.Shape();
        soil.m_nRange = height_.Range();
        soil.m_dHd = height_.Hd();
        soil.m_dThetaD = height_.ThetaD();
        soil.m_nSeismicInertia = inertia_.Inertia();
        soil.m_dHdLimit = inertia_.HdLimit();
        return soil;
    }

    TShape& ShapePage() { return shape_; }
    THeight& HeightPage() { return height_; }
    TInertia& InertiaPage() { return inertia_; }
    fields::EditSheet& Sheet() { return sheet_; }
    // Told after the first page's shape reached the other pages (their enable states changed).
    void SetShapeListener(std::function<void()> listener) { shapeCopied_ = std::move(listener); }

protected:
    TShape shape_;
    THeight height_;
    TInertia inertia_;
    fields::EditSheet sheet_;
    CTarvoSoilData record_;
    std::function<void()> shapeCopied_;
};

}  // namespace structure_dialogs
