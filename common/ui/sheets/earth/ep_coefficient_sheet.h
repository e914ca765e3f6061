#pragma once
// What the earth-pressure coefficient sheets decide: one working record that every page edits in
// place, and the pages of the sheet's use:
//
//   CPSheetColumnEpInfoCalcKA     column, level 1      "一般" (column page), "常時", "地震時"
//   CPSheetColumnLV2EpInfoCalcKA  column, level 2      "一般" (column page), "地震時"
//   CPSheetTarvoEpInfoCalcKA      step, level 1        "一般" (step page), "常時", "地震時"
//   CPSheetSafetyLV2EpInfoCalcKA  step, level 2        "一般" (step page), "地震時"
//
// "地震時" is CPPageEpInfo in its seismic state below the newest edition (index 4) and CPPageEpH14EQ
// from it, chosen when the sheet is built. The level-1 sheets edit the surcharge of both states; the
// level-2 sheets show the seismic surcharge read-only. Editable: OK and Cancel centred; read-only
// (the input form's display): "閉じる" alone, at the right. Title "段差背面土圧の設定" (the pier's caption
// 142), or "橋台背面土圧の設定" on a step sheet whose opener asks for the abutment's title.
//
// Opener contract: CopyIn(the model's record, the inputs); run; on OK (editable use) take Result()
// back into the model's record. A display run copies nothing back.

#include "common/model/soil/earth_press_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/earth/ep_common_page.h"
#include "common/ui/sheets/earth/ep_condition_pages.h"
#include "common/ui/sheets/earth/ep_page_ids.h"

#include <memory>
#include <string>

enum class EpSheetKind { ColumnLevel1, ColumnLevel2, StepLevel1, StepLevel2 };

// The class name of a sheet, as openers name it.
const char* EpSheetClassName(EpSheetKind kind);

struct EpSheetInputs {
    double initialAlpha = 0.0;   // degrees: α of "α,Hを初期設定"
    double initialHeight = 0.0;  // m: H of it (the step page subtracts H0)
    bool khShown = true;         // the level-2 sheets hide kH
    bool editable = true;
    bool abutmentTitle = false;  // step sheets: "橋台背面土圧の設定"
    int memberKind = kEpPageMemberDefault;  // the state pages' member kind (the abutment's parapet: 1)
    const char* ownTitle = nullptr;  // a title of the opener's own (the abutment's column and parapet sheets)
};

class EpCoefficientSheetPresenter {
public:
    static constexpr const char* kCaption = "段差背面土圧の設定";
    static constexpr const char* kAbutmentCaption = "橋台背面土圧の設定";
    static constexpr const char* kCloseCaption = "閉じる";
    static constexpr int kWidth = 530;

    // edition: the global design-standard edition index as the sheet is built.
    EpCoefficientSheetPresenter(EpSheetKind kind, int edition, const EpPageIds& ids = kPierEpPageIds);

    EpSheetKind Kind() const { return kind_; }
    bool IsLevel2() const { return kind_ == EpSheetKind::ColumnLevel2 || kind_ == EpSheetKind::StepLevel2; }
    bool UsesH14Page() const { return h14_; }
    const EpPageIds& Ids() const { return ids_; }

    void CopyIn(const CEarthPressInfo& record, const EpSheetInputs& inputs);
    const CEarthPressInfo& Result() const { return record_; }
    CEarthPressInfo& Record() { return record_; }
    const EpSheetInputs& Inputs() const { return inputs_; }

    // The pages, in tab order: common, ordinary (level 1 only), seismic.
    int PageCount() const { return IsLevel2() ? 2 : 3; }
    EpCommonPagePresenter& Common() { return common_; }
    EpConditionPagePresenter* Ordinary() { return IsLevel2() ? nullptr : &ordinary_; }
    // The seismic page: one of the two, by the edition.
    EpConditionPagePresenter* SeismicInfo() { return h14_ ? nullptr : &seismic_; }
    EpH14PagePresenter* SeismicH14() { return h14_ ? &seismicH14_ : nullptr; }
    int SeismicIndex() const { return IsLevel2() ? 1 : 2; }
    std::string TabCaption(int page) const;
    std::string Title() const;

    fields::EditSheet& Sheet() { return sheet_; }

    // Before the pages open: formats and fields in use by the unit system.
    void Prepare(int unitSystem);
    // After the pages opened: placeholders, rule words.
    void RefreshPages();
    // The wall-friction rule changed on the common page: the δ fields of the condition pages.
    void OnFrictionModeChanged();

    // The button row: OK's caption (null: its own), whether Cancel shows, the placement.
    const char* OkCaption() const { return inputs_.editable ? nullptr : kCloseCaption; }
    bool ShowsCancel() const { return inputs_.editable; }
    int Placement() const;

private:
    EpSheetKind kind_;
    const EpPageIds& ids_;
    bool h14_;
    CEarthPressInfo record_{0, 0, 10.0};
    EpSheetInputs inputs_;
    EpCommonPagePresenter common_;
    EpConditionPagePresenter ordinary_;
    EpConditionPagePresenter seismic_;
    EpH14PagePresenter seismicH14_;
    fields::EditSheet sheet_;
};
