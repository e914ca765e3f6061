// The column forms of both levels in the main window: options as words with their asterisks,
// heights, the check grids, the shear sheet and the superstructure inertia sheet over their
// placeholders, the level-2 grids; dialogs answered by the test, a picture of each form.

#include <functional>
#include <memory>

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "pier/ui/forms/column/view/column_views.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "pier/ui/forms/materials/view/material_views.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Each test writes values into the model, shows a form by its id and reads the texts and states
// back from its controls or grid. Where a dialog is part of the case, the test first gives opener_
// a function that edits the dialog's block and returns kIdOk, then clicks the button and reads the
// form again. Tests start at code edition 4, and those for an older edition lower g_CodeEdition
// before showing the form.
class ColumnForms : public FormWindow {
protected:
    // The base runs first, so the globals assigned after it are the ones each test starts with.
    // Messages raised while scoped_ lives are collected in messages_, where a test can count and
    // read them.
    void SetUp() override {
        FormWindow::SetUp();
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        scoped_ = std::make_unique<platform::ScopedMessageService>(messages_);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the message scope ends before the base takes its
        // part down.
        scoped_.reset();
        FormWindow::TearDown();
    }
    pier::CPierColumnInfo& Column() { return Model().GetColumnInfo(); }
    // Declared before scoped_, which is built on it. Members are destroyed in reverse order, so
    // the scope is gone before the recorder even when TearDown has not run.
    platform::RecordingMessageService messages_;
    std::unique_ptr<platform::ScopedMessageService> scoped_;
};

TEST_F(ColumnForms, TheOptionFormShowsTheOptionsOfTheEditionAndTheCurve) {
    Column().m_segment.m_nSectionFactorInput = 1;
    Show(CFDataColumnOption::kFormId);
    EXPECT_EQ(Text(CFDataColumnOption::kChangeMethod), U(CFDataColumnOption::kStars));
    EXPECT_FALSE(Control(CFDataColumnOption::kChangeMethodLabel)->IsEnabled());
    EXPECT_EQ(Text(CFDataColumnOption::kCurve), U("道路橋示方書(平成８年)"));
    EXPECT_TRUE(Control(CFDataColumnOption::kDetailButton)->IsEnabled());
    EXPECT_FALSE(Control(CFDataColumnOption::kSolidHollow)->IsEnabled());
    Picture("667_column_options");
    // Becomes true only if the dialog was opened and its block was not editable, so the one check
    // after the click covers both.
    bool shown = false;
    opener_.Answer<SectionCorrectionBlock>("CSectionCorrectionDlg", [&shown](SectionCorrectionBlock& b) {
        shown = !b.editable;
        return forms::kIdOk;
    });
    Click(CFDataColumnOption::kDetailButton);
    EXPECT_TRUE(shown);
    opener_.Answer<ColumnOptionBlock>("CPSheetColumnOption", [](ColumnOptionBlock& b) {
        // Law 0 changes the curve text from 平成８年 to 平成２年, and with it the detail button, enabled
        // until now, and the correction group are expected to be disabled.
        b.segment.m_nStressStrainLaw = 0;
        return forms::kIdOk;
    });
    Click(CFDataColumnOption::kSettingsButton);
    EXPECT_FALSE(Control(CFDataColumnOption::kDetailButton)->IsEnabled());
    EXPECT_FALSE(Control(CFDataColumnOption::kCorrectionGroup)->IsEnabled());
    EXPECT_EQ(Text(CFDataColumnOption::kCurve), U("道路橋示方書(平成２年)"));
}

