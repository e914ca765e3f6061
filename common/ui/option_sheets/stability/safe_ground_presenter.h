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

// One program's templates and control ids of the direction pages: the pier's pages are 368 and 374,
// the abutment's 335 and 341 with their own edits (h1 1461, h2 1462, β 1463, b 1485) and labels.
struct SafeGroundIds {
    int plainTemplate, slopeTemplate;
    int h1, h2, beta, b;
    int betaLabel, betaSymbol;  // "斜面の傾斜角", "β"
    int bLabel, bSymbol;        // "斜面上の前面余裕幅", "ｂ"
};
inline constexpr SafeGroundIds kPierSafeGroundIds{368, 374, 1679, 1681, 1682, 1714, 2066, 2069, 2068, 2070};
inline constexpr SafeGroundIds kAbutmentSafeGroundIds{335, 341, 1461, 1462, 1463, 1485, 1727, 1729, 1728, 1730};

class SafeGroundPagePresenter : public fields::PageLogic {
public:
    // The pier's ids (kPierSafeGroundIds).
    static constexpr int kH1Id = kPierSafeGroundIds.h1;
    static constexpr int kH2Id = kPierSafeGroundIds.h2;
    static constexpr int kBetaId = kPierSafeGroundIds.beta;
    static constexpr int kBId = kPierSafeGroundIds.b;
    // The labels of β ("斜面の傾斜角", "β") and b ("斜面上の前面余裕幅", "ｂ") that the slope flag enables.
    static constexpr int kBetaLabelId = kPierSafeGroundIds.betaLabel, kBetaSymbolId = kPierSafeGroundIds.betaSymbol;
    static constexpr int kBLabelId = kPierSafeGroundIds.bLabel, kBSymbolId = kPierSafeGroundIds.bSymbol;
    // The upper bounds of h1, h2 and b (m) and of β (degrees), each from 0, both bounds included.
    static constexpr double kMaxLength = 10000.0;
    static constexpr double kMaxBeta = 85.0;

    // withSlope: the page of the second sheet (β and b); ids: the program's.
    SafeGroundPagePresenter(int ownIndex, bool withSlope, const SafeGroundIds& ids = kPierSafeGroundIds);
    const SafeGroundIds& Ids() const { return *ids_; }

    fields::FieldEditor& Fields() override { return fields_; }
    int OwnIndex() const { return ownIndex_; }
    bool WithSlope() const { return withSlope_; }
    int TemplateId() const { return withSlope_ ? ids_->slopeTemplate : ids_->plainTemplate; }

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
    const SafeGroundIds* ids_;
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
    explicit SafeGroundSheetPresenter(bool withSlope, const SafeGroundIds& ids = kPierSafeGroundIds);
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
