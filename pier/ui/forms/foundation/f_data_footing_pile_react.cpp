#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"

#include <cstddef>

#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

namespace pier::ui {

std::int32_t CFDataFootingPileReact::Level2() { return Document().m_nStepPressureLevel != 0 ? 1 : 0; }

void CFDataFootingPileReact::ReadSettings(std::int32_t& pileHeadForces, std::int32_t& sameRow) {
    if (Level2() != 0) {
        const CEqCaseRoot& cases = Model().GetEqCaseRoot();
        pileHeadForces = cases.m_nPileHeadForces;
        sameRow = cases.m_nRowReaction;
        return;
    }
    const CFootingOption options = calc::FootingOptionsOf(Model());
    pileHeadForces = options.Get(kFootPileHeadForces);
    sameRow = options.Get(kFootSameRowReaction);
}

void CFDataFootingPileReact::WriteSettings(std::int32_t pileHeadForces, std::int32_t sameRow) {
    if (Level2() != 0) {
        CEqCaseRoot& cases = Model().GetEqCaseRoot();
        cases.m_nPileHeadForces = pileHeadForces;
        cases.m_nRowReaction = sameRow;
        return;
    }
    CFootingOption options = calc::FootingOptionsOf(Model());
    options.Set(kFootPileHeadForces, pileHeadForces);
    options.Set(kFootSameRowReaction, sameRow);
    Model().SetFootingOption(options);
}

void CFDataFootingPileReact::Fill(PileReactSheetBlock& block, std::int32_t editable, bool first) {
    CTarvoPCalc& model = Model();
    const std::int32_t level2 = Level2();
    block.document = &Document();
    block.level2 = level2;
    ReadSettings(block.pileHeadForces, block.sameRow);
    for (int d = 0; d < 2; ++d) {
        PileReactPage& page = block.pages[static_cast<std::size_t>(d)];
        page.results.clear();
        page.eqResults.clear();
        if (first) page.cases.RemoveAllCases();
        page.caption = GetDirectionName(d, 1);
        page.level2 = level2;
        page.direction = d;
        page.editable = editable;
        page.pileHeadForces = block.pileHeadForces;
        page.sameRow = block.sameRow;
        if (level2 != 0) {
            const CEqCaseRoot& cases = model.GetEqCaseRoot();
            for (int j = 0; j < cases.GetCaseCount(d); ++j) {
                auto copy = std::make_unique<CTarvoSafetyLV2PileResult>();
                if (const CTarvoSafetyLV2Base* eqCase = cases.GetCase(d, j)) copy->CopyFrom(*eqCase);
                page.eqResults.push_back(std::move(copy));
            }
            continue;
        }
        if (first) {
            for (std::size_t i = 0; i < model.GetCalcCaseCount(d); ++i)
                if (const CTarvoCalcCaseBase* c = model.GetCalcCase(d, static_cast<std::ptrdiff_t>(i)))
                    page.cases.InsertCase(c->Clone(), -1);
        }
        for (int j = 0; j < model.GetSafetyResultCount(d); ++j) {
            auto copy = std::make_unique<CTarvoSafetyPileResult>();
            if (const CTarvoSafetyBase* result = model.FindSafetyResult(d, j)) copy->CopyFrom(*result);
            page.results.push_back(std::move(copy));
        }
    }
}

void CFDataFootingPileReact::OnInitialUpdate() {
    CTarvoPCalc& model = Model();
    if (IsFirstDisplay()) {
        // What there is is shown even when the preparation failed (the calculation said so).
        WaitCursor wait(*this);
        if (Level2() != 0)
            calc::BuildLevel2Cases(model);
        else
            calc::PrepareFootingForces(model);
    }
    Fill(m_sheet, 0, IsFirstDisplay());
    const bool first = IsFirstDisplay();
    CFormBase::OnInitialUpdate();
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    if (first && (!(piles.m_dDiameter > 0.0) || piles.m_nTotalPileCount < 1))
        platform::ShowMessage("杭が設定されていません", platform::MessageIcon::None);
}

void CFDataFootingPileReact::Display() {
    std::int32_t pileHeadForces = 1, sameRow = 1;
    ReadSettings(pileHeadForces, sameRow);
    Out().SetText(kPileHeadForces, GetPileActionRuleName(pileHeadForces));
    Out().SetText(kSameRow, GetPileReactionRuleName(sameRow));
}

void CFDataFootingPileReact::TakeRecords(const PileReactSheetBlock& block) {
    CTarvoPCalc& model = Model();
    for (int d = 0; d < 2; ++d) {
        const PileReactPage& page = block.pages[static_cast<std::size_t>(d)];
        if (block.level2 != 0) {
            CEqCaseRoot& cases = model.GetEqCaseRoot();
            for (int j = 0; j < cases.GetCaseCount(d); ++j) {
                const auto index = static_cast<std::size_t>(j);
                if (index < page.eqResults.size() && page.eqResults[index]) cases.GetCase(d, j)->CopyFrom(*page.eqResults[index]);
            }
            continue;
        }
        for (int j = 0; j < model.GetSafetyResultCount(d); ++j) {
            const auto index = static_cast<std::size_t>(j);
            CTarvoSafetyBase* result = model.GetSafetyResult(d, j);
            if (result != nullptr && index < page.results.size() && page.results[index]) result->CopyFrom(*page.results[index]);
        }
    }
}

void CFDataFootingPileReact::OnSettings() {
    PileReactSheetBlock block;
    Fill(block, 1, true);
    if (OpenDialog(Opener(), kPileReactDialog, block) != kIdOk) return;
    CTarvoPCalc& model = Model();
    WriteSettings(block.pileHeadForces, block.sameRow);
    TakeRecords(block);
    MarkModified();
    const CFootingOption options = calc::FootingOptionsOf(model);
    if (Level2() != 0) {
        model.ClearCalcDone(kLevel2ClearMask);
        if (options.Get(kFootLevel1RefersLevel2Bars) != 0 && model.IsCalcDone(CalcBit::FootingShear1, 0) != 0) {
            WaitCursor wait(*this);
            calc::RunAllShearChecks(model);
        }
    } else {
        model.ClearCalcDone(kLevel1ClearMask);
        if (options.Get(kFootLevel2RefersLevel1Bars) != 0 && model.IsCalcDone(CalcBit::FootingShear2, 0) != 0) {
            WaitCursor wait(*this);
            if (calc::RunAllEqShearChecks(model) == 0) model.ClearCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab);
        }
    }
    Fill(m_sheet, 0, false);
    Display();
}

}  // namespace pier::ui
