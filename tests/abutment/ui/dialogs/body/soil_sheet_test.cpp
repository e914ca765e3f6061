// The abutment's surcharge and backfill soil sheet without a display: the shared pages on the
// abutment's ids, the fourth page's α with its bounds, and what the opener hands to the model (α to
// the backfill's earth-pressure records only).

#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/dialogs/body/soil_sheet.h"
#include "body_test_support.h"
#include "common/ui/fields/fake_field_host.h"

namespace {

using abutment::SoilOnFootingBlock;
using abutment::ui::AbutSoilSheetPresenter;
using abutment::ui::BackfillSlopePage;
using fields_test::FakeFieldHost;

class AbutSoilSheet : public body_test::BodyDialogTest {
protected:
    void Open(std::int32_t shape) {
        SoilOnFootingBlock block;
        block.m_nShape = shape;
        block.m_dHd = 2.0;
        block.m_dAlpha = 10.0;
        sheet.CopyIn(block);
        for (fields::FieldEditor* page : {&sheet.ShapePage().Fields(), &sheet.HeightPage().Fields(),
                                          &sheet.InertiaPage().Fields(), &sheet.BackfillPage().Fields()})
            page->Open();
    }

    AbutSoilSheetPresenter sheet;
    FakeFieldHost height{sheet.HeightPage().Fields()};
    FakeFieldHost backfill{sheet.BackfillPage().Fields()};
};

TEST_F(AbutSoilSheet, AlphaTakesItsBoundsAndARefusedAlphaBringsTheFourthPageToTheFront) {
    Open(1);
    using B = BackfillSlopePage;
    for (const char* text : {"-60.0", "60.0"}) {
        backfill.Type(B::kIdAlpha, text);
        EXPECT_TRUE(backfill.LeaveTo(B::kIdAlpha, 1)) << text;
    }
    EXPECT_DOUBLE_EQ(sheet.Result().m_dAlpha, 60.0);
    EXPECT_TRUE(Messages().empty());
    backfill.Type(B::kIdAlpha, "60.05");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 3);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "-60.0 から 60.0 の範囲で入力してください");
    // The sheet stays open until α is mended.
    backfill.Type(B::kIdAlpha, "-12.5");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_DOUBLE_EQ(sheet.Result().m_dAlpha, -12.5);
}

TEST_F(AbutSoilSheet, ThePagesAreTheSharedOnesOnTheAbutmentsIdsAndShapeNoneDisablesTwoAndThree) {
    Open(1);
    EXPECT_EQ(sheet.ShapePage().Ids().templateId, 205);
    EXPECT_STREQ(sheet.HeightPage().Ids().note, "※上載土高は竪壁中心位置での高さ");
    EXPECT_TRUE(sheet.HeightPage().PageEnabled());
    // The icon over "上載土なし" acts as its radio; the shape reaches the other pages.
    EXPECT_EQ(sheet.ShapePage().ClickPicture(1198).value_or(-1), 1085);
    EXPECT_FALSE(sheet.HeightPage().PageEnabled());
    EXPECT_FALSE(sheet.InertiaPage().PageEnabled());
    EXPECT_FALSE(sheet.HeightPage().Fields().IsFieldInUse(1192));
    // θd (1193 on the second page) is checked against 0 .. 85 with a constant slope.
    EXPECT_EQ(sheet.ShapePage().ClickPicture(1199).value_or(-1), 1086);
    height.Type(1193, "85.01");
    EXPECT_FALSE(height.LeaveTo(1193, 1192));
    EXPECT_EQ(Messages().back(), "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(sheet.HeightPage().FigureBitmapId(), 214);
}

TEST_F(AbutSoilSheet, TheOpenerGivesAlphaToTheBackfillsRecordsAndClearsTheLoadResults) {
    const double stepBack = Model().GetEarthPressRecord(1)->m_dAlpha;
    forms::ScriptedOpener opener;
    opener.Answer<SoilOnFootingBlock>("CDataSoilPropSheet", [](SoilOnFootingBlock& block) {
        block.m_nShape = 2;
        block.m_dHd = 1.5;
        block.m_dAlpha = 12.5;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditSoilOnFooting(opener, document, Views()));
    EXPECT_EQ(Model().GetSoilBlock().m_nShape, 0);
    EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF);

    opener.Answer<SoilOnFootingBlock>("CDataSoilPropSheet", [](SoilOnFootingBlock& block) {
        block.m_nShape = 2;
        block.m_dHd = 1.5;
        block.m_dAlpha = 12.5;
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment::ui::EditSoilOnFooting(opener, document, Views()));
    EXPECT_EQ(Model().GetSoilBlock().m_nShape, 2);
    EXPECT_DOUBLE_EQ(Model().GetSoilBlock().m_dHd, 1.5);
    EXPECT_DOUBLE_EQ(Model().GetSoilBlock().m_dAlpha, 12.5);
    // The backfill behind the abutment (records 0 and 2), the parapet's and the wall's, not the step
    // back (records 1 and 3).
    EXPECT_DOUBLE_EQ(Model().GetParapetInfo().m_earthPressure.m_dAlpha, 12.5);
    EXPECT_DOUBLE_EQ(Model().GetWallInfo().m_backfill.m_dAlpha, 12.5);
    EXPECT_DOUBLE_EQ(Model().GetEarthPressRecord(0)->m_dAlpha, 12.5);
    EXPECT_DOUBLE_EQ(Model().GetEarthPressRecord(2)->m_dAlpha, 12.5);
    EXPECT_DOUBLE_EQ(Model().GetEarthPressRecord(1)->m_dAlpha, stepBack);
    EXPECT_DOUBLE_EQ(Model().GetEarthPressRecord(3)->m_dAlpha, stepBack);
    EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF & ~0x7EF);
    EXPECT_EQ(Model().GetSoilBlock().m_nOutlineValid, 0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(redraws, 1);
}

}  // namespace
