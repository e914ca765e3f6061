// The sheet framework on the screen: the button row where SetupPropertySheet puts it, OK reaching
// pages the user never showed and bringing a failing one forward, Apply following the pages' marks,
// Escape as Cancel on a sheet without Cancel, an embedded sheet placed over its placeholder or moved
// with every page shown once, a sheet within a page laid out before its window is shown, and the
// result static that paints "OUT" on red.

#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/user_actions.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A page that counts what its sheet asks of it and can refuse OK on its own.
class CountingLogic : public fields::PageLogic {
public:
    fields::FieldEditor& Fields() override { return fields; }
    bool OnApply() override {
        ++applied;
        return refuse == 0;
    }
    fields::FieldEditor fields;
    int applied = 0;
    int refuse = 0;
};

class CountingPage : public sheets::PropertyPage {
public:
    CountingPage(sheets::Sheet& sheet, int index, CountingLogic& logic) : sheets::PropertyPage(sheet, index, logic) {
        SetMinSize(wxSize(200, 120));
    }
    int activations = 0;

private:
    void OnSetActive() override { ++activations; }
};

class TwoPageSheet : public sheets::PropertySheet {
public:
    TwoPageSheet(int width, bool ok, bool cancel, bool apply, const char* okCaption, int placement)
        : sheets::PropertySheet(nullptr, "二頁") {
        for (int i = 0; i < 2; ++i) {
            pages[i] = new CountingPage(*this, i, logic[i]);
            AddPage(pages[i], i == 0 ? "一" : "二");
        }
        sheets::SetupPropertySheet(*this, width, ok, cancel, apply, okCaption, nullptr, nullptr, placement);
    }
    CountingLogic logic[2];
    CountingPage* pages[2] = {};
};

int ExpectedFirstX(const TwoPageSheet& sheet, int shown, int placement) {
    return sheets::FirstButtonX(0, sheet.GetClientSize().x, sheet.ButtonWidth(), sheet.ButtonGap(), shown, placement);
}

TEST(SheetFramework, AResultSheetShowsOnlyItsClosingButtonAtTheRight) {
    TwoPageSheet sheet(400, true, false, false, "閉じる", sheets::kSheetButtonsRight);
    guitest::DialogRun run;
    int okX = -1, expected = -2, width = 0;
    const int result = run.Run(sheet, [&] {
        width = sheet.GetSize().x;
        wxWindow* ok = sheet.FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), wxString::FromUTF8("閉じる"));
        okX = ok->GetPosition().x;
        expected = ExpectedFirstX(sheet, 1, sheets::kSheetButtonsRight);
        EXPECT_EQ(expected, sheet.GetClientSize().x - sheet.ButtonWidth() - sheet.ButtonGap());
        EXPECT_EQ(sheet.FindWindow(wxID_CANCEL), nullptr);
        EXPECT_EQ(sheet.FindWindow(wxID_APPLY), nullptr);
        EXPECT_EQ(sheet.FindWindow(wxID_HELP), nullptr);
        guitest::SaveShot(sheet, "sheet_ok_at_the_right");
        // Escape closes a sheet that shows no Cancel, as Cancel.
        guitest::PressKey(WXK_ESCAPE);
    });
    EXPECT_EQ(width, 400);
    EXPECT_EQ(okX, expected);
    EXPECT_EQ(result, wxID_CANCEL);
}

