/*
 * Drives the editing and the run of the column's level-2 check on a column copy that the opener
 * owns and must keep alive meanwhile. CopyIn binds that copy; Open then settles the take-over
 * flag, the face mode and a first transfer from level 1. The range, bar and tie dialogs edit input
 * of their own, the column is written only after their OK, and Changed then drops the finished
 * results. Calculate tests its preconditions in order, stores the chosen cases and runs the check.
 * These dialogs and the run are reached through windows_, which SetWindows supplies.
 */
#include "pier/ui/dialogs/level2/column_lv2_check_presenter.h"

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "pier/calc/column/column_heights.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/level2/check_case_select_presenter.h"
#include "pier/ui/dialogs/level2/column_lv2_result_presenter.h"
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

namespace pier {

namespace {

constexpr int kColumnMember = 1;  // the step earth pressure's member code of the column

void Tell(const std::string& text) {
    platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::None, platform::MessageButtons::Ok);
}

bool Ask(const std::string& text) {
    return platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::Question,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

// The format must hold exactly one string conversion. Text beyond 255 bytes is cut, still
// null-terminated.
std::string Formatted(const char* format, const std::string& value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, value.c_str());
    return buffer;
}

std::string Formatted(const char* format, int value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// These two shapes keep a bar layout for each of the faces 0 to 3; the other shapes are read
// through layout 0 alone.
bool IsFourFace(int kind) { return kind == kRcRectangle || kind == kRcRRectZero; }

}  // namespace

// The test differs by shape. A four-face section answers through HasRebar, whose reported face is
// not used here. A circle passes with one filled layer, an oval only when no ring falls short.
bool IsLevel2RebarComplete(const CRcBase& section) {
    const int kind = section.GetShapeKind();
    if (IsFourFace(kind)) {
        int face = -1;
        return const_cast<CRcBase&>(section).HasRebar(&face) != 0;
    }
    const int layers = section.GetLayerCount(0);
    if (kind == kRcCircle) {
        // One layer with both bars and area is enough, so an empty layer beside a filled one does
        // no harm.
        for (int k = 0; k < layers; ++k) {
            const CRcSteelBarInfo* layer = section.GetBarLayer(0, k);
            if (layer != nullptr && layer->GetBarCount() > 0 && layer->GetLayerArea() > 0.0) return true;
        }
        return false;
    }
    const auto* rings = dynamic_cast<const CRcSteelBarKoban*>(section.GetBarLayout(0));
    // An oval without any ring must fail here, since the loop below would otherwise run zero times
    // and report it complete.
    if (rings == nullptr || layers <= 0) return false;
    for (int k = 0; k < layers; ++k) {
        const CRcSteelBarKobanInfo* ring = rings->GetLayer(k);
        if (ring == nullptr || ring->m_nArcBars < 2) return false;
    }
    return true;
}

// Binds the column before anything else, because TakeOverPermitted reads column_. The granted flag
// is written back into the copy at once, so a request that is not permitted leaves both flags at
// 0.
void ColumnLv2CheckPresenter::CopyIn(CTarvoPCalc& model, const CTarvoStructPier& pier, CPierColumnInfo& column,
                                     std::int32_t takeOver) {
    model_ = &model;
    pier_ = &pier;
    column_ = &column;
    takeOver_ = takeOver != 0 && TakeOverPermitted() ? 1 : 0;
    column.m_eqBasic.m_bLevel2Mark = takeOver_;
    current_ = 0;
    fields_.SetModified(false);
    placement_ = {};
}

bool ColumnLv2CheckPresenter::TakeOverPermitted() const { return column_->IsMomentDone() != 0; }

// Runs after CopyIn. The permission is tested again, and the level-1 bars are fetched only while
// the copy is not yet marked as confirmed. That first transfer bypasses Changed, so opening the
// dialog does not by itself make Cancel ask.
void ColumnLv2CheckPresenter::Open() {
    if (!TakeOverPermitted()) {
        takeOver_ = 0;
        column_->m_eqBasic.m_bLevel2Mark = 0;
    }
    faceMode_ = column_->IsRectangularLevel2() != 0;
    if (takeOver_ != 0 && column_->m_eqBasic.m_bLevel2Confirmed == 0) TakeOverLevel1();
    ClampCurrent();
    resultsEnabled_ = column_->IsLevel2Done() != 0;
}

int ColumnLv2CheckPresenter::SectionCount() const { return static_cast<int>(column_->GetLevel2SectionCount()); }

// A missing record counts as height 0, the column base.
double ColumnLv2CheckPresenter::PositionOf(int i) const {
    const CColumnSteelArrangeInfoLevel2* record = column_->GetLevel2Section(i);
    return record != nullptr ? record->m_dStartHeight : 0.0;
}

double ColumnLv2CheckPresenter::ColumnHeight() const { return calc::ColumnHeightOf(*pier_); }

std::vector<std::string> ColumnLv2CheckPresenter::SectionLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < SectionCount(); ++i) {
        // Formatted in two passes: the first fills the number and turns %%s into %s, the second
        // fills the height. For i = 1 at 4.5 the text becomes "第 1 断面変化位置(%sm)" and then "第 1
        // 断面変化位置(4.500m)".
        const std::string name =
            i == 0 ? std::string("柱基部")
                   : Formatted(Formatted("第 %d 断面変化位置(%%sm)", i).c_str(), FormatNumberTrimmed("%10.3f", PositionOf(i)));
        char number[16];
        std::snprintf(number, sizeof number, "%3d", i + 1);
        lines.push_back(std::string(number) + " : " + name);
    }
    if (takeOver_ == 0) lines.emplace_back(kNewSectionLine);
    return lines;
}

