/*
 * Decides from a position p and an item count whether a list may add, modify or delete there, and
 * warns the user when it may not, unless the rules ask for silence. It keeps no state and changes
 * no list: the caller acts on the result. Callers must test a mode for being negative, not for
 * being zero, because kModify is 0 and a refusal is -1.
 */
#include "common/ui/dialogs/loads/list_rules.h"

#include "platform/core/message_service.h"

#include <array>

namespace load_dialogs {

namespace {
void Refuse(const char* text) { platform::ShowMessage(text, platform::MessageIcon::Warning); }
}  // namespace

const char* ModeWord(int mode) {
    static constexpr std::array<const char*, 3> kWords{"修正", "追加", "挿入"};
    return mode >= 0 && mode < 3 ? kWords[static_cast<std::size_t>(mode)] : "";
}

std::string ModeCaption(const char* base, int mode) {
    std::string caption = base;
    caption += "-";
    caption += ModeWord(mode);
    return caption;
}

// With 30 items and a limit of 30, p = 31 is both full and outside: fullFirst decides whether the
// full text or the position text appears. At p = 30 the full text appears either way.
int AddMode(int p, int count, const ListRules& rules) {
    if (p < 0 && rules.silentAddAbove) return -1;
    const bool full = count >= rules.limit;
    const bool outside = p < 0 || p > count;
    if (full && (rules.fullFirst || !outside)) {
        Refuse(rules.fullText);
        return -1;
    }
    if (outside) {
        Refuse(rules.positionText);
        return -1;
    }
    // With five items, p = 2 inserts and p = 5, the empty row, appends.
    return p < count ? kInsert : kAdd;
}

int ModifyMode(int p, int count, const ListRules& rules) {
    if (p < 0) return -1;
    // A p beyond the empty row also goes this way, and AddMode refuses it.
    if (p >= count) return AddMode(p, count, rules);
    return kModify;
}

bool ConfirmDelete(int p, int count, const ListRules& rules) {
    if (p < 0 && rules.silentDeleteAbove) return false;
    if (p < 0 || p >= count) {
        Refuse(rules.deleteText);
        return false;
    }
    return platform::ShowMessage("削除してもよろしいですか", platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

void AddCell(editgrid::Layout& layout, int row, int col, std::string text, int align) {
    layout.cells.push_back({row, col, std::move(text), align});
}

// Reads fixedRows and cols at the time of the call, so both must be set first.
void MergeHeadings(editgrid::Layout& layout) {
    for (int row = 0; row < layout.fixedRows; ++row) layout.mergeRows.push_back(row);
    for (int col = 0; col < layout.cols; ++col) layout.mergeCols.push_back(col);
}

}  // namespace load_dialogs
