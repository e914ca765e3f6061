// The abutment's stability sheets without their windows, on the small abutment of the calculation
// tests: the factor sheet's grid with its ten rows and the factors the stability run takes back from
// it (checked through the checks against the bearing capacity worked by hand), the run's step when
// a result or case is missing or the sheet is cancelled, the result sheet's block and grid with the
// print setting it writes, and the summary's inputs.

#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/stability/stability_sheets.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment::ui {
namespace {

using ::abutment::test::AddDirectCase;
using ::abutment::test::DirectCaseForces;

// V 4200, H 900 (tanθ = 900/4200 = 0.214), M 2100 in the step direction.
DirectCaseForces StepForces() {
    DirectCaseForces f;
    f.v = 4200.0;
    f.h = 900.0;
    f.m = 2100.0;
    f.vdp = 4200.0;
    return f;
}

// V 4200, H 900, M 700 across the step, with the dead loads of both directions.
DirectCaseForces AcrossForces() {
    DirectCaseForces f;
    f.v = 4200.0;
    f.h = 900.0;
    f.m = 700.0;
    f.vdp = 3600.0;
    f.mdp = 1800.0;
    f.vd = 3600.0;
    f.md = 600.0;
    return f;
}

// The small abutment (step toward the start: the step lies along the bridge axis) with one case per
// direction, no cohesion, the ultimate bearing and the stepped face checked, factors entered.
class AbutmentStabilitySheets : public ::testing::Test {
protected:
    AbutmentStabilitySheets() : scope(messages) {
        savedUnits = g_UnitSystem;
        savedEdition = g_CodeEdition;
        g_UnitSystem = 1;
        model = ::abutment::test::MakeSmallAbutment({});
        g_CodeEdition = 3;
        CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
        s.m_bBearingCapacityCheck = 1;
        s.m_nBearingFactorInput = 1;
        s.m_bStepSurfaceCheck = 1;
        s.m_dC = 0.0;
        s.m_dPhi = 35.0;
        model->SetSafetyDirectInfo(s);
        axis = &AddDirectCase(*model, 0, "常時1", false, StepForces());
        across = &AddDirectCase(*model, 1, "常時1", false, AcrossForces());
        model->SetCalcDone(kStabilityResultBits, 1);
    }
    ~AbutmentStabilitySheets() override {
        g_UnitSystem = savedUnits;
        g_CodeEdition = savedEdition;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& r : messages.Shown()) out.push_back(r.text);
        return out;
    }
    bool StabilityValid() const { return model->IsCalcDone(0x200, 0) != 0 || model->IsCalcDone(0x400, 0) != 0; }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    std::int32_t savedUnits = 1;
    std::int32_t savedEdition = 0;
    std::unique_ptr<CTarvoACalc> model;
    CTarvoSafetyFoundResult* axis = nullptr;
    CTarvoSafetyFoundResult* across = nullptr;
};

// The sheet as the user works it: its pages from the block, a factor typed into a cell, OK.
int TypeFactor(BearingFactorSheetBlock& block, int direction, int col, const char* text,
               std::vector<editgrid::StyledLayout>* shown = nullptr) {
    BearingFactorSheetPresenter sheet(kAbutmentBearingFactorPage);
    for (int d = 0; d < 2; ++d) {
        BearingFactorSheetBlock::Page& page = block.pages[static_cast<std::size_t>(d)];
        sheet.Page(d).CopyIn(page.phi, page.slopeFactors, page.results, page.cases);
        if (shown != nullptr) shown->push_back(sheet.Page(d).Layout());
    }
    editgrid::Edit edit{1, col, text, false};
    sheet.Page(direction).ValidateEdit(edit, {fields::FocusPlace::Control, kAbutmentBearingFactorPage.gridId});
    if (edit.cancel) return forms::kIdCancel;
    for (int d = 0; d < 2; ++d) block.pages[static_cast<std::size_t>(d)].results = std::move(sheet.Page(d).GetResults());
    return forms::kIdOk;
}

