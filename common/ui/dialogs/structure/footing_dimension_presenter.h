#pragma once
// What the footing dimension dialogs of both programs ("フーチング部の構造寸法の設定") decide: the
// stepped footing's section along the step direction (footing_section.h) and its width LF across it,
// one step or two. Every value m, "%10.3f", family B, closed 0 to 1000, except LF: 0 < LF ≤ 1000,
// whose message marks the excluded bound: "0.000(含まず) から 1000.000 の範囲で入力してください". 全高
// and 全幅 are shown read-only.
//
// Each value that passes its check, while no other field holds a refused value, goes at once into
// the document through the program's hook (what it writes and updates differs between the programs);
// then the view is told to show the totals and the explanation again. A program describes its
// dialogs in a table: template and control ids, class names and the picture.

#include "common/ui/dialogs/structure/dimension_field.h"
#include "common/ui/dialogs/structure/footing_section.h"
#include "common/ui/fields/field_editor.h"

#include <functional>
#include <string>
#include <vector>

struct CTarvoFootingShape;

namespace graphics {
class DrawingSurface;
}

namespace structure_dialogs {

// The ids of one program's footing dimension dialogs.
struct FootingDimensionTable {
    int templateOneStep, templateTwoSteps;
    const char* classOneStep;
    const char* classTwoSteps;
    int pictureOneStep, pictureTwoSteps;  // the program's picture numbers
    int ha1, ha2, ha3, ba1, ba2, ba3, sa1, sa2, hb1, hb2, bb1, bb2, sb1, sb2, lf;
    int totalHeight, totalLength, explanation;
    // Draws the section's picture (kPictureWidth × kPictureHeight).
    void (*drawPicture)(graphics::DrawingSurface& surface, bool twoSteps);
};

class FootingDimensionPresenter {
public:
    static constexpr const char* kCaption = "フーチング部の構造寸法の設定";
    static constexpr const char* kFormat = kDimensionFormat;
    static constexpr const char* kWidthNote = "※LFは段差直角方向のフーチング幅";
    static constexpr int kPictureWidth = 300;
    static constexpr int kPictureHeight = 150;

    FootingDimensionPresenter(const FootingDimensionTable& table, bool twoSteps);
    FootingDimensionPresenter(const FootingDimensionPresenter&) = delete;
    FootingDimensionPresenter& operator=(const FootingDimensionPresenter&) = delete;

    void CopyIn(const CTarvoFootingShape& shape);
    // Writes the accepted values into the document (the program's way); not called while a field
    // holds a refused value.
    void SetApply(std::function<void(const FootingDimensionPresenter&)> apply) { apply_ = std::move(apply); }
    // Told after every accepted value, once the model has it: the view shows the totals and the
    // explanation again.
    void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

    const FootingDimensionTable& Table() const { return table_; }
    fields::FieldEditor& Fields() { return fields_; }
    bool IsTwoSteps() const { return values_.twoSteps; }
    int TemplateId() const { return IsTwoSteps() ? table_.templateTwoSteps : table_.templateOneStep; }
    const char* ClassName() const { return IsTwoSteps() ? table_.classTwoSteps : table_.classOneStep; }
    // The picture of the section (the program's picture number).
    int PictureId() const { return IsTwoSteps() ? table_.pictureTwoSteps : table_.pictureOneStep; }

    // The edits of the dialog in their order: top heights, top lengths, top slopes, underside
    // heights, lengths and slopes, LF.
    std::vector<DimensionField> Rows() const;

    const FootingSectionValues& Values() const { return values_; }
    // 全高 and 全幅 as the read-only fields show them.
    std::string TotalHeightText() const;
    std::string TotalLengthText() const;
    std::vector<std::string> ExplanationLines() const { return FootingExplanationLines(values_); }
    std::string ExplanationText() const;

    // The model's block with what the dialog edits put in: the totals, LF and the dialog's slots
    // (one step leaves the second step's slots as the model holds them).
    CTarvoFootingShape MergeInto(const CTarvoFootingShape& model) const;

private:
    void ApplyToModel();

    const FootingDimensionTable& table_;
    fields::FieldEditor fields_;
    std::function<void(const FootingDimensionPresenter&)> apply_;
    std::function<void()> changed_;
    FootingSectionValues values_;
};

}  // namespace structure_dialogs
