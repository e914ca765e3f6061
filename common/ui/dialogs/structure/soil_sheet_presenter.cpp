/*
 * Holds the values of the soil sheet's pages and decides which fields take part in input. The
 * first page passes a chosen shape to its listener. The other two load their values from the
 * record and work out again which fields are in use whenever their shape is set.
 */
#include "common/ui/dialogs/structure/soil_sheet_presenter.h"

#include "common/ui/fields/field_text.h"

namespace structure_dialogs {

namespace {
std::optional<std::int32_t> IndexOf(const int (&ids)[3], int id) {
    for (std::int32_t i = 0; i < 3; ++i) {
        if (ids[i] == id) return i;
    }
    return std::nullopt;
}
}  // namespace

void SoilShapePage::SelectShape(std::int32_t shape) {
    shape_ = shape;
    // Only this path tells the listener; SetShape, which loading uses, stores the shape silently.
    if (shapeChosen_) shapeChosen_(shape);
}

std::optional<int> SoilShapePage::ClickPicture(int pictureId) {
    const std::optional<std::int32_t> shape = IndexOf(ids_.pictures, pictureId);
    if (!shape) return std::nullopt;
    SelectShape(*shape);
    return ids_.radios[*shape];
}

void SoilFieldPage::SetInUse(int id, bool inUse, double value) {
    fields_.SetFieldInUse(id, inUse);
    if (!inUse) fields_.WriteText(id, fields::NumberText(fields_.FormatOf(id), value));
}

SoilHeightPage::SoilHeightPage(const SoilHeightIds& ids) : SoilFieldPage(ids.figures), ids_(ids) {
    fields_.AddField({ids.hd, {-10000.0, 10000.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.3f"}, hd_);
    fields_.AddField({ids.thetaD, {0.0, 85.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.2f"}, thetaD_);
}

void SoilHeightPage::CopyIn(const CTarvoSoilData& soil) {
    range_ = soil.m_nRange;
    hd_ = soil.m_dHd;
    thetaD_ = soil.m_dThetaD;
    // This comes last because SetShape runs UpdateInputState, which writes hd_ and thetaD_ into
    // fields out of use; called earlier, it would write the values of the previous record.
    SetShape(soil.m_nShape);
}

void SoilHeightPage::UpdateInputState() {
    SetInUse(ids_.hd, HdEnabled(), hd_);
    SetInUse(ids_.thetaD, ThetaDEnabled(), thetaD_);
}

std::optional<int> SoilHeightPage::ClickRangePicture(int pictureId) {
    const std::optional<std::int32_t> range = IndexOf(ids_.pictures, pictureId);
    if (!range || !RangeEnabled()) return std::nullopt;
    // The check follows the tests above, so an ignored click does not run it, and a failed check
    // leaves range_ as it was.
    if (!fields_.OnOk()) return std::nullopt;
    range_ = *range;
    return ids_.radios[*range];
}

SoilInertiaPage::SoilInertiaPage(const SoilInertiaIds& ids) : SoilFieldPage(ids.figures), ids_(ids) {
    fields_.AddField({ids.hdLimit, {-10000.0, 10000.0, fields::kBothClosed}, fields::RangeFamily::B, "%10.3f"},
                     hdLimit_);
}

void SoilInertiaPage::CopyIn(const CTarvoSoilData& soil) {
    inertia_ = soil.m_nSeismicInertia;
    hdLimit_ = soil.m_dHdLimit;
    SetShape(soil.m_nShape);
}

void SoilInertiaPage::SelectInertia(std::int32_t inertia) {
    inertia_ = inertia;
    // Changing from 2 to 1 takes the limit field out of use and rewrites its text from hdLimit_.
    UpdateInputState();
}

void SoilInertiaPage::UpdateInputState() { SetInUse(ids_.hdLimit, LimitEnabled(), hdLimit_); }

}  // namespace structure_dialogs
