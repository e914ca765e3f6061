#pragma once
// What the hollow dialog ("中空部構造寸法の設定") decides: the ten dimensions of the column's hollow
// (m, "%10.3f", closed 0 to 1000, family B). For a circular column the widths along the bridge axis
// are diameters (labels DV, DVA, DVB) and the widths across it (LV, LVA, LVB) are hidden and handed
// back as they came. It writes nothing into the document: the beam-and-column dialog that opens it
// takes the values on OK (ColumnDimensionPresenter::AcceptHollow); on Cancel nothing changes.

#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/dimension_values.h"

#include <functional>
#include <string>
#include <vector>

namespace pier::ui {

class HollowDimensionPresenter {
public:
    enum ControlId : int {
        kIdYV = 1109,
        kIdHV = 1112,
        kIdBV = 1119,
        kIdLV = 1144,
        kIdBVA = 1121,
        kIdBVB = 1130,
        kIdLVA = 1161,
        kIdLVB = 1167,
        kIdHVA = 1113,
        kIdHVB = 1686,
        kIdPicture = 1928,
        kIdExplanation = 1522,
    };
    static constexpr int kTemplateId = 223;
    static constexpr const char* kCaption = "中空部構造寸法の設定";
    static constexpr int kPictureWidth = 261;
    static constexpr int kPictureHeight = 155;

    HollowDimensionPresenter();
    HollowDimensionPresenter(const HollowDimensionPresenter&) = delete;
    HollowDimensionPresenter& operator=(const HollowDimensionPresenter&) = delete;

    // The beam-top shape (0, 1, 2), the column shape (0 rectangle, 1 circle) and the ten values.
    void CopyIn(int topShape, int columnShape, const HollowDimensions& hollow);
    // Told after every accepted value: the view shows the explanation again.
    void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

    fields::FieldEditor& Fields() { return fields_; }
    bool IsCircle() const { return columnShape_ == 1; }
    int TopShape() const { return topShape_; }
    // The edits in their order on the dialog (LV, LVA, LVB listed even for a circle, whose view
    // hides them).
    std::vector<DimensionField> Rows() const;
    bool ShowsAcross() const { return !IsCircle(); }

    std::vector<std::string> ExplanationLines() const;
    std::string ExplanationText() const;

    // What OK hands back.
    const HollowDimensions& Result() const { return hollow_; }
    int PictureId() const;

private:
    fields::FieldEditor fields_;
    std::function<void()> changed_;
    int topShape_ = 0;
    int columnShape_ = 0;
    HollowDimensions hollow_;
};

}  // namespace pier::ui
