#pragma once
// What the pile arrangement dialog "杭径/杭配置" (249) decides, without a toolkit, on the opener's
// copy of a pile layout (pile_layout.h): the pile diameter and length and the row counts, each held
// apart until it passes its range (family A with held values: "0.000以上100.000以下の範囲で入力して
// ください", "1以上200以下の範囲で入力してください"); the title; the symmetric flags; the total;
// the rows of each direction in a grid; the plan (pile_plan.h) with the selected crossing, adding
// and removing piles, the status line; re-arrangement; and the row dialog 250 (pile_coordinate_
// presenter.h) for a grid's row.
//
// Every change the user makes sets the changed flag (the field editor's modified flag), on which
// Cancel asks "変更を無効にしてよろしいですか".
//
// A change of a row count clears both the selected and the previous crossing, which may lie beyond
// the new rows. After the row dialog's OK the edited row stays the grid's current row.
//
// Opener contract: the opener refuses to open the dialog when the footing's base along either
// direction is not above 0 (kNoBaseWidthMessage), else runs it on a copy of the arrangement and on
// OK takes the copy back (its program then rebuilds what depends on the piles and clears its mask).

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/piles/pile_plan.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace piles {

class PileLayout;

// One row as dialog 250 edits it.
struct PileRowEdit {
    int direction = 0;
    int row = 0;  // 0-based
    int pileCount = 0;
    double coordinate = 0.0;   // m
    double inclination = 0.0;  // degrees
    double extent = 0.0;       // the footing's base along the direction, m
};

// What a change asks the view to show again.
inline constexpr int kShowPlan = 0x1;    // the drawing, the zoom button and the scroll bars
inline constexpr int kShowStatus = 0x2;  // the status line and the pile buttons
inline constexpr int kShowRows = 0x4;    // both grids and the total
inline constexpr int kShowAll = kShowPlan | kShowStatus | kShowRows;

inline constexpr const char* kNoBaseWidthMessage = "ﾌｰﾁﾝｸﾞ底面幅が設定されていません";

// What differs between the programs' arrangement dialogs: the template, the ids of the controls that
// differ, the diameter's bounds, the pile length field (none in the abutment's), the width of the
// plan in dialog units and whether the name and diameter labels carry mnemonics.
struct PileArrangementTable {
    int templateId;
    int name, diameter, length, reset, removePile, axesPicture;  // length 0: no such field
    double diameterUpper;
    int diameterFlags;  // fields::k... (range_check.h)
    int planWidthUnits;
    bool labelMnemonics;
};

// The pier's 249: D from 0 to 100 both included, a pile length, the plan 188 units wide.
inline constexpr PileArrangementTable kPierPileArrangement{249,   2120, 2082, 2083, 1501, 1961, 289, 100.0,
                                                           0x0A, 188,  true};
// The abutment's 697: D above 0 up to 100 (0 refused), no pile length, the plan 141 units wide,
// picture 455 beside the pile buttons.
inline constexpr PileArrangementTable kAbutmentPileArrangement{697, 2020, 1978, 0, 1406, 1631, 455, 100.0,
                                                               0x06, 141, false};

class PileArrangementPresenter {
public:
    enum ControlId : int {
        kIdName = 2120,
        kIdDiameter = 2082,
        kIdLength = 2083,
        kIdRows0 = 1400,
        kIdRows1 = 1401,
        kIdSymmetric0 = 1402,
        kIdSymmetric1 = 1403,
        kIdTotal = 1409,
        kIdReset = 1501,
        kIdAddPile = 1153,
        kIdRemovePile = 1961,
        kIdPlan = 1416,
        kIdVerticalBar = 1395,
        kIdHorizontalBar = 1396,
        kIdZoomOut = 1397,
        kIdZoomIn = 1398,
        kIdStatus = 1408,
        kIdGrid0 = 1404,
        kIdGrid1 = 1405,
        kIdAxesPicture = 289,
        kIdInclinationPicture = 294,
    };
    static constexpr int kTemplateId = 249;
    static constexpr const char* kCaption = "杭径/杭配置";
    static constexpr const char* kResetQuestion = "杭配置を初期化してもよろしいですか";
    static constexpr int kMaxRows = 200;
    static constexpr double kMaxPileLength = 1000.0;  // m, the pier's pile length field

    explicit PileArrangementPresenter(const PileArrangementTable& table = kPierPileArrangement);
    const PileArrangementTable& Table() const { return table_; }

    // The layout the dialog edits (the opener's copy); before Open.
    void Attach(PileLayout& layout);
    PileLayout& Layout() { return *layout_; }
    fields::FieldEditor& Fields() { return fields_; }
    // Told what to show again after each change.
    void SetOnShow(std::function<void(int what)> show) { show_ = std::move(show); }

    // The first display: the canvas (logical units) that the first fit is made for and the drawing
    // font's line height; the plan is fitted.
    void Open(int canvasWidth, int canvasHeight, int lineHeight);
    bool IsChanged() const { return fields_.IsModified(); }

    // ---- what the dialog shows ----
    std::string TotalText() const;
    std::string StatusText() const;
    bool CanAddPile() const;
    bool CanRemovePile() const;
    bool CanZoomOut() const { return plan_.CanZoomOut(); }
    // The rows of a direction as its grid shows them, with the current cell.
    editgrid::StyledLayout RowGrid(int direction) const;
    const PilePlan& Plan() const { return plan_; }
    std::optional<Crossing> Selected() const { return selected_; }
    std::optional<Crossing> Previous() const { return previous_; }

    // ---- what the user does ----
    void SetTitle(const std::string& title);
    void SetSymmetric(int direction, bool symmetric);
    // Asks kResetQuestion; on Yes every crossing carries a pile and both directions are spaced
    // evenly with inclination 0. True when it reset.
    bool Reset();
    void AddPile() { ToggleSelectedPile(true); }
    void RemovePile() { ToggleSelectedPile(false); }
    // A click (a double click also toggles the pile of the crossing it selects) at a point of the
    // drawing area, in logical units from its top-left corner.
    void Click(int x, int yFromTop);
    void DoubleClick(int x, int yFromTop);
    void ZoomOut();
    void ZoomIn();
    // The drawing area's visible extent (logical units) and its scroll bars.
    void SetVisibleExtent(int width, int height);
    void Scroll(int bar, ScrollAction action, int thumb = 0);

    // The grid's current row as the user moved it (grid rows count the heading: row r + 1 is row r).
    void SetCurrentGridRow(int direction, int gridRow);
    // The row dialog for a grid row: none for the heading or a blank row.
    std::optional<PileRowEdit> RowToEdit(int direction, int gridRow) const;
    // The row dialog's OK: the row takes the coordinate and inclination; in a symmetric direction the
    // mirror row (when it is another row) takes the negated coordinate. The row stays current.
    void ApplyRowEdit(const PileRowEdit& edit);

private:
    void OnAccepted(int id);
    void ChangeRowCount(int direction, int count);
    void ToggleSelectedPile(bool add);
    void Show(int what) const;

    const PileArrangementTable& table_;
    fields::FieldEditor fields_;
    PileLayout* layout_ = nullptr;
    PilePlan plan_;
    double diameter_ = 0.0;
    double length_ = 0.0;
    std::array<std::int32_t, 2> rowCounts_{};
    std::optional<Crossing> selected_;
    std::optional<Crossing> previous_;
    std::array<int, 2> currentGridRow_{1, 1};
    std::function<void(int)> show_;
};

}  // namespace piles
