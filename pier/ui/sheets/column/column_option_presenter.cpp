/*
 * Runs the option pages of the column's level-1 check on one shared set of values: each page edits
 * the presenter's copy through a reference, so a choice is in the result at once. Numeric fields
 * are declared in the page constructors, then opened and masked by Open. Radio choices that could
 * overtake a refused entry first ask the field editor whether an edit is pending. The detail
 * dialogs are reached through a windows interface that must be set beforehand; without it the
 * detail buttons do nothing.
 */
#include "pier/ui/sheets/column/column_option_presenter.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "pier/ui/dialogs/column/lap_length_presenter.h"

namespace pier {

namespace {

using fields::FieldSpec;
using fields::RangeFamily;

constexpr PictureArea kLinearArea{11, 2, 116, 106};     // the page's (33, 30)-(138, 134), picture at (22, 28)
constexpr PictureArea kStepwiseArea{143, 2, 258, 106};  // (165, 30)-(280, 134)
constexpr PictureArea kMethodAArea{18, 2, 123, 117};    // (40, 30)-(145, 145)
constexpr PictureArea kMethodBArea{153, 2, 378, 117};   // (175, 30)-(400, 145)

// The first area wins, and right and bottom edges lie outside. With the two moment areas, x = 115
// gives 0, x = 116 to 142 falls in the gap and gives -1, and x = 143 gives 1, provided y is 2 to
// 105.
int HitOf(const PictureArea& first, const PictureArea& second, int x, int y) {
    if (first.Contains(x, y)) return 0;
    if (second.Contains(x, y)) return 1;
    return -1;
}

// Takes the field in or out of use; out of use it shows the text given.
void UseField(fields::FieldEditor& fields, int id, bool inUse, const char* placeholder) {
    fields.SetFieldInUse(id, inUse);
    if (!inUse) fields.WriteText(id, placeholder);
}

}  // namespace

// ---- 作用力 ----

int ColumnOptionForcePage::HitMethod(int x, int y) { return HitOf(kLinearArea, kStepwiseArea, x, y); }

// ---- 配筋 ----

ColumnOptionArrangePage::ColumnOptionArrangePage(ColumnOptionValues& values) : v_(values) {
    fields_.AddField(FieldSpec{kIdRounding, {1.0, 10.0, fields::kBothClosed | fields::kIntegerBounds}, RangeFamily::B,
                               "%5.0f"},
                     v_.roundingCount);
}

// The placeholder is written after the editor has opened, so opening cannot put the number back
// into a field that is out of use.
void ColumnOptionArrangePage::Open() {
    fields_.Open();
    UseField(fields_, kIdRounding, RoundingEnabled(), "");
}

// ---- 断面変化 ----

ColumnOptionChangePage::ColumnOptionChangePage(ColumnOptionValues& values) : v_(values) {
    fields_.AddField(FieldSpec{kIdAlpha, {0.0, 10.0, fields::kLowerOpen | fields::kUpperClosed}, RangeFamily::A,
                               "%10.2f"},
                     v_.allowReduction);
}

void ColumnOptionChangePage::Open() {
    // Emptied first, because the page may open again with another grade and the old bars would
    // stay in front.
    weldBars_.clear();
    const std::string grade = v_.member != nullptr ? v_.member->m_material.m_strSteelGrade : std::string();
    CSteelBar bar;
    for (int i = 0; SteelBarTableGetBar(grade, i, bar) != 0; ++i) weldBars_.push_back(bar.m_strName);
    // The index is looked up after the list is filled. A stored name missing from the list yields
    // 0, so the first bar is written into the values even if the user selects nothing; with an
    // empty list the stored name stays.
    if (!weldBars_.empty()) v_.weldMinBar = weldBars_[static_cast<std::size_t>(std::max(WeldBarIndex(), 0))];
    fields_.Open();
}

int ColumnOptionChangePage::WeldBarIndex() const {
    for (std::size_t i = 0; i < weldBars_.size(); ++i) {
        if (weldBars_[i] == v_.weldMinBar) return static_cast<int>(i);
    }
    return weldBars_.empty() ? -1 : 0;
}

void ColumnOptionChangePage::SelectWeldBar(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < weldBars_.size())
        v_.weldMinBar = weldBars_[static_cast<std::size_t>(index)];
}

bool ColumnOptionChangePage::GroupsEnabled() const { return g_CodeEdition < 3; }

int ColumnOptionChangePage::HitMethod(int x, int y) { return HitOf(kMethodAArea, kMethodBArea, x, y); }

// A pending refused value makes this a silent no-op, so the caller must redraw the radio buttons
// from the values. ClickMethod instead tries to settle the value first.
void ColumnOptionChangePage::SetMethod(int method) {
    if (fields_.PendingEdit() < 0) v_.sectionChangeMethod = method;
}

