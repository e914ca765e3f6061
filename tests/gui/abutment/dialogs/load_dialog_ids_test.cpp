// The controls of the abutment's load dialogs, each opened as its form opens it (the real opener, the
// registered views, the nested dialogs through their buttons): every control the abutment's templates
// give has its id there exactly once, of its kind and with its caption. The arbitrary-load dialogs
// and the case dialog share their views with the pier, whose templates number the same controls
// otherwise.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads/view/water_level_sheet.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/loads/anyload_words.h"
#include "common/ui/dialogs/loads/view/assign_anyload_dlgs.h"
#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "common/ui/dialogs/loads/view/load_controls.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "common/ui/dialogs/view/kh_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/markup_static.h"
#include "gui/common/keyboard_walk.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace load_dialog_ids_test {

using abutment::CTarvoACalc;

// What a template calls a control; IsKind turns each into the window classes that stand for it.
enum class Kind { Button, Radio, Check, Edit, Static, Group, Grid, Choice, Picture };

// A control of a template: its id, kind, own caption (nullptr: not compared) and the caption of the
// static that labels it (nullptr: none).
struct Control {
    int id;
    Kind kind;
    // The defaults let a row name just an id and a kind: {1312, Kind::Static} checks neither
    // caption nor label, while {1306, Kind::Static, nullptr, "荷重ケース数"} skips the caption and asks
    // for the label.
    const char* caption = nullptr;
    const char* label = nullptr;
};

// Walks the whole tree below the window and keeps going after a match, also into the match's own
// children, so that a doubled id shows up as two entries. FindWindow would stop at the first one.
// The window passed in is not tested itself.
void CollectWithId(wxWindow& window, int id, std::vector<wxWindow*>& found) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->GetId() == id) found.push_back(child);
        CollectWithId(*child, id, found);
    }
}

bool IsKind(wxWindow& w, Kind kind) {
    switch (kind) {
    case Kind::Button: return dynamic_cast<wxButton*>(&w) != nullptr;
    case Kind::Radio: return dynamic_cast<wxRadioButton*>(&w) != nullptr;
    case Kind::Check: return dynamic_cast<wxCheckBox*>(&w) != nullptr;
    case Kind::Edit: return dynamic_cast<wxTextCtrl*>(&w) != nullptr;
    // A label may be of either class, so both count as a static.
    case Kind::Static: return dynamic_cast<wxStaticText*>(&w) != nullptr || dynamic_cast<CMarkupStatic*>(&w) != nullptr;
    case Kind::Group: return dynamic_cast<wxStaticBox*>(&w) != nullptr;
    case Kind::Grid: return dynamic_cast<platform::FlexGrid*>(&w) != nullptr;
    case Kind::Choice: return dynamic_cast<wxChoice*>(&w) != nullptr || dynamic_cast<wxComboBox*>(&w) != nullptr;
    case Kind::Picture: return dynamic_cast<load_dialogs::LoadPicture*>(&w) != nullptr;
    }
    // Reached for a value that is none of the enumerators; each case above returns.
    return false;
}

// Searches for a label anywhere below the window, at any depth. It proves that the text is shown
// in a wxStaticText there, not that it stands beside a certain control.
bool HasLabel(wxWindow& window, const std::string& text) {
    for (wxWindow* child : window.GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label != nullptr && guitest::ShowsCaption(label->GetLabel().utf8_string(), text)) return true;
        if (HasLabel(*child, text)) return true;
    }
    return false;
}

// Every control of the table in `window` (a dialog or a page), once, of its kind and caption.
void ExpectControls(wxWindow& window, const std::vector<Control>& table) {
    for (const Control& c : table) {
        SCOPED_TRACE(testing::Message() << "control " << c.id);
        std::vector<wxWindow*> found;
        CollectWithId(window, c.id, found);
        // Zero and two are both failures. The ASSERT also guards found[0] and returns from this
        // function, so the rows after it are not checked, while the handler that called it goes
        // on.
        ASSERT_EQ(found.size(), 1u);
        // Kind, caption and label are checked without stopping, so one run reports the differences
        // of the later rows as well.
        EXPECT_TRUE(IsKind(*found[0], c.kind));
        if (c.caption != nullptr)
            EXPECT_TRUE(guitest::ShowsCaption(found[0]->GetLabel().utf8_string(), c.caption))
                << found[0]->GetLabel().utf8_string() << " shown for " << c.caption;
        if (c.label != nullptr) EXPECT_TRUE(HasLabel(window, c.label)) << c.label;
    }
}