TEST_F(ColumnForms, TheMaterialAndHeightForms) {
    Show(CFDataColumnConcrete::kFormId);
    opener_.Answer<MaterialBlock>("CConcreteAllowDlg", [](MaterialBlock& b) {
        b.material.m_dDesignStrength = 27.0;
        return forms::kIdOk;
    });
    // The ids come from CMaterialForm, not from the concrete form's own class. The 27.0 set by the
    // answer is read back with two decimals.
    Click(CMaterialForm::kSettingsButton);
    EXPECT_EQ(Text(CMaterialForm::kDesignStrength), "27.00");
    Picture("664_column_concrete");
    Show(CFDataColumnSteelBar::kFormId);
    Picture("669_column_rebar");
    Show(CFDataColumnMaterial::kFormId);
    Picture("665_column_section_constants");

    // The first height belongs to grid column 1 and the second to column 2: 1.2 reads "1.200" at
    // once, and the 0.8 that the dialog puts in h[1] reads "0.800" in column 2. The reference to
    // the view is used again after the click, so the form has to be refreshed in place.
    Column().m_dExtraHeight = {1.2, 0.0};
    auto& heights = ShowAs<CFDataColumnSuperloadPositionView>(CFDataColumnSuperloadPosition::kFormId);
    EXPECT_EQ(heights.Grid()->TextMatrix(1, 0), U("Ｈo(m)").utf8_string());
    EXPECT_EQ(heights.Grid()->TextMatrix(1, 1), "1.200");
    opener_.Answer<std::array<double, 2>>("CInertiaPositionDlg", [](std::array<double, 2>& h) {
        h[1] = 0.8;
        return forms::kIdOk;
    });
    Click(CFDataColumnSuperloadPosition::kSettingsButton);
    EXPECT_EQ(heights.Grid()->TextMatrix(1, 2), "0.800");
    Picture("711_inertia_position");

    Show(CFDataColumnCalcRange::kFormId);
    EXPECT_EQ(Text(CFDataColumnCalcRange::kRange), U("最高部高"));
    opener_.Answer<ColumnCalcRangeBlock>("CColumnCalcRangeDlg", [](ColumnCalcRangeBlock& b) {
        // Base 3 is the typed-in height, and only then does the text carry a value: hc = 12.5
        // gives 入力する (Hc=12.500 m), where the form began with plain 最高部高.
        b.heightBase = 3;
        b.hc = 12.5;
        return forms::kIdOk;
    });
    Click(CFDataColumnCalcRange::kSettingsButton);
    EXPECT_EQ(Text(CFDataColumnCalcRange::kRange), U("入力する (Hc=12.500 m)"));
    Picture("790_calculation_range");
}

TEST_F(ColumnForms, TheCheckFormsShowTheirGridAndSheet) {
    auto& shear = ShowAs<CFDataColumnShearCalcView>(CFDataColumnShearCalc::kFormId);
    ASSERT_NE(shear.Pages().sheet, nullptr);
    EXPECT_EQ(shear.Pages().Book()->GetPageText(1), U("橋軸直角方向"));
    EXPECT_EQ(shear.Pages().grids[0]->TextMatrix(2, 3), "(未計算)");
    EXPECT_EQ(shear.Pages().grids[0]->TextMatrix(1, 1), U("慣性力").utf8_string());
    // The search starts at the first direction's page, so the button found is that page's own.
    EXPECT_FALSE(shear.Pages().pages[0]->FindWindow(CFDataColumnShearCalc::kCapacityButton)->IsShown());
    EXPECT_FALSE(shear.Pages().pages[0]->FindWindow(CFDataColumnShearCalc::kTieButton)->IsEnabled());
    Click(CFDataColumnShearCalc::kCalcButton);
    // Calculating before the bending check has been run must give exactly one message. The
    // assertion stops the test here, since the next line reads element 0.
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].text, "曲げﾓｰﾒﾝﾄに対する照査を行っていません");
    Picture("668_column_shear_check");
    auto& bending = ShowAs<CFDataColumnMomentCalcView>(CFDataColumnMomentCalc::kFormId);
    EXPECT_EQ(bending.Grid()->Rows(), 2);
    EXPECT_EQ(bending.Grid()->TextMatrix(1, 1), "(未計算)");
    Picture("666_column_bending_check");
}

TEST_F(ColumnForms, TheLevel2OptionAndClassForms) {
    Column().m_eqBasic.m_nSafetyFactorMode = 1;
    Show(CFDataColumnLV2Option::kFormId);
    EXPECT_EQ(Text(CFDataColumnLV2Option::kTypeII[0]), "1.20");
    EXPECT_EQ(Text(CFDataColumnLV2Option::kLimit), U(CFDataColumnLV2Option::kStars));
    opener_.Answer<ColumnLevel2OptionBlock>("CPSheetColumnLV2Option", [](ColumnLevel2OptionBlock& b) {
        b.safetyFactorHandling = 0;
        return forms::kIdOk;
    });
    Click(CFDataColumnLV2Option::kSettingsButton);
    EXPECT_FALSE(Control(CFDataColumnLV2Option::kSafetyGroup[0])->IsEnabled());
    EXPECT_TRUE(Doc().IsModified());
    Picture("799_level2_options");
    Show(CFDataColumnLV2AreaGraund::kFormId);
    EXPECT_EQ(Text(CFDataColumnLV2AreaForm::kZone), U("Ａ"));
    EXPECT_EQ(Text(CFDataColumnLV2AreaForm::kCz), "1.00");
    Picture("732_seismic_classes");
}

