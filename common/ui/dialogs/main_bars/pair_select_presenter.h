#pragma once
// What the selection dialog of the two-face sections ("配筋の選択", dialog 720 of both programs)
// decides: the doubly reinforced rectangle (shape 1) and the vertical trapezoid with compression
// bars (shape 8) choose one candidate per face, face 0 in the upper grid and face 1 in the lower,
// each grid at least five bar rows and five option columns (candidate_grid.h), in pitches or bar
// counts. The active side is the grid that reported last; its label "[%s側鉄筋]" (the face's name) is
// drawn on yellow, and the areas shown are those of its chosen candidate. A heading or an empty cell
// keeps the side's choice and the areas shown.
//
// Opener contract (the chooser): Open(design, unit system), run the dialog; "次へ(&N)..." runs the
// decision dialog 721 on both chosen cells; OK there ends both with OK, a confirmed cancel ends both
// as cancelled, "選択に戻る(&B)" comes back here with the choices kept.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"

#include <array>
#include <string>

class CRcArrangeDesign;

namespace mainbars {

// A chosen candidate: its bar row and its layer option, 0-based.
struct ChosenCell {
    int bar = 0;
    int group = 0;
};

class PairSelectPresenter {
public:
    static constexpr int kMinBarRows = 5;

    void Open(CRcArrangeDesign* design, int unitSystem);
    CRcArrangeDesign* Design() const { return design_; }
    const UnitFormats& Formats() const { return formats_; }

    editgrid::StyledLayout BuildLayout(int side) const;
    bool ShowsPitches() const { return pitches_; }
    void ToggleDisplay() { pitches_ = !pitches_; }
    const char* ToggleCaption() const;

    // The grids are being written: their cell changes tell nothing.
    void SetReady(bool ready) { ready_ = ready; }
    // The current cell of side `side`'s grid changed (1-based). True when the active side changed
    // (both labels are to be written again).
    bool OnCellChanged(int side, int row, int col);
    bool IsCandidateCell(int side, int row, int col) const;
    int ActiveSide() const { return active_; }
    std::string SideLabel(int side) const;
    const ChosenCell& Chosen(int side) const { return chosen_[static_cast<std::size_t>(side == 1 ? 1 : 0)]; }
    const std::string& AsText() const { return as_; }
    const std::string& AsnText() const { return asn_; }

private:
    CRcArrangeDesign* design_ = nullptr;
    UnitFormats formats_;
    bool pitches_ = false;
    bool ready_ = false;
    int active_ = 0;
    std::array<ChosenCell, 2> chosen_{};
    std::string as_;
    std::string asn_;
};

}  // namespace mainbars
