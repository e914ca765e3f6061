// The surcharge soil sheet without a display: the shape copies kept equal, the enable matrix of its
// pages, θd's range, a range picture refused while Hd is bad, Hd' going back to its last accepted
// value when the inertia choice disables it, and what the opener stores.

#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"
#include "structure_test_support.h"

namespace {

using fields_test::FakeFieldHost;
using pier::ui::SoilHeightPagePresenter;
using pier::ui::SoilInertiaPagePresenter;
using pier::ui::SoilSheetPresenter;
using H2 = SoilHeightPagePresenter;
using H3 = SoilInertiaPagePresenter;

class SoilSheet : public structure_test::StructureDialogTest {
protected:
    void Open(std::int32_t shape, std::int32_t inertia = 0) {
        CTarvoSoilData soil;
        soil.m_nShape = shape;
        soil.m_nSeismicInertia = inertia;
        soil.m_dHd = 2.0;
        soil.m_dThetaD = 10.0;
        soil.m_dHdLimit = 1.5;
        sheet.CopyIn(soil);
        for (fields::FieldEditor* page :
             {&sheet.ShapePage().Fields(), &sheet.HeightPage().Fields(), &sheet.InertiaPage().Fields()})
            page->Open();
    }

    SoilSheetPresenter sheet;
    FakeFieldHost height{sheet.HeightPage().Fields()};
    FakeFieldHost inertia{sheet.InertiaPage().Fields()};
};

TEST_F(SoilSheet, TheShapeChosenOnTheFirstPageReachesTheOthersWithTheirEnableStates) {
    Open(1);
    struct Row {
        std::int32_t shape;
        bool page2, range, hd, thetaD, page3;
    };
    const Row rows[] = {
        {0, false, false, false, false, false},
        {1, true, true, true, true, true},
        {2, true, false, true, false, true},
    };
    int copies = 0;
    sheet.SetShapeListener([&] { ++copies; });
    for (const Row& r : rows) {
        sheet.ShapePage().SelectShape(r.shape);
        const SoilHeightPagePresenter& p2 = sheet.HeightPage();
        EXPECT_EQ(p2.Shape(), r.shape);
        EXPECT_EQ(sheet.InertiaPage().Shape(), r.shape);
        EXPECT_EQ(p2.PageEnabled(), r.page2) << r.shape;
        EXPECT_EQ(p2.RangeEnabled(), r.range) << r.shape;
        EXPECT_EQ(p2.HdEnabled(), r.hd) << r.shape;
        EXPECT_EQ(p2.ThetaDEnabled(), r.thetaD) << r.shape;
        EXPECT_EQ(sheet.HeightPage().Fields().IsFieldInUse(H2::kIdHd), r.hd);
        EXPECT_EQ(sheet.HeightPage().Fields().IsFieldInUse(H2::kIdThetaD), r.thetaD);
        EXPECT_EQ(sheet.InertiaPage().PageEnabled(), r.page3) << r.shape;
    }
    EXPECT_EQ(copies, 3);
    // A picture acts as its radio.
    EXPECT_EQ(sheet.ShapePage().ClickPicture(1393).value_or(-1), 1204);
    EXPECT_EQ(sheet.HeightPage().Shape(), 1);
}

TEST_F(SoilSheet, HdPrimeIsEnabledOnlyWithAShapeAndTheLimitedInertia) {
    struct Case {
        std::int32_t shape, inertia;
        bool limit;
    };
    const Case cases[] = {{1, 2, true}, {2, 2, true}, {0, 2, false}, {1, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SoilSheetPresenter s;
        CTarvoSoilData soil;
        soil.m_nShape = c.shape;
        soil.m_nSeismicInertia = c.inertia;
        s.CopyIn(soil);
        EXPECT_EQ(s.InertiaPage().LimitEnabled(), c.limit) << c.shape << "," << c.inertia;
        EXPECT_EQ(s.InertiaPage().Fields().IsFieldInUse(H3::kIdHdLimit), c.limit);
    }
}

TEST_F(SoilSheet, ThetaDTakes0To85) {
    Open(1);
    height.Type(H2::kIdThetaD, "85");
    EXPECT_TRUE(height.LeaveTo(H2::kIdThetaD, H2::kIdHd));
    height.Type(H2::kIdThetaD, "85.01");
    EXPECT_FALSE(height.LeaveTo(H2::kIdThetaD, H2::kIdHd));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "0.00 から 85.00 の範囲で入力してください");
    // The sheet's OK stops at the second page (which the view then brings to the front).
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(height.focusedFields.back(), H2::kIdThetaD);
}

TEST_F(SoilSheet, ARangePictureWithABadHdShowsTheMessageAndLeavesTheRadio) {
    Open(1);
    ASSERT_EQ(sheet.HeightPage().Range(), 2);
    height.Type(H2::kIdHd, "10000.5");
    // The click on the picture takes the focus nowhere the check would skip.
    height.focus = {fields::FocusPlace::Control, H2::kIdPictureToe};
    EXPECT_FALSE(sheet.HeightPage().ClickRangePicture(H2::kIdPictureToe).has_value());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "-10000.000 から 10000.000 の範囲で入力してください");
    EXPECT_EQ(sheet.HeightPage().Range(), 2);
    // Corrected, the click selects.
    height.Type(H2::kIdHd, "-10000");
    EXPECT_EQ(sheet.HeightPage().ClickRangePicture(H2::kIdPictureToe).value_or(-1), H2::kIdToe);
    EXPECT_EQ(sheet.HeightPage().Range(), 0);
    EXPECT_EQ(sheet.HeightPage().Hd(), -10000.0);
}

