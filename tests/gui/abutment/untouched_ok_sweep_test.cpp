// Every input dialog of the abutment program, opened on a document with non-round values in its
// number fields and confirmed with OK without a key typed, leaves the document byte for byte as it
// was; so does stepping through the fields and grid cells of every form. The document is made as an
// engineer makes one: a fixture opened in the program, a value with six decimals typed into every
// number field of every dialog the forms and the menus open (600 → 600.123456), saved, and opened
// again.

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/forms/view/form_view.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/untouched_ok_sweep.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/archive.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using abutment::CMainFrame;

class AbutmentUntouchedOk : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        ASSERT_TRUE(messages_.Listening());
    }
    void TearDown() override {
        guitest::ReportToolkitMessages(messages_);
        Close();
    }

    void Start(const fs::path& document) {
        wxArrayString args;
        args.push_back("tamsolo");
        args.push_back(U(document.string()));
        frame_ = abutment::StartProgram(args);
        ASSERT_TRUE(frame_);
        guitest::PumpEvents();
    }
    void Close() {
        if (frame_) {
            frame_->Document().SetModifiedFlag(false);
            if (wxDocument* document = frame_->DocManager().GetCurrentDocument()) document->Modify(false);
            while (frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
            frame_->Close(true);
        }
        guitest::PumpEvents();
    }
    std::vector<std::uint8_t> Bytes() const {
        platform::Archive ar;
        frame_->Document().Serialize(ar);
        return ar.Bytes();
    }
    abutment::ui::CMainTabFrame& Tabs() const { return *frame_->TabFrame(); }
    void SelectInput(int item) {
        if (Tabs().Tabs()->GetSelection() != 0) Tabs().Tabs()->SetSelection(0);
        Tabs().InputTree()->SelectItem(Tabs().InputItem(item));
        guitest::PumpEvents();
    }

    // Every dialog of every input item's form buttons and of the input commands of the menus, driven
    // by `user`; with `bytes`, each compared before and after; with `stepForms`, each form's own
    // fields and cells stepped through and compared too.
    void SweepEveryDialog(const guitest::DialogUser& user, const guitest::DocumentBytes& bytes, bool stepForms,
                          guitest::SweepFindings& found);
    // The fixture with a non-round value typed into every number field, saved to a file of the test's.
    fs::path MakeNonRoundDocument(const char* fixture);
    void SweepUntouched(const char* fixture);
    void ClearResults() { frame_->Document().GetModel().ClearCalcDone(abutment::CTarvoACalc::kAllResults); }

    test_support::GlobalsScope globals_;
    guitest::ToolkitMessages messages_;
    wxWeakRef<CMainFrame> frame_;
};

// The commands of the menus that open an input dialog or sheet of the document's: the options title,
// the page format and the print order.
constexpr int kInputCommands[] = {abutment::kCmdOptions, abutment::kCmdPageFormat, abutment::kCmdPrintOrder};

void AbutmentUntouchedOk::SweepEveryDialog(const guitest::DialogUser& user, const guitest::DocumentBytes& bytes,
                                           bool stepForms, guitest::SweepFindings& found) {
    for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
        messages_.At("item " + std::to_string(item));
        SelectInput(item);
        forms::FormView* form = frame_->CurrentForm();
        if (form == nullptr) {
            found.notOpened.push_back("item " + std::to_string(item) + ": shows no form");
            continue;
        }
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
        guitest::SweepDialog([this, command] { frame_->RunCommand(command); }, "menu command " + std::to_string(command),
                             user, bytes, found, &messages_);
}

fs::path AbutmentUntouchedOk::MakeNonRoundDocument(const char* fixture) {
    Start(test_support::FixtureFolder() / "report" / fixture);
    guitest::SweepFindings typed;
    SweepEveryDialog(&guitest::EnterNonRoundValues, nullptr, false, typed);
    typed.Report(std::string("non-round values typed into ") + fixture);
    EXPECT_GT(typed.fieldsTyped, 100) << "too few fields took a non-round value for the sweep to mean much";
    const fs::path file = guitest::OwnTempFolder() / (std::string("non_round_") + fixture);
    const std::vector<std::uint8_t> bytes = Bytes();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    Close();
    return file;
}

void AbutmentUntouchedOk::SweepUntouched(const char* fixture) {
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
    EXPECT_GT(found.confirmed.size(), 30u);
    EXPECT_GT(found.fieldsStepped, 100);
    for (const std::string& refused : found.refused) ADD_FAILURE() << "OK with nothing typed was refused or spoke: " << refused;
}

TEST_F(AbutmentUntouchedOk, EveryDialogOfASpreadFootingConfirmedUntouchedLeavesTheDocumentAsItWas) {
    SweepUntouched("abutment_start_direct.zwd");
}

TEST_F(AbutmentUntouchedOk, EveryDialogOfAPileFoundationConfirmedUntouchedLeavesTheDocumentAsItWas) {
    SweepUntouched("abutment_end_piles.zwd");
}

}  // namespace
