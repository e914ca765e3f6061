#pragma once
// What the wall dialogs decide.
//
// "竪壁部の構造寸法の設定": 308 for a wall of constant thickness, 310 for one whose thickness changes
// over a taper (the body options' wall shape). H is the wall's total height from the footing's
// underside, HP and BP the parapet's height and thickness, BS the bridge seat beside the parapet, BW
// the wall's thickness at its foot, LW its width across the bridge axis, H1 and H2 (310) the depth of
// the taper's start below the top and the taper's height. Every edit m, "%10.3f", family B, closed 0
// to 1000. 308 shows BW read-only: BW = BP + BS; 310 takes BW as entered and the taper offset
// BP + BS − BW follows (0 for 308).
//
// "竪壁中心位置の設定" (307): X and Y from the footing centre to the wall centre, m, "%10.3f", closed
// −1000 to 1000.
//
// Each value that passes its check, while no other field holds a refused one, goes into the model at
// once (the wall record or the two offsets), the derived footing and wall values are worked out again
// (the wall's height HW and its calculation height Hw follow H and the centre), the soil outline is
// marked out of date and the views are redrawn. The explanation lines only inform.

#include "abutment/ui/dialogs/body/body_blocks.h"
#include "abutment/model/structure/struct_wall.h"
#include "common/ui/dialogs/structure/dimension_field.h"
#include "common/ui/dialogs/structure/center_offset_fields.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace abutment::ui {

struct WallDimensionValues {
    double h = 0.0, hp = 0.0, h1 = 0.0, h2 = 0.0, bp = 0.0, bs = 0.0, bw = 0.0, lw = 0.0;
};

// The explanation lines of 308 (the first only) and 310, in their order.
std::vector<std::string> WallExplanationLines(const WallDimensionValues& values, bool varying);

class WallDimensionPresenter {
public:
    enum ControlId : int {
        kIdH = 1459,
        kIdHP = 1460,
        kIdH1 = 1461,
        kIdH2 = 1462,
        kIdBP = 1463,
        kIdBS = 1464,
        kIdBW = 1465,
        kIdLW = 1466,
        kIdExplanation = 1368,
    };
    static constexpr const char* kCaption = "竪壁部の構造寸法の設定";
    static constexpr int kPictureWidth = 240;
    static constexpr int kPictureHeight = 260;

    explicit WallDimensionPresenter(bool varying);
    WallDimensionPresenter(const WallDimensionPresenter&) = delete;
    WallDimensionPresenter& operator=(const WallDimensionPresenter&) = delete;

    void CopyIn(const CTarvoStructWall& wall);
    void SetTarget(BodyEditTarget target) { target_ = std::move(target); }
    void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

    fields::FieldEditor& Fields() { return fields_; }
    bool IsVarying() const { return varying_; }
    int TemplateId() const { return varying_ ? 310 : 308; }
    const char* ClassName() const { return varying_ ? "CWallDimension310Dlg" : "CWallDimensionDlg"; }
    int PictureId() const { return varying_ ? 318 : 314; }

    // The edits in their order: heights, then widths.
    std::vector<structure_dialogs::DimensionField> Rows() const;
    const WallDimensionValues& Values() const { return values_; }
    // 308: BW as its read-only field shows it.
    std::string BwText() const;
    std::vector<std::string> ExplanationLines() const { return WallExplanationLines(values_, varying_); }
    std::string ExplanationText() const;

    // The model's wall record with the dialog's values and the taper offset put in.
    CTarvoStructWall MergeInto(const CTarvoStructWall& model) const;

private:
    void OnAccepted();

    fields::FieldEditor fields_;
    BodyEditTarget target_;
    std::function<void()> changed_;
    bool varying_;
    WallDimensionValues values_;
};

class WallPositionPresenter {
public:
    enum ControlId : int {
        kIdX = 1388,
        kIdY = 1389,
        kIdFrame = 1390,
    };
    static constexpr int kTemplateId = 307;
    static constexpr const char* kCaption = "竪壁中心位置の設定";
    static constexpr const char* kLabelX = "底版中心～竪壁中心 X(&X)";
    static constexpr const char* kLabelY = "底版中心～竪壁中心 Y(&Y)";
    static constexpr int kPictureId = 317;
    static constexpr int kPictureWidth = 250;
    static constexpr int kPictureHeight = 160;

    WallPositionPresenter();
    WallPositionPresenter(const WallPositionPresenter&) = delete;
    WallPositionPresenter& operator=(const WallPositionPresenter&) = delete;

    void CopyIn(const std::array<double, 2>& offsets) { offsets_.CopyIn(offsets); }
    void SetTarget(BodyEditTarget target) { target_ = std::move(target); }
    fields::FieldEditor& Fields() { return offsets_.Fields(); }
    double X() const { return offsets_.X(); }
    double Y() const { return offsets_.Y(); }

private:
    void OnAccepted();

    structure_dialogs::CenterOffsetFields offsets_;
    BodyEditTarget target_;
};

}  // namespace abutment::ui
