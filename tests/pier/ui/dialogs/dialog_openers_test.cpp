// What the pier's input forms do around the shared input dialogs, played by a stand-in opener (the
// forms' own opener is built elsewhere): copy the model's block in, let the user edit it, and on OK
// store the edited copy, mark the document modified and clear the results of the dialog's mask,
// while the results outside the mask stay valid.

#include "common/model/globals.h"
#include "common/ui/dialogs/calc_range_presenter.h"
#include "common/ui/dialogs/importance_zone_presenter.h"
#include "common/ui/dialogs/kh_sheet_presenter.h"
#include "common/ui/dialogs/title_presenter.h"
#include "common/ui/dialogs/unit_weight_presenter.h"
#include "pier/model/document/velquin_doc.h"
#include "support/globals_scope.h"
#include "support/result_bits.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kEveryBit = test_support::kEveryResultBit;

class DialogOpeners : public ::testing::Test {
protected:
    DialogOpeners() { Model().SetCalcDone(kEveryBit, 1); }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }

    // The stand-in's last step after OK.
    void Finish(std::int32_t mask) {
        doc.SetModified();
        if (mask != 0) Model().ClearCalcDone(mask);
    }
    void ExpectCleared(std::int32_t mask) { test_support::ExpectOnlyCleared(Model(), mask); }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
};

TEST_F(DialogOpeners, UnitWeightsAreStoredAndEveryResultUpToTheGroundReactionCleared) {
    UnitWeightSheetPresenter sheet;
    sheet.CopyIn(Model().GetUnitWeight(), g_UnitSystem);
    // The user's edit on the soil page.
    CUnitWeight edited = sheet.Result();
    edited.m_dStepSoil = 19.0;
    sheet.CopyIn(edited, g_UnitSystem);
    Model().SetUnitWeight(sheet.Result());
    Finish(UnitWeightSheetPresenter::kPierClearMask);

    EXPECT_EQ(Model().GetUnitWeight().m_dStepSoil, 19.0);
    EXPECT_TRUE(doc.IsModified());
    ExpectCleared(0xFFF);
}

TEST_F(DialogOpeners, BothDirectionsOfTheSeismicCoefficientsAreStored) {
    KhSheetPresenter sheet;
    for (int d = 0; d < 2; ++d) sheet.CopyIn(d, *Model().GetKhInfo().GetDirection(d));
    sheet.Page(0).Values()[0] = 0.25;  // 梁部, bridge axis
    sheet.Page(1).Values()[5] = 0.3;   // 段差背面土圧用, perpendicular
    for (int d = 0; d < 2; ++d) EXPECT_TRUE(Model().SetKhDirectionInfo(d, sheet.Result(d)));
    Finish(KhSheetPresenter::kPierClearMask);

    EXPECT_EQ(Model().GetKhInfo().GetBeamKh(0), 0.25);
    EXPECT_EQ(Model().GetKhInfo().GetStepSoilKh(1), 0.3);
    EXPECT_EQ(Model().GetKhInfo().GetSurchargeKh(1), 0.0);
    ExpectCleared(0xC6F);
}

TEST_F(DialogOpeners, TheEnteredColumnHeightIsStoredAndTheFootingDataFollow) {
    CalcRangePresenter range;
    range.CopyIn(Model().GetColumnInfo().m_nHeightBase, Model().GetStructPier().m_dColumnHeight);
    range.SelectMode(CalcRangePresenter::kModeEntered);
    range.CopyIn(range.Mode(), 6.5);  // the value the user entered
    // The opener: the mode into the column data, Hc into double 1 of the pier record, then the
    // derived footing data.
    Model().GetColumnInfo().m_nHeightBase = range.Mode();
    Model().GetStructPierRecord().m_dColumnHeight = range.Hc();
    Model().UpdateFootingShape();
    Finish(CalcRangePresenter::kPierClearMask);

    const pier::CTarvoStructPier& pier = Model().GetStructPier();
    EXPECT_EQ(pier.m_dColumnHeight, 6.5);
    // The column base lies Hc below the beam top: total height − Hc.
    EXPECT_DOUBLE_EQ(pier.m_dColumnBaseLevel, pier.m_dTotalHeight - 6.5);
    ExpectCleared(0x1C);
}

TEST_F(DialogOpeners, TheOlderZoneDialogsOpenerCorrectsTheFactorsBeforeTheRun) {
    pier::CColumnEqBasicInfo& basic = Model().GetColumnInfo().m_eqBasic;
    basic.m_nZone = 1;
    basic.m_dZoneFactor = 0.9;  // stored out of step with zone Ｂ
    basic.m_nImportance = 1;
    basic.m_dImportanceFactor = 1.0;

    // 801 shows cZ as stored.
    ImportanceZonePresenter newer(false);
    newer.CopyIn(basic.m_nZone, basic.m_dZoneFactor, basic.m_nGroundType);
    EXPECT_EQ(newer.CzText(), "0.90");

    // 735's opener corrects cZ and cI in the model first.
    basic.RefreshFactors();
    ImportanceZonePresenter older(true);
    older.CopyIn(basic.m_nZone, basic.m_dZoneFactor, basic.m_nGroundType, basic.m_nImportance,
                 basic.m_dImportanceFactor);
    EXPECT_EQ(older.CzText(), "0.85");
    EXPECT_EQ(older.CiText(), "0.80");
    older.SelectZone(2);
    older.SelectGround(1);
    basic.m_nZone = older.Zone();
    basic.m_dZoneFactor = older.Cz();
    basic.m_nGroundType = older.GroundType();
    basic.m_nImportance = older.Importance();
    basic.m_dImportanceFactor = older.Ci();
    Finish(ImportanceZonePresenter::kPierClearMask);
    EXPECT_EQ(basic.m_dZoneFactor, 0.7);
    EXPECT_EQ(basic.m_nGroundType, 1);
    ExpectCleared(0x10);
}

TEST_F(DialogOpeners, TheTitleGoesIntoTheHeaderRecordAndClearsNoResult) {
    TitlePresenter title;
    title.CopyIn(doc.GetHeader().GetText());
    ASSERT_TRUE(title.OnOk("Ｐ１橋脚"));
    doc.GetHeader().SetText(title.Result());
    Finish(0);
    EXPECT_EQ(doc.GetHeader().GetText(), "Ｐ１橋脚");
    ExpectCleared(0);
}

}  // namespace
