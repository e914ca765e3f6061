/*
 * Draws the table of volume formulas itself and forwards the other shared pieces, such as totals
 * rows, the bracketed caption and the position note, to the common force tables. The formula table
 * is filled from fixed rows whose order decides what a shape set shows. Its height is known before
 * any cell is written, so a call without a surface only measures. The forwarding methods go
 * through one member object that receives the current observer on each use.
 */
#include "pier/report/tables/forces/force_notes.h"

#include "common/model/text/name_tables.h"
#include "pier/report/pier_report_context.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>

namespace pier {

namespace force_notes_detail {

// Symbols of the report table.
constexpr int kSquare = 0;
constexpr int kTriangle = 1;
constexpr int kFramedSquare = 3;
constexpr int kCircle = 4;
constexpr int kFilledCircle = 5;
constexpr int kDoubleCircle = 6;

// One row of the formula table; a formula too long for one row continues in following entries with
// an empty name and symbol -1.
struct FormulaNote {
    const char* name;
    int symbol;  // -1: none
    const char* formula;
};

// The order matters, because a shape set prints a leading part of this list: the first three rows
// serve every set, and the five after them belong to the circular solids. In the formulas
// `@RU[R][2]` sets R with a raised 2, that is R squared.
constexpr FormulaNote kNotes[] = {
    {"直方体", kSquare, "V=H･B1･L1･γ"},
    {"三角柱", kTriangle, "V=1/2･H･B1･L1･γ"},
    {"ｵﾍﾞﾘｽｸ", kFramedSquare, "V=1/6･H･(2･B1･L1+B1･L2+B2･L1+2･B2･L2)･γ"},
    {"部分円柱", kCircle, "V=H･@RU[R][2]･(φ2-sinφ2･cosφ2-φ1+sinφ1･cosφ1)･γ"},
    {"斜円柱", kFilledCircle, "V=2･@RU[R][2]･{1/2･(H-R･tanα･cosφ1)･(φ2-sinφ2･cosφ2)"},
    {"", -1, "+1/3･R･tanα･@RU[sin][3]φ2-1/2･(H-R･tanα･cosφ1)"},
    {"", -1, "･(φ1-sinφ1･cosφ1)-1/3･R･tanα･@RU[sin][3]φ1}･γ"},
    {"円錐", kDoubleCircle, "V=1/3･π･H･(@RU[φ1][2]+φ1･φ2+@RU[φ2][2])･γ"},
};
constexpr const char* kCircleNotes[] = {"※αは底版上面の斜面の角度", "※円錐のφ1は上端,φ2は下端の半径(m)"};

}  // namespace force_notes_detail

using namespace force_notes_detail;

int ForceNotes::PrintVolumeFormulaNotes(graphics::DrawingSurface* surface, graphics::Point position, int shapeSet) {
    const bool circles = shapeSet == 2;
    // These counts must follow kNotes and kCircleNotes: 8 formula rows plus 2 notes make the 10
    // rows of set 2, while any other set prints the first 3 rows and no note.
    const int formulas = circles ? 8 : 3;
    const int rows = circles ? 10 : 3;
    auto table = NewTable(rows, 4, Pitch(), false);
    const int height = TableHeight(*table);
    // Measuring ends here; everything below needs the surface for text widths.
    if (!surface) return height;

    for (int r = 0; r < formulas; ++r) {
        const FormulaNote& note = kNotes[r];
        table->SetCell(r, 0, note.name, cell::kLeftMiddle);
        if (note.symbol >= 0) {
            table->SetCell(r, 1, "", cell::kLeftMiddle);
            table->SetCellSymbol(r, 1, note.symbol);
            table->SetCell(r, 2, ":", cell::kDefault);
        } else {
            // A continuation row gets neither symbol nor colon, so its formula text reads on from
            // the row above.
            table->SetCell(r, 1, "", cell::kLeftMiddle);
            table->SetCell(r, 2, "", cell::kDefault);
        }
        table->SetCell(r, 3, note.formula, cell::kLeftMiddle);
    }
    int notes = 0;
    if (circles)
        for (int k = 0; k < 2; ++k) {
            // A note runs on from the name column over the whole row.
            const int r = formulas + k;
            table->SetCell(r, 0, kCircleNotes[k], 0x111);
            table->SetCell(r, 1, "", 0x111);
            table->SetCell(r, 2, "", 0x111);
            table->SetCell(r, 3, "", cell::kLeftMiddle);
            // Keeps the wider of the two notes for the width check after the columns are set.
            notes = std::max(notes, TextWidth(*surface, kCircleNotes[k]));
        }
    // Only the formula rows are measured; the notes also start in column 0 and would otherwise
    // stretch the name column to their full length.
    table->SetColumnWidth(0, ColumnTextWidth(*surface, *table, 0, 0, formulas - 1) + Mm(2.0));
    table->SetColumnWidth(1, Pitch() + Mm(2.0));
    table->SetColumnWidth(2, TextWidth(*surface, ":") + Mm(2.0));
    table->SetColumnWidth(3, ColumnTextWidth(*surface, *table, 3) + Mm(2.0));
    const int width = TableWidth(*table);
    // The last column takes up what a note lacks: with a table 820 wide and a note of 900 it grows
    // by 80, and the note just fits. Without circular solids `notes` stays 0 and the widths are
    // left alone.
    if (notes > width) table->SetColumnWidth(3, table->GetColumnWidth(3) + notes - width);
    // The position is a copy, so the caller has to advance by the returned height.
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

ForceNotes::ForceNotes(PierReportContext& context) : ForceTableWriter(context), shared_(context) {}

report::ForceTables& ForceNotes::Shared() {
    shared_.SetObserver(Observer());
    return shared_;
}

// Fills one row of a table the caller owns; the surface is a reference here, so this cannot be
// used in a measuring run.
void ForceNotes::PrintForceTotalsTable(graphics::DrawingSurface& surface, CPrintTable& table, int row,
                                       const std::vector<CForceTotalsItem>& terms, int rowKind) {
    Shared().PrintForceTotalsTable(surface, table, row, terms, rowKind);
}

int ForceNotes::PrintTotalsBlock(graphics::DrawingSurface* surface, graphics::Point position,
                                 const std::vector<TotalsRow>& rows) {
    return Shared().PrintTotalsBlock(surface, position, rows);
}

int ForceNotes::PrintBracketCaption(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const std::string& text) {
    return Shared().PrintBracketCaption(surface, position, text);
}

int ForceNotes::PrintForcePositionNote(graphics::DrawingSurface* surface, graphics::Point position, int direction,
                                       int atStep) {
    return Shared().PrintForcePositionNote(surface, position, direction, atStep);
}

}  // namespace pier
