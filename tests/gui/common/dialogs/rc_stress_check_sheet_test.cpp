// The stress-check sheets as the rebar decision dialogs open them: a doubly reinforced section is
// designed for its cases, each face's governing stresses go onto its page, and the sheet shows
// them with the failing values on red; the user closes it with OK.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/ui/wx_text.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/design/section_arrangement.h"
#include "common/ui/markup_static.h"
#include "common/ui/rc_stress_check_sheet.h"
#include "gui/gui_test_support.h"
#include "platform/core/message_service.h"

namespace {


// Designs a small section, moves its results onto the pages of modal stress-check sheets and reads
// the controls' texts and colours while a sheet is up. SetUp wires member, section record and
// cases into the design by pointer and works out the required areas, which Fill needs before it
// can ask for a face's governing stresses and case. The checks on the controls sit in the callback
// given to RunAndPressOk, because ShowModal does not return until the sheet is closed. The second
// and third tests bypass the design and write page fields directly, which reaches states the two
// load cases do not give.
void AddLayer(CRcBase& section, int face, double cover, double area) {
    CRcSteelBarDan* layout = section.GetBarLayout(face);
    // The old count is the index of the new layer, so the list has to grow before GetLayer(i) is
    // asked for it. On an empty face i is 0, the count becomes 1 and layer 0 is filled.
    const int i = layout->GetLayerCount();
    layout->SetLayerCount(i + 1);
    layout->GetLayer(i)->SetCover(cover);
    layout->GetLayer(i)->SetLayerArea(area);
}

// The sign of M tells which face is in tension: SetUp's 250 loads the bars of face 0 and its −450
// those of face 1.
CForceList ForceCase(double M) {
    CForceList forces;
    forces.m_dMx = M;
    return forces;
}

// A 1000 × 1000 section (n = 15, σsa = 180, σca = 10, compression bars left out) with 2003.58 mm²
// on the upper face and 500 mm² on the lower face, both at cover 100 (d = 900); cases 250 kN·m
// (upper face in tension) and −450 kN·m (lower face).
class StressCheckSheet : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so unitSystem already holds the value from
    // before the change made here.
    void SetUp() override {
        g_UnitSystem = 1;
        member.m_material.m_dModularRatio = 15.0;
        member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
        member.m_material.m_rebarAllow.SetValue(kSteelAllowCompression, 180.0);
        member.m_material.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 10.0);
        // The hand figures in the first test come from tension-bar formulas (k from np alone).
        // Counting the opposite face's bars as compression steel would move the neutral axis and
        // those figures would no longer apply.
        member.m_nIgnoreCompressionBars = 1;
        member.m_nTrialCompressionBars = 0;
        auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
        AddLayer(*section, 0, 100.0, 2003.58);
        AddLayer(*section, 1, 100.0, 500.0);
        // The layers are added first because the move leaves the local pointer null; from here on
        // the section belongs to the record and is reached through GetSection().
        record.SetSection(std::move(section));
        cases.AddForceList(ForceCase(250.0));
        cases.AddForceList(ForceCase(-450.0));
        // The design is given plain pointers to member, record and cases. They are declared before
        // it in the fixture and so are destroyed after it.
        design.m_pMember = &member;
        design.m_pSections[0] = &record;
        design.m_calc.m_caseLists[0] = &cases;
        design.m_calc.m_pSection = record.GetSection();
        // Comes last because it needs the section, allowables and cases set above. A fatal failure
        // in SetUp keeps the test body from running on a design without results.
        ASSERT_EQ(design.UpdateRequiredAreas(), 1);
    }
    void TearDown() override {
        g_UnitSystem = unitSystem;
        guitest::PumpEvents();
    }

    // What the decision dialog does before it opens the sheet: page i gets face i's caption, its
    // governing case and its stresses.
    void Fill(CRcPSheetChkBase& sheet) {
        const char* names[] = {"上側", "下側"};
        for (int face = 0; face < 2; ++face) {
            // An ASSERT leaves the function it stands in, so a failure here ends Fill and not the
            // test that called it.
            ASSERT_EQ(design.CalcGoverningStresses(face, &answers[face], -1, -1), 1);
            CRcPPageChkDbl& page = sheet.GetCheckPage(face);
            // The case index was stored on the section by the design run in SetUp. In the
            // four-page test −1 in the same field means that no case governs.
            page.FromAnswer(answers[face], record.GetSection()->GetRequiredRebarCase(face));
            // The page points at the fixture's design, which outlives the sheet because the sheet
            // is a local of the test body.
            page.m_pOwner = &design;
            sheet.SetPageCaption(face, std::string(names[face]) + "鉄筋");
        }
    }

    // Runs the sheet modally; `look` sees it while it is up, then the user presses OK.
    int RunAndPressOk(CRcPSheetChkBase& sheet, const std::function<void()>& look) {
        guitest::ModalDialogScript script;
        script.Then([](wxDialog&) { return wxID_NONE; });  // really show it
        // Queued before ShowModal blocks, so that it runs inside the modal loop with the sheet on
        // the screen. `look` is copied into the closure, while the sheet is held by reference and
        // stays alive until ShowModal returns.
        sheet.CallAfter([&sheet, look] {
            guitest::PumpEvents();
            // An ASSERT that fails inside `look` returns from `look` alone, so the code below
            // still closes the sheet and the run does not hang.
            look();
            auto* ok = dynamic_cast<wxButton*>(sheet.FindWindow(wxID_OK));
            // Without an OK button nothing would end the modal loop. Ending it with wxID_CANCEL
            // lets the run go on and fails the tests that compare the result with wxID_OK.
            if (ok == nullptr) {
                sheet.EndModal(wxID_CANCEL);
                return;
            }
            // The click is handed straight to the button's handler, from where a command event
            // travels up to the dialog. No mouse position or focus is involved.
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(click);
        });
        return sheet.ShowModal();
    }

    // A text control is tried first because its content comes from GetValue, not from its label.
    // An unknown id gives "(missing)", which shows up as a failed comparison instead of a null
    // access.
    static wxString Text(const CRcPPageChkDbl& page, int id) {
        wxWindow* window = page.FindWindow(id);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue();
        return window != nullptr ? window->GetLabel() : wxString("(missing)");
    }
    // The id has to exist on the page, since the window found is used without a check.
    static bool IsRed(const CRcPPageChkDbl& page, int id) {
        return page.FindWindow(id)->GetBackgroundColour() == *wxRED;
    }

    // Initialised while the fixture is constructed, before SetUp writes 1, so TearDown can put
    // back the value the process had.
    std::int32_t unitSystem = g_UnitSystem;
    platform::RecordingMessageService messages;
    // Takes a reference to `messages`, which is therefore declared first and destroyed last.
    platform::ScopedMessageService scopedMessages{messages};
    CRcMember member;
    CRcBentStArrInfo record;
    CForceListRoot cases;
    CRcArrangeDesign design;
    CRcStressAnswerInfo answers[2];
};

