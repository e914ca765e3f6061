// The column's level-1 option sheet (ｵﾌﾟｼｮﾝ, CPSheetColumnOption) opened by the option form's
// 設定(S) with the program's own opener, on the direct-foundation fixture document read as File > Open
// reads it: the sheet opens with the controls of its front page and of its largest page (which gives
// it its size) only, and each other page makes its controls as its tab first comes to the front. A
// page made so shows the document's values, its labels get their letters as the opening gave them,
// the sheet keeps its size (or grows where a page would be cut), an edit there reaches the model, and
// a value refused there brings the page back; OK at once hands every option back as it was.

#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "form_window.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/ui/forms/column/f_data_column_option.h"
#include "pier/ui/forms/footing/footing_form_fixture.h"
#include "pier/ui/sheets/column/view/column_option_sheet.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using pier::ui::CFDataColumnOption;
using Common = pier::ColumnOptionCommonPage;
using Force = pier::ColumnOptionForcePage;
using Arrange = pier::ColumnOptionArrangePage;
using Change = pier::ColumnOptionChangePage;
using Shear = pier::ColumnOptionShearPage;
using Yield = pier::ColumnOptionYieldPage;

class ColumnOptionSheetWindow : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        ASSERT_TRUE(footing_form_test::OpenFixture(footing_form_test::kDirectFixture, Doc()));
        // Options none of which is the fixture's or the default, so that each shown or handed back
        // is the document's own.
        pier::CPierColumnInfo& c = Model().GetColumnInfo();
        c.m_nCalcDirection = 2;
        c.m_member.m_nMinRebarRange = 1;
        c.m_member.m_nMinRebarRule = 2;
        c.m_member.m_material.m_nRebarCheckPosition = 1;
        c.m_member.m_material.m_nEnvironment = 1;
        c.m_nMomentMethod = 1;
        c.m_bEarthPressForce = 1;
        c.m_bSymmetricAxis = 1;
        c.m_bSymmetricPerp = 0;
        c.m_member.m_dAllowReduction = 0.65;
        c.m_strWeldMinBar = "D19";
        c.m_bAxialCorrection = 1;
        c.m_nTensionRebarRule = 1;
        c.m_nHollowShearWidth = 1;
        c.m_segment.m_nStressStrainLaw = 1;
        c.m_segment.m_nStripCount = 250;
        c.m_segment.m_nModularRatioMode = 2;
        c.m_segment.m_dModularRatio = 6.5;
        c.m_segment.m_nTensileStrengthInput = 1;
        c.m_segment.m_dSigmaBt = 2.345;
        c.m_segment.m_nBarModel = 1;
        c.m_segment.m_nBarAreaInConcrete = 1;
        c.m_segment.m_nTensionZone = 0;
        Show(CFDataColumnOption::kFormId);
        // The program's own opener runs the sheet.
        frame_->SetFormOpener(nullptr);
    }
    void TearDown() override {
        if (frame_) frame_->SetFormOpener(&opener_);
        FormWindow::TearDown();
    }
    pier::CPierColumnInfo& Column() { return Model().GetColumnInfo(); }
    // The sheet opened by 設定(S), handed to `user`; false when none opened.
    bool RunSheet(guitest::OpenerRun& run, const std::function<void(pier::CPSheetColumnOption&)>& user) {
        return run.Run([&] { Click(CFDataColumnOption::kSettingsButton); },
                       [&](wxDialog& dialog) { user(dynamic_cast<pier::CPSheetColumnOption&>(dialog)); });
    }
};

// What a control shows: a radio button or check box "on" or "off", a field its text, a list its choice.
std::string Shown(wxWindow* control) {
    if (control == nullptr) return "(no control)";
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) return radio->GetValue() ? "on" : "off";
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) return check->GetValue() ? "on" : "off";
    if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue().Strip(wxString::both).utf8_string();
    if (auto* list = dynamic_cast<wxChoice*>(control)) return list->GetStringSelection().utf8_string();
    return "(a control that shows no value)";
}

// The label under `page` whose text begins with `start` (its letter follows the text).
std::string LabelStartingWith(wxWindow& page, const std::string& start) {
    for (wxWindow* child : page.GetChildren()) {
        const std::string label = child->GetLabel().utf8_string();
        if (label.rfind(start, 0) == 0) return label;
        if (const std::string below = LabelStartingWith(*child, start); !below.empty()) return below;
    }
    return {};
}