// The tests pass the forms 0, 3 and 5; 5 is 鉛直分布-2, whose value rows the form dialog then shows.
CAnyloadInfo ModelLoad(const char* name, int form) {
    CAnyloadInfo load;
    load.m_strName = name;
    load.m_nLoadForm = form;
    return load;
}

// The tests leave their dialogs through Cancel. Starting from an unmodified document, they can ask
// at the end whether looking at the dialogs has marked it.
class AbutmentLoadDialogIds : public ::testing::Test {
protected:
    AbutmentLoadDialogIds() {
        g_AbutmentProgram = 1;
        doc.SetModifiedFlag(false);
    }
    // Events still queued by closed dialogs are handled while the document and the opener exist,
    // as members are destroyed after TearDown.
    void TearDown() override { guitest::PumpEvents(); }
    CTarvoACalc& Model() { return doc.GetModel(); }
    // Adds a case straight to the model, without a dialog. The assigned loads are numbers counted
    // from 0 in the order of the AddAnyload calls, and a number may repeat: {1, 1} assigns the
    // second load twice. Without the argument the case has no loads.
    void AddCase(int direction, const char* name, std::vector<int> assignedLoads = {}) {
        auto calcCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        calcCase->m_strName = name;
        for (const int load : assignedLoads) {
            CAssignAnyloadInfo a;
            a.m_nLoadNumber = load;
            // Inserting at the current count appends, so the assignments keep the order of the
            // list.
            calcCase->InsertAssignedAnyload(calcCase->GetAssignCount(), a);
        }
        // The collection takes the case over; calcCase is empty afterwards.
        Model().GetCalcCases().AddCalcCase(direction, std::move(calcCase));
    }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    guitest::OpenerRun run;
    forms::WxFormOpener opener{nullptr};
};

