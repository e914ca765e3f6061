// The detail dialogs' values that a document is read with (common/model/document/earth_detail_bounds.h)
// are exactly those a coefficient sheet opens them editable on: the passive limits while the page
// "一般" enables "詳細(&D)..." of "受働土圧係数計算時の制限", φpeak and φres while the newest edition's
// "地震時" page enables its "詳細(&D)..." (after the page's refresh, which an entered δ turns to
// "別条件で計算"), each from its slot, with the range of the dialog's own field.

#include "common/model/document/earth_detail_bounds.h"
#include "common/model/soil/earth_press_info.h"
#include "common/ui/dialogs/earth/passive_ep_limit_presenter.h"
#include "common/ui/dialogs/earth/peak_residual_friction_presenter.h"
#include "common/ui/fields/range_check.h"
#include "common/ui/sheets/earth/ep_coefficient_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ep_detail_bounds_test {
namespace {

using input_bounds::BoundedValue;

struct Field {
    double value;
    fields::Range range;
};

fields::Range SpecOf(fields::FieldEditor& editor, int id) {
    const fields::FieldSpec* fieldSpec = editor.Spec(id);
    EXPECT_NE(fieldSpec, nullptr) << "field " << id;
    return fieldSpec != nullptr ? fieldSpec->range : fields::Range{};
}

TEST(EarthDetailBounds, TheDetailDialogsValuesAreReadExactlyWhereTheirSheetOpensThemWithTheirFieldsRanges) {
    PassiveEpLimitPresenter limits;
    const fields::Range deltaLimit = SpecOf(limits.Fields(), limits.Ids().delta);
    const fields::Range alphaLimit = SpecOf(limits.Fields(), limits.Ids().alpha);
    CEarthPressInfo scratch;
    PeakResidualFrictionPresenter friction(scratch, true);
    const fields::Range phiPeak = SpecOf(friction.Fields(), friction.Ids().phiPeak);
    const fields::Range phiRes = SpecOf(friction.Fields(), friction.Ids().phiRes);

    const EpSheetKind kinds[] = {EpSheetKind::ColumnLevel1, EpSheetKind::ColumnLevel2, EpSheetKind::StepLevel1,
                                 EpSheetKind::StepLevel2};
    int combinations = 0, withLimits = 0, withPeak = 0;
    for (const EpSheetKind kind : kinds)
        for (const int edition : {2, 3, 4})
            for (const int frictionRule : {0, 1, 2})
                for (const int activePassive : {0, 1})
                    for (const int limitSwitch : {0, 1})
                        for (const int activeMethod : {0, 1}) {
                            EpCoefficientSheetPresenter sheet(kind, edition);
                            CEarthPressInfo record;
                            // Every slot apart, so that a value read from another shows.
                            record.m_dDeltaLimit = 31.0, record.m_dAlphaLimit = 32.0;
                            record.m_dPhiPeak = 41.0, record.m_dPhiRes = 42.0;
                            record.m_dAlpha = 43.0, record.m_dTheta = 44.0, record.m_dPhi = 45.0;
                            record.m_nWallFrictionRule = frictionRule;
                            record.m_nActivePassiveRule = activePassive;
                            record.m_bPassiveLimit = limitSwitch;
                            record.m_nLevel2ActiveMethod = activeMethod;
                            sheet.CopyIn(record, EpSheetInputs{});
                            sheet.Prepare(1);
                            sheet.OnFrictionModeChanged();

                            std::map<std::string, Field> opened;
                            const CEarthPressInfo& r = sheet.Result();
                            if (sheet.Common().State().limitDetailEnabled) {
                                opened["受働土圧係数計算時の制限 δの上限"] = {r.m_dDeltaLimit, deltaLimit};
                                opened["受働土圧係数計算時の制限 αの上限"] = {r.m_dAlphaLimit, alphaLimit};
                            }
                            if (EpH14PagePresenter* page = sheet.SeismicH14(); page && page->ShownState().detailEnabled) {
                                opened["地震時 φpeak"] = {r.m_dPhiPeak, phiPeak};
                                opened["地震時 φres"] = {r.m_dPhiRes, phiRes};
                            }

                            std::vector<BoundedValue> read;
                            earth_detail_bounds::AddDetailInputs(record, false, edition, "土圧", read);
                            const std::string where = std::string(EpSheetClassName(kind)) + " edition " +
                                                      std::to_string(edition) + " friction " + std::to_string(frictionRule) +
                                                      " active/passive " + std::to_string(activePassive) + " limit switch " +
                                                      std::to_string(limitSwitch) + " active method " +
                                                      std::to_string(activeMethod);
                            std::map<std::string, const BoundedValue*> byName;
                            for (const BoundedValue& v : read) {
                                ASSERT_EQ(v.name.rfind("土圧 ", 0), 0u) << v.name;
                                byName[v.name.substr(std::string("土圧 ").size())] = &v;
                            }
                            for (const auto& [name, field] : opened) {
                                const auto found = byName.find(name);
                                ASSERT_NE(found, byName.end()) << where << ": the sheet opens " << name << " editable, not read";
                                const BoundedValue& v = *found->second;
                                EXPECT_EQ(v.value, field.value) << where << ": " << name << " is read from another slot";
                                EXPECT_EQ(v.unit, "度") << name;
                                EXPECT_EQ(v.range.lower, field.range.lower) << where << ": " << name << " lower bound";
                                EXPECT_EQ(v.range.upper, field.range.upper) << where << ": " << name << " upper bound";
                                EXPECT_EQ(v.range.lowerOpen, (field.range.flags & fields::kLowerOpen) != 0) << name;
                                EXPECT_EQ(v.range.upperOpen, (field.range.flags & fields::kUpperOpen) != 0) << name;
                                EXPECT_TRUE(v.range.namesBelow) << name << ": no calculation names it below";
                                if (name.find("上限") != std::string::npos) ++withLimits;
                                if (name.find("φpeak") != std::string::npos) ++withPeak;
                            }
                            for (const auto& [name, value] : byName)
                                EXPECT_EQ(opened.count(name), 1u) << where << ": " << name << " is read, the sheet does not open it";
                            ++combinations;
                        }
    EXPECT_EQ(combinations, 4 * 3 * 3 * 2 * 2 * 2);
    EXPECT_GT(withLimits, 0);
    EXPECT_GT(withPeak, 0);
}

// The parapet's page takes the passive limits out of use whatever its switch says; its φpeak and φres
// stay where its "地震時" page opens them. A limit or an angle beyond its dialog's range is named.
TEST(EarthDetailBounds, TheParapetReadsNoPassiveLimitsAndValuesBeyondTheDialogsAreNamed) {
    CEarthPressInfo record;
    record.m_nActivePassiveRule = 0;
    record.m_bPassiveLimit = 1;
    record.m_nLevel2ActiveMethod = 1;
    record.m_dDeltaLimit = 90.5;
    record.m_dPhiRes = -1.0;
    std::vector<BoundedValue> read;
    earth_detail_bounds::AddDetailInputs(record, true, 4, "胸壁設計用土圧", read);
    const std::vector<BoundedValue> parapetOutside = input_bounds::Outside(read);
    ASSERT_EQ(parapetOutside.size(), 1u) << "the parapet names only its φres";
    EXPECT_EQ(parapetOutside[0].name, "胸壁設計用土圧 地震時 φres");
    read.clear();
    earth_detail_bounds::AddDetailInputs(record, false, 4, "段差背面土圧", read);
    const std::vector<BoundedValue> outside = input_bounds::Outside(read);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].name, "段差背面土圧 受働土圧係数計算時の制限 δの上限");
    EXPECT_EQ(outside[1].name, "段差背面土圧 地震時 φres");
    // At the bounds the dialogs take, nothing is named.
    record.m_dDeltaLimit = 90.0, record.m_dAlphaLimit = 0.0, record.m_dPhiPeak = 85.0, record.m_dPhiRes = 0.0;
    read.clear();
    earth_detail_bounds::AddDetailInputs(record, false, 4, "段差背面土圧", read);
    EXPECT_EQ(read.size(), 4u);
    EXPECT_TRUE(input_bounds::Outside(read).empty()) << "a bound the dialogs take is refused";
}

}  // namespace
}  // namespace ep_detail_bounds_test