// The options set above, as each page shows them.
struct ShownValue {
    int page, id;
    const char* shown;
};
constexpr ShownValue kShownValues[] = {
    {0, Common::kIdDirection + 2, "on"},        // 直角方向で計算する
    {0, Common::kIdMinRange + 1, "on"},         // 梁部材のみ
    {0, Common::kIdMinRule + 2, "on"},          // 0.008･A'を満足
    {0, Common::kIdStressPosition + 1, "on"},   // 鉄筋図心位置
    {0, Common::kIdEnvironment + 1, "on"},      // 水中部材
    {1, Force::kIdStepwise, "on"},
    {1, Force::kIdLinear, "off"},
    {1, Force::kIdEarth, "on"},
    {2, Arrange::kIdSymmetricAxis, "on"},
    {2, Arrange::kIdSymmetricPerp, "off"},
    {3, Change::kIdAlpha, "0.65"},
    {3, Change::kIdWeldBar, "D19"},
    {4, Shear::kIdAxialCorrection, "on"},
    {4, Shear::kIdFromCentroid, "on"},
    {4, Shear::kIdHollowDeducted, "on"},
    {5, Yield::kIdCurveH8, "on"},
    {5, Yield::kIdDivisions, "250"},
    {5, Yield::kIdModularInput, "on"},
    {5, Yield::kIdModularRatio, "6.50"},
    {5, Yield::kIdSigmaBtInput, "on"},
    {5, Yield::kIdSigmaBt, "2.345"},  // N/mm², three decimals
    {5, Yield::kIdPerBar, "on"},
    {5, Yield::kIdBarAreaInConcrete, "on"},
    {5, Yield::kIdConcreteTension, "off"},
};

// The labels that bring no letter of their own and get one as their page is first shown: the first
// Latin letter of their text that the page does not show yet, else the first free one of A to Z, in
// the order the controls stand (the pages' own letters worked out from their texts).
struct LetteredLabel {
    int page;
    const char *start, *lettered;
};
constexpr LetteredLabel kLetteredLabels[] = {
    // 断面変化 shows A, B (方法), C, S (取扱): the bar list's label gets D; "σsa…α" has s and a, both
    // taken, so E; 詳細設定 F.
    {3, "圧接を行なう最小鉄筋径", "圧接を行なう最小鉄筋径(&D)"},
    {3, "σsaの低減係数", "σsaの低減係数 α(&E)"},
    {3, "詳細設定", "詳細設定(&F)..."},
};

// The page at `index` brought to the front as a click on its tab does.
void BringToFront(pier::CPSheetColumnOption& sheet, int index) {
    sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(index));
    guitest::PumpEvents();
}

