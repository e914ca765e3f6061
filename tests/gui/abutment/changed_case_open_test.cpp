// Opening an abutment document whose stored footing shear cases the rules of this version treat
// differently, as the user opens it with File > Open: the program lists the changed cases in dialog 474
// with the abutment's seven columns; "再計算実行" re-runs them, leaves the document modified with its
// re-check flag set, and once saved it opens without asking; "ｷｬﾝｾﾙ" leaves the document as it was
// read, unmodified, and asks again the next time.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/ui/dialogs/changed_cases/view/changed_case_list_dlg.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/archive.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "tests/abutment/calc/footing/footing_check_fixture.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"
#include "tests/common/rc/steel_bar_table_scope.h"

namespace {

namespace fs = std::filesystem;

// Dialog 468 answered with H 1100 mm and B 7000 mm, 469 with its defaults, the stirrup dialog with
// "配筋しない".
class OlderShearSectionDialogs : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>&) override {
        if (data.shear == 0) {
            data.h = 1100.0;
            data.b = 7000.0;
        }
        return 1;
    }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

// The small abutment on piles with two level-2 cases (the first bends the upper bars of the heel, the
// second the lower), its level-2 bending positions of A-A computed on their page with As 7000 mm²
// at 100 mm (d = 1000 mm), then the first standard level-2 shear position of the upper bars, all as
// the footing check forms run them. The first case of that shear position is then stored as an
// older version stored it: decided not to be a check target (its sign value that of lower-bar
// bending) and so left uncomputed, and the document's re-check flag 0.
struct OlderAbutmentDocument {
    std::vector<std::uint8_t> bytes;
    double shear = 0.0;  // the first case's shear force as the form's run computed it
};

OlderAbutmentDocument MakeOlderAbutmentDocument() {
    namespace ui = abutment::ui;
    ui::calc_forms_test::CalcFormsContext context;
    rc_test::SteelBarTableScope steelBars{{}};
    OlderShearSectionDialogs dialogs;
    ScopedFootingCheckDialogs scopedDialogs{dialogs};
    abutment::test::heel::FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars{bars};
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    if (LoadSteelBarTable() != 1) return {};

    abutment::CTarvoACalc& model = context.Model();
    abutment::test::heel::ConfigureHeelCheckAbutment(model);
    model.SetCalcDone(abutment::CTarvoACalc::kGroundReaction, 1);
    model.GetFootingMemberRecord().m_material.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.4);
    model.GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, 0);
    model.GetFootingOptionRecord().Set(abutment::kFootLevel2SpanLimit, 0);
    model.SetFoundationType(1);
    abutment::test::heel::SetPiles(model);
    abutment::test::heel::SetHeelLevel2Cases(model, {0.0, 2000.0});
    ui::FootingCheckRuns runs = ui::DefaultFootingCheckRuns();
    runs.buildLevel2Cases = [](abutment::CTarvoACalc&) { return 1; };  // the cases set above

    const auto computeOnSheet = [&context](const char* sheetClass, std::vector<int> columns) {
        context.opener.Answer<ui::FootingCheckSheetBlock>(sheetClass, [columns, &context](ui::FootingCheckSheetBlock& block) {
            ui::FootingPositionSheet sheet(block, context.opener, 1);
            positions::PositionPageLogic& page = sheet.Logic(0);
            for (const int col : columns) {
                page.SetCurrentCell(2, col);
                page.Recalculate();
            }
            return forms::kIdOk;
        });
    };
    computeOnSheet("CPSheetEqMoment", {2, 5});
    ui::CFDataFootingCalcEqMoment(context, &runs).OnCalculate();
    computeOnSheet("CPSheetEqShearPos", {2});
    ui::CFDataFootingCalcEqShear(context, &runs).OnCalculate();
    if (model.IsCalcDone(abutment::CTarvoACalc::kFootingEqShear, 0) == 0) return {};

    CRcPosition* shear = abutment::calc::GetFootingCheckRoot(model, 1, 0, 0, 0)->GetPosition(0);
    auto* first = shear != nullptr ? dynamic_cast<CRcBeamShearResult*>(shear->GetResult(0, 1)) : nullptr;
    if (first == nullptr || first->IsCalculated() == 0) return {};
    OlderAbutmentDocument older;
    older.shear = first->GetShear();
    first->SetSignValue(-1.0);
    first->SetCalculated(0);
    first->m_dSc = 0.0;
    first->m_dCapacityTotal = 0.0;
    model.SetShearRecheckFlag(0);

    platform::Archive ar;
    context.doc.Serialize(ar);
    older.bytes = ar.Bytes();
    return older;
}