// The line for a new section has the index SectionCount(), so it fails this test although it can
// be selected.
bool ColumnLv2CheckPresenter::IsRealSection() const { return current_ >= 0 && current_ < SectionCount(); }

CRcBase* ColumnLv2CheckPresenter::CurrentSectionObject() const {
    const CColumnSteelArrangeInfoLevel2* record = IsRealSection() ? column_->GetLevel2Section(current_) : nullptr;
    return record != nullptr ? record->GetSection() : nullptr;
}

// Moves the selection back to a real section, never to the new-section line: with 3 sections,
// index 3 becomes 2. With no section the result is 0, which is then the new-section line if that
// is shown.
void ColumnLv2CheckPresenter::ClampCurrent() {
    const int lines = static_cast<int>(SectionLines().size());
    current_ = lines == 0 ? 0 : std::clamp(current_, 0, std::max(SectionCount() - 1, 0));
}

ColumnLv2CheckPresenter::Buttons ColumnLv2CheckPresenter::ButtonStates() const {
    Buttons b;
    const bool dataTakeOver = column_->m_eqBasic.m_bLevel2Mark != 0;
    const int count = SectionCount();
    b.ties = !dataTakeOver;
    b.add = !dataTakeOver && count < kMaxSections;
    b.remove = count >= 1 && IsRealSection() && !dataTakeOver;
    // Modifying moves a boundary between two sections, so a single section has nothing to move.
    b.modify = b.remove && count >= 2;
    const CRcBase* section = CurrentSectionObject();
    const bool fourFace = section != nullptr && IsFourFace(section->GetShapeKind());
    // With take-over the face button stays enabled for a four-face section whose
    // GetUseLevel2Layouts() is 0; EditRebar then opens the face dialog with setup.fixed set.
    const bool face0 = IsRealSection() && (takeOver_ == 0 || (fourFace && section->GetUseLevel2Layouts() == 0));
    b.faces[0] = face0;
    for (int f = 1; f < 4; ++f) b.faces[f] = face0 && faceMode_;
    b.results = resultsEnabled_;
    return b;
}

void ColumnLv2CheckPresenter::SelectSection(int index) { current_ = index; }

// Call this after a change that makes the computed results stale. It clears the done flag in the
// column copy as well as the button, because Open derives the button from that flag.
void ColumnLv2CheckPresenter::Changed() {
    fields_.SetModified();
    resultsEnabled_ = false;
    column_->SetLevel2Done(0);
}

// Rebuilds the sections before copying the ties, and rereads the face mode last because the
// rebuilt sections may have another shape.
void ColumnLv2CheckPresenter::TakeOverLevel1() {
    column_->BuildLevel2Sections();
    column_->CopyTiesToLevel2();
    faceMode_ = column_->IsRectangularLevel2() != 0;
}

// Ticking overwrites the level-2 bars and ties, so the question comes before any state is touched
// and No leaves everything as it was. Unticking keeps the sections already taken over as a
// starting point for editing.
bool ColumnLv2CheckPresenter::SetTakeOver(bool checked) {
    if (checked) {
        if (!Ask(kTakeOverQuestion)) return false;
        takeOver_ = 1;
        column_->m_eqBasic.m_bLevel2Mark = 1;
        TakeOverLevel1();
        Changed();
    } else {
        takeOver_ = 0;
        column_->m_eqBasic.m_bLevel2Mark = 0;
    }
    ClampCurrent();
    return true;
}