// OK reaches the page never shown; its own refusal keeps the sheet open with it in front. Apply
// follows the marks and leaves them cleared; the three buttons are centred.
TEST(SheetFramework, OkReachesEveryPageAndApplyFollowsTheMarks) {
    TwoPageSheet sheet(420, true, true, true, nullptr, sheets::kSheetButtonsCentre);
    sheet.logic[1].refuse = 1;
    guitest::DialogRun run;
    int okX = -1, expected = -2, pageAfterRefusal = -1;
    bool applyFirst = true, applyMarked = false, applyAfter = true, openAfterRefusal = false;
    const int result = run.Run(sheet, [&] {
        okX = sheet.FindWindow(wxID_OK)->GetPosition().x;
        expected = ExpectedFirstX(sheet, 3, sheets::kSheetButtonsCentre);
        EXPECT_EQ(sheet.FindWindow(wxID_CANCEL)->GetPosition().x, okX + sheet.ButtonWidth() + sheet.ButtonGap());
        wxWindow& apply = *sheet.FindWindow(wxID_APPLY);
        applyFirst = apply.IsEnabled();
        sheet.pages[0]->SetModified();
        applyMarked = apply.IsEnabled();
        sheet.logic[1].refuse = 0;
        guitest::Click(apply);
        applyAfter = apply.IsEnabled();
        sheet.logic[1].refuse = 1;
        guitest::Click(*sheet.FindWindow(wxID_OK));
        openAfterRefusal = sheet.IsModal();
        pageAfterRefusal = sheet.ActivePage();
        sheet.logic[1].refuse = 0;
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(okX, expected);
    EXPECT_FALSE(applyFirst);
    EXPECT_TRUE(applyMarked);
    EXPECT_FALSE(applyAfter);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(pageAfterRefusal, 1);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(sheet.logic[0].applied, 3);
    EXPECT_EQ(sheet.logic[1].applied, 3);
}

// A page that notes, each time it hears it is in front, whether its values were shown then.
class HearingPage : public sheets::PropertyPage {
public:
    HearingPage(sheets::Sheet& sheet, int index, CountingLogic& logic, std::vector<std::string>& heard)
        : sheets::PropertyPage(sheet, index, logic), heard_(heard) {
        SetMinSize(wxSize(200, 120));
    }

private:
    void AfterOpen() override { opened_ = true; }
    void OnSetActive() override { heard_.push_back(std::to_string(PageIndex()) + (opened_ ? " shown" : " blank")); }
    std::vector<std::string>& heard_;
    bool opened_ = false;
};

// As the sheet is set up, and again as it opens with the values shown, every page hears it comes to
// the front, from the second to the last and then the first; the first is in front, and the sheet
// has the keyboard.
TEST(SheetFramework, EveryPageHearsItComesToTheFrontAsTheSheetOpensWithItsValuesShown) {
    std::vector<std::string> heard;
    CountingLogic logic[3];
    sheets::PropertySheet sheet(nullptr, "三頁");
    for (int i = 0; i < 3; ++i)
        sheet.AddFieldPage(new HearingPage(sheet, i, logic[i], heard), wxString::FromUTF8("頁" + std::to_string(i)));
    sheets::SetupPropertySheet(sheet, 400, true, true, false);
    const std::vector<std::string> setUp = {"1 blank", "2 blank", "0 blank"};
    EXPECT_EQ(heard, setUp) << "the set-up brings the pages to the front in another order";
    heard.clear();
    guitest::DialogRun run;
    int front = -1;
    bool active = false;
    run.Run(sheet, [&] {
        front = sheet.ActivePage();
        active = sheet.IsActive();
        guitest::PressKey(WXK_ESCAPE);
    });
    const std::vector<std::string> opened = {"1 shown", "2 shown", "0 shown"};
    EXPECT_EQ(heard, opened) << "the pages hear of the opening before their values are shown, or in another order";
    EXPECT_EQ(front, 0) << "the sheet opens with another page than the first in front";
    EXPECT_TRUE(active) << "the sheet opens without the keyboard";
}

// A sheet of as many small pages as it has tab captions, at the width its opener asks for.
class TabbedSheet : public sheets::PropertySheet {
public:
    TabbedSheet(int width, const std::vector<std::string>& tabs) : sheets::PropertySheet(nullptr, "多頁") {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            logic.push_back(std::make_unique<CountingLogic>());
            AddPage(new CountingPage(*this, static_cast<int>(i), *logic.back()), wxString::FromUTF8(tabs[i]));
        }
        sheets::SetupPropertySheet(*this, width, true, true, false);
    }
    std::vector<std::unique_ptr<CountingLogic>> logic;
};

// The tab row scrolls where the sheet is narrower than its captions, hiding tabs behind its arrows:
// a sheet opens wide enough for every caption (a caption its opener sets after the set-up too), no
// wider than it was asked where they fit, and never wider than a laptop's screen, or the narrower
// screen it opens on, where they do not (the arrows stay then).
TEST(SheetFramework, ASheetOpensWideEnoughForItsTabsWithinTheScreen) {
    const std::vector<std::string> seven = {"斜面の位置", "底面の形状", "支持力の計算方法", "根入れの扱い",
                                            "滑動照査の底面幅", "地盤反力度", "その他の設定"};
    std::vector<std::string> many;
    for (int i = 1; i <= 30; ++i) many.push_back("鉛直支持力の照査結果(その" + std::to_string(i) + ")");
    const int screen = std::min(sheets::PropertySheet::kWidestScreen, wxDisplay(0u).GetClientArea().width);
    enum class Width { Asked, WiderForTabs, Screen };
    const struct {
        const char* name;
        int width;
        std::vector<std::string> tabs;
        std::string laterCaption;  // set on the last tab after the set-up, as result sheets do
        Width expected;
    } cases[] = {
        {"two short captions", 400, {"一", "二"}, "", Width::Asked},
        {"seven captions", 300, seven, "", Width::WiderForTabs},
        {"a caption set after the set-up", 400, {"一", "二", "三"}, "最小鉄筋量に対する照査(柱部材)の詳細な表示",
         Width::WiderForTabs},
        {"thirty long captions", 300, many, "", Width::Screen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedSheet sheet(c.width, c.tabs);
        if (!c.laterCaption.empty())
            sheets::SetPageCaption(sheet, static_cast<int>(c.tabs.size()) - 1, c.laterCaption);
        guitest::DialogRun run;
        int width = 0;
        std::vector<std::string> hidden;
        run.Run(sheet, [&] {
            guitest::PumpEvents();
            width = sheet.GetSize().x;
            hidden = guitest::HiddenTabs(*sheet.GetBookCtrl());
            guitest::SaveShot(sheet, std::string("sheet_tabs_") + std::to_string(c.tabs.size()) + "_" +
                                         std::to_string(c.width) + (c.laterCaption.empty() ? "" : "_later"));
            guitest::PressKey(WXK_ESCAPE);
        });
        switch (c.expected) {
            case Width::Asked:
                EXPECT_EQ(width, c.width);
                EXPECT_EQ(hidden, std::vector<std::string>{});
                break;
            case Width::WiderForTabs:
                EXPECT_GT(width, c.width);
                EXPECT_LE(width, screen);
                EXPECT_EQ(hidden, std::vector<std::string>{});
                break;
            case Width::Screen:
                EXPECT_EQ(width, screen);
                EXPECT_FALSE(hidden.empty()) << "the captions cannot fit: the arrows stay";
                break;
        }
    }
}

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(0, 0), wxSize(500, 360));
        frame->Show();
        guitest::PumpEvents();
    }
    void TearDown() override {
        frame->Destroy();
        guitest::PumpEvents();
    }
    wxFrame* frame = nullptr;
};

