/*
 * Decides which check positions print by walking the position lists from index 0.
 * GetCheckPrintState makes the decision for one position, and the other functions only ask whether
 * it is non-zero somewhere in a range.
 */
#include "pier/report/chapters/footing/footing_print_states.h"

#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/document/velquin_doc.h"

namespace pier {

int GetCheckPrintState(const CVelquinDoc& doc, int kind, int section, int side, std::ptrdiff_t position, int level1) {
    const CRcPosition* p = calc::GetFootingCheckPosition(doc.GetModel(), kind, section, side, position, level1);
    if (p == nullptr || p->IsEnabled() == 0 || p->GetResultCount() == 0) return 0;
    // Tested before the print setting, so a computed position set not to print is still shown in
    // the result pane.
    if (doc.GetOutputMode() == CVelquinDoc::kOutputResultPane) return 2;
    return p->m_nPrintMode;
}

int IsAnyCheckPositionPrintable(const CVelquinDoc& doc, int kind, int section, int side, int level1) {
    for (std::ptrdiff_t i = 0;; ++i) {
        // The missing position has to be tested on its own: its print state is 0 as well, and this
        // is the loop's only end when nothing prints.
        if (calc::GetFootingCheckPosition(doc.GetModel(), kind, section, side, i, level1) == nullptr) return 0;
        if (GetCheckPrintState(doc, kind, section, side, i, level1) != 0) return 1;
    }
}

int IsAnyFootingCheckPrintable(const CVelquinDoc& doc, int kind, int level1) {
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side)
            if (IsAnyCheckPositionPrintable(doc, kind, section, side, level1) != 0) return 1;
    return 0;
}

int IsFirstPrintableCheck(const CVelquinDoc& doc, int kind, int section, int side, int level1) {
    // Section and side are flattened to one index: section 2, side 1 gives 5, so pairs 0 to 4,
    // (0,0) to (2,0), are searched. A negative section searches all 8.
    const int end = section < 0 ? 8 : section * 2 + side;
    for (int k = 0; k < end; ++k)
        if (IsAnyCheckPositionPrintable(doc, kind, k / 2, k % 2, level1) != 0) return 0;
    return 1;
}

int IsFirstPrintablePosition(const CVelquinDoc& doc, int kind, int section, int side, std::ptrdiff_t position,
                             int level1) {
    // Position 0 has nothing before it and gives 1.
    for (std::ptrdiff_t i = 0; i < position; ++i)
        if (GetCheckPrintState(doc, kind, section, side, i, level1) != 0) return 0;
    return 1;
}

}  // namespace pier
