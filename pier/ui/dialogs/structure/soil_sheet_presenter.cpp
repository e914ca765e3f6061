#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"

#include "common/ui/fields/field_text.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

namespace {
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

void SoilFieldPagePresenter::SetInUse(int id, bool inUse, double value) {
    fields_.SetFieldInUse(id, inUse);
    if (!inUse) fields_.WriteText(id, fields::NumberText(fields_.FormatOf(id), value));
}

SoilHeightPagePresenter::SoilHeightPagePresenter() : SoilFieldPagePresenter(kFigures) {
    fields_.AddField({kIdHd, {-10000.0, 10000.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.3f"}, hd_);
    fields_.AddField({kIdThetaD, {0.0, 85.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.2f"}, thetaD_);
}

void SoilHeightPagePresenter::CopyIn(const CTarvoSoilData& soil) {
    range_ = soil.m_nRange;
    hd_ = soil.m_dHd;
    thetaD_ = soil.m_dThetaD;
    SetShape(soil.m_nShape);
}

void SoilHeightPagePresenter::UpdateInputState() {
    SetInUse(kIdHd, HdEnabled(), hd_);
    SetInUse(kIdThetaD, ThetaDEnabled(), thetaD_);
}

std::optional<int> SoilHeightPagePresenter::ClickRangePicture(int pictureId) {
    const std::optional<std::int32_t> range = IndexOf(kPictures, pictureId);
    if (!range || !RangeEnabled()) return std::nullopt;
    if (!fields_.OnOk()) return std::nullopt;
    range_ = *range;
    return kRadios[*range];
}

SoilInertiaPagePresenter::SoilInertiaPagePresenter() : SoilFieldPagePresenter(kFigures) {
    fields_.AddField({kIdHdLimit, {-10000.0, 10000.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.3f"}, hdLimit_);
}

void SoilInertiaPagePresenter::CopyIn(const CTarvoSoilData& soil) {
    inertia_ = soil.m_nSeismicInertia;
    hdLimit_ = soil.m_dHdLimit;
    SetShape(soil.m_nShape);
}

void SoilInertiaPagePresenter::SelectInertia(std::int32_t inertia) {
    inertia_ = inertia;
    UpdateInputState();
}

void SoilInertiaPagePresenter::UpdateInputState() { SetInUse(kIdHdLimit, LimitEnabled(), hdLimit_); }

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
