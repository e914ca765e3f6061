/*
 * Lays out the slab check of one section as a grid of cells, with three heading columns followed
 * by one column per case. CopyIn only keeps a pointer to the record, so the record has to stay
 * alive until BuildLayout has returned. BuildLayout writes the row headings from a fixed table and
 * then the cases, addressing rows by number; the heading table and those numbers must therefore
 * change together.
 */
#include "pier/ui/results/slab/slab_check_table.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/footing/footing_slab_root.h"

#include <cstdio>

namespace pier {

namespace {

struct RowHead {
    const char* item;
    const char* symbol;
    int unitKind;  // 0: none
};

// Entry i heads grid row 3 + i, so "Ｓd" is row 3, "Ｐs" row 9 and the verdict row 12. Kind 17 is
// the force unit and kind 5 the area unit.
constexpr RowHead kRowHeads[] = {
    {"設計せん断力", "Ｓd", 17},      {"中央断面のＳc", "ＳcC", 17}, {"左側断面のＳc", "ＳcL", 17},
    {"右側断面のＳc", "ＳcR", 17},    {"ｺﾝｸﾘｰﾄのせん断耐力", "Ｓc", 17}, {"鉄筋のせん断耐力", "Ｓs", 17},
    {"せん断耐力", "Ｐs", 17},        {"使用鉄筋量", "Ａw", 5},      {"必要鉄筋量", "Ａwn", 5},
    {"判定", "", 0},
};

}  // namespace

void SlabCheckTablePresenter::CopyIn(const CFootingSlabRoot& slab, int direction, std::int32_t unitSystem) {
    slab_ = &slab;
    direction_ = direction;
    unitSystem_ = unitSystem;
}

editgrid::StyledLayout SlabCheckTablePresenter::BuildLayout() const {
    const std::string f1 = unitSystem_ == 1 ? "%10.1f" : "%10.2f";
    const std::string f2 = unitSystem_ == 1 ? "%10.1f" : "%10.3f";
    const int cases = static_cast<int>(slab_->GetResultCount());
    editgrid::StyledLayout layout;
    layout.rows = kRows;
    // Four cases give 7 columns.
    layout.cols = cases + 3;
    layout.fixedRows = 3;
    layout.fixedCols = 3;
    layout.mergeCols = {0, 1, 2};
    layout.mergeRows = {12};
    // Up to four cases, the verdict row gets double height.
    if (layout.cols <= 7) layout.rowHeightTimes[12] = 2;
    layout.colWidths = {1750, 700, 650};
    for (int i = 0; i < cases; ++i) layout.colWidths.push_back(1200);
    // The same three headings go into each of the three fixed rows, in the columns listed in
    // mergeCols.
    for (int row = 0; row < 3; ++row) {
        layout.cells.push_back({row, 0, "項目", editgrid::kCentre});
        layout.cells.push_back({row, 1, "記号", editgrid::kCentre});
        layout.cells.push_back({row, 2, "単位", editgrid::kCentre});
    }
    CUnitLabel units(unitSystem_, 1);  // plain texts: the grid shows no markup
    for (int i = 0; i < 10; ++i) {
        const RowHead& head = kRowHeads[i];
        const int row = 3 + i;
        if (row == 12) {
            // The verdict row repeats its heading across the three fixed columns and skips the
            // unit lookup, as its kind 0 stands for no unit.
            for (int col = 0; col < 3; ++col) layout.cells.push_back({row, col, head.item, editgrid::kCentre});
            continue;
        }
        layout.cells.push_back({row, 0, head.item, editgrid::kLeft});
        layout.cells.push_back({row, 1, head.symbol, editgrid::kCentre});
        layout.cells.push_back({row, 2, units.GetPlainText(head.unitKind), editgrid::kCentre});
    }
    auto number = [](const std::string& format, double value) { return fields::NumberText(format, value); };
    for (int i = 0; i < cases; ++i) {
        const auto* result = dynamic_cast<const CFootingSlabResult*>(slab_->GetResult(i, 1));
        // Columns were counted from GetResultCount, so this case and those after it keep their
        // columns but get no cells.
        if (result == nullptr) break;
        const int col = 3 + i;
        char head[64];
        std::snprintf(head, sizeof head, "(%d)", i + 1);
        // The first case is headed "(1)" and its side of the direction.
        layout.cells.push_back({0, col, std::string(head) + GetDirectionSideName(direction_, result->GetInertiaDirection()),
                                editgrid::kCentre});
        layout.cells.push_back({1, col, std::string("浮力") + GetConsiderName(result->GetBuoyancy(), 0), editgrid::kCentre});
        layout.cells.push_back({2, col,
                                std::string(GetSeismicTypeName(result->GetGroundMotionType(), 1)) + "/" +
                                    GetReduceName(result->GetSoilConstantCase(), 0),
                                editgrid::kCentre});
        // Each case as the slab check judged it.
        const bool checked = result->IsCalculated() != 0;
        const bool ok = result->m_nJudgement != 0;
        // m_dR holds Sc, Ss, Ps and Awn in this order; the first three fill rows 7 to 9.
        const double awn = result->m_dR[3];
        if (checked) layout.cells.push_back({3, col, number(f1, result->GetResultValueB()), editgrid::kRight});
        else layout.cells.push_back({3, col, "-", editgrid::kCentre});
        // Faces 0, 1 and 2 are centre, left and right, matching the headings of rows 4 to 6. They
        // belong to the record, so every case column repeats them.
        for (int face = 0; face < 3; ++face)
            layout.cells.push_back({4 + face, col, number(f1, slab_->m_faces[static_cast<std::size_t>(face)].m_dSc), editgrid::kRight});
        layout.cells.push_back({7, col, number(f1, result->m_dR[0]), editgrid::kRight});
        layout.cells.push_back({8, col, number(f1, result->m_dR[1]), editgrid::kRight});
        layout.cells.push_back({9, col, number(f1, result->m_dR[2]), editgrid::kRight});
        if (!ok) layout.SetBack(9, col, kRed);
        layout.cells.push_back({10, col, number(f2, slab_->m_dAw), editgrid::kRight});
        // Only a strictly larger need is marked; Awn equal to Aw stays plain.
        if (awn > slab_->m_dAw) layout.SetBack(10, col, kRed);
        layout.cells.push_back({11, col, number(f2, awn), editgrid::kRight});
        // A skipped case gets neither verdict nor background colour, whatever its judgement flag
        // holds.
        if (!checked) {
            layout.cells.push_back({12, col, "-", editgrid::kCentre});
        } else {
            layout.cells.push_back({12, col, ok ? "OK" : "OUT", editgrid::kCentre});
            layout.SetBack(12, col, ok ? editgrid::kCyan : kRed);
        }
    }
    return layout;
}

}  // namespace pier