TEST_F(AbutmentStabilitySheets, TheEnteredFactorGoesBackAndTheChecksCarryItIntoTheBearingCapacity) {
    forms::ScriptedOpener opener;
    std::vector<editgrid::StyledLayout> shown;
    std::vector<std::string> captions;
    double phi = 0.0;
    opener.Answer<BearingFactorSheetBlock>("CPSheetNcNqNr", [&](BearingFactorSheetBlock& block) {
        for (const auto& page : block.pages) captions.push_back(page.caption);
        phi = block.pages[0].phi;
        // Nγ of the only case of each direction becomes 10.
        if (TypeFactor(block, 0, 8, "10", &shown) != forms::kIdOk) return forms::kIdCancel;
        return TypeFactor(block, 1, 8, "10");
    });
    ASSERT_EQ(ConfirmBearingFactors(opener, *model), FactorOutcome::Entered);
    ASSERT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(opener.AskedFor()[0].id, 145);
    EXPECT_EQ(captions, (std::vector<std::string>{"橋軸方向", "橋軸直角方向"}));
    EXPECT_EQ(phi, 35.0);
    ASSERT_EQ(shown.size(), 2u);
    // The case's row: tanθ = 900 / 4200 = 0.214 → "0.21"; β 0; the factors as the result holds them.
    const editgrid::StyledLayout& grid = shown[0];
    EXPECT_EQ(grid.Text(1, 1), "常時1");
    EXPECT_EQ(grid.Text(1, 4), "0.0");
    EXPECT_EQ(grid.Text(1, 5), "0.21");
    EXPECT_EQ(grid.Text(1, 9), "-");  // no slope: Nc' and Nγ' do not apply
    EXPECT_EQ(axis->m_checkRecord.m_dNgamma, 10.0);
    EXPECT_EQ(across->m_checkRecord.m_dNgamma, 10.0);
    EXPECT_TRUE(messages.Shown().empty());

    // The run goes on: c 0, q 0, κ 1, the older formula: qu = ½·γ2·β·B'·Nγ with γ2 20, B' = 5.0,
    // β = 1 − 0.4·5/7 = 0.714: qu = ½·20·0.714·5·10 = 357; Ru = qu·A' = 357·35 = 12495; Qa = Ru/3 = 4165.
    ASSERT_EQ(calc::CheckDirectFoundation(*model), 1);
    EXPECT_DOUBLE_EQ(axis->m_checkRecord.m_dQf, 357.0);
    EXPECT_DOUBLE_EQ(axis->m_checkRecord.m_dQa, 4165.0);
    EXPECT_EQ(axis->m_checkRecord.m_bBearingOK, 0);  // 4165 < V 4200

    // The summary of the calculation form: the bearing line in both directions, the stepped face
    // only along the bridge axis, where the footing steps.
    for (int d = 0; d < 2; ++d) {
        SafeResultSummaryPresenter summary;
        summary.SetInputs(SafeResultSummaryInputs(*model, d));
        const SafeResultSummaryPresenter::Shown page = summary.ShowResults();
        EXPECT_EQ(page.texts[0], "1") << d;
        EXPECT_FALSE(page.texts[4].empty()) << d;
        if (d == 0) EXPECT_EQ(page.texts[4], "1");  // the step case, below its bearing capacity
        EXPECT_TRUE(page.bearingEnabled) << d;
        EXPECT_EQ(page.stepFaceEnabled, d == 0) << d;
        EXPECT_EQ(page.texts[5].empty(), d != 0) << d;
    }
}

TEST_F(AbutmentStabilitySheets, CancelStopsTheRunLeavingTheFactorsAndTheStabilityBitsCleared) {
    axis->m_checkRecord.m_dNgamma = 3.0;
    forms::ScriptedOpener opener;
    opener.Answer<BearingFactorSheetBlock>("CPSheetNcNqNr", [&](BearingFactorSheetBlock& block) {
        TypeFactor(block, 0, 8, "10");
        return forms::kIdCancel;
    });
    EXPECT_EQ(ConfirmBearingFactors(opener, *model), FactorOutcome::Stopped);
    EXPECT_EQ(axis->m_checkRecord.m_dNgamma, 3.0);
    EXPECT_FALSE(StabilityValid());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AbutmentStabilitySheets, AMissingCaseOrAResultOfPilesEndsTheRunWithItsMessage) {
    struct Damage {
        const char* what;
        void (*apply)(CTarvoACalc& model, CTarvoSafetyFoundResult& across);
    };
    const Damage damages[] = {
        {"a result of a case that does not exist",
         [](CTarvoACalc&, CTarvoSafetyFoundResult& result) { result.m_caseRecord.m_nCaseIndex = 7; }},
        {"a pile foundation's result among them",
         [](CTarvoACalc& model, CTarvoSafetyFoundResult&) {
             model.AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 1);
         }},
    };
    for (const Damage& damage : damages) {
        model = ::abutment::test::MakeSmallAbutment({});
        across = &AddDirectCase(*model, 1, "常時1", false, AcrossForces());
        damage.apply(*model, *across);
        model->SetCalcDone(kStabilityResultBits, 1);
        messages.Clear();
        forms::ScriptedOpener opener;
        opener.AnswerOk<BearingFactorSheetBlock>("CPSheetNcNqNr");
        EXPECT_EQ(ConfirmBearingFactors(opener, *model), FactorOutcome::Failed) << damage.what;
        EXPECT_EQ(Texts(), std::vector<std::string>{"安定計算に失敗しました"}) << damage.what;
        EXPECT_TRUE(opener.AskedFor().empty()) << damage.what;
        EXPECT_FALSE(StabilityValid()) << damage.what;
    }
}

