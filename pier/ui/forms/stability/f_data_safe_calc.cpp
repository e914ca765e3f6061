/*
 * Runs the stability calculation in stages and shows a summary page for each direction.
 * OnCalculate computes the forces first, then optionally passes copies of the results through the
 * factor sheet, and only then runs the foundation checks, which therefore work with the entered
 * factors. FillFactorSheet and TakeEnteredFactors are the two halves of that exchange and rely on
 * the same result index on both sides. Display rebuilds the pages from the model and is the last
 * step of a run that got as far as the checks.
 */
#include "pier/ui/forms/stability/f_data_safe_calc.h"

#include <optional>

#include "common/model/text/name_tables.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "platform/core/message_service.h"

namespace pier::ui {

void CFDataSafeCalc::Display() {
    for (int direction = 0; direction < 2; ++direction) {
        // Fields and page are replaced as a pair. A fresh FormDisplay drops the texts and enabled
        // states of the previous run before Refresh writes new ones.
        m_fields[Index(direction)] = SafeResultPageOf(Model(), direction);
        m_pages[Index(direction)] = FormDisplay();
    }
    for (int direction = 0; direction < 2; ++direction) m_fields[Index(direction)].Refresh(m_pages[Index(direction)]);
}

// On false the block may be partly filled, for example with all of direction 0 and some of
// direction 1, so the caller must not open the sheet on it.
bool CFDataSafeCalc::FillFactorSheet(BearingFactorSheetBlock& block) {
    const CTarvoPCalc& model = Model();
    for (int direction = 0; direction < 2; ++direction) {
        BearingFactorSheetBlock::Page& page = block.pages[Index(direction)];
        page.caption = GetDirectionName(direction, 1);
        page.phi = model.GetSafetyDirectInfo().m_dPhi;
        page.slopeFactors = calc::IsSlopeBearingDirection(model, direction);
        const int results = model.GetSafetyResultCount(direction);
        for (int j = 0; j < results; ++j) {
            // The cast gives null both for an absent result and for one of another type, so either
            // ends the fill with the same message.
            const auto* result = dynamic_cast<const CTarvoSafetyFoundResult*>(model.FindSafetyResult(direction, j));
            if (result == nullptr) {
                calc::ShowStabilityCaseFailure(model, direction, j, calc::kMissingStabilityResult);
                return false;
            }
            auto copy = std::make_unique<CTarvoSafetyFoundResult>();
            copy->CopyFrom(*result);
            page.results.push_back(std::move(copy));
        }
        const std::size_t cases = model.GetCalcCaseCount(direction);
        for (std::size_t j = 0; j < cases; ++j) {
            const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(j));
            // The sheet gets a clone, so the model's own case stays out of its reach. A refused
            // insertion is treated like an absent case, since the page would otherwise lack a case
            // the model counts.
            if (loadCase == nullptr || !page.cases.InsertCase(loadCase->Clone(), -1)) {
                calc::ShowStabilityCaseFailure(model, direction, static_cast<int>(j), calc::kMissingLoadCase);
                return false;
            }
        }
    }
    return true;
}

void CFDataSafeCalc::TakeEnteredFactors(const BearingFactorSheetBlock& block) {
    for (int direction = 0; direction < 2; ++direction) {
        const BearingFactorSheetBlock::Page& page = block.pages[Index(direction)];
        for (std::size_t j = 0; j < page.results.size(); ++j) {
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(
                Model().GetSafetyResult(direction, static_cast<std::ptrdiff_t>(j)));
            // An index without a usable result on either side is passed over, and the remaining
            // ones are still taken.
            if (result == nullptr || page.results[j] == nullptr) continue;
            // Through a result of its own, as the sheet's copies came.
            CTarvoSafetyFoundResult entered;
            entered.CopyFrom(*page.results[j]);
            result->CopyFrom(entered);
        }
    }
}

void CFDataSafeCalc::OnCalculate() {
    if (!CheckPreconditions(calc::CalcType::Stability)) return;
    int checked = 0;
    {
        // Held in an optional so that the wait cursor can end before a dialog or message opens and
        // start again for the checks. The enclosing block ends it before the failure message
        // further down.
        std::optional<WaitCursor> wait(std::in_place, *this);
        if (Model().CalcStability() == 0) return;
        if (Model().GetSafetyDirectInfo().m_nBearingFactorInput != 0) {
            BearingFactorSheetBlock block;
            // A result or case that cannot be read has been named; the run ends as a failure.
            if (!FillFactorSheet(block)) {
                wait.reset();
                platform::ShowMessage(kFailed, platform::MessageIcon::None);
                return;
            }
            wait.reset();
            if (forms::OpenDialog(Opener(), kBearingFactorSheet, block) != forms::kIdOk) return;
            // Must come before CheckDirectFoundation, or the checks would run on the factors from
            // before the sheet.
            TakeEnteredFactors(block);
            wait.emplace(*this);
        }
        // Marked ahead of the checks, so the document counts as modified even when they fail.
        MarkModified();
        checked = Model().CheckDirectFoundation();
    }
    if (checked == 0) {
        // Reset before Display, which reads these summaries to fill the pages.
        Model().ResetSafetyBasicInfos();
        platform::ShowMessage(kFailed, platform::MessageIcon::None);
    }
    Display();
}

}  // namespace pier::ui
