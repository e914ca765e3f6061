/*
 * Binds the edits of a three-page sheet to unit weights, driven by a layout table. The constructor
 * ties each row to a double inside this object, either a member of weights_ or a slot of values_.
 * CopyIn or CopyInValues then fills those same doubles and sets the display format, so one of them
 * should run before the sheet opens.
 */
#include "common/ui/dialogs/unit_weight_presenter.h"

#include "common/model/text/unit_label.h"

const UnitWeightSheetLayout& UnitWeightSheetPresenter::PierLayout() {
    // The presenter keeps only a reference to its layout; being static, this one outlives every
    // presenter. A layout passed in by a caller must do the same.
    static const UnitWeightSheetLayout layout{{{
        {"コンクリート",
         238,
         {{"梁部", 1312, &CUnitWeight::m_dBeamConcrete, 1314},
          {"柱部", 1317, &CUnitWeight::m_dColumnConcrete, 1315},
          {"底版部", 1313, &CUnitWeight::m_dFootingConcrete, 1320}}},
        {"水", 239, {{"水", 1305, &CUnitWeight::m_dWater, 1306}}},
        {"土",
         240,
         {{"支持地盤", 1323, &CUnitWeight::m_dGround, -1},
          {"支持地盤", 1326, &CUnitWeight::m_dGroundSubmerged, -1},
          {"上載土", 1324, &CUnitWeight::m_dSurcharge, -1},
          {"上載土", 1327, &CUnitWeight::m_dSurchargeSubmerged, -1},
          {"段差背面土圧用", 1325, &CUnitWeight::m_dStepSoil, -1},
          {"段差背面土圧用", 1338, &CUnitWeight::m_dStepSoilSubmerged, -1}}},
    }},
                                              kIdSoilUnit,
                                              kIdWetHeading,
                                              kIdSubmergedHeading};
    return layout;
}

UnitWeightSheetPresenter::UnitWeightSheetPresenter(const UnitWeightSheetLayout& layout) : layout_(layout) {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        for (const UnitWeightRow& row : layout_.pages[p].rows) {
            fields::FieldSpec setup;
            setup.id = row.editId;
            setup.range = kRange;
            setup.family = fields::RangeFamily::B;
            // A row without a member needs a slot from 0 to 15. The default -1 turns into a huge
            // index, and at() throws.
            double& value = row.member != nullptr ? weights_.*row.member : values_.at(static_cast<std::size_t>(row.slot));
            pages_[p].AddField(setup, value);
        }
        sheet_.AddPage(pages_[p]);
    }
}

void UnitWeightSheetPresenter::CopyIn(const CUnitWeight& weights, std::int32_t unitSystem) {
    weights_.CopyFrom(weights);
    TakeUnitSystem(unitSystem);
}

void UnitWeightSheetPresenter::CopyInValues(const double* values, std::size_t count, std::int32_t unitSystem) {
    // Clearing first keeps old values out of slots not supplied: with count 10, slots 10 to 15
    // become 0. Values beyond the sixteenth are ignored.
    values_.fill(0.0);
    for (std::size_t i = 0; i < count && i < values_.size(); ++i) values_[i] = values[i];
    TakeUnitSystem(unitSystem);
}

void UnitWeightSheetPresenter::TakeUnitSystem(std::int32_t unitSystem) {
    // Anything but 1 counts as 0, so a unit system of 2 is shown with "%10.2f". The format is set
    // on all pages after this, as Format() reads the member.
    unitSystem_ = unitSystem == 1 ? 1 : 0;
    for (fields::FieldEditor& page : pages_) page.SetDefaultFormat(Format());
}

std::string UnitWeightSheetPresenter::UnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(kUnitWeightKind); }

std::string UnitWeightSheetPresenter::SoilUnitCaption() const { return "(単位：" + UnitMarkup() + ")"; }
