#pragma once
// What the selection dialog of the one-face sections ("配筋の選択", dialog 415; the abutment's 383)
// decides: the candidate grid of the shown face (face 0 when the governing direction is 0, else
// face 2) with at least ten bar rows, in pitches or bar counts; the current candidate (row − 1 =
// bar, column − 1 = layer option) with its required area Asn and provided area As; and which
// decision dialog "次へ(&N)..." opens: 346 for the ovals (shapes 4, 5), 347 for the rounded
// rectangle (6), 416 for every other shape (0, 3, 8 with one face, 9).
//
// Opener contract (CRcArrangeDesign::SelectArrangement through the program's chooser): Open(design,
// unit system), run the dialog; it ends with OK when a decision dialog ended with OK, else as
// cancelled. A decision dialog that went back ("選択に戻る(&B)") leaves the selection open with its
// cell and mode; one cancelled and confirmed ends the selection as cancelled too.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"

#include <string>

class CRcArrangeDesign;
class CRcNeedAsRecord;

namespace mainbars {

// The selection dialog of each dialog kind of CRcArrangeDesign::GetDialogKind (0 to 6): 415 for the
// one-face kinds 0, 2 and 3, 720 for the two-face kind 1, 707, 718 and 719 for the four-face kinds 4,
// 5 and 6; -1 outside.
int SelectionDialogOf(int dialogKind);

// The decision dialogs of the one-face selection by shape kind.
enum DecisionDialog : int { kDecideRect = 416, kDecideOval = 346, kDecideRounded = 347 };
DecisionDialog DecisionDialogOf(int shapeKind);

class RebarSelectPresenter {
public:
    static constexpr int kMinBarRows = 10;
    static constexpr const char* kShowsPitches = "ﾋﾟｯﾁ(mm)";
    static constexpr const char* kShowsCounts = "本数(本)";
    // The verdict on a candidate whose bars would lie closer than their diameter: pitch in mm, bar.
    static constexpr const char* kCannotLay = "ﾋﾟｯﾁ %.1fmm は鉄筋径 %s より小さく配筋できません";

    // Opens on the first candidate whose bars can be laid (down the bars of the one-layer option,
    // then of the next options), on the first cell when none can.
    void Open(CRcArrangeDesign* design, int unitSystem);
    CRcArrangeDesign* Design() const { return design_; }
    const UnitFormats& Formats() const { return formats_; }
    int Face() const { return face_; }

    // The whole grid in the display mode, the current cell the chosen candidate's.
    editgrid::StyledLayout BuildLayout() const;
    bool ShowsPitches() const { return pitches_; }
    // The display button: the other unit; its caption names the unit shown.
    void ToggleDisplay() { pitches_ = !pitches_; }
    const char* ToggleCaption() const { return pitches_ ? kShowsPitches : kShowsCounts; }

    // The grid's current cell: a candidate cell becomes the chosen one (true); a heading or empty
    // cell changes nothing.
    bool SelectCell(int row, int col);
    bool IsCandidateCell(int row, int col) const;
    int ChosenBar() const { return bar_; }
    int ChosenGroup() const { return group_; }
    // The areas of the candidate chosen last, in the area format (not trimmed).
    const std::string& AsnText() const { return asn_; }
    const std::string& AsText() const { return as_; }
    // Empty when the chosen candidate's bars can be laid, else kCannotLay with its pitch and bar.
    const std::string& Verdict() const { return verdict_; }

    DecisionDialog Decision() const;

private:
    CRcArrangeDesign* design_ = nullptr;
    UnitFormats formats_;
    int face_ = 0;
    bool pitches_ = false;
    int bar_ = 0;
    int group_ = 0;
    std::string asn_;
    std::string as_;
    std::string verdict_;
};

}  // namespace mainbars
