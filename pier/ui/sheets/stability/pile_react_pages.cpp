/*
 * Carries pile reactions between the pier model and the pages of the reaction sheet, one page for
 * each of two directions. Filling gives the pages clones of the model's result records, and
 * storing copies the edited clones back by direction and index, so both must use the same level
 * and the same record order.
 */
#include "pier/ui/sheets/stability/pile_react_pages.h"

#include "pier/calc/footing/level2_cases.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <typeinfo>

namespace pier::ui {

CPileReactRoot* PierPileReacts(CForceTableRoot& record) { return PileReactPagePresenter::AnyLevelReacts(record); }

void FillPileReactPages(PileReactSheetPresenter& sheet, const CTarvoPCalc& model, std::int32_t level2,
                        std::int32_t editMode) {
    // The calculation helpers take the opposite flag: level2 0 gives level1 1, and any other value
    // gives 0.
    const int level1 = level2 != 0 ? 0 : 1;
    for (int d = 0; d < 2; ++d) {
        PileReactPagePresenter& page = sheet.Page(d);
        page.SetUp(level2, d, editMode, calc::UsesStabilityPileReactions(model, level1),
                   calc::ReactionsByPileRow(model, level1));
        page.SetReactsOf(&PierPileReacts);
        // The lists are emptied before anything is added, so filling the same sheet twice does not
        // double its records.
        page.ClearReactionLists(true);
        if (level2 != 0) {
            const CEqCaseRoot& cases = model.GetEqCaseRoot();
            for (int i = 0; i < cases.GetCaseCount(d); ++i) {
                // The page gets a clone, so edits stay out of the model until StorePileReactPages.
                if (const CTarvoSafetyLV2Base* record = cases.GetCase(d, i)) page.AddRecord(record->Clone());
            }
            // Level 2 takes its records from the earthquake cases alone; the calculation cases and
            // safety results below are for the other level.
            continue;
        }
        for (std::size_t i = 0; i < model.GetCalcCaseCount(d); ++i)
            page.AddCase(model.GetCalcCase(d, static_cast<std::ptrdiff_t>(i)));
        for (int i = 0; i < model.GetSafetyResultCount(d); ++i) {
            if (const CTarvoSafetyBase* record = model.FindSafetyResult(d, i)) page.AddRecord(record->Clone());
        }
    }
}

bool StorePileReactPages(PileReactSheetPresenter& sheet, CTarvoPCalc& model) {
    // Every page's records must meet a model record of their kind before anything is stored.
    auto target = [&model](const PileReactPagePresenter& page, int d, int i) -> CForceTableRoot* {
        if (page.Level2() != 0) return model.GetEqCaseRoot().GetCase(d, i);
        // The index is checked against the result count first, so a page with more records than
        // the model yields nullptr and the store is refused.
        return i < model.GetSafetyResultCount(d) ? model.GetSafetyResult(d, i) : nullptr;
    };
    for (int d = 0; d < 2; ++d) {
        const PileReactPagePresenter& page = sheet.Page(d);
        for (int i = 0; i < page.RecordCount(); ++i) {
            const CForceTableRoot* to = target(page, d, i);
            if (to == nullptr) return false;
            // typeid of the objects themselves, not of the calls that find them.
            const CForceTableRoot& held = *to;
            const auto& record = page.Record(i);
            // The exact types must match, a derived type being refused too; the casts of the
            // second pass rely on this.
            if (typeid(held) != typeid(record)) return false;
        }
    }
    // The first pass has shown that every target exists and has the right type, so this one copies
    // without checking again.
    for (int d = 0; d < 2; ++d) {
        const PileReactPagePresenter& page = sheet.Page(d);
        for (int i = 0; i < page.RecordCount(); ++i) {
            CForceTableRoot* to = target(page, d, i);
            if (page.Level2() != 0)
                static_cast<CTarvoSafetyLV2Base*>(to)->CopyFrom(static_cast<const CTarvoSafetyLV2Base&>(page.Record(i)));
            else
                static_cast<CTarvoSafetyBase*>(to)->CopyFrom(static_cast<const CTarvoSafetyBase&>(page.Record(i)));
        }
    }
    return true;
}

PileReactPagePresenter::RowDialog PileReactRowDialogs(forms::FormOpener& opener) {
    // The opener is captured by reference and must outlive the returned function.
    return [&opener](const char* className, int templateId, PileReactRowBlock& block) {
        return forms::OpenDialog(opener, forms::DialogKey{className, templateId}, block) == forms::kIdOk;
    };
}

}  // namespace pier::ui