struct ChangedCaseDialogSeen {
    std::string title, okLabel, cancelLabel, legend;
    int cursorRow = -1, cursorCol = -1;
    std::vector<std::vector<std::string>> rows;
};

class AbutmentChangedCaseOpen : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zw-abut-changed-cases-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        RunningTamsolo::SetUp();
    }
    void TearDown() override {
        // The documents opened here stay out of the recent-file list (kept in the user's settings) that
        // later tests start from.
        if (auto* manager = Manager()) {
            while (manager->GetHistoryFilesCount() > 0) manager->RemoveFileFromHistory(0);
        }
        CloseTamsolo();
        fs::remove_all(folder_);
    }

    wxDocManager* Manager() { return wxDocManager::GetDocumentManager(); }
    abutment::TamsoloDocument* Document() {
        return Manager() != nullptr ? dynamic_cast<abutment::TamsoloDocument*>(Manager()->GetCurrentDocument()) : nullptr;
    }

    // The user opens `file` with File > Open; a dialog 474 that shows is read and ended with `answer`.
    int OpenWithFileMenu(const fs::path& file, int answer, ChangedCaseDialogSeen& seen) {
        guitest::ModalDialogScript dialogs;
        dialogs.Then([file](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (chooser == nullptr) return wxID_CANCEL;
            guitest::PickInFileDialog(*chooser, wxString::FromUTF8(file.string()));
            return wxID_NONE;
        });
        dialogs.Then([&seen, answer](wxDialog& dialog) {
            auto* changed = dynamic_cast<CChangedCaseListDlg*>(&dialog);
            if (changed == nullptr) return wxID_ABORT;
            dialog.CallAfter([changed, &seen, answer] {
                guitest::PumpEvents();
                platform::FlexGrid& grid = *changed->Grid();
                seen.title = changed->GetTitle().utf8_string();
                seen.okLabel = changed->FindWindow(wxID_OK)->GetLabel().utf8_string();
                seen.cancelLabel = changed->FindWindow(wxID_CANCEL)->GetLabel().utf8_string();
                for (wxWindow* child : changed->GetChildren())
                    if (auto* text = dynamic_cast<wxStaticText*>(child)) seen.legend = text->GetLabel().utf8_string();
                for (int row = 0; row < grid.Rows(); ++row) {
                    std::vector<std::string> cells;
                    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
                    seen.rows.push_back(cells);
                }
                seen.cursorRow = grid.GetGridCursorRow();
                seen.cursorCol = grid.GetGridCursorCol();
                if (answer == wxID_OK) guitest::SaveShot(*changed, "abutment_changed_cases_on_open");
                guitest::Click(*changed->FindWindow(answer));
            });
            return wxID_NONE;
        });
        const bool chosen = frame_->ProcessCommand(wxID_OPEN);
        guitest::PumpEvents();
        return chosen ? dialogs.Shown() : -1;
    }

    static const CRcBeamShearResult* FirstLevel2Case(abutment::TamsoloDocument& document) {
        const CRcPosition* shear =
            abutment::calc::GetFootingCheckRoot(document.Abutment().GetModel(), 1, 0, 0, 0)->GetPosition(0);
        return shear != nullptr ? dynamic_cast<const CRcBeamShearResult*>(shear->GetResult(0, 1)) : nullptr;
    }

    fs::path folder_;
};

