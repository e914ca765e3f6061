#pragma once
// What the superstructure reaction sheet decides ("上部工反力の設定", CDataSuperloadPropSheet, 480
// pixels wide): one page (CDataSuperloadPG1, 269) per direction with the input method ("V-H-M を入力
// (&M)" or "V-X-H-Y を入力(&P)"), the bearing positions of the second method and a grid of the
// reactions of every load case.
//
// The grid has 2 + k × b columns (k = 6 for V-H-M, 3 for V-X-H-Y; b = 1 or 2 bearing lines) under
// three heading rows, and a row per case; a reaction is typed into its cell and checked at once
// (−10000000 to 10000000, closed, " から "). V-X-H-Y hides the moments without clearing them.
// The positions (Ｘ −100000 to 100000, Ｙ 0 to 100000 m, "%10.3f") are in use for V-X-H-Y only,
// bearing line 2 only with two lines; a position refused under V-X-H-Y goes back to its last accepted
// value when the method is switched away, so it never reaches the model.
// A reaction that changes, or a change of the method, marks both pages, so that Cancel then asks
// "変更を無効にしてよろしいですか"; the positions do not.
//
// Opener contract (the superstructure-reaction form): per page CopyIn(method, positions, the single
// bearing flag, case count and copies of the direction's cases); run; on OK per direction the
// method and positions go into its CSuperloadMethod and every case's reactions into the model's.

#include "common/model/loads/calc_case_root.h"
#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace load_dialogs {

// How the sheet reaches the reactions of a case (a program's case class keeps them its own way):
// quantity a SuperloadQuantity, line 0 or 1.
class SuperloadReactionAccess {
public:
    virtual ~SuperloadReactionAccess() = default;
    virtual double Reaction(const CTarvoCalcCaseBase& calcCase, int quantity, int line) const = 0;
    virtual void SetReaction(CTarvoCalcCaseBase& calcCase, int quantity, int line, double value) const = 0;
};

// One reaction column of a bearing line: its heading words and what it holds.
struct SuperloadColumn {
    const char* group;   // "死荷重", "活荷重", "水平反力"
    const char* symbol;  // "ＶD", "Ｍ", ...
    bool moment;
    int quantity;        // a SuperloadQuantity
};
// The columns of one bearing line for an input method (0 V-H-M: six, 1 V-X-H-Y: three).
std::span<const SuperloadColumn> SuperloadColumnsOf(int method);

// Where the programs' pages differ: control ids, heading rows, the least number of case rows, whether
// the method is chosen on the perpendicular page only, and the picture for page, method and side.
struct SuperloadPageStyle {
    int templateId;
    int idMethodGroup;  // -1: the group box has no id
    int idMethodVhm, idMethodVxhy;
    int idPositionGroup;
    int idX1, idY1, idX2, idY2;  // idX2/idY2 -1: one action position only
    int idPicture, idGrid;
    const char* x1Label;
    const char* y1Label;
    int headerRows;          // 3 with a bearing-line heading row, else 2
    int minCaseRows;         // empty rows shown below the cases up to this many
    bool methodAcrossOnly;   // the bridge-axis page shows the method but cannot change it
    int (*picture)(int index, int method, int abutmentSide);
};
// The pier's page (269): two bearing lines, three heading rows.
extern const SuperloadPageStyle kPierSuperloadStyle;
// The abutment's page (253): one action position, two heading rows, six case rows at least, the
// method chosen across only, pictures 264-267.
extern const SuperloadPageStyle kAbutmentSuperloadStyle;

class SuperloadPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 269;
    enum ControlId : int {
        kIdMethodVhm = 1188,
        kIdMethodVxhy = 1209,
        kIdPositionGroup = 1480,
        kIdX1 = 1476,
        kIdY1 = 1478,
        kIdX2 = 1483,
        kIdY2 = 1484,
        kIdPicture = 1482,
        kIdGrid = 1473,
    };
    static constexpr double kReactionLimit = 10000000.0;
    // The action positions' ranges (m).
    static constexpr fields::Range kXRange{-100000.0, 100000.0, fields::kBothClosed};
    static constexpr fields::Range kYRange{0.0, 100000.0, fields::kBothClosed};
    static constexpr int kHeaderRows = 3;

    SuperloadPagePresenter(int index, const SuperloadReactionAccess& access,
                           const SuperloadPageStyle& style = kPierSuperloadStyle);
    const SuperloadPageStyle& Style() const { return style_; }
    // 1 when the bridge-axis picture shows the abutment on its start side.
    void SetAbutmentSide(std::int32_t side) { abutmentSide_ = side; }
    // The method radios can be clicked on this page.
    bool MethodEditable() const { return !(style_.methodAcrossOnly && index_ == 0); }
    fields::FieldEditor& Fields() override { return fields_; }

    // unitSystem: nonzero SI (reactions "%10.1f", else "%10.2f").
    void CopyIn(std::int32_t method, double x1, double y1, double x2, double y2, std::int32_t singleBearing,
                std::int32_t caseCount, const CCalcCaseRootBase& cases, std::int32_t unitSystem);
    // The page opens: positions in use by the method, then shown.
    void Open();

    int Index() const { return index_; }
    std::int32_t Method() const { return method_; }
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    bool SingleBearing() const { return singleBearing_ != 0; }
    const CCalcCaseRootBase& Cases() const { return cases_; }
    int CaseCount() const { return caseCount_; }

    // A click on a method radio; true when the method changed (the grid, positions and picture
    // follow).
    bool SetMethod(std::int32_t method);
    bool PositionsEnabled() const { return method_ == 1; }
    bool SecondBearingEnabled() const { return method_ == 1 && !SingleBearing() && style_.idX2 >= 0; }
    // Pier: pictures 168 (bridge axis, V-H-M), 165 (bridge axis, V-X-H-Y), 302 and 301 (perpendicular).
    // Abutment: 264 (across, V-X-H-Y), 266 (across, V-H-M), 267 (bridge axis, start side) or 265.
    int PictureId() const;

    int Cols() const;
    editgrid::Layout BuildLayout() const;
    // Only reaction cells of existing cases are edited.
    bool CanEdit(int row, int col) const;
    // A reaction typed into its cell: checked, then shown in the reaction format and stored; a
    // refused value shows the message and the cell keeps its old text. Not checked (the old text
    // kept) while the focus goes nowhere, to the page or to Cancel.
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);

    // The page's sheet: told of a changed reaction or method unless the page is already modified.
    void SetSheetNotifier(std::function<void()> notify) { notify_ = std::move(notify); }

private:
    std::string ReactionFormat() const { return unitSystem_ != 0 ? "%10.1f" : "%10.2f"; }
    void UpdatePositionUse();
    void NotifyChange();
    // The quantity and line of a value column; false for another column.
    bool ColumnMeaning(int col, int& quantity, int& line) const;
    int Bearings() const { return SingleBearing() || style_.idX2 < 0 ? 1 : 2; }
    int HeaderRows() const { return style_.headerRows; }

    int index_;
    const SuperloadReactionAccess& access_;
    const SuperloadPageStyle& style_;
    std::int32_t abutmentSide_ = 0;
    std::int32_t unitSystem_ = 1;
    std::int32_t method_ = 0;
    double x1_ = 0.0, y1_ = 0.0, x2_ = 0.0, y2_ = 0.0;
    std::int32_t singleBearing_ = 1;
    int caseCount_ = 0;
    CCalcCaseRootBase cases_;
    fields::FieldEditor fields_;
    std::function<void()> notify_;
};

class SuperloadSheetPresenter {
public:
    static constexpr const char* kCaption = "上部工反力の設定";
    static constexpr int kWidth = 480;

    explicit SuperloadSheetPresenter(const SuperloadReactionAccess& access,
                                     const SuperloadPageStyle& style = kPierSuperloadStyle);
    SuperloadPagePresenter& Page(int index) { return pages_[index != 0 ? 1 : 0]; }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    std::array<SuperloadPagePresenter, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace load_dialogs