// Goes three dialogs deep: the list, a case through 修正, and the template choice through 参照. Each
// level has an OpenerRun of its own, and each handler ends with Cancel, so they close from the
// innermost outwards.
TEST_F(AbutmentLoadDialogIds, CaseListItsPagesAndTheTemplateChoice) {
    AddCase(0, "常時");
    std::string caption, itemCaption, templatesCaption;
    bool reachedTemplates = false;
    ASSERT_TRUE(run.Run([&] { abutment_loads::EditCalcCases(opener, doc); }, [&](wxDialog& dialog) {
        auto& list = dynamic_cast<load_dialogs::CCalcCaseListDlg&>(dialog);
        caption = list.GetTitle().utf8_string();
        ExpectControls(list, {{1312, Kind::Static},
                              {1309, Kind::Button, "追加(&A)..."},
                              {1310, Kind::Button, "修正(&E)..."},
                              {1311, Kind::Button, "削除(&D)"}});
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            // The page is brought to the front first, and the pump lets the change finish before
            // its controls are looked for.
            list.Sheet().ActivatePage(page);
            guitest::PumpEvents();
            ExpectControls(list.Sheet().CasePage(page), {{1305, Kind::Grid}, {1306, Kind::Static, nullptr, "荷重ケース数"}});
        }
        // The case of the first row through 修正, and its 参照.
        list.Sheet().ActivatePage(0);
        guitest::PumpEvents();
        // Row 1 holds the one case added above; the cursor must be on it before the click, so that
        // 修正 has a case to open.
        list.Sheet().CasePage(0).Grid().SetGridCursor(1, 1);
        guitest::OpenerRun item;
        // The result of this nested Run is not asserted. If the dialog does not open, itemCaption
        // stays empty and the caption check at the end fails.
        item.Run([&] { guitest::Click(*list.FindWindow(1310)); }, [&](wxDialog& itemDialog) {
            itemCaption = itemDialog.GetTitle().utf8_string();
            ExpectControls(itemDialog, {{1315, Kind::Edit, nullptr, "荷重ケース名(&N)"},
                                        {1319, Kind::Button, "参照"},
                                        {1085, Kind::Radio, "なし(&Z)"},
                                        {1086, Kind::Radio, "←→(&B)"},
                                        {1087, Kind::Radio, "←(&L)"},
                                        {1088, Kind::Radio, "→(&R)"},
                                        {1314, Kind::Check, "衝突荷重を含む(&C)"},
                                        {1781, Kind::Check, "過載荷重を考慮する(&O)"},
                                        {1316, Kind::Radio, "常時(&N)"},
                                        {1317, Kind::Radio, "地震時(&E)"},
                                        {1318, Kind::Edit, nullptr, "部材設計時の割増係数(&W)"}});
            // The view is shared with the pier, so a control that must be absent here is checked
            // as well; the table can demand just what is there.
            EXPECT_EQ(itemDialog.FindWindow(1470), nullptr) << "the pier's factor edit";
            guitest::OpenerRun templates;
            templates.Run([&] { guitest::Click(*itemDialog.FindWindow(1319)); }, [&](wxDialog& chooser) {
                reachedTemplates = true;
                templatesCaption = chooser.GetTitle().utf8_string();
                ExpectControls(chooser, {{1376, Kind::Grid}});
                guitest::Click(*chooser.FindWindow(wxID_CANCEL));
            });
            guitest::Click(*itemDialog.FindWindow(wxID_CANCEL));
        });
        guitest::Click(*list.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(caption, "荷重ケースの設定");
    EXPECT_EQ(itemCaption, "荷重ケースの設定-修正");
    EXPECT_TRUE(reachedTemplates);
    EXPECT_EQ(templatesCaption, "ｺﾋﾟｰする荷重ｹｰｽの選択");
    // Opening the dialogs and leaving them all through Cancel must not mark the document.
    EXPECT_FALSE(doc.IsModified());
}

// The list, the settings of its first load (修正) and their form dialog (ﾀｲﾌﾟ/強度の設定), on a load of
// the form 鉛直分布-2, the one form whose wall and backfill box is enabled.
TEST_F(AbutmentLoadDialogIds, AnyloadListSettingsAndFormDialogs) {
    // Form 5 is the sixth of the form dialog's radios, counted from 0: 1085 + 5 = 1090,
    // "鉛直分布-2(&2)".
    Model().AddAnyload(ModelLoad("上載荷重", 5));
    std::string listCaption, settingsCaption, formCaption, description;
    bool wallBoxEnabled = false, reachedForm = false;
    abutment_loads::AnyloadListBlock block;
    ASSERT_TRUE(run.Run([&] { abutment_loads::EditAnyloads(opener, doc, block); }, [&](wxDialog& list) {
        listCaption = list.GetTitle().utf8_string();
        ExpectControls(list, {{1324, Kind::Grid},
                              {1336, Kind::Static, nullptr, "任意荷重数"},
                              {1309, Kind::Button, "追加(&A)"},
                              {1310, Kind::Button, "修正(&E)"},
                              {1311, Kind::Button, "削除(&D)"}});
        // The cursor on row 1 picks the load added above as the one 修正 opens.
        static_cast<platform::FlexGrid*>(list.FindWindow(1324))->SetGridCursor(1, 1);
        guitest::OpenerRun settingsRun;
        settingsRun.Run([&] { guitest::Click(*list.FindWindow(1310)); }, [&](wxDialog& settings) {
            settingsCaption = settings.GetTitle().utf8_string();
            // Checked before the next dialog opens. The walk goes through all child windows and
            // the form dialog reuses ids such as 1085 and 1347, so its controls could otherwise be
            // counted here too.
            ExpectControls(settings, {{1337, Kind::Edit, nullptr, "荷重名(&N)"},
                                      {1338, Kind::Static},
                                      {1339, Kind::Button, "ﾀｲﾌﾟ/強度の設定(&T)..."},
                                      {1366, Kind::Picture},
                                      {1782, Kind::Group, "慣性力の方向と載荷方向の関係"},
                                      {1085, Kind::Radio, "関係なく一定方向(&C)"},
                                      {1086, Kind::Radio, "慣性力の方向と連動(&I)"},
                                      {1783, Kind::Group, "水位の有無と荷重載荷の関係"},
                                      {1087, Kind::Radio, "関係なく載荷(&L)"},
                                      {1088, Kind::Radio, "浮力考慮時に載荷(&W)"},
                                      {1089, Kind::Radio, "浮力無視時に載荷(&D)"},
                                      {1340, Kind::Radio, "任意に載荷(&A)"},
                                      {1341, Kind::Radio, "橋軸方向死荷重(&J)"},
                                      {1342, Kind::Radio, "直角方向死荷重(&Y)"},
                                      {1343, Kind::Radio, "死荷重(&E)"},
                                      {1345, Kind::Radio, "全計算(&M)"},
                                      {1346, Kind::Radio, "安定計算のみ(&S)"},
                                      {1347, Kind::Radio, "竪壁の設計のみ(&K)"},
                                      {1348, Kind::Radio, "ﾌｰﾁﾝｸﾞの設計のみ(&F)"},
                                      {1344, Kind::Check, "壁部/裏込め土部に載荷する(&R)"}});
            // Noted while the dialog is open, as the checks after Run no longer have the control
            // to ask.
            wallBoxEnabled = settings.FindWindow(1344)->IsEnabled();
            guitest::SaveShot(settings, "abutment_anyload_settings_dialog");
            guitest::OpenerRun formRun;
            formRun.Run([&] { guitest::Click(*settings.FindWindow(1339)); }, [&](wxDialog& form) {
                reachedForm = true;
                formCaption = form.GetTitle().utf8_string();
                // The same ids mean other controls here: 1347 and 1348 are radios in the settings
                // dialog and pictures in this one, so each dialog has its own table.
                ExpectControls(form, {{1085, Kind::Radio, "鉛直集中(&V)"},
                                      {1086, Kind::Radio, "水平集中(&H)"},
                                      {1087, Kind::Radio, "ﾓｰﾒﾝﾄ集中(&M)"},
                                      {1088, Kind::Radio, "水平分布(&O)"},
                                      {1089, Kind::Radio, "鉛直分布-1(&1)"},
                                      {1090, Kind::Radio, "鉛直分布-2(&2)"},
                                      {1347, Kind::Picture},
                                      {1348, Kind::Picture},
                                      {1349, Kind::Picture},
                                      {1350, Kind::Picture},
                                      {1351, Kind::Picture},
                                      {1352, Kind::Picture},
                                      {1365, Kind::Picture},
                                      // The value rows of 鉛直分布-2: Ｘ1, Ｘ2, Ｗ1, Ｗ2 (the fifth hidden).
                                      {1361, Kind::Static, "Ｘ1"},
                                      {1362, Kind::Static, "Ｘ2"},
                                      {1363, Kind::Static, "Ｗ1"},
                                      {1364, Kind::Static, "Ｗ2"},
                                      {1366, Kind::Static},
                                      {1353, Kind::Edit},
                                      {1354, Kind::Edit},
                                      {1355, Kind::Edit},
                                      {1356, Kind::Edit},
                                      {1367, Kind::Edit},
                                      {1357, Kind::Static},
                                      {1358, Kind::Static},
                                      {1359, Kind::Static},
                                      {1360, Kind::Static},
                                      {1369, Kind::Static},
                                      {1368, Kind::Edit}});
                description = static_cast<wxTextCtrl*>(form.FindWindow(1368))->GetValue().utf8_string();
                guitest::SaveShot(form, "abutment_anyload_form_dialog");
                guitest::Click(*form.FindWindow(wxID_CANCEL));
            });
            guitest::Click(*settings.FindWindow(wxID_CANCEL));
        });
        guitest::Click(*list.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(listCaption, "任意荷重の設定");
    EXPECT_EQ(settingsCaption, "任意荷重の設定-修正");
    EXPECT_TRUE(wallBoxEnabled);
    EXPECT_TRUE(reachedForm);
    EXPECT_EQ(formCaption, "荷重形態の設定");
    // The abutment's description of 鉛直分布-2 (the wall and backfill), not the pier's (the column).
    std::string expected = load_dialogs::AnyloadFormDescription(5, 1);
    // A text control may give line ends back differently from the way the words were set, so
    // carriage returns are removed from both texts: a CR LF pair becomes a single LF. The inner
    // loop ends when find meets no more.
    for (std::string* text : {&description, &expected})
        for (std::size_t at; (at = text->find('\r')) != std::string::npos;) text->erase(at, 1);
    EXPECT_EQ(description, expected);
    // Comparing with AnyloadFormDescription alone would also pass if that function gave the pier's
    // words to both sides; the phrase fixed here tells them apart.
    EXPECT_NE(description.find("竪壁部と裏込め土部に載荷するかどうか"), std::string::npos);
}

// The assignment dialog, its case pages, the choice of a load through 追加, and the tab switch that
// shows the assignments of the case current on the tab shown.
TEST_F(AbutmentLoadDialogIds, AssignmentDialogItsPagesAndTheLoadChoice) {
    // The order fixes the numbers used by AddCase: 添架物 is load 0 and 雪荷重 is load 1.
    Model().AddAnyload(ModelLoad("添架物", 0));
    Model().AddAnyload(ModelLoad("雪荷重", 3));
    AddCase(0, "常時", {0});
    // Two assignments against one on the other tab, and of a different load, so that both the name
    // and the row count show which case the grid holds.
    AddCase(1, "直角常時", {1, 1});
    std::string caption, alongName, acrossName, backName, targetWord;
    int acrossRows = 0;
    bool reachedChoice = false;
    ASSERT_TRUE(run.Run([&] { abutment_loads::EditAnyloadAssignments(opener, doc); }, [&](wxDialog& dialog) {
        caption = dialog.GetTitle().utf8_string();
        ExpectControls(dialog, {{1371, Kind::Static},
                                {1372, Kind::Grid},
                                {1309, Kind::Button, "追加(&A)"},
                                {1310, Kind::Button, "修正(&E)"},
                                {1311, Kind::Button, "削除(&D)"}});
        // Looked up once: the same grid serves both tabs, and what it holds changes as the tab is
        // switched.
        auto& assign = *static_cast<platform::FlexGrid*>(dialog.FindWindow(1372));
        wxBookCtrlBase* book = dynamic_cast<load_dialogs::CAssignAnyloadDlg&>(dialog).Sheet().GetBookCtrl();
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            // The pages are checked one by one, as both carry 1324 and 1306; over the whole dialog
            // each of these ids would be found twice.
            ExpectControls(*book->GetPage(static_cast<std::size_t>(page)),
                           {{1324, Kind::Grid}, {1306, Kind::Static, nullptr, "荷重ケース数"}});
        }
        // Cell (2, 2) is where the first assigned load's name is expected, 添架物 for the case with
        // {0}.
        alongName = assign.TextMatrix(2, 2);
        // Setting the book's selection by code sends the page-changed event as a click would, and
        // the pump lets its handling finish before the grid is read.
        book->SetSelection(1);
        guitest::PumpEvents();
        acrossName = assign.TextMatrix(2, 2);
        acrossRows = assign.Rows();
        // Back again, to see that the first case's load returns and the second's do not stay.
        book->SetSelection(0);
        guitest::PumpEvents();
        backName = assign.TextMatrix(2, 2);
        guitest::OpenerRun choiceRun;
        choiceRun.Run([&] { guitest::Click(*dialog.FindWindow(1309)); }, [&](wxDialog& choice) {
            reachedChoice = true;
            ExpectControls(choice, {{1376, Kind::Grid}, {1380, Kind::Choice}, {1378, Kind::Edit}});
            auto* target = dynamic_cast<wxChoice*>(choice.FindWindow(1380));
            // The count is tested before the third entry is read. With another number of entries
            // targetWord stays empty and the check at the end fails.
            if (target != nullptr && target->GetCount() == 4) targetWord = target->GetString(2).utf8_string();
            guitest::SaveShot(choice, "abutment_select_anyload_dialog");
            guitest::Click(*choice.FindWindow(wxID_CANCEL));
        });
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(caption, "任意荷重の割当");
    EXPECT_EQ(alongName, "添架物");
    EXPECT_EQ(acrossName, "雪荷重") << "the tab shown gives the grid its own case";
    // Two assigned loads and the five rows the grid has besides them.
    EXPECT_EQ(acrossRows, 2 + 5);
    EXPECT_EQ(backName, "添架物");
    EXPECT_TRUE(reachedChoice);
    EXPECT_EQ(targetWord, "竪壁の設計");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(AbutmentLoadDialogIds, SeismicSuperstructureAndWaterLevelPages) {
    // One case in each direction, so that neither page of the sheets is left without one.
    AddCase(0, "常時");
    AddCase(1, "常時");
    std::vector<std::string> captions;
    // The three sheets are opened one after another through the same run; each handler notes its
    // title before it checks the pages.
    ASSERT_TRUE(run.Run([&] { abutment_loads::EditSeismicCoefficients(opener, doc); }, [&](wxDialog& dialog) {
        // A dialog of another class makes this cast throw before a page is asked for.
        auto& sheet = dynamic_cast<CDataHSCPropSheet&>(dialog);
        captions.push_back(sheet.GetTitle().utf8_string());
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(testing::Message() << "seismic page " << page);
            sheet.ActivatePage(page);
            guitest::PumpEvents();
            // Both pages have the same six ids, so the table is checked against the page and not
            // against the sheet.
            ExpectControls(sheet.Page(page), {{1168, Kind::Edit, nullptr, "竪壁部"},
                                              {1169, Kind::Edit, nullptr, "底版部"},
                                              {1170, Kind::Edit, nullptr, "支持地盤"},
                                              {1171, Kind::Edit, nullptr, "上載土"},
                                              {1172, Kind::Edit, nullptr, "裏込め土"},
                                              {1173, Kind::Edit, nullptr, "段差背面土圧用"}});
        }
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    ASSERT_TRUE(run.Run([&] { abutment_loads::EditSuperloads(opener, doc); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<load_dialogs::CDataSuperloadPropSheet&>(dialog);
        captions.push_back(sheet.GetTitle().utf8_string());
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(testing::Message() << "reaction page " << page);
            sheet.ActivatePage(page);
            guitest::PumpEvents();
            ExpectControls(sheet.ReactionPage(page), {{1810, Kind::Group, "入力方法"},
                                                      {1085, Kind::Radio, "V-H-M を入力(&M)"},
                                                      {1086, Kind::Radio, "V-X-H-Y を入力(&P)"},
                                                      {1330, Kind::Group, "作用位置"},
                                                      {1328, Kind::Edit, nullptr, "作用位置 Ｘ(&X)"},
                                                      {1329, Kind::Edit, nullptr, "作用位置 Ｙ(&Y)"},
                                                      {1331, Kind::Picture},
                                                      {1324, Kind::Grid}});
        }
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    ASSERT_TRUE(run.Run([&] { abutment_loads::EditWaterLevel(opener, doc); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment_loads::CDataWaterLevelPropSheet&>(dialog);
        captions.push_back(sheet.GetTitle().utf8_string());
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(testing::Message() << "water page " << page);
            sheet.ActivatePage(page);
            guitest::PumpEvents();
            ExpectControls(sheet.WaterPage(page), {{1228, Kind::Check, "浮力を考慮する(&U)"},
                                                   {1229, Kind::Check, "浮力無視時の計算を行う(&C)"},
                                                   {1223, Kind::Edit, nullptr, "水位高 Ｈw(&H)"}});
        }
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    // Compares the whole list, so a sheet that did not open, opened twice or came in another order
    // is noticed.
    EXPECT_EQ(captions, (std::vector<std::string>{"水平震度の設定", "上部工反力の設定", "水位の設定"}));
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace load_dialog_ids_test