TEST_F(AbutmentStabilitySheets, TheFactorPageShowsTenRowsAndTakesAFactorBelowTenThousand) {
    // Three results: V 1000 and H −300 (tanθ = 300/1000 = 0.30), a case without V, and the step case.
    BearingFactorPagePresenter::Results results;
    results.push_back(std::make_unique<CTarvoSafetyFoundResult>());
    results[0]->m_caseRecord.m_dV = 1000.0;
    results[0]->m_caseRecord.m_dH = -300.0;
    results[0]->m_checkRecord.m_dNc = 20.7214;
    results.push_back(std::make_unique<CTarvoSafetyFoundResult>());
    results[1]->m_caseRecord.m_dH = 50.0;
    results.push_back(std::make_unique<CTarvoSafetyFoundResult>());
    results[2]->CopyFrom(*axis);
    BearingFactorSheetPresenter sheet(kAbutmentBearingFactorPage);
    BearingFactorPagePresenter& page = sheet.Page(0);
    page.CopyIn(30.0, 0, results, CCalcCaseRootBase());
    const editgrid::StyledLayout layout = page.Layout();
    EXPECT_EQ(layout.rows, 11);
    EXPECT_EQ(layout.Text(1, 5), "0.30");
    EXPECT_EQ(layout.Text(1, 6), "20.72");
    EXPECT_EQ(layout.Text(2, 5), "-");  // no vertical force, no tangent
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 6);
    EXPECT_EQ(page.LabelText(), "内部摩擦角φ=30.00 度");
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col < 11; ++col) {
            const bool editable = row <= 3 && col >= 6 && col <= 8;
            EXPECT_EQ(page.CanEdit(row, col), editable) << row << "," << col;
            const bool fixed = col <= 5 || col >= 9;
            EXPECT_EQ(layout.BackOf(row, col), fixed ? editgrid::kCyan : editgrid::kWhite) << row << "," << col;
            if (row > 3) EXPECT_EQ(layout.Text(row, col), "") << row << "," << col;
        }
    }

    struct Entry {
        const char* typed;
        bool kept;
        double stored;
    };
    const Entry entries[] = {{"9999.99", true, 9999.99}, {"10000", false, 9999.99}, {"-0.01", false, 9999.99},
                             {"0", true, 0.0}};
    for (const Entry& entry : entries) {
        messages.Clear();
        editgrid::Edit edit{1, 7, entry.typed, false};
        page.ValidateEdit(edit, {fields::FocusPlace::Control, kAbutmentBearingFactorPage.gridId});
        EXPECT_EQ(!edit.cancel, entry.kept) << entry.typed;
        EXPECT_EQ(page.GetResults()[0]->m_checkRecord.m_dNq, entry.stored) << entry.typed;
        EXPECT_EQ(Texts(), entry.kept ? std::vector<std::string>{}
                                      : std::vector<std::string>{"0.00 から 10000.00 の範囲で入力してください"})
            << entry.typed;
    }
    EXPECT_TRUE(page.IsChanged());
}

