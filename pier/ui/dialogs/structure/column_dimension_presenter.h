#pragma once
// What the beam and column dimension dialogs ("梁・柱部の構造寸法の設定") decide. The cap beam and the
// column are entered as one body in elevation: heights from the footing top up to the beam top, the
// widths of beam top, beam underside and column along the bridge axis and across it, a raised part
// of the beam top on one side ("架け違い", HT × BT) and a hollow column, edited in the hollow dialog
// (hollow_dimension_presenter.h). Four variants, chosen by the body options:
//
//   341  level top,  symmetric beam    L1
//   343  level top,  asymmetric beam   L1L, L1R
//   219  raised top, symmetric beam    HT, BT, L1
//   221  raised top, asymmetric beam   HT, BT, L1L, L1R
//
// besides H, H1, H2, B1, B2, B3 (D for a circular column), L2 and L3 (hidden for a circle, where it
// follows B3). Every field: m, "%10.3f", closed 0 to 1000 (family B: "0.000 から 1000.000 の範囲で
// 入力してください").
//
// Each value that passes its check goes at once into the document's pier record, with the derived
// heights (total height = footing thickness + H, clear column height = H − H1 − H2) and the beam's
// overhangs; then the model recomputes the footing data, drops the stretches of the surcharge soil
// and the views are redrawn. A refused value writes nothing. The explanation lines only note
// inconsistent geometry; they never block OK.
//
// Opener contract (column_dimension_session.h): the variant by the body options; CopyIn(options,
// pier record, footing thickness); SetTarget(model, views); run; OK keeps what was written (mark
// modified, clear kClearMask); Cancel puts the record from before the run back.

#include "common/ui/dialogs/structure/dimension_field.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/structure/dimension_values.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pier {
class CTarvoBodyOption;
}

namespace pier::ui {

enum class ColumnDimensionVariant { Level341, Level343, Raised219, Raised221 };

// 219 or 221 for a raised beam top (1 or 2), else 341 or 343; symmetric beams 341 and 219.
ColumnDimensionVariant ColumnDimensionVariantFor(int topShape, int symmetric);
int TemplateIdOf(ColumnDimensionVariant variant);
const char* ClassNameOf(ColumnDimensionVariant variant);

using structure_dialogs::DimensionField;
using structure_dialogs::DimensionFieldSpec;

class ColumnDimensionPresenter {
public:
    enum ControlId : int {
        kIdH = 1673,
        kIdH1 = 1679,
        kIdH2 = 1681,
        kIdB1 = 1076,
        kIdB2 = 1079,
        kIdB3 = 1082,
        kIdB3Label = 1081,
        kIdL1 = 1085,
        kIdL1L = 1103,
        kIdL1R = 1106,
        kIdL2 = 1088,
        kIdL3 = 1092,
        kIdL3Label = 1091,
        kIdL3Unit = 1093,
        kIdHT = 1098,
        kIdBT = 1684,
        kIdHollow = 1095,
        kIdPicture = 1928,
        kIdExplanation = 1522,
    };
    static constexpr const char* kCaption = "梁・柱部の構造寸法の設定";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr std::int32_t kClearMask = 0x7FFF;
    // The picture's size in pixels.
    static constexpr int kPictureWidth = 300;
    static constexpr int kPictureHeight = 155;

    explicit ColumnDimensionPresenter(ColumnDimensionVariant variant);
    ColumnDimensionPresenter(const ColumnDimensionPresenter&) = delete;
    ColumnDimensionPresenter& operator=(const ColumnDimensionPresenter&) = delete;

    // The column shape, hollow flag and beam-top shape from the body options; every dimension and
    // the hollow from the pier record; the footing's total height (thickness) for the beam top level.
    void CopyIn(const CTarvoBodyOption& options, const CTarvoStructPier& pier, double footingThickness);
    void SetTarget(StructureEditTarget target) { target_ = std::move(target); }
    // Told after every accepted value (and hollow), once the model has it: the view shows the
    // explanation again.
    void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

    fields::FieldEditor& Fields() { return fields_; }
    ColumnDimensionVariant Variant() const { return variant_; }
    int TemplateId() const { return TemplateIdOf(variant_); }
    bool IsRaised() const;
    bool IsSymmetric() const;
    bool IsCircle() const { return columnShape_ == 1; }
    bool IsHollow() const { return hollow_ != 0; }
    int TopShape() const { return topShape_; }

    // The edits of the variant in their order on the dialog: heights, widths along the bridge axis,
    // widths across it (L3 listed even for a circle, whose view hides it).
    std::vector<DimensionField> Rows() const;
    bool ShowsL3() const { return !IsCircle(); }
    bool ShowsHollowButton() const { return IsHollow(); }

    std::vector<std::string> ExplanationLines() const;
    // The lines joined by CR LF, as the explanation box holds them.
    std::string ExplanationText() const;

    const BodyDimensions& Body() const { return body_; }
    const HollowDimensions& Hollow() const { return hollowValues_; }
    // The beam-top shape handed to the hollow dialog: 0 for the level variants.
    int HollowTopShape() const { return IsRaised() ? topShape_ : 0; }
    // The hollow dialog ended with OK: its values into the dialog and the document (doubles 21 to
    // 30), the footing data recomputed, the soil's stretches dropped, the views redrawn.
    void AcceptHollow(const HollowDimensions& hollow);

    // The figure of the variant, column shape, hollow and beam top (the program's picture number).
    int PictureId() const;

private:
    void ApplyToModel();
    void AddField(int id, double& member);

    ColumnDimensionVariant variant_;
    fields::FieldEditor fields_;
    StructureEditTarget target_;
    std::function<void()> changed_;
    double footingThickness_ = 0.0;
    int columnShape_ = 0;
    int hollow_ = 0;
    int topShape_ = 0;
    BodyDimensions body_;
    HollowDimensions hollowValues_;
};

}  // namespace pier::ui
