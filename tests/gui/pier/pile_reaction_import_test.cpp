// The import of pile reactions as the pile-reaction dialog runs it: dialog 829 with its two kinds of
// file, the toolkit's open-file dialog with the kind's filter, and the reactions of the file chosen
// in the cases; cancelling either dialog changes nothing.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>

#include "common/pile/reactions/pile_react_info.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/gui_test_support.h"
#include "pier/app/pile/pile_react_file_dlg.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/cp932.h"
#include "platform/ui/wx_text.h"

namespace {

namespace fs = std::filesystem;
using pier::CPileReactFileDlg;
using pier::CTarvoPCalc;

// Sets up an arrangement, one reaction table per direction and a text file describing the same
// piles, so that Run() has matching data on both sides. Each test starts with fresh tables and its
// own copy of the file.
class PileReactionImportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadSteelBarTable(), 1);
        pier::CTarvoPileArrangement& piles = calc.GetPileArrangement();
        piles.SetRowCount(0, 1);
        piles.SetRowCount(1, 2);
        piles.ResetLayout();
        // Set after ResetLayout, so that these positions are the ones that stand; they and the 1.2
        // m diameter are repeated in the file.
        piles.SetRowPosition(1, 0, -1.0);
        piles.SetRowPosition(1, 1, 1.0);
        piles.m_dDiameter = 1.2;
        // The tables take their shape from the arrangement, so this comes after the rows and
        // positions are final.
        for (int d = 0; d < 2; ++d) tables[static_cast<std::size_t>(d)].MatchArrangement(&piles, d);
        fs::create_directories(folder);
        // The bridge axis: one row of two piles; across it two rows of one pile; one case each way.
        const std::string text = "FILE\tPILE\t1\n橋脚P2\n1.2\n1 2\n0.0 2\n-1.0 1\n1.0 1\n1 1\n"
                                 "1\n2 410.5 12.0 30.0\n"
                                 "1\n1 420.0 0 0\n1\n1 430.0 0 0\n";
        // Binary mode keeps the CP932 bytes and line ends as they are. The temporary stream closes
        // at the end of the statement, so the file is complete before it is read.
        std::ofstream(file, std::ios::binary) << platform::Utf8ToCp932(text);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Returns 1 when a file was read and 0 when either dialog was cancelled. There is no parent
    // window, and each direction passes a single table.
    int Run() {
        return pier::RunPileReactionImport(nullptr, calc, 0, 0, {&tables[0]}, {&tables[1]});
    }
    double R(int direction, int row, int pile) const {
        CPileReactInfo out;
        tables[static_cast<std::size_t>(direction)].GetReact(row, pile, out);
        return out.m_dR;
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("pile_import_gui_" + std::to_string(::getpid()));
    fs::path file = folder / "反力.TXT";
    CTarvoPCalc calc;
    std::array<CPileReactRoot, 2> tables;
};

// Dialog 829 really shows: the document kind is preselected, the user picks the text file and
// presses "実行..."; the open-file dialog offers text files and the user picks the file.
TEST_F(PileReactionImportCommand, TheChosenTextFileIsReadIntoTheCases) {
    guitest::ModalDialogScript dialogs;
    bool documentPreselected = false;
    wxString caption, okLabel, cancelLabel, wildcard;
    dialogs.Then([&](wxDialog& dialog) {
        caption = dialog.GetTitle();
        // Queued so that it runs in the dialog's own event loop, once the dialog is up. The
        // captured references stay valid because Run() returns before the test's locals go.
        dialog.CallAfter([&dialog, &documentPreselected, &okLabel, &cancelLabel] {
            guitest::PumpEvents();
            auto* document = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CPileReactFileDlg::kIdDocument));
            auto* text = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CPileReactFileDlg::kIdText));
            auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
            auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
            // A missing control cancels the dialog, so the test fails on its checks instead of
            // waiting for ever in a modal loop.
            if (document == nullptr || text == nullptr || ok == nullptr || cancel == nullptr) {
                dialog.EndModal(wxID_CANCEL);
                return;
            }
            documentPreselected = document->GetValue() && !text->GetValue();
            okLabel = ok->GetLabel();
            cancelLabel = cancel->GetLabel();
            text->SetValue(true);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(click);
        });
        // wxID_NONE leaves the dialog open; the queued steps above end it through its OK button.
        return wxID_NONE;
    });
    dialogs.Then([&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
        // Any other dialog is cancelled, which makes Run() return 0 and fails the test.
        if (chooser == nullptr) return wxID_CANCEL;
        wildcard = chooser->GetWildcard();
        guitest::PickInFileDialog(*chooser, U(file.string()));
        return wxID_NONE;
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(dialogs.Shown(), 2);
    EXPECT_EQ(caption, U("杭反力ﾃﾞｰﾀﾌｧｲﾙ"));
    EXPECT_TRUE(documentPreselected);
    EXPECT_EQ(okLabel, U("実行..."));
    EXPECT_EQ(cancelLabel, U("ｷｬﾝｾﾙ"));
    EXPECT_EQ(wildcard, U("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT;*.txt"));
    EXPECT_EQ(R(0, 0, 0), 410.5);
    // The file's single line "2 410.5 ..." stands for two piles, so both carry the same reaction.
    EXPECT_EQ(R(0, 0, 1), 410.5);
    // Second row across the axis, the last group in the file: reading the groups in the wrong
    // order would give 420.0.
    EXPECT_EQ(R(1, 1, 0), 430.0);
}

// Each case has its own block, so the first dialog script is gone before the second is set up.
TEST_F(PileReactionImportCommand, CancellingEitherDialogChangesNothing) {
    {
        guitest::ModalDialogScript dialogs;
        dialogs.ThenReturn(wxID_CANCEL);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(dialogs.Shown(), 1) << "no file dialog after the kind is cancelled";
    }
    {
        guitest::ModalDialogScript dialogs;
        wxString wildcard;
        // OK with the radio buttons untouched, so the filter that follows shows which kind was
        // preselected.
        dialogs.ThenReturn(wxID_OK);
        dialogs.Then([&](wxDialog& dialog) {
            if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog)) wildcard = chooser->GetWildcard();
            return wxID_CANCEL;
        });
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(dialogs.Shown(), 2);
        EXPECT_EQ(wildcard, U("ZelkamWorksﾌｧｲﾙ(*.ZWD)|*.ZWD;*.zwd")) << "the document kind as preselected";
    }
    // The tables still hold their initial zero after both cancelled runs.
    EXPECT_EQ(R(0, 0, 0), 0.0);
}

}  // namespace