TEST_F(AbutmentStabilitySheets, TheResultBlockFlagsTheSteppedFaceInTheStepDirectionOnly) {
    struct Row {
        std::int32_t stepPosition;
        std::int32_t stepCheck;
        std::int32_t axisFlag;
        std::int32_t acrossFlag;
    };
    // Step position 0 起点, 2 終点: along the bridge axis; 1 左側, 3 右側: across it.
    const Row rows[] = {{0, 1, 1, 0}, {1, 1, 0, 1}, {2, 1, 1, 0}, {3, 1, 0, 1}, {0, 0, 0, 0}, {3, 0, 0, 0}};
    for (const Row& row : rows) {
        CTarvoBodyOption body;
        model->GetBodyOption(body);
        body.m_nStepPosition = row.stepPosition;
        model->SetBodyOption(body);
        CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
        s.m_bStepSurfaceCheck = row.stepCheck;
        s.m_bBearingCapacityCheck = row.stepCheck;
        model->SetSafetyDirectInfo(s);
        StabilityResultBlock block;
        ASSERT_TRUE(FillStabilityResultBlock(*model, block));
        EXPECT_EQ(block.ultimateBearing, row.stepCheck);
        EXPECT_EQ(block.pages[0].steppedFace, row.axisFlag) << row.stepPosition << "/" << row.stepCheck;
        EXPECT_EQ(block.pages[1].steppedFace, row.acrossFlag) << row.stepPosition << "/" << row.stepCheck;
        EXPECT_STREQ(block.pages[1].caption, "橋軸直角方向");
        ASSERT_EQ(block.pages[0].results.size(), 1u);
        EXPECT_EQ(block.pages[0].results[0], axis) << "the model's own result";
        ASSERT_EQ(block.pages[1].cases.size(), 1u);
    }
}

TEST_F(AbutmentStabilitySheets, ThePrintSettingChosenOnTheResultSheetGoesIntoTheResult) {
    axis->m_checkRecord.m_dSlidingFactor = 1.0e4;
    axis->m_caseRecord.m_nPrintSetting = 1;
    const std::int32_t acrossSetting = across->m_caseRecord.m_nPrintSetting;
    CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
    s.m_bBearingCapacityCheck = 0;
    model->SetSafetyDirectInfo(s);
    StabilityResultBlock block;
    ASSERT_TRUE(FillStabilityResultBlock(*model, block));
    SafeResultListSheetPresenter sheet(kAbutmentSafeResultList);
    EXPECT_STREQ(sheet.Table().caption, "安定計算結果/印刷指定");
    for (int d = 0; d < 2; ++d) {
        const StabilityResultPage& page = block.pages[static_cast<std::size_t>(d)];
        sheet.Page(d).CopyIn(page.results, {page.cases.begin(), page.cases.end()}, block.ultimateBearing,
                             page.steppedFace, 1);
    }
    SafeResultListPresenter& page = sheet.Page(0);
    const editgrid::StyledLayout layout = page.Layout();
    EXPECT_EQ(page.CountText(), "1");
    EXPECT_EQ(layout.rows, 11);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 2);
    EXPECT_EQ(layout.Text(1, 1), "1");
    EXPECT_EQ(layout.Text(1, 2), "常時1");
    EXPECT_EQ(layout.Text(1, 6), "∞");
    EXPECT_EQ(layout.Text(1, 8), "-");  // the ultimate bearing is not checked
    for (int row = 2; row <= 10; ++row) EXPECT_FALSE(page.CanEdit(row, SafeResultListPresenter::kPrintCol)) << row;

    editgrid::Edit choice{1, SafeResultListPresenter::kPrintCol, "詳細", false};
    page.ValidateEdit(choice, {fields::FocusPlace::Control, kAbutmentSafeResultList.gridId});
    EXPECT_EQ(choice.text, "2");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(axis->m_caseRecord.m_nPrintSetting, 2);
    EXPECT_EQ(across->m_caseRecord.m_nPrintSetting, acrossSetting) << "the other direction as it was";

    // Without a case the cursor still stands on row 1, column 2 of the ten empty rows.
    SafeResultListPresenter empty(kAbutmentSafeResultList);
    empty.CopyIn({}, {}, 0, 0, 1);
    const editgrid::StyledLayout none = empty.Layout();
    EXPECT_EQ(none.rows, 11);
    EXPECT_EQ(none.currentRow, 1);
    EXPECT_EQ(none.currentCol, 2);
}

}  // namespace
}  // namespace abutment::ui