TEST_F(SoilSheet, ARefusedHdPrimeGoesBackWhenTheInertiaChoiceDisablesIt) {
    Open(1, 2);
    inertia.Type(H3::kIdHdLimit, "20000");
    EXPECT_FALSE(inertia.LeaveTo(H3::kIdHdLimit, H3::kIdAll));
    ASSERT_EQ(Messages().size(), 1u);
    // "全て考慮する": the field is disabled and, not checked by OK, must not carry 20000 there.
    sheet.InertiaPage().SelectInertia(1);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(Messages().size(), 1u);
    const CTarvoSoilData result = sheet.Result();
    EXPECT_EQ(result.m_dHdLimit, 1.5);
    EXPECT_EQ(result.m_nSeismicInertia, 1);
}

TEST_F(SoilSheet, AGoodHdPrimeTypedBeforeTheChoiceIsKept) {
    Open(1, 2);
    inertia.Type(H3::kIdHdLimit, "3.25");
    // The click on "考慮しない" reads the field back as it leaves; its check would come after the
    // choice has taken the field out of use.
    sheet.InertiaPage().Fields().OnFieldLeft(H3::kIdHdLimit);
    sheet.InertiaPage().SelectInertia(0);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().m_dHdLimit, 3.25);
}

TEST_F(SoilSheet, OkStoresTheValuesClearsStabilityAndFootingLevel1AndEmptiesTheStretches) {
    GiveSoilStretches();
    sheet.CopyIn(Model().GetSoilData());
    sheet.ShapePage().SelectShape(1);
    sheet.HeightPage().SelectRange(0);
    sheet.InertiaPage().SelectInertia(2);
    ASSERT_TRUE(sheet.Sheet().OnOk());
    pier::ui::StoreSoilData(Model(), sheet.Result());
    doc.SetModified();
    Model().ClearCalcDone(SoilSheetPresenter::kClearMask);
    const CTarvoSoilData& soil = Model().GetSoilData();
    EXPECT_EQ(soil.m_nShape, 1);
    EXPECT_EQ(soil.m_nRange, 0);
    EXPECT_EQ(soil.m_nSeismicInertia, 2);
    EXPECT_EQ(soil.m_dHd, 3.0);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
    // 0xC60: footing level 1 (0x20, 0x40) and stability (0x400, 0x800).
    for (const std::int32_t bit : {0x20, 0x40, 0x400}) EXPECT_EQ(Model().IsCalcDone(bit, 1), 0) << bit;
    for (const std::int32_t bit : {0x1, 0x4, 0x80, 0x200, 0x2000}) EXPECT_NE(Model().IsCalcDone(bit, 1), 0) << bit;
}

TEST_F(SoilSheet, TheFiguresFollowTheShape) {
    Open(0);
    EXPECT_EQ(sheet.HeightPage().FigureBitmapId(), 281);
    EXPECT_EQ(sheet.InertiaPage().FigureBitmapId(), 284);
    sheet.ShapePage().SelectShape(1);
    EXPECT_EQ(sheet.HeightPage().FigureBitmapId(), 283);
    EXPECT_EQ(sheet.InertiaPage().FigureBitmapId(), 285);
    sheet.ShapePage().SelectShape(2);
    EXPECT_EQ(sheet.HeightPage().FigureBitmapId(), 282);
    EXPECT_EQ(sheet.InertiaPage().FigureBitmapId(), 286);
}

}  // namespace
