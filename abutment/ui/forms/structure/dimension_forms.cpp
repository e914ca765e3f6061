#include "abutment/ui/forms/structure/dimension_forms.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/structure/structure_blocks.h"

namespace abutment::ui {

// --- CFDataBodyStructPos ---

void CFDataBodyStructPos::Display() {
    std::array<double, 2> offsets{};
    Model().GetWallOffsets(offsets);
    Out().SetNumber(kX, "%10.3f", offsets[0], false);
    Out().SetNumber(kY, "%10.3f", offsets[1], false);
}

void CFDataBodyStructPos::OnSettings() {
    std::array<double, 2> kept{};
    Model().GetWallOffsets(kept);
    WallEditBlock block;
    block.offsets = kept;
    block.document = &Document();
    block.updateViews = [this] { Context().UpdateAllViews(); };
    if (forms::OpenDialog(Opener(), kWallPositionDialog, block) == forms::kIdOk) {
        MarkModified();
        Model().ClearCalcDone(kClearMask);
        calc::ResetFootingCheckPositions(Model());
        Display();
        return;
    }
    // The dialog may have written typed values: the model as it was, the overview with it.
    Model().SetWallOffsets(kept);
    Model().SetSoilOutlineMode(0);
    Context().UpdateAllViews();
}

// --- CFDataBodyStructWall ---

namespace {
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
        const bool shown = varying || !row.varyingOnly;
        for (int id : {row.caption, row.value, row.unit}) Out().Show(id, shown);
        if (shown) Out().SetNumber(row.value, "%10.3f", WallValue(wall, i), false);
    }
}

void CFDataBodyStructWall::OnSettings() {
    CTarvoStructWall kept;
    Model().GetStructWall(kept);
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    WallEditBlock block;
    block.h = kept.m_dH;
    block.hp = kept.m_dHP;
    block.h1 = kept.m_dH1;
    block.h2 = kept.m_dH2;
    block.bp = kept.m_dBP;
    block.bs = kept.m_dBS;
    block.bw = kept.m_dBW;
    block.lw = kept.m_dLW;
    block.document = &Document();
    block.updateViews = [this] { Context().UpdateAllViews(); };
    const forms::DialogKey& dialog = body.m_nWallThickness == 0 ? kWallDimensionDialog : kWallDimension310Dialog;
    if (forms::OpenDialog(Opener(), dialog, block) == forms::kIdOk) {
        MarkModified();
        Model().ClearCalcDone(kClearMask);
        calc::ResetFootingCheckPositions(Model());
        Display();
        return;
    }
    Model().SetStructWall(kept);
    // An outline built from the typed wall while the dialog was open does not fit the wall put back.
    Model().SetSoilOutlineMode(0);
    Context().UpdateAllViews();
}

}  // namespace abutment::ui