TEST_F(Host, AnEmbeddedSheetTakesItsPlaceholdersRectangleAndMoves) {
    auto* placeholder = new wxWindow(frame, 1836, wxPoint(20, 30), wxSize(300, 200));
    auto* sheet = new sheets::EmbeddedSheet(frame);
    CountingLogic logic[3];
    CountingPage* pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = new CountingPage(*sheet, i, logic[i]);
        sheet->AddPage(pages[i], "頁");
    }
    sheets::SetPageCaption(*sheet, 1, "橋軸直角方向");
    sheets::SetPageCaption(*sheet, 7, "none");
    ASSERT_TRUE(sheets::AttachSheetAsChild(*frame, *sheet));
    EXPECT_TRUE(sheet->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_TRUE(sheets::PlaceSheetOverControl(*frame, *sheet, 1836));
    guitest::PumpEvents();
    EXPECT_EQ(sheet->GetRect(), wxRect(20, 30, 300, 200));
    EXPECT_FALSE(placeholder->IsShown());
    for (CountingPage* page : pages) EXPECT_GE(page->activations, 1) << "every page shown once";
    EXPECT_EQ(sheet->ActivePage(), 0);
    EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(1), wxString::FromUTF8("橋軸直角方向"));

    sheet->ActivatePage(2);
    ASSERT_TRUE(sheets::MoveEmbeddedSheet(*frame, *sheet, 10, 10, 410, 310));
    guitest::PumpEvents();
    EXPECT_EQ(sheet->GetRect(), wxRect(10, 10, 400, 300));
    EXPECT_EQ(sheet->GetBookCtrl()->GetSize(), sheet->GetClientSize()) << "the tab control follows the sheet";
    EXPECT_EQ(sheet->ActivePage(), 2) << "the page in front comes back";
    EXPECT_FALSE(sheets::PlaceSheetOverControl(*frame, *sheet, 4321));
    EXPECT_EQ(sheet->GetRect(), wxRect(10, 10, 400, 300));
    guitest::SaveShot(*frame, "embedded_sheet");

    // The host's OK runs every page's apply.
    EXPECT_TRUE(sheet->ApplyPages(true));
    for (const CountingLogic& l : logic) EXPECT_EQ(l.applied, 1);
}

