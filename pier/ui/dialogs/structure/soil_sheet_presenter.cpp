#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"

#include "common/ui/fields/field_text.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

namespace {
fields::FieldSpec SoilSpec(int id, double lower, double upper, const char* format) {
    fields::FieldSpec spec;
    spec.id = id;
    spec.range = {lower, upper, fields::kBothClosed};
    spec.family = fields::RangeFamily::B;
    spec.format = format;
    return spec;
}

// A field in use by the rule, or out of use showing its value (a disabled control still shows it).
void SetInUse(fields::FieldEditor& fields, int id, bool inUse, const double& value) {
    fields.SetFieldInUse(id, inUse);
    if (!inUse) fields.WriteText(id, fields::NumberText(fields.FormatOf(id), value));
}

std::optional<std::int32_t> IndexOf(const int (&ids)[3], int id) {
    for (std::int32_t i = 0; i < 3; ++i) {
        if (ids[i] == id) return i;
    }
    return std::nullopt;
}
}  // namespace

void SoilShapePagePresenter::SelectShape(std::int32_t shape) {
    shape_ = shape;
    if (shapeChosen_) shapeChosen_(shape);
}

std::optional<int> SoilShapePagePresenter::ClickPicture(int pictureId) {
    const std::optional<std::int32_t> shape = IndexOf(kPictures, pictureId);
    if (!shape) return std::nullopt;
    SelectShape(*shape);
    return kRadios[*shape];
}

SoilHeightPagePresenter::SoilHeightPagePresenter() {
    fields_.AddField(SoilSpec(kIdHd, -10000.0, 10000.0, "%10.3f"), hd_);
    fields_.AddField(SoilSpec(kIdThetaD, 0.0, 85.0, "%10.2f"), thetaD_);
}

void SoilHeightPagePresenter::CopyIn(const CTarvoSoilData& soil) {
    range_ = soil.m_nRange;
    hd_ = soil.m_dHd;
    thetaD_ = soil.m_dThetaD;
    SetShape(soil.m_nShape);
}

void SoilHeightPagePresenter::SetShape(std::int32_t shape) {
    shape_ = shape;
    UpdateInputState();
}

void SoilHeightPagePresenter::UpdateInputState() {
    SetInUse(fields_, kIdHd, HdEnabled(), hd_);
    SetInUse(fields_, kIdThetaD, ThetaDEnabled(), thetaD_);
}

std::optional<int> SoilHeightPagePresenter::ClickRangePicture(int pictureId) {
    const std::optional<std::int32_t> range = IndexOf(kPictures, pictureId);
    if (!range || !RangeEnabled()) return std::nullopt;
    if (!fields_.OnOk()) return std::nullopt;
    range_ = *range;
    return kRadios[*range];
}

int SoilHeightPagePresenter::FigureBitmapId() const {
    switch (shape_) {
    case 1: return 283;
    case 2: return 282;
    default: return 281;
    }
}

SoilInertiaPagePresenter::SoilInertiaPagePresenter() {
    fields_.AddField(SoilSpec(kIdHdLimit, -10000.0, 10000.0, "%10.3f"), hdLimit_);
}

void SoilInertiaPagePresenter::CopyIn(const CTarvoSoilData& soil) {
    inertia_ = soil.m_nSeismicInertia;
    hdLimit_ = soil.m_dHdLimit;
    SetShape(soil.m_nShape);
}

void SoilInertiaPagePresenter::SetShape(std::int32_t shape) {
    shape_ = shape;
    UpdateInputState();
}

void SoilInertiaPagePresenter::SelectInertia(std::int32_t inertia) {
    inertia_ = inertia;
    UpdateInputState();
}

void SoilInertiaPagePresenter::UpdateInputState() { SetInUse(fields_, kIdHdLimit, LimitEnabled(), hdLimit_); }

int SoilInertiaPagePresenter::FigureBitmapId() const {
    switch (shape_) {
    case 1: return 285;
    case 2: return 286;
    default: return 284;
    }
}

SoilSheetPresenter::SoilSheetPresenter() {
    sheet_.AddPage(shape_.Fields());
    sheet_.AddPage(height_.Fields());
    sheet_.AddPage(inertia_.Fields());
    shape_.SetShapeListener([this](std::int32_t shape) {
        height_.SetShape(shape);
        inertia_.SetShape(shape);
        if (shapeCopied_) shapeCopied_();
    });
}

void SoilSheetPresenter::CopyIn(const CTarvoSoilData& soil) {
    record_.CopyFrom(soil);
    shape_.SetShape(soil.m_nShape);
    height_.CopyIn(soil);
    inertia_.CopyIn(soil);
}

CTarvoSoilData SoilSheetPresenter::Result() const {
    CTarvoSoilData soil(record_);
    soil.m_nShape = shape_.Shape();
    soil.m_nRange = height_.Range();
    soil.m_dHd = height_.Hd();
    soil.m_dThetaD = height_.ThetaD();
    soil.m_nSeismicInertia = inertia_.Inertia();
    soil.m_dHdLimit = inertia_.HdLimit();
    return soil;
}

void StoreSoilData(CTarvoPCalc& model, const CTarvoSoilData& soil) { model.SetSoilData(soil); }

}  // namespace pier::ui