TEST_F(ColumnOptionSheetWindow, TheSheetMakesEachPageAsItsTabComesToTheFrontAndStoresAnEditThere) {
    guitest::OpenerRun run;
    bool openAfterRefusal = false;
    int frontAfterRefusal = -1;
    ASSERT_TRUE(RunSheet(run, [&](pier::CPSheetColumnOption& sheet) {
        const wxSize opened = sheet.GetSize();
        // The page in front, and the largest, whose height (its fields widened to the values shown)
        // gives the sheet its size.
        ASSERT_TRUE(sheet.PageView(0).HasControls()) << "the page in front has no controls";
        ASSERT_TRUE(sheet.PageView(pier::CPSheetColumnOption::kLargestPage).HasControls()) << "the largest page was not made";
        for (int page = 1; page < pier::CPSheetColumnOption::kLargestPage; ++page)
            EXPECT_FALSE(sheet.PageView(page).HasControls()) << "page " << page << " was made as the sheet opened";

        for (int page = 0; page < sheet.PageCount(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            BringToFront(sheet, page);
            guitest::SaveShot(sheet, "column_option_page_" + std::to_string(page));
            wxWindow& view = sheet.Page(page);
            ASSERT_TRUE(sheet.PageView(page).HasControls()) << "the page came to the front without its controls";
            for (const ShownValue& v : kShownValues)
                if (v.page == page) EXPECT_EQ(Shown(view.FindWindow(v.id)), v.shown) << "control " << v.id << " shows another value than the document's";
            for (const LetteredLabel& l : kLetteredLabels)
                if (l.page == page) EXPECT_EQ(LabelStartingWith(view, l.start), l.lettered) << "a page made later has other letters";
            EXPECT_EQ(sheet.GetSize(), opened) << "the sheet changed its size for a page made later";
            view.InvalidateBestSize();
            const wxSize needed = view.GetBestSize();
            EXPECT_LE(needed.x, view.GetSize().x) << "the page is cut at the right";
            EXPECT_LE(needed.y, view.GetSize().y) << "the page is cut at the bottom";
        }

        // α typed on 断面変化 (made late), 0 refused by OK from another page: 断面変化 comes back.
        auto& alpha = *static_cast<wxTextCtrl*>(sheet.Page(3).FindWindow(Change::kIdAlpha));
        BringToFront(sheet, 3);
        ASSERT_TRUE(guitest::FocusOn(alpha));
        guitest::TypeInto(alpha, "0");
        BringToFront(sheet, 5);
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpEvents();
        openAfterRefusal = sheet.IsModal();
        frontAfterRefusal = sheet.ActivePage();
        ASSERT_TRUE(guitest::FocusOn(alpha));
        guitest::TypeInto(alpha, "0.55");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    ASSERT_FALSE(run.Messages().empty()) << "α = 0 was never refused";
    EXPECT_EQ(run.Messages()[0], "0.00より大10.00以下 の範囲で入力してください");
    EXPECT_TRUE(openAfterRefusal) << "OK closed the sheet over a refused α";
    EXPECT_EQ(frontAfterRefusal, 3) << "the refused α did not bring its page back to the front";
    EXPECT_DOUBLE_EQ(Column().m_member.m_dAllowReduction, 0.55) << "the edit on a page made later was lost";
    EXPECT_EQ(Column().m_segment.m_nStripCount, 250);
    EXPECT_EQ(Column().m_strWeldMinBar, "D19");
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ColumnOptionSheetWindow, OkAtOnceHandsBackTheOptionsOfPagesNeverShown) {
    guitest::OpenerRun run;
    ASSERT_TRUE(RunSheet(run, [&](pier::CPSheetColumnOption& sheet) { guitest::Click(*sheet.FindWindow(wxID_OK)); }));
    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
    const pier::CPierColumnInfo& c = Column();
    const struct {
        const char* option;
        double stored, set;
    } options[] = {
        {"断面計算の基準方向", double(c.m_nCalcDirection), 2},
        {"最小鉄筋量の照査範囲", double(c.m_member.m_nMinRebarRange), 1},
        {"最小鉄筋量Acminの判定方法", double(c.m_member.m_nMinRebarRule), 2},
        {"鉄筋応力度の照査位置", double(c.m_member.m_material.m_nRebarCheckPosition), 1},
        {"部材の状態", double(c.m_member.m_material.m_nEnvironment), 1},
        {"ﾓｰﾒﾝﾄの計算方法", double(c.m_nMomentMethod), 1},
        {"土圧による作用力", double(c.m_bEarthPressForce), 1},
        {"橋軸方向の対称配筋", double(c.m_bSymmetricAxis), 1},
        {"橋軸直角方向の対称配筋", double(c.m_bSymmetricPerp), 0},
        {"σsaの低減係数 α", c.m_member.m_dAllowReduction, 0.65},
        {"軸圧縮力による補正", double(c.m_bAxialCorrection), 1},
        {"引張主鉄筋量の取扱", double(c.m_nTensionRebarRule), 1},
        {"中空部材のせん断照査幅", double(c.m_nHollowShearWidth), 1},
        {"応力ひずみ曲線", double(c.m_segment.m_nStressStrainLaw), 1},
        {"断面の分割数", double(c.m_segment.m_nStripCount), 250},
        {"弾性係数比の取扱", double(c.m_segment.m_nModularRatioMode), 2},
        {"Es/Ec", c.m_segment.m_dModularRatio, 6.5},
        {"σbtの取扱", double(c.m_segment.m_nTensileStrengthInput), 1},
        {"σbt", c.m_segment.m_dSigmaBt, 2.345},
        {"鉄筋断面積の取扱", double(c.m_segment.m_nBarModel), 1},
        {"ｺﾝｸﾘｰﾄ中の鉄筋断面積", double(c.m_segment.m_nBarAreaInConcrete), 1},
        {"ｺﾝｸﾘｰﾄの引張部", double(c.m_segment.m_nTensionZone), 0},
    };
    for (const auto& o : options) EXPECT_DOUBLE_EQ(o.stored, o.set) << o.option << " came back changed from a page never shown";
    EXPECT_EQ(c.m_strWeldMinBar, "D19") << "the smallest welded bar came back changed from a page never shown";
}

// A page made late that needs more room than the largest page gave (here せん断照査, whose labels
// get no letters and which has no field to widen, with its text four times as large as the
// others') makes the sheet larger: nothing of it is cut.
TEST_F(ColumnOptionSheetWindow, APageMadeLateThatNeedsMoreRoomMakesTheSheetLarger) {
    guitest::OpenerRun run;
    ASSERT_TRUE(RunSheet(run, [&](pier::CPSheetColumnOption& sheet) {
        wxWindow& shear = sheet.Page(4);
        const wxSize room = shear.GetSize();
        shear.SetFont(shear.GetFont().Scaled(4.0f));
        BringToFront(sheet, 4);
        ASSERT_TRUE(sheet.PageView(4).HasControls());
        shear.InvalidateBestSize();
        const wxSize needed = shear.GetBestSize();
        ASSERT_TRUE(needed.x > room.x || needed.y > room.y) << "the page with the larger text fits the room it had: the case shows nothing";
        EXPECT_LE(needed.x, shear.GetSize().x) << "the page made late is cut at the right";
        EXPECT_LE(needed.y, shear.GetSize().y) << "the page made late is cut at the bottom";
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
}

// A weld bar the column's grade lacks becomes the grade's first bar at OK, as it did when the page
// 断面変化 was made as the sheet opened, whether or not the page is shown.
TEST_F(ColumnOptionSheetWindow, OkAtOnceGivesAWeldBarTheGradeLacksTheGradesFirst) {
    Column().m_member.m_material.m_strSteelGrade = "SD345";
    Column().m_strWeldMinBar = "D99";
    guitest::OpenerRun run;
    ASSERT_TRUE(RunSheet(run, [&](pier::CPSheetColumnOption& sheet) {
        EXPECT_FALSE(sheet.PageView(3).HasControls());
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(Column().m_strWeldMinBar, "D6") << "a weld bar the grade lacks was handed back from a page never shown";
}

}  // namespace
}  // namespace formtest