// The first section is the base at height 0 and needs no range dialog. Later ones go in at the
// current line, which may be the new-section line (i == count); the dialog proposes the range.
bool ColumnLv2CheckPresenter::AddSection() {
    const int count = SectionCount();
    if (count == 0) {
        if (column_->InsertLevel2Section(0, 0.0, *pier_) == 0) {
            Tell(kAddFailed);
            return false;
        }
        faceMode_ = column_->IsRectangularLevel2() != 0;
        current_ = 0;
        Changed();
        return true;
    }
    const int i = current_;
    const double height = ColumnHeight();
    SectionRangePresenter range;
    SectionRangePresenter::Input input;
    input.add = true;
    input.sectionCount = count;
    input.sectionIndex = i;
    input.lowerLimit = i > 0 ? PositionOf(i - 1) : 0.0;
    input.upperLimit = i + 1 < count ? PositionOf(i + 1) : height;
    input.top = i < count ? PositionOf(i) : height;
    // Proposes the midpoint below the top. With sections at 0 and 4.5 in a 10 m column, the
    // new-section line (i = 2) gives top 10 and bottom 7.25; on i = 1 it gives top 4.5 and bottom
    // 2.25.
    input.bottom = i == 0 ? 0.0 : RoundDesignValue((PositionOf(i - 1) + input.top) / 2.0, 3);
    range.CopyIn(input);
    if (windows_ == nullptr || !windows_->EditSectionRange(range)) return false;
    // A section stores only its start height, so the chosen top becomes the start of the section
    // that now lies above. On the new-section line the top is the column height and has no record
    // to update.
    if (i < count) column_->UpdateLevel2Section(i, range.Top(), *pier_);
    if (column_->InsertLevel2Section(i, range.Bottom(), *pier_) == 0) {
        Tell(kAddFailed);
        return false;
    }
    current_ = i;
    Changed();
    return true;
}

// A section reaches from its own start to the start of the next, so changing its range can move
// two records. Needs a real section and at least two of them.
bool ColumnLv2CheckPresenter::ModifySection() {
    const int count = SectionCount();
    if (!IsRealSection() || count < 2) return false;
    const int i = current_;
    const double height = ColumnHeight();
    SectionRangePresenter range;
    SectionRangePresenter::Input input;
    input.add = false;
    input.sectionCount = count;
    input.sectionIndex = i;
    input.lowerLimit = i > 0 ? PositionOf(i - 1) : 0.0;
    // The top may rise as far as the end of the next section, hence i + 2. With starts 0, 4.5 and
    // 7 in a 10 m column, i = 1 has the limits 0 and 10 and the range 4.5 to 7.
    input.upperLimit = i + 2 < count ? PositionOf(i + 2) : height;
    input.top = i + 1 < count ? PositionOf(i + 1) : height;
    input.bottom = i == 0 ? 0.0 : PositionOf(i);
    range.CopyIn(input);
    if (windows_ == nullptr || !windows_->EditSectionRange(range)) return false;
    // The base keeps its start, and the last section ends at the column height, which is no
    // record; neither end is written.
    if (i > 0) column_->UpdateLevel2Section(i, range.Bottom(), *pier_);
    if (i + 1 < count) column_->UpdateLevel2Section(i + 1, range.Top(), *pier_);
    Changed();
    return true;
}

bool ColumnLv2CheckPresenter::DeleteSection() {
    if (!IsRealSection() || !Ask(kDeleteQuestion)) return false;
    column_->RemoveLevel2Section(current_);
    // Removing the last section leaves current_ one past the end, so it is clamped before the
    // caller redraws.
    ClampCurrent();
    Changed();
    return true;
}

// Edits a copy and puts it back only after OK, so a cancelled dialog leaves the section and its
// results alone.
bool ColumnLv2CheckPresenter::EditRebar(int face) {
    CColumnSteelArrangeInfoLevel2* record = IsRealSection() ? column_->GetLevel2Section(current_) : nullptr;
    CRcBase* section = record != nullptr ? record->GetSection() : nullptr;
    if (section == nullptr || windows_ == nullptr) return false;
    const int kind = section->GetShapeKind();
    // Relies on the shape codes from kRcRectangle to kRcRRectZero being one continuous range.
    if (kind < kRcRectangle || kind > kRcRRectZero) return false;
    const std::string& grade = column_->m_member.m_material.m_strSteelGrade;
    if (!IsFourFace(kind)) {
        if (face != 0) return false;
        std::unique_ptr<CRcBase> copy = section->Clone();
        if (copy == nullptr || !windows_->EditSectionRebar(*copy, grade)) return false;
        record->SetSection(std::move(copy));
        Changed();
        return true;
    }
    // The setup receives all four faces, not just the edited one; a layout of another type is
    // passed as null.
    std::array<const CRcSteelBarRectangleLevel2*, 4> layouts{};
    for (int f = 0; f < 4; ++f)
        layouts[static_cast<std::size_t>(f)] = dynamic_cast<const CRcSteelBarRectangleLevel2*>(section->GetBarLayout(f));
    auto* layout = dynamic_cast<CRcSteelBarRectangleLevel2*>(section->GetBarLayout(face));
    if (layout == nullptr) return false;
    rebardetail::FaceSetup setup = rebardetail::FaceSetupFromSection(*section, face, layouts);
    setup.steelGrade = grade;
    setup.editable = true;
    setup.fixed = column_->m_eqBasic.m_bLevel2Mark != 0;
    CRcSteelBarRectangleLevel2 copy;
    copy.Copy(layout);
    if (!windows_->EditFaceRebar(setup, copy)) return false;
    layout->Copy(&copy);
    Changed();
    return true;
}