// A sheet within a page of another sheet, placed while that page is still at its first size, as a
// form or dialog builds it before the window is shown: the inner sheet keeps its placeholder's least
// size, and every page of both tab controls is laid out before the toolkit first places them, so a
// control on an inner page is not below its least size (a grid's scroll bars in nothing).
TEST(SheetFramework, ASheetWithinAPageIsLaidOutBeforeItsWindowIsShown) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(0, 0), wxSize(640, 480));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* outerPlace = new wxWindow(frame, 1836, wxDefaultPosition, wxSize(500, 360));
    column->Add(outerPlace, 1, wxEXPAND);
    frame->SetSizer(column);
    frame->Layout();

    auto* outer = new sheets::EmbeddedSheet(frame);
    CountingLogic outerLogic;
    auto* host = new CountingPage(*outer, 0, outerLogic);
    outer->AddPage(host, "外");
    auto* hostColumn = new wxBoxSizer(wxVERTICAL);
    auto* innerPlace = new wxWindow(host, 1837, wxDefaultPosition, wxSize(300, 150));
    hostColumn->Add(innerPlace, 1, wxEXPAND | wxALL, 8);
    host->SetSizer(hostColumn);

    auto* inner = new sheets::EmbeddedSheet(host);
    CountingLogic innerLogic;
    auto* values = new CountingPage(*inner, 0, innerLogic);
    inner->AddPage(values, "内");
    auto* valuesColumn = new wxBoxSizer(wxVERTICAL);
    auto* list = new wxWindow(values, wxID_ANY);
    list->SetMinSize(wxSize(250, 80));
    valuesColumn->Add(list, 1, wxEXPAND | wxALL, 4);
    values->SetSizer(valuesColumn);

    // The host page has not been sized yet (laid out at its first size, as a page does when it
    // opens): the inner sheet goes over its placeholder first.
    host->Layout();
    ASSERT_TRUE(sheets::AttachSheetAsChild(*host, *inner, false));
    ASSERT_TRUE(sheets::PlaceSheetOverControl(*host, *inner, 1837));
    inner->Show();
    ASSERT_TRUE(sheets::AttachSheetAsChild(*frame, *outer, false));
    ASSERT_TRUE(sheets::PlaceSheetOverControl(*frame, *outer, 1836));
    outer->Show();

    EXPECT_GE(inner->GetMinSize().x, 300);
    EXPECT_GE(inner->GetMinSize().y, 150);
    EXPECT_GE(host->GetSize().x, 300 + 16) << "the host page at its tab control's size, not its first";
    EXPECT_GE(inner->GetSize().y, 150);
    EXPECT_GE(list->GetSize().x, 250) << "the inner page laid out before the window shows";
    EXPECT_GE(list->GetSize().y, 80);
    frame->Destroy();
    guitest::PumpEvents();
}

// The colour at the left middle of what the label paints.
wxString PaintedColour(const VerdictLabel& label) {
    const wxSize size = label.GetClientSize();
    wxBitmap picture(size.x, size.y);
    {
        wxMemoryDC memory(picture);
        label.Draw(memory);
    }
    const wxImage image = picture.ConvertToImage();
    const int y = size.y / 2;
    return wxColour(image.GetRed(1, y), image.GetGreen(1, y), image.GetBlue(1, y)).GetAsString(wxC2S_HTML_SYNTAX);
}

TEST_F(Host, AResultStaticPaintsOutOnRed) {
    auto* label = new VerdictLabel(frame, 1498, "OK");
    label->SetSize(wxRect(20, 20, 60, 24));
    guitest::PumpEvents();
    EXPECT_FALSE(label->IsOnRed());
    EXPECT_NE(PaintedColour(*label), "#FF0000");
    label->SetLabel("OUT");
    EXPECT_TRUE(label->IsOnRed());
    EXPECT_EQ(PaintedColour(*label), "#FF0000");
    EXPECT_EQ(label->GetLabel(), "OUT");
    guitest::SaveShot(*frame, "verdict_label");
}

}  // namespace
