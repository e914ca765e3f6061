/*
 * Holds the values of both water-level pages between copying the records in and handing them back.
 * The water level's field is in use only while buoyancy is considered, and each change of that
 * flag updates it.
 */
#include "common/ui/option_sheets/water_level_presenter.h"

#include "common/model/text/name_tables.h"

WaterLevelPagePresenter::WaterLevelPagePresenter(const WaterLevelSheetLayout& layout, int ownIndex)
    : layout_(layout), ownIndex_(ownIndex) {
    fields::FieldSpec hw;
    hw.id = layout.idHw;
    hw.range = kHwRange;
    hw.family = fields::RangeFamily::B;
    hw.format = kFormat;
    fields_.AddField(hw, hw_);
    // Matches the initial buoyancy of 0; CopyIn and SetBuoyancy set it anew.
    fields_.SetFieldInUse(layout.idHw, false);
}

void WaterLevelPagePresenter::CopyIn(const CWaterLevelInfo& record) {
    hw_ = record.m_dHw;
    // Flags are normalised, so a stored 5 goes back as 1 even if nobody touched the page.
    buoyancy_ = record.m_nBuoyancy != 0 ? 1 : 0;
    withoutBuoyancy_ = record.m_nCalcWithoutBuoyancy != 0 ? 1 : 0;
    fields_.SetFieldInUse(layout_.idHw, Buoyancy());
}

CWaterLevelInfo WaterLevelPagePresenter::Result(const CWaterLevelInfo& record) const {
    CWaterLevelInfo out;
    // Starting from the whole record carries its other values through unchanged.
    out.Copy(record);
    out.m_dHw = hw_;
    out.m_nBuoyancy = buoyancy_;
    out.m_nCalcWithoutBuoyancy = withoutBuoyancy_;
    return out;
}

void WaterLevelPagePresenter::SetBuoyancy(bool consider) {
    buoyancy_ = consider ? 1 : 0;
    // Without buoyancy the water level is not checked: its field leaves OK's check.
    fields_.SetFieldInUse(layout_.idHw, consider);
}

WaterLevelSheetPresenter::WaterLevelSheetPresenter(const WaterLevelSheetLayout& layout)
    : layout_(layout), pages_{WaterLevelPagePresenter(layout, 0), WaterLevelPagePresenter(layout, 1)} {
    for (WaterLevelPagePresenter& page : pages_) sheet_.AddPage(page);
}

std::string WaterLevelSheetPresenter::TabCaption(int situation) { return GetLoadStateName(situation != 0 ? 1 : 0, 1); }

void WaterLevelSheetPresenter::CopyIn(const WaterLevelRecords& records) {
    records_ = records;
    for (int i = 0; i < 2; ++i) Page(i).CopyIn(records[static_cast<std::size_t>(i)]);
}

WaterLevelRecords WaterLevelSheetPresenter::Result() const {
    // Each page's values are laid over the record kept by CopyIn, so that has to run first.
    return {pages_[0].Result(records_[0]), pages_[1].Result(records_[1])};
}
