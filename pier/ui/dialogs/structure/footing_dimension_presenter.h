#pragma once
// What the footing dimension dialogs ("フーチング部の構造寸法の設定") decide: the stepped footing's
// section along the step direction (footing_section.h) and its width LF across it, one step (342) or
// two (345). Every value m, "%10.3f", family B, closed 0 to 1000, except LF: 0 < LF ≤ 1000, whose
// message marks the excluded bound: "0.000(含まず) から 1000.000 の範囲で入力してください". 全高
// and 全幅 are shown read-only.
//
// Each value that passes its check goes at once into the document: the model's footing block with
// the dialog's slots replaced (342 leaves the second step's slots as the model holds them, both leave
// underside slots 2 and 5), the pier's total height = H + 全高, the block stored (the model derives
// the rest), the surcharge soil's stretches dropped, the pile drawings rebuilt, the views redrawn.
//
// Opener contract (footing_dimension_session.h): CopyIn(model's block); SetTarget; run; OK keeps
// what was written (mark modified, clear kClearMask); Cancel stores the block from before the run.

#include "common/ui/fields/field_editor.h"
#include "pier/model/footing/footing_shape.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/footing_section.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pier::ui {

class FootingDimensionPresenter {
public:
    enum ControlId : int {
        kIdHA1 = 1697,
        kIdHA2 = 1698,
        kIdHA3 = 1699,
        kIdBA1 = 1702,
        kIdBA2 = 1693,
        kIdBA3 = 1695,
        kIdSA1 = 1687,
        kIdSA2 = 1694,
        kIdHB1 = 1703,
        kIdHB2 = 1705,
        kIdBB1 = 1691,
        kIdBB2 = 1688,
        kIdSB1 = 1708,
        kIdSB2 = 1690,
        kIdLF = 1710,
        kIdTotalHeight = 1673,
        kIdTotalLength = 1714,
        kIdExplanation = 1522,
    };
    static constexpr const char* kCaption = "フーチング部の構造寸法の設定";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr const char* kWidthNote = "※LFは段差直角方向のフーチング幅";
    static constexpr std::int32_t kClearMask = 0x6FFC;
    static constexpr int kPictureWidth = 300;
    static constexpr int kPictureHeight = 150;

    explicit FootingDimensionPresenter(bool twoSteps);
    FootingDimensionPresenter(const FootingDimensionPresenter&) = delete;
    FootingDimensionPresenter& operator=(const FootingDimensionPresenter&) = delete;

    void CopyIn(const CTarvoFootingShape& shape);
    void SetTarget(StructureEditTarget target) { target_ = std::move(target); }
    // Told after every accepted value, once the model has it: the view shows the totals and the
    // explanation again.
    void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

    fields::FieldEditor& Fields() { return fields_; }
    bool IsTwoSteps() const { return values_.twoSteps; }
    int TemplateId() const { return IsTwoSteps() ? 345 : 342; }
    const char* ClassName() const { return IsTwoSteps() ? "CFootingDimension345Dlg" : "CFootingDimensionDlg"; }
    // The picture of the section (the program's picture number).
    int PictureId() const { return IsTwoSteps() ? 346 : 347; }

    // The edits of the dialog in their order: top heights, top lengths, top slopes, underside
    // heights, lengths and slopes, LF.
    std::vector<DimensionField> Rows() const;

    const FootingSectionValues& Values() const { return values_; }
    // 全高 and 全幅 as the read-only fields show them.
    std::string TotalHeightText() const;
    std::string TotalLengthText() const;
    std::vector<std::string> ExplanationLines() const { return FootingExplanationLines(values_); }
    std::string ExplanationText() const;

    // The model's block with what the dialog edits put in: the totals, LF and the dialog's slots.
    CTarvoFootingShape MergeInto(const CTarvoFootingShape& model) const;

private:
    void ApplyToModel();

    fields::FieldEditor fields_;
    StructureEditTarget target_;
    std::function<void()> changed_;
    FootingSectionValues values_;
};

}  // namespace pier::ui
