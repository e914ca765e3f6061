/*
 * Fills the wall position and wall dimension forms from the model and opens their dialogs. Display
 * copies the current values out of the model and keeps nothing in the form, so it can run at any
 * time. OnSettings hands the opener a callback that refreshes the views and displays again only
 * when the opener returns true.
 */
#include "abutment/ui/forms/structure/dimension_forms.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/body/body_openers.h"

namespace abutment::ui {

// --- CFDataBodyStructPos ---

void CFDataBodyStructPos::Display() {
    std::array<double, 2> offsets{};
    Model().GetWallOffsets(offsets);
    Out().SetNumber(kX, "%10.3f", offsets[0], false);
    Out().SetNumber(kY, "%10.3f", offsets[1], false);
}

void CFDataBodyStructPos::OnSettings() {
    // OK: modified, cleared, positions reset; Cancel: the kept offsets back and the views with them.
    if (EditWallPosition(Opener(), Document(), [this] { Context().UpdateAllViews(); })) Display();
}

// --- CFDataBodyStructWall ---

namespace {
// The array follows the order of kRows, so index 4 is BP in both; a row added or moved in one must
// change in the other.
double WallValue(const CTarvoStructWall& wall, std::size_t row) {
    const double values[] = {wall.m_dH, wall.m_dHP, wall.m_dH1, wall.m_dH2,
                             wall.m_dBP, wall.m_dBS, wall.m_dBW, wall.m_dLW};
    return values[row];
}
}  // namespace

void CFDataBodyStructWall::Display() {
    CTarvoStructWall wall;
    Model().GetStructWall(wall);
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    const bool varying = body.m_nWallThickness != 0;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        // With thickness option 0, rows 2 and 3 (H1 and H2) are hidden with caption, value and
        // unit, and their numbers are not written.
        const bool shown = varying || !row.varyingOnly;
        for (int id : {row.caption, row.value, row.unit}) Out().Show(id, shown);
        if (shown) Out().SetNumber(row.value, "%10.3f", WallValue(wall, i), false);
    }
}

void CFDataBodyStructWall::OnSettings() {
    // 308 or 310 by the wall shape; Cancel puts the kept wall back.
    if (EditWallDimensions(Opener(), Document(), [this] { Context().UpdateAllViews(); })) Display();
}

}  // namespace abutment::ui
