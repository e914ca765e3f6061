#pragma once
// The rules every list dialog of the loads shares (load cases, arbitrary loads, their assignments):
// a grid shows one row per item below its heading rows and, below the last item, an empty row that
// stands for appending. With p the current row less the heading rows:
//  - "追加" inserts a new item before p ("挿入") or appends it on the empty row ("追加"); a full list
//    or a row outside the items and the empty row is refused with the list's message;
//  - "修正" edits the item at p ("修正") and acts as "追加" on the empty row;
//  - "削除" asks "削除してもよろしいですか" (Yes/No) and refuses the empty row.
// The lists differ only in their limit, their refusal texts, which refusal comes first, and whether
// a row above the items is refused in words or passed over in silence.

#include "common/ui/dialogs/grid/edit_grid.h"

#include <string>

namespace load_dialogs {

// The mode an item dialog runs in; its caption ends in the mode's word.
enum ListMode : int { kModify = 0, kAdd = 1, kInsert = 2 };
// "修正", "追加" or "挿入"; empty for another mode.
const char* ModeWord(int mode);
// "base-word", the caption of an item dialog ("荷重ケースの設定-追加").
std::string ModeCaption(const char* base, int mode);

struct ListRules {
    int limit = 30;
    const char* fullText = "これ以上追加できません";
    const char* positionText = "この位置には追加できません";
    const char* deleteText = "この位置は削除できません";
    // The full list is refused before the position is looked at (with a full list every row says so).
    bool fullFirst = true;
    // A row above the items: "追加" does nothing (else it is refused in words); likewise "削除".
    bool silentAddAbove = false;
    bool silentDeleteAbove = true;
};

// The mode in which "追加" at p runs (kInsert or kAdd), or -1 when it is refused (the refusal shown,
// exclamation icon) or passed over.
int AddMode(int p, int count, const ListRules& rules);
// "修正" at p: kModify on an item, AddMode on the empty row, -1 above the items.
int ModifyMode(int p, int count, const ListRules& rules);
// "削除" at p: true once the user has said Yes to "削除してもよろしいですか"; a row outside the items is
// refused (or passed over above them).
bool ConfirmDelete(int p, int count, const ListRules& rules);

// Grid helpers of the list dialogs.
void AddCell(editgrid::Layout& layout, int row, int col, std::string text, int align = editgrid::kCentre);
// Every heading row and column of the layout marked to merge equal neighbours.
void MergeHeadings(editgrid::Layout& layout);

}  // namespace load_dialogs
