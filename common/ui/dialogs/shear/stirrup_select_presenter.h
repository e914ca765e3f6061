#pragma once
// What the stirrup selection dialog ("スターラップ配筋の選択") decides: a table of candidates, one
// per stirrup spacing (columns) and bar size (rows), each cell the number of legs needed; the
// required, minimum and provided areas of the current cell; the stirrup angle θ to the member axis
// (0 < θ ≤ 90, "%10.2f", family B), whose change recounts every candidate; the limits of the
// design (smallest bar, largest spacing), whose cells beyond them show red.
//
// The angle typed is held apart: the design object takes it, and the candidates are recounted,
// only once it has passed its check, so that a refused angle never reaches the arrangement.
//
// Opener contract: Prepare(design) has the design object fill the dialog's candidate list (show the
// wait cursor meanwhile); only when that succeeds is the design kept and the dialog run. IDOK means
// the decision dialog ended with OK, with the chosen arrangement (design.m_data.m_pArrangement)
// written; IDCANCEL that the user cancelled.

#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/positions/rc_object_list.h"
#include "common/ui/dialogs/shear/grade_bars.h"
#include "common/ui/dialogs/shear/stirrup_layouts.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CRcShearCandidate;

class StirrupSelectPresenter {
public:
    static constexpr const char* kAngleFormat = "%10.2f";
    static constexpr int kHeaderTwips = 600;
    static constexpr int kColumnTwips = 900;

    explicit StirrupSelectPresenter(const StirrupSelectLayout& layout = kPierStirrupSelect);
    StirrupSelectPresenter(const StirrupSelectPresenter&) = delete;
    StirrupSelectPresenter& operator=(const StirrupSelectPresenter&) = delete;

    // The design object's candidates into the dialog's list, for the given unit system (the global
    // one by the opener); PrepareCandidates' answer. The design is kept only on success.
    int Prepare(CRcShearArrangeDesign& design, std::int32_t unitSystem);

    const StirrupSelectLayout& Layout() const { return layout_; }
    fields::FieldEditor& Fields() { return fields_; }
    CRcShearArrangeDesign* Design() const { return design_; }
    CRcChoiceList& Candidates() { return candidates_; }
    std::int32_t UnitSystem() const { return unitSystem_; }
    // Area "%10.1f" (mm²) or "%10.3f" (cm²); spacing "%10.1f mm" or "%10.2f cm".
    std::string AreaFormat() const;
    std::string SpacingFormat() const;
    // The area unit of the unit captions, in markup ("@RU[cm][2]").
    std::string AreaUnitMarkup() const;

    // First display: the angle from the design, the current cell the first candidate.
    void Open();

    // ---- what the dialog shows around the grid ----
    // "部材幅 : " and the width, for rectangular sections (shape kinds 0 and 1) only.
    bool ShowsWidthNote() const;
    std::string WidthNote() const;
    // The limits group is written only when every bar row of the grid could be filled.
    bool ShowsLimits() const { return FilledRows() == BarCount() && BarCount() > 0; }
    // The smallest bar allowed; "-" and a disabled label when there is none.
    bool HasMinimumBar() const;
    std::string MinimumBarText() const;
    // The largest spacing allowed; its label disabled when there is none.
    bool HasMaximumSpacing() const;
    std::string MaximumSpacingText() const;

    // ---- the grid: one fixed row (spacings) and one fixed column (bars) ----
    int GridRows() const;
    int GridCols() const;
    int BarCount() const;
    int SpacingCount() const;
    // Bar rows that could be filled: they stop at the first missing candidate or bar.
    int FilledRows() const;
    std::string ColumnHeader(int col) const;  // "間隔", then the spacings
    std::string RowHeader(int row) const;     // the bar names
    std::string CellText(int row, int col) const;  // "%d 本"; empty outside the candidates
    // Bars before the smallest allowed and spacings beyond the largest are red.
    bool CellIsRed(int row, int col) const;
    bool IsCandidateCell(int row, int col) const;

    // ---- the current candidate ----
    // A candidate cell becomes current; any other cell changes nothing (false).
    bool SelectCell(int row, int col);
    int CurrentSpacing() const { return spacing_; }
    int CurrentBar() const { return bar_; }
    // Awn, Awmin, Aw of the current candidate in the area format (not trimmed); empty when none.
    std::string AwnText() const;
    std::string AwminText() const;
    std::string AwText() const;

    // ---- the angle ----
    double Angle() const { return angle_; }
    // Told after the candidates were recounted for a new angle (the cells are to be refilled).
    void SetOnRecount(std::function<void()> recounted) { recounted_ = std::move(recounted); }

    // ---- going on ("次へ(&N)...", a double click or Enter on a candidate) ----
    // Reads and checks a pending angle first; then the current candidate becomes the chosen
    // arrangement. False when the angle is refused or the candidate cannot be applied.
    bool ApplyCurrent();

private:
    const CRcShearCandidate* Candidate(int spacing, int bar) const;
    void OnAccepted(int id);

    const StirrupSelectLayout& layout_;
    fields::FieldEditor fields_;
    CRcShearArrangeDesign* design_ = nullptr;
    CRcChoiceList candidates_;
    std::vector<GradeBar> bars_;
    std::int32_t unitSystem_ = 1;
    double angle_ = 90.0;
    double angleShownLast_ = 90.0;
    int spacing_ = 0;
    int bar_ = 0;
    std::function<void()> recounted_;
};
