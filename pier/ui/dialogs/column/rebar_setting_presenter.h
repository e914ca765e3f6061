#pragma once
// "配筋の設定" (dialogs 805, 804 and 381): the bar layers of a level-2 check section of the column
// with a single bar layout, one grid row per layer and the layer count with its spin (0..5):
//   805 a circle (kind 3): "段数", "do", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "As";
//   804 an oval (kind 4 long axis horizontal, 5 vertical): "Ｒ部(半円分)" and "直線部(片側分)",
//       each "分割" and "ﾋﾟｯﾁ(mm)";
//   381 a rounded rectangle (kind 6): "Ｒ部(90度分)", "水平部(片側分)", "鉛直部(片側分)".
// A division is a stretch of a curved or straight part between two bars.
//
// Opener contract (the column's level-2 check dialog): EditSection() makes the copy, runs the dialog
// and on OK puts the copy in the section's place; on Cancel the copy is dropped. Or by hand:
// CopyIn(copy, grade) with a copy made by CRcBase::Clone; on OK the copy replaces the section.
//
// Rules: do 0 <= do < the section's radius (805, 804) or the smaller outer size (381); bar count
// 4..30000 (805), arc divisions 2..30000 (804) or 0..30000 (381), straight divisions 0..30000;
// refused with the titled range message "配筋の設定" (the cell keeps its value). An accepted value
// equal to the old one changes nothing. Every accepted change recomputes the pitches
// (CRcBase::UpdateLayerSpacing), the layer's area and the section's total over the layers in use,
// and sets the changed flag; so does a change of the layer count (which also re-sums the total).
// OK needs a layer and a positive total ("鉄筋が設定されていません"); Cancel asks after a change.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/rebar_detail/rebar_formats.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CRcBase;
class CRcSteelBarInfo;
class CRcSteelBarKobanInfo;

namespace pier {

class RebarSettingPresenter : public editgrid::GridLogic {
public:
    enum class Kind { Circle, Oval, Rounded };
    static constexpr const char* kCaption = "配筋の設定";
    static constexpr int kIdLayerCount = 1477;
    static constexpr int kIdLayerSpin = 1478;
    static constexpr int kIdGrid = 1525;
    static constexpr const char* kLayerCountLabel = "段数(&N)";
    static constexpr const char* kNoteCover = "※doは、ｺﾝｸﾘｰﾄ表面から鉄筋図心までの距離";
    static constexpr const char* kNoteDivision = "※分割は、Ｒ部円周または直線部の、鉄筋で区切られた区間数";
    static constexpr const char* kNoRebar = "鉄筋が設定されていません";

    using Runner = std::function<bool(RebarSettingPresenter&)>;

    // The dialog of a section kind (3 circle, 4 and 5 ovals, 6 rounded rectangle); false for another.
    static bool KindOf(int shapeKind, Kind& kind);
    // The opener's part: a copy of `section` edited in the dialog run by `run`; on OK the copy takes
    // the section's place and true is returned.
    static bool EditSection(std::unique_ptr<CRcBase>& section, const std::string& steelGrade, const Runner& run);

    explicit RebarSettingPresenter(Kind kind);

    // The section copy (not owned) and the grade of the bar-size list; the layer count, the cover
    // limit (CRcBase::GetRadius) and the shape kind come from the section.
    void CopyIn(CRcBase& section, const std::string& steelGrade);
    Kind GetKind() const { return kind_; }
    int TemplateId() const;
    int FixedRows() const { return kind_ == Kind::Circle ? 1 : 2; }

    // ---- grid ----
    // The whole grid as it is now, without a current cell (the view puts the cursor on the first
    // data row, column 1, when the dialog opens and after a change of the layer count).
    editgrid::Layout BuildLayout() const override { return Grid(); }
    editgrid::StyledLayout Grid() const;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // ---- layer count ----
    int LayerCount() const { return layerCount_; }
    void SetLayerCount(int count);

    bool OnOk();
    bool OnCancel();
    bool IsChanged() const;

private:
    struct ColumnSpec {
        int width;
        const char* group;   // the first heading row of a two-row heading; null for a single column
        const char* header;  // "do(%s)" and "As(%s)" take the unit texts
        bool derived;        // cyan, never edited
    };
    std::vector<ColumnSpec> Columns() const;
    std::string HeaderText(const char* header) const;
    void FillLayerRow(editgrid::StyledLayout& grid, int layer) const;
    // The layer's integer value edited in a column (count or divisions), and its setter.
    int IntegerOf(int layer, int col) const;
    void SetInteger(int layer, int col, int value);
    fields::Range IntegerRange(int col) const;
    double CoverLimit() const;
    void RecalcLayerArea(int layer);
    void SumTotalArea();
    CRcSteelBarInfo* Layer(int layer) const;
    CRcSteelBarKobanInfo* Ring(int layer) const;

    Kind kind_;
    CRcBase* section_ = nullptr;  // not owned
    std::string grade_;
    int shapeKind_ = 0;
    int layerCount_ = 0;
    rebardetail::RebarFormats formats_;
    std::vector<editgrid::DropDownItem> barSizes_;
};

}  // namespace pier
