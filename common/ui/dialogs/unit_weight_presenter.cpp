#include "common/ui/dialogs/unit_weight_presenter.h"

#include "common/model/text/unit_label.h"

const std::array<UnitWeightPageLayout, 3>& UnitWeightSheetPresenter::Pages() {
    static const std::array<UnitWeightPageLayout, 3> pages{{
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
    }};
    return pages;
}

UnitWeightSheetPresenter::UnitWeightSheetPresenter() {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        for (const UnitWeightRow& row : Pages()[p].rows) {
            fields::FieldSpec setup;
            setup.id = row.editId;
            setup.range = {0.0, 1000.0, fields::kBothClosed};
            setup.family = fields::RangeFamily::B;
            pages_[p].AddField(setup, weights_.*row.member);
        }
        sheet_.AddPage(pages_[p]);
    }
}

void UnitWeightSheetPresenter::CopyIn(const CUnitWeight& weights, std::int32_t unitSystem) {
    weights_.CopyFrom(weights);
    unitSystem_ = unitSystem == 1 ? 1 : 0;
    for (fields::FieldEditor& page : pages_) page.SetDefaultFormat(Format());
}

std::string UnitWeightSheetPresenter::UnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(kUnitWeightKind); }

std::string UnitWeightSheetPresenter::SoilUnitCaption() const { return "(単位：" + UnitMarkup() + ")"; }
