#pragma once
// Force kind 4 at a footing check position: the ground reaction of a direct foundation (level-1
// chapter) and the pile reactions of a pile foundation (both footing chapters; level1 = 1 the
// stability cases of the section's direction, 0 the level-2 cases of the position). Each block is a
// head (numbered heading, figure, symbols) and a case table that may run over pages; the chapter
// asks the Next…Run probe for the run that fits and prints it, the head only with the run that
// starts the block. Conventions: pier/report/tables/common/table_writer.h; a surface draws, none
// measures the same height; -1 on failure (figure not drawable, case or reactions missing).
//
//   ground reaction   "(n)地盤反力による作用力", FigFootingGReact1.wmf (two widths B1, B2) or
//                     FigFootingGReact2.wmf (one width B), 100 × 35 mm, the width table, then
//                     ｹｰｽ | 計算ｹｰｽ名 | q1 | q2 | L | X | S | M, three rows a case with two widths
//                     (B1, B2, "合計" S1 + S2, M1 + M2)
//   piles, vertical   "(n)杭反力による作用力", FigFootingPileReact.wmf 120 × 35 mm, symbols PV, Xo, X;
//                     ｹｰｽ | 杭列 | PV | 本数 | V | X | M per pile row, "計" closing each case
//   piles, case-wise  FigFootingPileReactLV2.wmf, six symbols; per case a case line and three part
//                     tables (PV, PH, Mt), then "合計モーメント ΣＭ = -ΣMx + ΣMy + ΣMT"
//
// Rows of the pile tables are counted through the cases: row g is entry g mod n of case g / n (n
// entries a case); the case-wise runs stay inside one case and part: g = (case × 3 + part) × n + row.

#include "pier/report/chapters/footing/footing_force_items.h"

#include <cstddef>
#include <optional>

class CPrintTable;

namespace pier::calc {
struct CPileRowSectionForce;
}

namespace pier {

class FootingReactionItems : public ForceTableWriter {
public:
    explicit FootingReactionItems(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // ---- ground reaction, level 1 ----
    // The case run firstCase..lastCase (x 8 mm): 2 lines of gap unless first on the page; with the run
    // from case 0 the head; then the case table at 1 mm.
    int PrintGroundReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                  int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                  bool firstOnPage) const;
    // The arithmetic fit: r rows a case (3 with two widths, else 1), row = 1.2 L; with room below y
    // (after the gap and, from case 0, the head of 4 or 5 lines + 38 mm) less than row·(count −
    // first)·r + 2 L, k = (room − 2 L) / (r·row) cases fit: last = first + k − 1 (first when k < 1);
    // else the last case.
    void FitGroundReactionForces(int y, int direction, int firstCase, int& lastCase, bool firstOnPage) const;
    // The run that fits (the fit, checked by measuring; PageFull when not even one case fits).
    RowRun NextGroundReactionRun(int y, int kind, int section, int side, std::ptrdiff_t position, int firstCase,
                                 bool firstOnPage) const;
    int PrintGroundReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                 int firstCase, int lastCase, double fromCentre, bool twoWidths) const;

    // ---- pile reactions ----
    // Cases of the position at the level, entries a case, and whether the case-wise form applies.
    int CaseCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const;
    int EntryCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const;
    bool IsCaseWise(int kind, int section, int level1) const;

    // Vertical form: rows firstRow..lastRow counted through the cases. 0 without a pile foundation.
    int PrintPileReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                int side, std::ptrdiff_t position, int firstRow, int lastRow, int level1,
                                bool firstOnPage) const;
    RowRun NextPileReactionRun(int y, int kind, int section, int side, std::ptrdiff_t position, int firstRow,
                               int level1, bool firstOnPage) const;
    int PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind, int section,
                               int side, std::ptrdiff_t checkPosition, double fromCentre, int level1, int firstRow,
                               int lastRow) const;

    // Case-wise form: rows firstRow..lastRow of one part of one case. 0 without a pile foundation.
    int PrintCaseWisePileReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                        int section, int side, std::ptrdiff_t position, int caseIndex, int part,
                                        int firstRow, int lastRow, int level1, bool firstOnPage) const;
    // Over the through-count g = (case × 3 + part) × n + row; a run ends with its case's part.
    RowRun NextCaseWisePileRun(int y, int kind, int section, int side, std::ptrdiff_t position, int first,
                               int level1, bool firstOnPage) const;
    int PrintPileReactionPartTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                   int section, int side, std::ptrdiff_t checkPosition, int caseIndex, int part,
                                   double fromCentre, int level1, int firstRow, int lastRow) const;

private:
    // "■ nｹｰｽ name (慣性力:…) (浮力…)" (level 1) or the level-2 case line; empty with failed set when
    // the case is missing.
    std::string PileCaseLine(int section, int caseIndex, int level1, bool& failed) const;
    int GroundHeadLines(bool twoWidths) const;
    // The head both pile forms open with at x, y moved below it: "(n)杭反力による作用力", the figure
    // 120 × 35 mm and "ここで、"; false when the figure cannot be drawn.
    bool PrintPileHead(graphics::DrawingSurface* surface, int x, int& y, int itemNumber, const char* figure) const;
    // Columns 1 to 6 of an entry row: the pile row (empty below an entry of the same row, whose cell
    // then loses its rule), the reaction per pile, the piles, force, distance and moment ("-" for
    // the force and distance of the pile-head moments, part 2).
    static void SetEntryCells(CPrintTable& table, int row, const calc::CPileRowSectionForce& f, int part,
                              int& previousPileRow);

    // The entry count of one position, taken once while a run is measured or printed: measuring
    // asks for it with every row count it tries, and counting walks every pile of the foundation
    // (a 100 × 100-pile footing made the result pane wait for minutes).
    struct EntryCountMemo {
        int kind, section, side;
        std::ptrdiff_t position;
        int level1, count;
    };
    class EntryCountScope {
    public:
        explicit EntryCountScope(const FootingReactionItems& items) : items_(items) { ++items_.memoDepth_; }
        ~EntryCountScope() {
            if (--items_.memoDepth_ == 0) items_.memo_.reset();
        }
        EntryCountScope(const EntryCountScope&) = delete;
        EntryCountScope& operator=(const EntryCountScope&) = delete;

    private:
        const FootingReactionItems& items_;
    };
    mutable std::optional<EntryCountMemo> memo_;
    mutable int memoDepth_ = 0;

    FootingForceItems symbols_;
};

}  // namespace pier
