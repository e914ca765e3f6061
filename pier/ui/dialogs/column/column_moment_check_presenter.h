#pragma once
// "曲げﾓｰﾒﾝﾄに対する照査" (dialog 784): the column's level-1 bending check by check sections. The grid
// lists the base section ("柱基部") and each section change with its height range (up to the next
// section's start, the last one to "梁下端位置") and its verdict ("OK", or "OUT" on red), and a last
// row "(未計算)" for a further section; the hollow-bottom section is counted in the column but not
// shown. "計算実行(&C)..." (or a double click) runs the section of the current row
// (column_section_run.h), "配筋表示(&D)..." shows the bars of a calculated section by the dialog of
// its shape, "抵抗ﾓｰﾒﾝﾄ図(橋軸)..." / "抵抗ﾓｰﾒﾝﾄ図(直角)..." show the moments along the column once
// the bending check is done ("未だ計算をしていません" before; captioned for the yield moment from
// edition index 3 with two or more sections), "せん断鉄筋設定(&S)..." (only where the column uses
// lateral ties) edits the level-1 ties of both directions (a change of a page discards the section
// changes). The frame shows a small elevation of the pier (column_elevation_figure.h).
//
// Opener contract (the column bending calculation form): CopyIn(model) on the document's model;
// the dialog edits the model's column in place; Cancel asks "変更を無効にしてよろしいですか" once a
// run stored sections or the ties were accepted, and the form restores its copy after Cancel.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/column/column_elevation_figure.h"
#include "pier/ui/dialogs/column/column_section_run.h"

namespace pier {

class CPierColumnInfo;
class CTarvoPCalc;

class ColumnMomentCheckPresenter {
public:
    static constexpr int kTemplateId = 784;
    static constexpr const char* kCaption = "曲げﾓｰﾒﾝﾄに対する照査";
    enum ControlId : int {
        kIdGrid = 1525, kIdFigure = 1416, kIdRun = 1834, kIdBars = 1689, kIdFigureAxis = 1372,
        kIdFigurePerp = 1373, kIdTies = 1376,
    };
    static constexpr const char* kRunText = "計算実行(&C)...";
    static constexpr const char* kBarsText = "配筋表示(&D)...";
    static constexpr const char* kFigureAxisText = "抵抗ﾓｰﾒﾝﾄ図(橋軸)...";
    static constexpr const char* kFigurePerpText = "抵抗ﾓｰﾒﾝﾄ図(直角)...";
    static constexpr const char* kTiesText = "せん断鉄筋設定(&S)...";
    static constexpr const char* kNotCalculated = "未だ計算をしていません";
    static constexpr const char* kBaseRange = "柱基部";
    static constexpr const char* kTopRange = "梁下端位置";
    static constexpr const char* kNewRow = "(未計算)";

    void CopyIn(CTarvoPCalc& model);
    void SetWindows(MomentCheckWindows* windows) { windows_ = windows; }
    // Opening: the tie requirement, the sections, the figure buttons; row 1 current.
    void Open();

    // ---- what is shown ----
    editgrid::StyledLayout Grid() const;
    int CurrentRow() const { return currentRow_; }
    void SetCurrentRow(int row) { currentRow_ = row; }
    int SectionCount() const { return sectionCount_; }
    bool TiesRequired() const { return tiesRequired_; }
    struct Buttons {
        bool run = false, bars = false, figures = false;
    };
    Buttons ButtonStates() const;
    bool IsChanged() const { return fields_.IsModified(); }
    CPierColumnInfo& Column() const { return *column_; }
    const CTarvoPCalc& Model() const { return *model_; }
    // The elevation in a frame of width × height units (figure frame units).
    void DrawFigure(graphics::DrawingSurface& surface, int width, int height);
    const ColumnElevationLayout& FigureLayout() const { return layout_; }

    // ---- what the user does; true when the grid or the buttons changed ----
    bool RunCurrentSection();
    void ShowBars();
    void ShowResistingMoments(int direction);
    bool EditTies();
    // True when the dialog may close (the question once something changed).
    bool OnCancel() { return fields_.OnCancel(); }
    // The Cancel question's field core (no edit fields): its modified flag is the dialog's.
    fields::FieldEditor& Fields() { return fields_; }

private:
    bool FiguresAvailable() const;

    CTarvoPCalc* model_ = nullptr;
    CPierColumnInfo* column_ = nullptr;
    MomentCheckWindows* windows_ = nullptr;
    bool tiesRequired_ = false;
    int sectionCount_ = 0;
    int currentRow_ = 1;
    ColumnElevationLayout layout_;
    fields::FieldEditor fields_;
};

}  // namespace pier
