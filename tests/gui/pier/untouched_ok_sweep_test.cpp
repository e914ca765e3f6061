// Every input dialog of the pier program, opened on a document with non-round values in its number
// fields and confirmed with OK without a key typed, leaves the document byte for byte as it was; so
// does stepping through the fields and grid cells of every form. The document is made as an engineer
// makes one: a fixture opened in the program, a value with six decimals typed into every number field
// of every dialog the forms and the menus open (600 → 600.123456), saved, and opened again.

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "gui/common/desktop_walk.h"
#include "gui/common/untouched_ok_sweep.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "platform/core/archive.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using pier::CMainFrame;

class PierUntouchedOk : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C");
        ASSERT_TRUE(messages_.Listening());
    }
    void TearDown() override {
        guitest::ReportToolkitMessages(messages_);
        Close();
    }

    void Start(const fs::path& document) {
        wxArrayString args;
        args.push_back("velquin");
        args.push_back(U(document.string()));
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        ASSERT_NE(frame_->PierDocument(), nullptr);
        guitest::PumpEvents();
    }
    void Close() {
        if (frame_ && frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
        while (frame_ && frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
    }
    std::vector<std::uint8_t> Bytes() const {
        platform::Archive ar;
        frame_->PierDocument()->Serialize(ar);
        return ar.Bytes();
    }
    pier::ui::CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }
    void SelectInput(int item) {
        if (Tabs().Tabs()->GetSelection() != 0) Tabs().Tabs()->SetSelection(0);
        Tabs().InputTree()->SelectItem(Tabs().InputItem(item));
        guitest::PumpEvents();
    }
    void MenuCommand(int command) {
        wxCommandEvent menu(wxEVT_MENU, pier::ToolkitCommand(command));
        frame_->GetEventHandler()->ProcessEvent(menu);
    }

    // Every dialog of every input item's form buttons and of the input commands of the menus, driven
    // by `user`; with `bytes`, each compared before and after; with `stepForms`, each form's own
    // fields and cells stepped through and compared too.
    void SweepEveryDialog(const guitest::DialogUser& user, const guitest::DocumentBytes& bytes, bool stepForms,
                          guitest::SweepFindings& found);
    // The fixture with a non-round value typed into every number field, saved to a file of the test's.
    fs::path MakeNonRoundDocument(const char* fixture);
    void SweepUntouched(const char* fixture);
    void ClearResults() { frame_->PierDocument()->GetModel().ClearCalcDone(pier::CalcBit::All); }

    test_support::GlobalsScope globals_;
    guitest::ToolkitMessages messages_;
    wxWeakRef<CMainFrame> frame_;
};

// The commands of the menus that open an input dialog or sheet of the document's: the options title,
// the page format and the print order.
constexpr int kInputCommands[] = {pier::ui::kCmdOptions, pier::ui::kCmdPageFormat, pier::ui::kCmdPrintOrder};

void PierUntouchedOk::SweepEveryDialog(const guitest::DialogUser& user, const guitest::DocumentBytes& bytes,
                                       bool stepForms, guitest::SweepFindings& found) {
    for (int item = 0; item < pier::ui::kInputItemCount; ++item) {
        messages_.At("item " + std::to_string(item));
        SelectInput(item);
        pier::ui::FormView* form = frame_->CurrentForm();
        ASSERT_NE(form, nullptr) << "item " << item;
        const std::string where = "item " + std::to_string(item) + " form " + std::to_string(form->FormId());
        if (stepForms) {
            // A form that shows results may work them out as it opens (the pile reactions' form runs
            // the stability forces): marked not calculated again, as the first OK would mark them.
            ClearResults();
            const std::vector<std::uint8_t> before = bytes();
            guitest::StepThroughUntouched(*form, *Tabs().InputTree(), where, found);
            const std::vector<std::uint8_t> after = bytes();
            if (after != before) found.changed.push_back(where + " (its fields): " + guitest::DescribeDifference(before, after));
        }
        guitest::SweepFormButtons(
            *form, where, [this, form] { return frame_->CurrentForm() == form; }, user, bytes, found, &messages_);
    }
    for (const int command : kInputCommands)
        guitest::SweepDialog([this, command] { MenuCommand(command); }, "menu command " + std::to_string(command), user,
                             bytes, found, &messages_);
}

fs::path PierUntouchedOk::MakeNonRoundDocument(const char* fixture) {
    Start(test_support::FixtureFolder() / "report" / fixture);
    guitest::SweepFindings typed;
    SweepEveryDialog(&guitest::EnterNonRoundValues, nullptr, false, typed);
    typed.Report(std::string("non-round values typed into ") + fixture);
    EXPECT_GT(typed.fieldsTyped, 120) << "too few fields took a non-round value for the sweep to mean much";
    const fs::path file = guitest::OwnTempFolder() / (std::string("non_round_") + fixture);
    const std::vector<std::uint8_t> bytes = Bytes();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    Close();
    return file;
}

void PierUntouchedOk::SweepUntouched(const char* fixture) {
    const fs::path document = MakeNonRoundDocument(fixture);
    if (HasFatalFailure()) return;
    Start(document);
    // Results that the first OK would mark as not calculated are marked so from the start: what is
    // compared is the engineer's input.
    ClearResults();
    frame_->DocManager().GetCurrentDocument()->UpdateAllViews();  // the result tree follows
    guitest::PumpEvents();
    guitest::SweepFindings found;
    SweepEveryDialog(&guitest::ConfirmUntouched, [this] { return Bytes(); }, true, found);
    found.Report(std::string("OK with nothing typed on ") + fixture + " with non-round values");
    EXPECT_GT(found.confirmed.size(), 40u);
    EXPECT_GT(found.fieldsStepped, 150);
    EXPECT_GT(found.cellsStepped, 30);
    for (const std::string& refused : found.refused) {
        // The fixtures' title is longer than the 50 bytes the title dialog takes (the report cuts it):
        // its OK asks for a shorter one.
        if (refused.find("form 150 ") != std::string::npos && refused.find("50 文字以内") != std::string::npos) continue;
        ADD_FAILURE() << "OK with nothing typed was refused or spoke: " << refused;
    }
}

TEST_F(PierUntouchedOk, EveryDialogOfASpreadFootingConfirmedUntouchedLeavesTheDocumentAsItWas) {
    SweepUntouched("direct_si_ed4.zwd");
}

TEST_F(PierUntouchedOk, EveryDialogOfAPileFoundationConfirmedUntouchedLeavesTheDocumentAsItWas) {
    SweepUntouched("pile_si_ed4.zwd");
}

TEST_F(PierUntouchedOk, EveryDialogInGravitationalUnitsConfirmedUntouchedLeavesTheDocumentAsItWas) {
    SweepUntouched("direct_gravity_ed2.zwd");
}

}  // namespace
