#pragma once
// What the four element dialogs of the cover page editor decide: the text of a line (649 "ﾃｷｽﾄの設定"),
// a seal-box frame (702 "印鑑枠の設定"), the size of a picture (705 "図ｻｲｽﾞの設定") and the position of
// any element (255 "座標の設定"). Every number is checked when its field is left and again on OK,
// with the message "<lower>以上<upper>以下の範囲で入力してください" (open bounds "より大"/"より小"); a
// refused value never reaches the element, the field shows the value it held.
//
// Opener contracts (the cover page editor):
//  - TextItemPresenter::CopyIn(element, paper width, spread flag): the element (a clone, or a new
//    one) changes in place; on OK the editor gives it Spread().
//  - StampFramePresenter::CopyIn(frame): the frame (a clone, or a new one) changes in place.
//  - FigureSizePresenter::CopyIn(width, height, bitmap pixels wide, high); on OK Width(), Height().
//  - ItemPositionPresenter::CopyIn(x, y, paper width, paper height); on OK X(), Y().

#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CTextElement;
class CTextElementSignet;
class CUseFontInfo;

namespace cover_editor {

inline constexpr const char* kLengthFormat = "%10.1f";

// The identifiers of the cover page editor and its element dialogs in the running program
// (g_AbutmentProgram). The pier's are the ones the presenters' enums name (649, 702, 705, 255 and
// the editor 253 with its menu 83); the abutment's: 649 text 1063, font 1259, spread 1967, width 1968,
// unit 1969, label 1970; 744 count 1725, width 1635, title row 1966, seal row 1968, font 1259, grid
// 1376; 745 width 2176, height 1634; 247 X 1388, Y 1389 and no picture; the editor 698 with popup
// menu 103, "初期値に設定(&I)" 1406 and "自動調整(&F)" 1971. Captions and behaviour are the same.
struct CoverDialogIds {
    int textDialog, textText, textFont, textSpread, textSpreadWidth, textSpreadUnit, textSpreadLabel;
    int stampDialog, stampCount, stampWidth, stampTitleHeight, stampSealHeight, stampFont, stampGrid;
    int sizeDialog, sizeWidth, sizeHeight;
    int positionDialog, positionX, positionY, positionPicture;  // picture 0: the dialog shows none
    int editorDialog, editorMenu, editorArea, editorReset, editorFit;
};
const CoverDialogIds& ProgramCoverDialogIds();

// 649: text, font, spread flag and spread width (10.0 mm to the paper width).
class TextItemPresenter {
public:
    enum ControlId : int { kIdText = 1063, kIdFont = 1259, kIdSpread = 2077, kIdSpreadWidth = 2078,
                           kIdSpreadUnit = 2079, kIdSpreadLabel = 2080 };
    static constexpr const char* kPlaceholder = "********************";

    TextItemPresenter();
    // The running program's identifiers, which key the fields.
    const CoverDialogIds& Ids() const { return ids_; }
    void CopyIn(CTextElement* element, double paperWidth, std::int32_t spread);
    fields::FieldEditor& Fields() { return fields_; }

    // The text as typed: taken into the element when it differs (modified).
    void ChangeText(const std::string& text);
    // The check box: the spread flag, then the spread controls' state.
    void SetSpread(bool spread);
    // The spread width is in use only while the flag is set; otherwise it shows the asterisks and a
    // value typed but not yet checked is dropped.
    void UpdateSpreadControls();
    bool SpreadEnabled() const { return spread_ != 0; }
    // The font chooser's result for the element's record (modified).
    CUseFontInfo& Font();
    void FontChosen() { fields_.SetModified(); }
    // OK: the spread width checked only while the text is spread.
    bool OnOk() { return fields_.OnOk(); }

    std::int32_t Spread() const { return spread_; }
    const std::string& Text() const;

private:
    const CoverDialogIds& ids_ = ProgramCoverDialogIds();
    fields::FieldEditor fields_;
    CTextElement* element_ = nullptr;
    std::int32_t spread_ = 0;
    double spreadWidth_ = 10.0;
};

// 702: column count (1-10), the width of every column, the two row heights (3.0-50.0 mm), the font,
// and the titles in the grid (one row per column; a title edit does not count as a change).
class StampFramePresenter {
public:
    enum ControlId : int { kIdCount = 1725, kIdWidth = 1964, kIdTitleHeight = 1966, kIdSealHeight = 1968,
                           kIdFont = 1259, kIdGrid = 1525 };

    StampFramePresenter();
    const CoverDialogIds& Ids() const { return ids_; }
    void CopyIn(CTextElementSignet* frame);
    fields::FieldEditor& Fields() { return fields_; }

    // The grid: a header row ("枠", "表示文字") and one row per column (its number, its title).
    struct GridRow {
        std::string number;
        std::string title;
    };
    std::vector<GridRow> GridRows() const;
    // Only the title cells of the column rows are edited.
    static bool CanEditCell(int row, int column) { return row >= 1 && column >= 1; }
    // An edited title cell of row `row` (1-based) becomes that column's title.
    void TakeTitle(int row, const std::string& text);
    // Set when an accepted count changed the number of columns: the grid is filled again (the view
    // is told at once through SetOnGridChanged).
    bool TakeGridChanged();
    void SetOnGridChanged(std::function<void()> handler) { onGridChanged_ = std::move(handler); }

    CUseFontInfo& Font();
    void FontChosen() { fields_.SetModified(); }

private:
    void Accepted(int id);

    const CoverDialogIds& ids_ = ProgramCoverDialogIds();
    fields::FieldEditor fields_;
    CTextElementSignet* frame_ = nullptr;
    std::int32_t count_ = 0;
    double width_ = 0.0;
    double titleHeight_ = 0.0;
    double sealHeight_ = 0.0;
    bool gridChanged_ = false;
    std::function<void()> onGridChanged_;
};

// 705: width and height (both above 0.0 and below 300.0 mm); an accepted side sets the other by the
// bitmap's pixel ratio, unchecked.
class FigureSizePresenter {
public:
    enum ControlId : int { kIdWidth = 2176, kIdHeight = 1963 };

    FigureSizePresenter();
    const CoverDialogIds& Ids() const { return ids_; }
    void CopyIn(double width, double height, std::int32_t pixelsWide, std::int32_t pixelsHigh);
    fields::FieldEditor& Fields() { return fields_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

private:
    void Accepted(int id);

    const CoverDialogIds& ids_ = ProgramCoverDialogIds();
    fields::FieldEditor fields_;
    double width_ = 0.0;
    double height_ = 0.0;
    std::int32_t pixelsWide_ = 0;
    std::int32_t pixelsHigh_ = 0;
};

// 255: x and y from the paper's top-left corner, 0.0 to the paper width and height.
class ItemPositionPresenter {
public:
    enum ControlId : int { kIdX = 1533, kIdY = 1538, kIdPicture = 288 };

    ItemPositionPresenter();
    const CoverDialogIds& Ids() const { return ids_; }
    void CopyIn(double x, double y, double paperWidth, double paperHeight);
    fields::FieldEditor& Fields() { return fields_; }
    double X() const { return x_; }
    double Y() const { return y_; }

private:
    const CoverDialogIds& ids_ = ProgramCoverDialogIds();
    fields::FieldEditor fields_;
    double x_ = 0.0;
    double y_ = 0.0;
};

}  // namespace cover_editor
