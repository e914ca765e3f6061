/*
 * Moves pile-reaction pages between stored data and a sheet's page presenters. Both fill functions
 * go through FillPage, which hands the presenters clones, so work on the sheet leaves the source
 * records alone until TakePileReactSheet copies them back by page and index. A page's level
 * decides which of its two record lists is used, and filling and taking back must agree on that
 * choice.
 */
#include "abutment/ui/dialogs/piles/pile_react_pages.h"

#include <algorithm>

namespace abutment::ui {

namespace {

// Must pick the same list as FillPage for a given level, because the result is compared with the
// number of records the page received.
int RecordsOf(const PileReactPage& page) {
    return static_cast<int>(page.level != 0 ? page.eqResults.size() : page.results.size());
}

void FillPage(PileReactPagePresenter& page, const PileReactPage& from, int editMode, int pileHeadForces, int rowReaction) {
    page.SetUp(from.level, from.direction, editMode, pileHeadForces, rowReaction);
    page.SetReactsOf(&PileReactPagePresenter::AnyLevelReacts);
    page.ClearReactionLists(true);
    for (const CTarvoCalcCaseBase* loadCase : from.cases) page.AddCase(loadCase);
    if (from.level != 0) {
        // Null entries are skipped, so a page can hold fewer records than its list. Of three
        // entries with one null, two are added, and the count test in TakePileReactSheet then
        // refuses the sheet.
        for (const auto& record : from.eqResults)
            if (record) page.AddRecord(record->Clone());
    } else {
        for (const auto& record : from.results)
            if (record) page.AddRecord(record->Clone());
    }
}

}  // namespace

void FillPileReactSheet(PileReactSheetPresenter& sheet, const PileReactBlock& block, int pageCount) {
    // The smaller count keeps the index valid on both sides: a two-page block on a one-page sheet
    // fills page 0 and ignores the block's second page.
    const int pages = std::min(pageCount, static_cast<int>(block.pages.size()));
    for (int d = 0; d < pages; ++d)
        FillPage(sheet.Page(d), block.pages[static_cast<std::size_t>(d)], 1, block.pileHeadForces, block.rowReaction);
}

void FillPileReactDisplay(PileReactSheetPresenter& sheet, const std::vector<PileReactPage>& pages, int pageCount) {
    const int count = std::min(pageCount, static_cast<int>(pages.size()));
    for (int d = 0; d < count; ++d) {
        const PileReactPage& from = pages[static_cast<std::size_t>(d)];
        FillPage(sheet.Page(d), from, 0, from.pileHeadForces, from.rowReaction);
    }
}

bool TakePileReactSheet(PileReactSheetPresenter& sheet, const piles::PileReactDialogPresenter& dialog,
                        PileReactBlock& block) {
    const int pages = std::min(dialog.PageCount(), static_cast<int>(block.pages.size()));
    // Every record must meet a copy of its kind before anything is taken.
    for (int d = 0; d < pages; ++d) {
        const PileReactPage& to = block.pages[static_cast<std::size_t>(d)];
        const PileReactPagePresenter& page = sheet.Page(d);
        if (page.RecordCount() != RecordsOf(to)) return false;
        for (int i = 0; i < page.RecordCount(); ++i) {
            // The pointer form of dynamic_cast gives null on a wrong kind instead of throwing. The
            // block's own entry must be non-null too, since the second pass dereferences it.
            const bool fits = to.level != 0 ? dynamic_cast<const CTarvoSafetyLV2PileResult*>(&page.Record(i)) != nullptr &&
                                                  to.eqResults[static_cast<std::size_t>(i)] != nullptr
                                            : dynamic_cast<const CTarvoSafetyPileResult*>(&page.Record(i)) != nullptr &&
                                                  to.results[static_cast<std::size_t>(i)] != nullptr;
            if (!fits) return false;
        }
    }
    for (int d = 0; d < pages; ++d) {
        PileReactPage& to = block.pages[static_cast<std::size_t>(d)];
        const PileReactPagePresenter& page = sheet.Page(d);
        for (int i = 0; i < page.RecordCount(); ++i) {
            const auto index = static_cast<std::size_t>(i);
            // These static_casts rely on the first pass having checked the kind of the record at
            // this same page and index.
            if (to.level != 0)
                to.eqResults[index]->CopyFrom(static_cast<const CTarvoSafetyLV2PileResult&>(page.Record(i)));
            else
                to.results[index]->CopyFrom(static_cast<const CTarvoSafetyPileResult&>(page.Record(i)));
        }
    }
    block.pileHeadForces = dialog.PileHeadForces();
    block.rowReaction = dialog.SameRowReaction();
    return true;
}

}  // namespace abutment::ui
