#pragma once
// "上載土の設定" of the abutment: the shared surcharge soil sheet (common/ui/dialogs/structure) on the
// abutment's pages 205 "上載土の形状", 206 "上載土の高さ", 207 "地震時慣性力" (its ids, pictures 206 to
// 217 and the note "※上載土高は竪壁中心位置での高さ"), and a fourth page of its own, 464 "裏込め土の勾配":
// the backfill slope α behind the abutment, degrees, "%10.1f", family B, closed −60 to 60, with
// picture 440. A refused α brings the fourth page to the front.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/ui/dialogs/structure/soil_sheet_presenter.h"

namespace abutment::ui {

const structure_dialogs::SoilSheetTable& AbutSoilSheetTable();

class AbutSoilShapePage : public structure_dialogs::SoilShapePage {
public:
    AbutSoilShapePage() : SoilShapePage(AbutSoilSheetTable().shape) {}
};
class AbutSoilHeightPage : public structure_dialogs::SoilHeightPage {
public:
    AbutSoilHeightPage() : SoilHeightPage(AbutSoilSheetTable().height) {}
};
class AbutSoilInertiaPage : public structure_dialogs::SoilInertiaPage {
public:
    AbutSoilInertiaPage() : SoilInertiaPage(AbutSoilSheetTable().inertia) {}
};

// The fourth page: α.
class BackfillSlopePage {
public:
    enum ControlId : int {
        kIdAlpha = 1775,
        kIdFigure = 1607,
        kIdSlopeCheck = 1188,  // on the template, hidden and disabled
    };
    static constexpr int kTemplateId = 464;
    static constexpr const char* kTab = "裏込め土の勾配";
    static constexpr const char* kLabel = "裏込め土の勾配 α(&A)";
    static constexpr int kPictureId = 440;

    BackfillSlopePage();
    BackfillSlopePage(const BackfillSlopePage&) = delete;
    BackfillSlopePage& operator=(const BackfillSlopePage&) = delete;

    fields::FieldEditor& Fields() { return fields_; }
    void SetAlpha(double alpha) { alpha_ = alpha; }
    double Alpha() const { return alpha_; }

private:
    fields::FieldEditor fields_;
    double alpha_ = 0.0;
};

class AbutSoilSheetPresenter
    : public structure_dialogs::SoilSheetPresenterT<AbutSoilShapePage, AbutSoilHeightPage, AbutSoilInertiaPage> {
public:
    static constexpr int kCaptionId = 126;

    AbutSoilSheetPresenter();

    // The model's block: the three pages' values and α.
    void CopyIn(const SoilOnFootingBlock& block);
    // The block handed in with the pages' values.
    SoilOnFootingBlock Result() const;
    BackfillSlopePage& BackfillPage() { return backfill_; }

private:
    BackfillSlopePage backfill_;
    SoilOnFootingBlock block_;
};

}  // namespace abutment::ui
