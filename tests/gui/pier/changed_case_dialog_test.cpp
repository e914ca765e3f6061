// Opening an older pier document whose stored footing shear cases the rules of this version treat
// differently: the program computes the section forces, lists the changed cases in dialog 474, and
// on "再計算実行" rechecks them and marks the document confirmed; on "ｷｬﾝｾﾙ" the document stays
// as stored and asks again when next opened.

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "../../pier/model/document/old_document_bytes.h"
#include "gui/gui_test_support.h"
#include "pier/app/footing/changed_case_list_dlg.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/app/velquin_document.h"
#include "pier/app/velquin_program.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

namespace fs = std::filesystem;

// A 2.50 document (its check state 0: never confirmed) with direct stability results of one load
// case and a level-1 shear position at section B-B, upper side, with arranged bars whose stored case
// took Ss without the shear span that today's rules give it (d / 1.15 beyond the span).
std::vector<std::uint8_t> OldDocumentWithShearResults() {
    test_support::GlobalsScope keep;
    pier_document_test::OldPierDocument stored(250);
    stored.directStability = 1;
    stored.footingShear1 = 1;
    stored.axisCases = {"常時"};
    stored.stabilityResults = 1;
    return stored.Document();
}

struct DialogSeen {
    wxString title, okLabel, cancelLabel, legend;
    std::vector<std::vector<std::string>> rows;
};

class ChangedCaseDialog : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        char pattern[] = "/tmp/zw-changed-cases-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        wxArrayString args;
        args.push_back("velquin");
        frame_ = static_cast<pier::CMainFrame*>(pier::StartProgram(args));
        ASSERT_TRUE(frame_);
        guitest::PumpEvents();
    }
    void TearDown() override {
        // The documents opened here stay out of the recent-file list (kept in the user's settings) that
        // later tests start from.
        if (frame_) {
            while (frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
        }
        if (Document() != nullptr) Document()->Modify(false);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
        fs::remove_all(folder_);
    }

    pier::VelquinDocument* Document() {
        return frame_ ? dynamic_cast<pier::VelquinDocument*>(frame_->DocManager().GetCurrentDocument()) : nullptr;
    }

    // Opens the document; dialog 474 is read while it shows and ended with the button `answer`.
    DialogSeen OpenAnswering(int answer) {
        DialogSeen seen;
        guitest::ModalDialogScript dialogs;
        dialogs.Then([&seen, answer](wxDialog& dialog) {
            dialog.CallAfter([&dialog, &seen, answer] {
                guitest::PumpEvents();
                seen.title = dialog.GetTitle();
                auto* grid = dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(pier::CChangedCaseListDlg::kIdGrid));
                auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
                auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
                if (grid == nullptr || ok == nullptr || cancel == nullptr) {
                    dialog.EndModal(wxID_ABORT);
                    return;
                }
                seen.okLabel = ok->GetLabel();
                seen.cancelLabel = cancel->GetLabel();
                for (wxWindow* child : dialog.GetChildren())
                    if (auto* text = dynamic_cast<wxStaticText*>(child)) seen.legend = text->GetLabel();
                for (int row = 0; row < grid->Rows(); ++row) {
                    std::vector<std::string> cells;
                    for (int col = 0; col < grid->Cols(); ++col) cells.push_back(grid->TextMatrix(row, col));
                    seen.rows.push_back(cells);
                }
                wxButton* button = answer == wxID_OK ? ok : cancel;
                wxCommandEvent click(wxEVT_BUTTON, answer);
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            });
            return wxID_NONE;
        });
        EXPECT_NE(frame_->DocManager().CreateDocument(U(file_.string()), wxDOC_SILENT), nullptr);
        guitest::PumpEvents();
        EXPECT_EQ(dialogs.Shown(), 1);
        return seen;
    }

    fs::path folder_;
    fs::path file_;
    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(ChangedCaseDialog, TheChangedCasesShowAndOkConfirmsThemWhileCancelAsksAgainNextTime) {
    for (const int answer : {wxID_OK, wxID_CANCEL}) {
        SCOPED_TRACE(answer == wxID_OK ? "OK" : "Cancel");
        file_ = folder_ / (answer == wxID_OK ? "ok.zwd" : "cancel.zwd");
        {
            const std::vector<std::uint8_t> bytes = OldDocumentWithShearResults();
            std::ofstream(file_, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        const DialogSeen seen = OpenAnswering(answer);
        EXPECT_EQ(seen.title, U("計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ"));
        EXPECT_EQ(seen.okLabel, U("再計算実行"));
        EXPECT_EQ(seen.cancelLabel, U("ｷｬﾝｾﾙ"));
        EXPECT_EQ(seen.legend, U("○･･･非対象から計算対象に変更/×･･･計算対象から非対象に変更"));
        const std::vector<std::vector<std::string>> rows = {
            {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "変更内容", "変更内容", "変更内容"},
            {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "計算対象", "せん断ｽﾊﾟﾝ", "Ｓsの計算"},
            {"ﾚﾍﾞﾙ1", "B-B断面", "上側鉄筋", "1", "1", "-", "-", "再計算"},
        };
        EXPECT_EQ(seen.rows, rows);
        ASSERT_NE(Document(), nullptr);
        // Confirmed once, the search never runs again for this document; cancelled, it runs again
        // when the document is next opened.
        EXPECT_EQ(Document()->Pier().GetModel().GetPostLoadState(), answer == wxID_OK ? 3 : 0);
        // The recheck changed the document: it is marked changed, so that saving writes it and
        // closing asks. Cancelled, the document is as it was read.
        EXPECT_EQ(Document()->IsModified(), answer == wxID_OK);
        if (answer == wxID_OK) {
            ASSERT_TRUE(Document()->Save());
            EXPECT_FALSE(Document()->IsModified());
            ASSERT_TRUE(frame_->DocManager().CloseDocuments(false));
            // Saved confirmed, the document opens without asking again.
            guitest::ModalDialogScript none;
            EXPECT_NE(frame_->DocManager().CreateDocument(U(file_.string()), wxDOC_SILENT), nullptr);
            guitest::PumpEvents();
            EXPECT_EQ(none.Shown(), 0);
            ASSERT_NE(Document(), nullptr);
            EXPECT_EQ(Document()->Pier().GetModel().GetPostLoadState(), 3);
            EXPECT_FALSE(Document()->IsModified());
        }
    }
}

}  // namespace