// The first level-2 case of A-A's upper bars, now a check target, is re-run as the footing check runs
// it, to the shear the form's run gave it (the body and the soil beyond the position, no pile reaction
// on the heel row): no stirrups, τc 0.4 N/mm², pt = 7000/(7000·1000) = 0.1 % → Cpt 0.7, d = 1.0 m →
// Ce 1.0, Sc = 0.7·0.4·7000·1000 N = 1960.0 kN, more than that shear.
TEST_F(AbutmentChangedCaseOpen, RecalculateReRunsTheListedCaseAndCancelAsksAgainNextTime) {
    const OlderAbutmentDocument older = MakeOlderAbutmentDocument();
    const std::vector<std::uint8_t>& bytes = older.bytes;
    ASSERT_FALSE(bytes.empty()) << "the footing checks of the fixture did not run";
    for (const int answer : {wxID_OK, wxID_CANCEL}) {
        SCOPED_TRACE(answer == wxID_OK ? "再計算実行" : "ｷｬﾝｾﾙ");
        const fs::path file = folder_ / (answer == wxID_OK ? "recalculated.zwd" : "cancelled.zwd");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        test_support::GlobalsScope keepGlobals;
        ChangedCaseDialogSeen seen;
        ASSERT_EQ(OpenWithFileMenu(file, answer, seen), 2) << "the file dialog, then 474";
        EXPECT_EQ(seen.title, "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ");
        EXPECT_EQ(seen.okLabel, "再計算実行");
        EXPECT_EQ(seen.cancelLabel, "ｷｬﾝｾﾙ");
        EXPECT_EQ(seen.legend, "○･･･非対象から計算対象に変更/×･･･計算対象から非対象に変更");
        const std::vector<std::vector<std::string>> rows = {
            {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "変更内容", "変更内容"},
            {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "計算対象", "せん断ｽﾊﾟﾝ"},
            {"ﾚﾍﾞﾙ2", "A-A断面", "上側鉄筋", "1", "1", "○", "-"},
        };
        EXPECT_EQ(seen.rows, rows);
        EXPECT_EQ(seen.cursorRow, 2);
        EXPECT_EQ(seen.cursorCol, 4);

        abutment::TamsoloDocument* document = Document();
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetFilename(), wxString::FromUTF8(file.string()));
        const abutment::CTarvoACalc& model = document->Abutment().GetModel();
        const CRcBeamShearResult* first = FirstLevel2Case(*document);
        ASSERT_NE(first, nullptr);
        if (answer == wxID_CANCEL) {
            // As it was read: the case as stored, the flag 0, nothing to save.
            EXPECT_EQ(model.GetShearRecheckFlag(), 0);
            EXPECT_FALSE(document->IsModified());
            EXPECT_EQ(first->IsCalculated(), 0);
            EXPECT_EQ(first->m_dSc, 0.0);
            // Closed without a save prompt, it asks again when next opened.
            ASSERT_TRUE(Manager()->CloseDocuments(false));
            ChangedCaseDialogSeen again;
            EXPECT_EQ(OpenWithFileMenu(file, wxID_CANCEL, again), 2);
            EXPECT_EQ(again.rows, rows);
            continue;
        }
        EXPECT_EQ(model.GetShearRecheckFlag(), 1);
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(first->IsCalculated(), 1);
        EXPECT_GT(older.shear, 0.0);
        EXPECT_NEAR(first->GetShear(), older.shear, 1e-9);
        EXPECT_NEAR(first->m_dSc, 1960.0, 1e-6);
        EXPECT_NEAR(first->m_dCapacityTotal, 1960.0, 1e-6);
        EXPECT_EQ(first->m_nJudgement, 1);
        EXPECT_GT(first->GetSignValue(), 0.0) << "the sign of the upper bars' bending now stored";

        // Saved, the file holds the flag; opened again, nothing is asked and the document is as saved.
        ASSERT_TRUE(document->Save());
        EXPECT_FALSE(document->IsModified());
        ASSERT_TRUE(Manager()->CloseDocuments(false));
        ChangedCaseDialogSeen none;
        EXPECT_EQ(OpenWithFileMenu(file, wxID_OK, none), 1) << "the file dialog only";
        ASSERT_NE(Document(), nullptr);
        EXPECT_EQ(Document()->Abutment().GetModel().GetShearRecheckFlag(), 1);
        EXPECT_FALSE(Document()->IsModified());
        ASSERT_NE(FirstLevel2Case(*Document()), nullptr);
        EXPECT_NEAR(FirstLevel2Case(*Document())->m_dSc, 1960.0, 1e-6);
    }
}

}  // namespace
