#pragma once
// "断面補正係数" (dialog 785): the section correction factors α and β of the solid and the hollow
// part of the column, in a 3 × 3 grid ("%10.3f"). Each must be 0 < value < 10: a refused one shows
// "0.000より大10.000より小 の範囲で入力してください" in a box captioned "断面補正係数の設定", and the
// editor stays open with the factor it held before. In display mode (edit mode 0) no cell can be
// edited, OK reads "閉じる" and Cancel is hidden.
//
// Opener contract:
//  - the column option form: display mode, CopyIn(the four factors); nothing is taken back;
//  - the option page "降伏/終局時に関するｵﾌﾟｼｮﾝ": edit mode, CopyIn(its copy of the factors); on OK
//    it takes Result() back into its own copy (the option sheet's opener stores and clears).
// The factors are m_segment.m_dAlpha[0], [1] and m_dBeta[0], [1] of the column data.

#include "common/ui/dialogs/grid/edit_grid.h"

#include <array>
#include <string>

namespace pier {

class SectionCorrectionPresenter : public editgrid::GridLogic {
public:
    static constexpr int kTemplateId = 785;
    static constexpr int kIdGrid = 1525;
    static constexpr const char* kCaption = "断面補正係数";
    static constexpr const char* kCheckCaption = "断面補正係数の設定";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr const char* kCloseLabel = "閉じる";

    // α solid, α hollow, β solid, β hollow.
    struct Factors {
        double alphaSolid = 0.0;
        double alphaHollow = 0.0;
        double betaSolid = 0.0;
        double betaHollow = 0.0;
    };

    // editable: the edit mode (1 as constructed; the column option form passes 0).
    explicit SectionCorrectionPresenter(bool editable = true) : editable_(editable) {}
    void SetEditable(bool editable) { editable_ = editable; }
    bool IsEditable() const { return editable_; }

    void CopyIn(const Factors& factors) { factors_ = factors; }
    const Factors& Result() const { return factors_; }

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    std::string ValueText(int row, int col) const;

private:
    double* Factor(int row, int col);
    const double* Factor(int row, int col) const { return const_cast<SectionCorrectionPresenter*>(this)->Factor(row, col); }

    bool editable_;
    Factors factors_;
};

}  // namespace pier
