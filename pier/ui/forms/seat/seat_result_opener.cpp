/*
 * Opens the seat check dialog on a copy of the model's seat record and, after OK, brings back one
 * print flag per seat instead of the whole record. The done flag decides whether anything opens;
 * without results the caller gets false, the same answer as for a cancel.
 */
#include "pier/ui/forms/seat/seat_result_opener.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/seat/seat_blocks.h"

namespace pier::ui {

bool CanShowShoeSeatResults(const CTarvoPCalc& model) { return model.GetShoeSeatInfo().m_bDone != 0; }

bool ShowShoeSeatResults(forms::FormOpener& opener, CVelquinDoc& document) {
    CTarvoPCalc& model = document.GetModel();
    if (!CanShowShoeSeatResults(model)) return false;
    ShoeSeatCheckBlock block;
    block.document = &document;
    // Mode 0 replaces the block's default of 1, which belongs to the calculation form.
    block.mode = 0;
    block.seats.CopyFrom(model.GetShoeSeatInfo());
    if (forms::OpenDialog(opener, kShoeSeatCheckDialog, block) != forms::kIdOk) return false;
    CPierShoeSeatInfo& seats = model.GetShoeSeatInfo();
    // Only the print switches change in the display; the seats' places are the same in both lists.
    for (int line = 0; line < CPierShoeSeatInfo::kLineCount; ++line) {
        // Both counts bound the index, so neither list is read past its end.
        for (std::size_t i = 0; i < seats.GetSeatCount(line) && i < block.seats.GetSeatCount(line); ++i) {
            const auto index = static_cast<std::ptrdiff_t>(i);
            seats.GetShoeSeat(line, index)->m_bPrint = block.seats.GetShoeSeat(line, index)->m_bPrint;
        }
    }
    seats.CountResults();
    document.SetModified();
    return true;
}

}  // namespace pier::ui
