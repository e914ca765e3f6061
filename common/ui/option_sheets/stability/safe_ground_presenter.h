#pragma once
// What the two ground-data sheets ("地盤ﾃﾞｰﾀ") of a direct foundation's stability check decide: one
// page per direction (tab 0, own index 0: bridge axis; tab 1, own index 1: across it), each showing
// the direction's slope record:
//
//   edit  label                                   value  format     range (both closed)
//   1679  "上載土への根入れ深さ" "ｈ1" (m)        h1     "%10.3f"   0 to 10000
//   1681  "支持地盤への根入れ深さ" "ｈ2" (m)      h2     "%10.3f"   0 to 10000
//   1682  "斜面の傾斜角" "β" (度)                β      "%10.2f"   0 to 85        second sheet only
//   1714  "斜面上の前面余裕幅" "ｂ" (m)           b      "%10.3f"   0 to 10000     second sheet only
//
// CPSheetSafeGraund (pages CPPageSafeGraundPG1, template 368) shows h1 and h2; CPSheetSafeGraund2
// (pages CPPageSafeGraund2PG1, template 374) all four. The range message reads "0.00 から 85.00 の範囲
// で入力してください"; a refused value brings its own page to the front.
//  - Edit flag (1 by default): 0, as the ground-data forms show the values, makes every edit
//    read-only; the values can be selected but not changed.
//  - Slope flag (second sheet): without it β and b are disabled and empty with their labels, not
//    checked, and go back unchanged. The forms set it for the footing's step direction always and for
//    the other direction when the slope position across the step is not "斜面なし" (SlopeFlags).
//
// Opener contract (the ground-data dialogs 367, 638 with the first sheet, 373, 377 with the second):
// CopyIn(both slope records, slope flags, edit flag); on the dialog's OK StoreInto both records,
// mark the document modified, clear kPierClearMask, redisplay. A form reloads its read-only sheet with
// CopyIn and the pages' reload (Reload()).

#include "common/model/stability/safety_allow_records.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>

class SafeGroundPagePresenter : public fields::PageLogic {
public:
    static constexpr int kH1Id = 1679;
    static constexpr int kH2Id = 1681;
    static constexpr int kBetaId = 1682;
    static constexpr int kBId = 1714;
    // The labels of β ("斜面の傾斜角", "β") and b ("斜面上の前面余裕幅", "ｂ") that the slope flag enables.
    static constexpr int kBetaLabelId = 2066, kBetaSymbolId = 2069;
    static constexpr int kBLabelId = 2068, kBSymbolId = 2070;

    // withSlope: the page of the second sheet (β and b).
    SafeGroundPagePresenter(int ownIndex, bool withSlope);

    fields::FieldEditor& Fields() override { return fields_; }
    int OwnIndex() const { return ownIndex_; }
    bool WithSlope() const { return withSlope_; }
    int TemplateId() const { return withSlope_ ? 374 : 368; }

    void CopyIn(const CTarvoSafetySlopeBase& record, bool slope, bool editable);
    // h1 and h2, and β and b where the page has them in use; the record's other members stay.
    void StoreInto(CTarvoSafetySlopeBase& record) const;

    bool IsEditable() const { return editable_; }
    bool HasSlope() const { return withSlope_ && slope_; }
    double H1() const { return h1_; }
    double H2() const { return h2_; }
    double Beta() const { return beta_; }
    double B() const { return b_; }

private:
    int ownIndex_;
    bool withSlope_;
    bool slope_ = false;
    bool editable_ = true;
    double h1_ = 0.0;
    double h2_ = 0.0;
    double beta_ = 0.0;
    double b_ = 0.0;
    fields::FieldEditor fields_;
};

class SafeGroundSheetPresenter {
public:
    static constexpr const char* kCaption = "地盤ﾃﾞｰﾀ";
    static constexpr std::int32_t kPierClearMask = 0xC00;

    // withSlope: CPSheetSafeGraund2, else CPSheetSafeGraund.
    explicit SafeGroundSheetPresenter(bool withSlope);
    SafeGroundPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }

    void CopyIn(const std::array<CTarvoSafetySlopeBase, 2>& records, const std::array<std::int32_t, 2>& slopeFlags,
                bool editable);
    void StoreInto(std::array<CTarvoSafetySlopeBase, 2>& records) const;

    // The slope flags as the forms set them: the step direction always, the other when the slope
    // position across the step is not 0.
    static std::array<std::int32_t, 2> SlopeFlags(int stepDirection, std::int32_t slopePosition);

private:
    std::array<SafeGroundPagePresenter, 2> pages_;
    fields::EditSheet sheet_;
};
