#pragma once
// "断面変化後の配筋の設定" (799): the first step of a section change of the wall bars. Left, read-only,
// the arrangement of the section below (grids 1624 face 0, 1626 face 1); right, the arrangement after
// the change (grids 1625, 1627), edited layer by layer: do (0 ≤ do < H/2), the bar of the grade, the
// count (0 to 30000) or the pitch in mm (0 to clear the layer, else from the arrangement dialogs'
// smallest pitch, 1 mm, to the section width; the count then follows as width / pitch), whichever the section below does not compute. Each face's As is the sum of its
// layers' As = count × bar area, each rounded (SI 1 decimal in mm², gravitational 3 in cm²). The
// labels of the active face read face name + "側鉄筋". "次へ(&N)..." refuses while a face of the
// changed section has no bars ("鉄筋が設定されていません").
//
// Opener contract (the wall bending check): CopyIn(names, grade, after, below, unit system) with
// `after` a copy of `below`; run; wxID_OK: `after` holds the new bars. Cancel keeps the edits made.
// The grids show every layer of a face: max(4, layers + 1) rows.

#include "common/ui/fields/range_check.h"

#include <array>
#include <string>
#include <vector>

class CRcBase;
class CRcBentStArrInfo;

namespace abutment::ui {

class WallChangedRebarPresenter {
public:
    static constexpr int kTemplateId = 799;
    static constexpr const char* kCaption = "断面変化後の配筋の設定";
    static constexpr const char* kRangeCaption = "配筋の設定";
    static constexpr const char* kNoBarsMessage = "鉄筋が設定されていません";
    enum ControlId : int { kIdBelowAs = 1065, kIdBelowRatio = 1066, kIdAfterAs = 1068, kIdAfterRatio = 1069,
                           kIdBelowGrid0 = 1624, kIdAfterGrid0 = 1625, kIdBelowGrid1 = 1626, kIdAfterGrid1 = 1627,
                           kIdBelowLabel0 = 1628, kIdBelowLabel1 = 1629, kIdAfterLabel0 = 1630, kIdAfterLabel1 = 1631 };
    enum Column : int { kColLayer = 0, kColDepth = 1, kColBar = 2, kColCount = 3, kColPitch = 4 };
    // A layer's bar count; its do lies from 0 up to (not at) this share of the section's depth, its
    // pitch in mm, 0 or from SmallestPitchOnwards up to the section's width.
    static constexpr fields::Range kCountRange{0.0, 30000.0, fields::kBothClosed | fields::kIntegerBounds};
    static constexpr double kDepthShare = 0.5;
    // A pitch other than 0 (the layer cleared): from the arrangement dialogs' smallest up to `room`,
    // the section's width in mm.
    static fields::Range SmallestPitchOnwards(double room);

    void CopyIn(const std::array<std::string, 2>& faceNames, const std::string& grade, CRcBentStArrInfo& after,
                CRcBentStArrInfo& below, int unitSystem);

    // ---- the grids ----
    std::vector<std::string> Headers() const;
    // Rows of a face's grid with its header: every layer and one more, at least four.
    int GridRows(int face, bool changed) const;
    // The texts of a layer's row (row = layer + 1); empty cells beyond the face's layers.
    std::vector<std::string> RowTexts(int face, int row, bool changed) const;
    bool CountsFollowPitch() const;
    // The computed column: the count when counts follow from the pitch, else the pitch.
    int ComputedColumn() const { return CountsFollowPitch() ? kColCount : kColPitch; }
    bool CanEdit(int face, int row, int col) const;
    // The bars of the grade, in table order.
    const std::vector<std::string>& Bars() const { return bars_; }

    // ---- edits of a cell of the changed arrangement; false: refused (the message shown) ----
    bool EditDepth(int face, int row, double value);
    bool EditBar(int face, int row, int barIndex);
    bool EditCount(int face, int row, double value);
    bool EditPitch(int face, int row, double pitchMm);

    // ---- faces ----
    int ActiveFace() const { return active_; }
    // True when the active face changed (the labels and sums are shown again).
    bool SetActiveFace(int face);
    std::string FaceLabel(int face) const { return faceNames_[static_cast<std::size_t>(face & 1)] + "側鉄筋"; }
    std::string AsText(bool changed) const;
    std::string RatioText(bool changed) const;
    // Layer As = count × bar area rounded, face As their sum; the section's ratio recomputed.
    void RecomputeFace(CRcBase& section, int face) const;

    // "次へ(&N)...": every face of the changed section has bars.
    bool OnNext() const;

private:
    CRcBase* Section(bool changed) const;
    double PitchFactor() const { return unitSystem_ == 1 ? 1.0 : 10.0; }
    int AreaDecimals() const { return unitSystem_ == 1 ? 1 : 3; }
    const char* DepthFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }

    std::array<std::string, 2> faceNames_{"背面", "前面"};
    std::string grade_;
    CRcBentStArrInfo* after_ = nullptr;
    CRcBentStArrInfo* below_ = nullptr;
    int unitSystem_ = 1;
    int active_ = -1;
    std::vector<std::string> bars_;
};

}  // namespace abutment::ui