TEST_F(ColumnForms, TheOlderClassForm) {
    // Has to come after SetUp, which sets edition 4, and before Show, which builds the form for
    // the edition in force.
    g_CodeEdition = 2;
    Column().m_eqBasic.m_nZone = 2;
    Show(CFDataColumnLV2AreaGraundOld::kFormId);
    EXPECT_EQ(Text(CFDataColumnLV2AreaForm::kCz), "0.70");
    EXPECT_EQ(Text(CFDataColumnLV2AreaForm::kImportance), U("１級"));
    // No dialog answer is prepared for this click. Zone 2, which the form shows as 0.70, must end
    // up in the model as the zone factor 0.7.
    Click(CFDataColumnLV2AreaForm::kSettingsButton);
    EXPECT_DOUBLE_EQ(Column().m_eqBasic.m_dZoneFactor, 0.7);
    Picture("731_seismic_classes_old");
}

TEST_F(ColumnForms, TheInertiaDataSheetShowsBothDirectionsAndTypes) {
    // The outer index is the direction and the inner one the type, so 3300.0 is expected on the
    // second type page of the second direction.
    Column().m_superWeight[1].m_dWU = {3200.0, 3300.0};
    auto& view = ShowAs<CFDataColumnLV2EqInfoView>(CFDataColumnLV2EqInfo::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    EXPECT_EQ(view.Sheet()->GetPageText(1), U("橋軸直角方向"));
    // The second direction's tab has not been selected, yet its type tabs and their fields must be
    // there: asking through TypeSheet makes them, while HasTypeSheet only tells whether they
    // exist.
    ASSERT_NE(view.TypeSheet(1), nullptr);
    EXPECT_EQ(view.TypeSheet(1)->GetPageText(1), U("ﾀｲﾌﾟⅡ"));
    auto* wu = dynamic_cast<wxTextCtrl*>(view.TypeSheet(1)->GetPage(1)->FindWindow(CFDataColumnLV2EqInfo::kWU));
    ASSERT_NE(wu, nullptr);
    EXPECT_EQ(wu->GetValue(), "3300.0");
    EXPECT_FALSE(view.TypeSheet(0)->GetPage(0)->FindWindow(CFDataColumnLV2EqInfo::kKhcF)->IsEnabled());
    opener_.Answer<SuperInertiaSheetBlock>("CPSheetFootingEqInfo", [](SuperInertiaSheetBlock& b) {
        b.pages[1].record.m_dWU[1] = 3400.0;
        return forms::kIdOk;
    });
    Click(CFDataColumnLV2EqInfo::kSettingsButton);
    // The same control pointer is read after the dialog's answer, so the form must write the new
    // value into the existing field and not rebuild the page.
    EXPECT_EQ(wu->GetValue(), "3400.0");
    Picture("798_superstructure_inertia");
}

// A click on the item pays for the first direction's type tabs only; the second direction's come
// when its tab does, with their values, and laid out at the room of their tab control (a scroll bar
// placed in a page not yet sized makes the toolkit complain, which fails the test).
TEST_F(ColumnForms, TheSecondDirectionsTypeTabsAreMadeWhenItsTabComesToTheFront) {
    using F = CFDataColumnLV2EqInfo;
    Column().m_superWeight[1].m_dWU = {3200.0, 3300.0};
    auto& view = ShowAs<CFDataColumnLV2EqInfoView>(F::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    EXPECT_TRUE(view.HasTypeSheet(0));
    EXPECT_FALSE(view.HasTypeSheet(1)) << "the second direction's type tabs were made with the form";
    // SetSelection sends the page-change events that a click on the tab would, and these are what
    // make the type tabs. ChangeSelection would send none.
    view.Sheet()->SetSelection(1);
    guitest::PumpEvents();
    ASSERT_TRUE(view.HasTypeSheet(1)) << "the second direction's tab came to the front without its type tabs";
    for (std::size_t type = 0; type < 2; ++type) {
        wxWindow& page = *view.TypeSheet(1)->GetPage(type);
        auto* wu = dynamic_cast<wxTextCtrl*>(page.FindWindow(F::kWU));
        ASSERT_NE(wu, nullptr);
        EXPECT_EQ(wu->GetValue(), type == 0 ? "3200.0" : "3300.0") << "type " << type;
        EXPECT_FALSE(page.FindWindow(F::kKhcF)->IsEnabled()) << "type " << type;
        // The field's right edge must lie within the page's client width, which fails if the page
        // was laid out before it got its size.
        EXPECT_LE(wu->GetRect().GetRight(), page.GetClientSize().x) << "type " << type << ": the page is narrower than its fields";
    }
}

// The second type's values come when its tab first comes to the front, with the document's values,
// laid out at the room of their tab.
TEST_F(ColumnForms, TheSecondTypesValuesAreMadeWhenItsTabComesToTheFront) {
    using F = CFDataColumnLV2EqInfo;
    Column().m_superWeight[0].m_dWU = {3100.0, 3150.0};
    auto& view = ShowAs<CFDataColumnLV2EqInfoView>(F::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    wxNotebook* types = nullptr;
    // Walks the windows depth first and stops at the first notebook. TypeSheet is avoided because
    // it can hand back pages already filled, which would spoil the check that the second type's
    // page is still empty. The lambda calls itself, hence the std::function captured by reference.
    std::function<void(wxWindow&)> find = [&](wxWindow& window) {
        for (wxWindow* child : window.GetChildren()) {
            if (types == nullptr) types = dynamic_cast<wxNotebook*>(child);
            if (types == nullptr) find(*child);
        }
    };
    find(*view.Sheet()->GetPage(0));
    ASSERT_NE(types, nullptr) << "the first direction's type tabs";
    ASSERT_EQ(types->GetPageCount(), 2u);
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(types->GetPage(0)->FindWindow(F::kWU))->GetValue(), "3100.0");
    EXPECT_EQ(types->GetPage(1)->FindWindow(F::kWU), nullptr) << "the second type's values wait for their tab";
    types->SetSelection(1);
    guitest::PumpEvents();
    wxWindow& page = *types->GetPage(1);
    auto* wu = dynamic_cast<wxTextCtrl*>(page.FindWindow(F::kWU));
    ASSERT_NE(wu, nullptr) << "the second type's tab came to the front without its values";
    EXPECT_EQ(wu->GetValue(), "3150.0");
    EXPECT_FALSE(page.FindWindow(F::kKhcF)->IsEnabled());
    EXPECT_LE(wu->GetRect().GetRight(), page.GetClientSize().x) << "the page is narrower than its fields";
    // Equal field sizes show that a page filled late gets the same layout as the one filled with
    // the form.
    EXPECT_EQ(wu->GetSize(), types->GetPage(0)->FindWindow(F::kWU)->GetSize()) << "laid out as the first type";
}

TEST_F(ColumnForms, TheLevel2GridForms) {
    Column().m_eqDir[0].m_dT = {0.75, 0.5};
    Column().m_eqBasic.m_nKhcInputAxis = 2;
    auto& periods = ShowAs<CFDataColumnLV2TEView>(CFDataColumnLV2TE::kFormId);
    EXPECT_EQ(periods.Grid()->TextMatrix(2, 1), "0.7500");
    EXPECT_EQ(periods.Grid()->TextMatrix(1, 4), U("右方向").utf8_string());
    Picture("800_natural_periods");
    auto& kh = ShowAs<CFDataColumnLV2KHEView>(CFDataColumnLV2KHE::kFormId);
    // Two heading rows and one row for each type, so ﾀｲﾌﾟⅡ stands in row 3.
    EXPECT_EQ(kh.Grid()->Rows(), 4);
    EXPECT_EQ(kh.Grid()->TextMatrix(3, 0), U("ﾀｲﾌﾟⅡ").utf8_string());
    EXPECT_EQ(kh.Grid()->TextMatrix(2, 3), "-");
    Picture("730_equivalent_coefficients");
    pier::CColumnLevel2Result& result = *Column().GetLevel2Result(1, 0, 1);
    // A result counts only once it is marked present. With the overall flag at 0 its cell then
    // reads OUT, while cells without a result keep "-".
    result.SetResultPresent(1);
    result.m_bOverallOk = 0;
    auto& calc = ShowAs<CFDataColumnLV2CalcView>(CFDataColumnLV2Calc::kFormId);
    EXPECT_EQ(calc.Grid()->TextMatrix(3, 3), "OUT");
    // In blue-green-red order the lowest byte is red, so 255 is pure red.
    EXPECT_EQ(calc.Grid()->CellBackColorBgr(3, 3), 255);
    EXPECT_EQ(calc.Grid()->TextMatrix(2, 1), "-");
    Picture("797_level2_calculation");
}

// Before edition 3 the value row stands alone and twice as high as the heading row.
TEST_F(ColumnForms, TheOlderEditionsValueRowIsTwiceAsHigh) {
    g_CodeEdition = 2;
    Column().m_eqBasic.m_nKhcInputAxis = 1;
    auto& kh = ShowAs<CFDataColumnLV2KHEView>(CFDataColumnLV2KHE::kFormId);
    // One row fewer than at edition 4: a single value row replaces the two type rows. The test
    // stops here if it is missing, since row 2 is read next.
    ASSERT_EQ(kh.Grid()->Rows(), 3);
    EXPECT_EQ(kh.Grid()->RowHeightTwips(2), 2 * kh.Grid()->RowHeightTwips(0));
    EXPECT_EQ(kh.Grid()->TextMatrix(2, 0), U("等価水平震度").utf8_string());
}

}  // namespace
}  // namespace formtest