bool ColumnOptionChangePage::ClickMethod(int method) {
    // The focus going to the radio button reads and checks the value typed.
    if (fields_.PendingEdit() >= 0 && !fields_.OnOk()) return false;
    v_.sectionChangeMethod = method;
    return true;
}

bool ColumnOptionChangePage::OpenDetail() {
    if (windows_ == nullptr) return false;
    // The dialog works on local copies, so Cancel leaves both stored values untouched and OK
    // replaces them together.
    double lap = v_.lapLength;
    std::int32_t depth = v_.methodBDepth;
    if (!windows_->EditLapLength(v_.member, LapLengthPresenter::MethodBEnabled(g_CodeEdition, v_.sectionChangeMethod), lap,
                                 depth))
        return false;
    v_.lapLength = lap;
    v_.methodBDepth = depth;
    return true;
}

// ---- せん断照査 ----

bool ColumnOptionShearPage::TensionRuleEnabled() const { return g_CodeEdition >= 3; }

// ---- 降伏/終局時に関するｵﾌﾟｼｮﾝ ----

ColumnOptionYieldPage::ColumnOptionYieldPage(ColumnOptionValues& values) : v_(values) {
    CRcSegmentBase& s = v_.segment;
    FieldSpec divisions{kIdDivisions, {10.0, 10000.0, fields::kLowerClosed | fields::kUpperOpen | fields::kIntegerBounds},
                        RangeFamily::A, "%5.0f"};
    divisions.holdTyped = true;
    fields_.AddField(divisions, s.m_nStripCount);
    FieldSpec ratio{kIdModularRatio, {0.0, 1000.0, fields::kBothOpen}, RangeFamily::A, "%10.2f"};
    ratio.holdTyped = true;
    fields_.AddField(ratio, s.m_dModularRatio);
    FieldSpec sigmaBt{kIdSigmaBt, {0.0, 1000.0, fields::kBothClosed}, RangeFamily::A, "%10.3f"};
    sigmaBt.holdTyped = true;
    fields_.AddField(sigmaBt, s.m_dSigmaBt);
}

bool ColumnOptionYieldPage::CurveEnabled() const { return g_CodeEdition >= 3; }

void ColumnOptionYieldPage::Open() {
    // Set before opening so that the first text already has the decimals of the unit system: 2.5
    // appears as 2.500 in system 1 and as 2.5 otherwise.
    fields_.SetFieldFormat(kIdSigmaBt, g_UnitSystem == 1 ? "%10.3f" : "%10.1f");
    fields_.Open();
    UpdateFields();
}

void ColumnOptionYieldPage::UpdateFields() {
    UseField(fields_, kIdModularRatio, ModularRatioEnabled(), kColumnOptionStars);
    UseField(fields_, kIdSigmaBt, SigmaBtEnabled(), kColumnOptionStars);
}

void ColumnOptionYieldPage::SetModularRule(int rule) {
    if (!NothingRefused()) return;
    v_.segment.m_nModularRatioMode = rule;
    UpdateFields();
}

// No edit field depends on this rule, hence no UpdateFields; the enabled state of the detail
// button and of solid/hollow is worked out from it on request.
void ColumnOptionYieldPage::SetCorrectionRule(int rule) {
    if (NothingRefused()) v_.segment.m_nSectionFactorInput = rule;
}

void ColumnOptionYieldPage::SetSigmaBtRule(int rule) {
    if (!NothingRefused()) return;
    v_.segment.m_nTensileStrengthInput = rule;
    UpdateFields();
}

bool ColumnOptionYieldPage::OpenCorrectionFactors() {
    if (windows_ == nullptr) return false;
    CRcSegmentBase& s = v_.segment;
    // Index 0 of both arrays is the solid factor and index 1 the hollow one; the write-back below
    // must keep that order.
    SectionCorrectionPresenter::Factors f{s.m_dAlpha[0], s.m_dAlpha[1], s.m_dBeta[0], s.m_dBeta[1]};
    if (!windows_->EditCorrectionFactors(f)) return false;
    s.m_dAlpha = {f.alphaSolid, f.alphaHollow};
    s.m_dBeta = {f.betaSolid, f.betaHollow};
    return true;
}

// ---- the sheet ----

ColumnOptionPresenter::ColumnOptionPresenter()
    : common_(values_), force_(values_), arrange_(values_), change_(values_), shear_(values_), yield_(values_) {
    // The order of these calls fixes the page indices and must match kTabs and kTemplates.
    sheet_.AddPage(common_);
    sheet_.AddPage(force_);
    sheet_.AddPage(arrange_);
    sheet_.AddPage(change_);
    sheet_.AddPage(shear_);
    sheet_.AddPage(yield_);
}

void ColumnOptionPresenter::SetWindows(ColumnOptionWindows* windows) {
    change_.SetWindows(windows);
    yield_.SetWindows(windows);
}

}  // namespace pier