// The sheet holds records of its own, so DeleteRecords must run after OK and Cancel alike, and
// only after StoreInto has read them.
bool ColumnLv2CheckPresenter::EditTies() {
    if (windows_ == nullptr) return false;
    StirrupSheetPresenter sheet(column_->UsesLateralTies() != 0, g_UnitSystem);
    sheet.CopyIn(*column_, ColumnHeight(), true);
    const bool ok = windows_->EditTies(sheet);
    if (ok) {
        sheet.StoreInto(*column_);
        Changed();
    }
    sheet.DeleteRecords();
    return ok;
}

// Stops at the first failing section and writes its zero-based index; firstIncomplete is untouched
// on success. Calculate adds 1 for the message, so index 0 is reported as section 1.
bool ColumnLv2CheckPresenter::CheckRebarComplete(int& firstIncomplete) const {
    for (int i = 0; i < SectionCount(); ++i) {
        const CColumnSteelArrangeInfoLevel2* record = column_->GetLevel2Section(i);
        if (record == nullptr || record->GetSection() == nullptr || !IsLevel2RebarComplete(*record->GetSection())) {
            firstIncomplete = i;
            return false;
        }
    }
    return true;
}

// Returns false when it stops before the run. Once the run has started it returns true even if the
// check fails, because the results button has changed and must be redrawn.
bool ColumnLv2CheckPresenter::Calculate() {
    if (SectionCount() == 0) {
        Tell(kNoSection);
        return false;
    }
    const int level1 = takeOver_ != 0 ? 1 : 0;
    if (column_->CheckLateralTies(1, level1) == 0) return false;
    int incomplete = -1;
    if (!CheckRebarComplete(incomplete)) {
        Tell(Formatted(kIncompleteRebar, incomplete + 1));
        return false;
    }
    if (column_->UsesLateralTies() == 1) {
        for (int d = 0; d < 2; ++d) {
            // With take-over the level-1 ties are counted, otherwise the level-2 ones. Each of the
            // two directions needs at least one.
            const int ties = level1 != 0 ? column_->GetTieCount(d) : column_->GetLevel2TieCount(d);
            if (ties < 1) {
                Tell(Formatted(kNoTies, std::string(GetDirectionName(d, 1))));
                return false;
            }
        }
    }
    // Fills the column's level-2 earth pressure before the run; a failure ends here without
    // touching the stored cases.
    if (calc::CalcStepEarthPressures(*model_, kColumnMember, 0, &column_->m_earthPressLevel2) == 0) return false;
    CheckCaseSelectPresenter cases;
    cases.CopyIn(RequestedCasesOf(*column_));
    if (windows_ == nullptr || !windows_->SelectCases(cases)) return false;
    // The requested cases are stored before the run and stay stored if it fails, so the copy is
    // marked modified first.
    StoreRequestedCases(*column_, cases.Result());
    fields_.SetModified();
    if (windows_->RunCheck(*model_, *column_) == 1) {
        resultsEnabled_ = true;
        ShowResults();
    } else {
        resultsEnabled_ = false;
        column_->SetLevel2Done(0);
        Tell(kCheckFailed);
    }
    return true;
}

// OK there can change the print modes held in the column, so it counts as a modification although
// the results stay valid.
bool ColumnLv2CheckPresenter::ShowResults() {
    if (windows_ == nullptr) return false;
    ColumnLv2ResultPresenter results;
    results.CopyIn(*column_);
    if (!windows_->ShowResults(results)) return false;
    fields_.SetModified();
    return true;
}

bool ColumnLv2CheckPresenter::OnCancel() { return fields_.OnCancel(); }

}  // namespace pier