// The answers are compared with hand figures before the sheet is shown, so an error in the
// calculation can be told from one in the display.
TEST_F(StressCheckSheet, ShowsEachFaceWithItsFailingValuesOnRed) {
    CRcPSheetChkDbl sheet(nullptr);
    Fill(sheet);
    // Upper face: the section holds exactly the bars 300 kN·m needs (σs = 180.00, σc = 3.53 by
    // hand), so under 250 kN·m σs = 250/300 · 180 = 150.0 and σc = 2.94.
    EXPECT_NEAR(answers[0].m_dSigmaS, 150.0, 0.05);
    EXPECT_NEAR(answers[0].m_dSigmaC, 2.94, 0.01);
    // Lower face, 500 mm² under 450 kN·m: np = 0.00833, k = 0.1210, x = 108.9, jd = 863.7,
    // σs = 450e6/(500 · 863.7) = 1042 > 180; σc = 2 · 450e6/(1000 · 108.9 · 863.7) = 9.57 < 10.
    EXPECT_NEAR(answers[1].m_dSigmaS, 1042.0, 1.0);
    EXPECT_NEAR(answers[1].m_dSigmaC, 9.57, 0.01);

    // Stays false if the callback never runs; without it the checks inside could be skipped
    // unnoticed.
    bool looked = false;
    const int result = RunAndPressOk(sheet, [&] {
        looked = true;
        EXPECT_TRUE(sheet.IsShown());
        EXPECT_EQ(sheet.GetTitle(), U("応力計算結果"));
        wxBookCtrlBase* book = sheet.GetBookCtrl();
        ASSERT_EQ(book->GetPageCount(), 2u);
        EXPECT_EQ(book->GetPageText(0), U("上側鉄筋"));
        EXPECT_EQ(book->GetPageText(1), U("下側鉄筋"));
        EXPECT_EQ(book->GetSelection(), 0);
        EXPECT_EQ(book->GetPage(0), &sheet.GetCheckPage(0));
        EXPECT_NE(sheet.FindWindow(wxID_OK), nullptr);
        EXPECT_EQ(sheet.FindWindow(wxID_CANCEL), nullptr);
        EXPECT_EQ(sheet.FindWindow(wxID_APPLY), nullptr);
        EXPECT_EQ(sheet.FindWindow(wxID_HELP), nullptr);

        const CRcPPageChkDbl& upper = sheet.GetCheckPage(0);
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdSummary), U("全て満足します"));
        // The expected text is built from the unrounded answer with the page's own format. The
        // allowables are round, so they are written out: ten characters wide, hence three blanks
        // before 180.000.
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdSigmaS), FormatNumber("%10.3f", answers[0].m_dSigmaS));
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdSigmaSa), "   180.000");
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdSigmaC), FormatNumber("%10.3f", answers[0].m_dSigmaC));
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdSigmaCa), "    10.000");
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdMarkC), "<");
        EXPECT_EQ(Text(upper, CRcPPageChkDbl::kIdMarkS), "<");
        for (int id : {CRcPPageChkDbl::kIdSummary, CRcPPageChkDbl::kIdSigmaC, CRcPPageChkDbl::kIdSigmaS,
                       CRcPPageChkDbl::kIdSigmaSC})
            EXPECT_FALSE(IsRed(upper, id)) << id;

        const CRcPPageChkDbl& lower = sheet.GetCheckPage(1);
        // 1042 exceeds 180 while 9.57 stays under 10, so the summary names σsa alone. Red goes on
        // the summary and on the acting stress, and the allowable beside it keeps its colour.
        EXPECT_EQ(Text(lower, CRcPPageChkDbl::kIdSummary), U("σsaを満足しません"));
        EXPECT_EQ(Text(lower, CRcPPageChkDbl::kIdSigmaS), FormatNumber("%10.3f", answers[1].m_dSigmaS));
        EXPECT_EQ(Text(lower, CRcPPageChkDbl::kIdMarkS), ">");
        EXPECT_EQ(Text(lower, CRcPPageChkDbl::kIdMarkC), "<");
        EXPECT_TRUE(IsRed(lower, CRcPPageChkDbl::kIdSummary));
        EXPECT_TRUE(IsRed(lower, CRcPPageChkDbl::kIdSigmaS));
        EXPECT_FALSE(IsRed(lower, CRcPPageChkDbl::kIdSigmaC));
        EXPECT_FALSE(IsRed(lower, CRcPPageChkDbl::kIdSigmaSa));

        for (int id : {CRcPPageChkDbl::kIdUnitSigmaC, CRcPPageChkDbl::kIdUnitSigmaCa, CRcPPageChkDbl::kIdUnitSigmaS,
                       CRcPPageChkDbl::kIdUnitSigmaSa, CRcPPageChkDbl::kIdUnitSigmaSC,
                       CRcPPageChkDbl::kIdUnitSigmaSaC}) {
            auto* unit = dynamic_cast<CMarkupStatic*>(lower.FindWindow(id));
            ASSERT_NE(unit, nullptr) << id;
            // The markup carries the raised 2 as a code, and the plain text drops the code and
            // keeps the digit.
            EXPECT_EQ(unit->GetMarkup(), "N/@RU[mm][2]");
            EXPECT_EQ(unit->GetPlainText(), "N/mm2");
            EXPECT_GT(unit->GetSize().x, 0);
        }
    });
    EXPECT_TRUE(looked);
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(StressCheckSheet, FourPagesOpenAtTheFirstPageAskedForInGravitationalUnits) {
    g_UnitSystem = 0;
    CRcPSheetChk4 sheet(nullptr, 2);
    for (int tab = 0; tab < 4; ++tab) {
        CRcPPageChkDbl& page = sheet.GetCheckPage(tab);
        // Pages 0 to 2 have a governing case and page 3 has none, which adds the bracketed remark
        // to its summary further down.
        page.m_nGoverningCase = tab == 3 ? -1 : tab;
        // A different value on each page (50, 51, 52, 53, all under 80) reveals a page that shows
        // another page's numbers.
        page.m_dSigmaC = 50.0 + tab;
        page.m_dSigmaCa = 80.0;
        page.m_dSigmaS = 1500.0;
        page.m_dSigmaSa = 1800.0;
        page.m_dSigmaSC = 10.0;     // compression bars in tension: held to σsa, shown as σsa'
        page.m_dSigmaSaC = 100.0;
        sheet.SetPageCaption(tab, "面" + std::to_string(tab) + "鉄筋");
    }
    const int result = RunAndPressOk(sheet, [&] {
        EXPECT_EQ(sheet.GetCheckPageCount(), 4);
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 2);
        for (int tab = 0; tab < 4; ++tab) {
            const CRcPPageChkDbl& page = sheet.GetCheckPage(tab);
            EXPECT_EQ(Text(page, CRcPPageChkDbl::kIdSigmaC), FormatNumber("%10.2f", 50.0 + tab));
            // The page was given 100 for this allowable, but σsc is +10, a tension, so the box
            // shows the 1800 of σsa. The two decimals go with unit system 0; system 1 shows three.
            EXPECT_EQ(Text(page, CRcPPageChkDbl::kIdSigmaSaC), "   1800.00");
            EXPECT_EQ(dynamic_cast<CMarkupStatic*>(page.FindWindow(CRcPPageChkDbl::kIdUnitSigmaS))->GetPlainText(),
                      "kgf/cm2");
        }
        EXPECT_EQ(Text(sheet.GetCheckPage(3), CRcPPageChkDbl::kIdSummary),
                  U("全て満足します(計算対象作用力はありません)"));
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(3), U("面3鉄筋"));
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(StressCheckSheet, ThreePagesAndAllThreeFailures) {
    CRcPSheetChk3 sheet(nullptr);
    CRcPPageChkDbl& page = sheet.GetCheckPage(1);
    page.m_nGoverningCase = 0;
    page.m_dSigmaC = 12.0;
    page.m_dSigmaCa = 10.0;
    page.m_dSigmaS = 200.0;
    page.m_dSigmaSa = 180.0;
    // Compression is negative and is compared by size: 190 exceeds 180, so the mark is ">" and the
    // box is red although −190 is the smaller number. The box keeps the sign.
    page.m_dSigmaSC = -190.0;
    page.m_dSigmaSaC = 180.0;
    RunAndPressOk(sheet, [&] {
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageCount(), 3u);
        EXPECT_EQ(Text(page, CRcPPageChkDbl::kIdSummary), U("σcaとσsaとσsa'を満足しません"));
        for (int id : {CRcPPageChkDbl::kIdSummary, CRcPPageChkDbl::kIdSigmaC, CRcPPageChkDbl::kIdSigmaS,
                       CRcPPageChkDbl::kIdSigmaSC})
            EXPECT_TRUE(IsRed(page, id)) << id;
        EXPECT_EQ(Text(page, CRcPPageChkDbl::kIdMarkSC), ">");
        EXPECT_EQ(Text(page, CRcPPageChkDbl::kIdSigmaSC), "  -190.000");
    });
}

}  // namespace
