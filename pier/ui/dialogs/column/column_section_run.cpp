/*
 * Runs the design of one check section of a column, from the user's choice of bars to the stored
 * result. Run checks the conditions, has either the base section or a section change designed, and
 * then stores it. The design steps collect their results in the object's own sections, force lists
 * and member copy; Store then cuts the column's section list at the row and appends the new
 * sections. Where the hollow part begins, a separate section may be designed alongside and stored
 * before or after the main one. An object serves one run, since storing gives its sections away.
 */
#include "pier/ui/dialogs/column/column_section_run.h"

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/column/column_heights.h"
#include "pier/calc/column/column_section_change.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/section_change_position_presenter.h"
#include "platform/core/message_service.h"

#include <cmath>

namespace pier {

namespace {

using namespace ColumnSectionKind;

// Heights are in metres, so two that differ by less than 0.1 mm count as equal.
constexpr double kTolerance = 0.0001;

bool IsNewerEdition() { return g_CodeEdition >= 3; }

// The wait cursor for the life of the guard.
class Busy {
public:
    // The destructor ends the busy state, so the early returns inside a guarded block need no call
    // of their own.
    explicit Busy(MomentCheckWindows& windows) : windows_(windows) { windows_.SetBusy(true); }
    ~Busy() { windows_.SetBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    MomentCheckWindows& windows_;
};

// The four-face sections' detailed bar positions may be edited where the column takes its bar areas
// bar by bar ("鉄筋断面積の取扱" "１本単位で計算"): only then do single bars enter its checks.
std::int32_t DetailAllowed(const CPierColumnInfo& column) { return column.m_segment.m_nBarModel != 0 ? 1 : 0; }

bool Symmetric(const CPierColumnInfo& column, int direction) {
    return (direction == 0 ? column.m_bSymmetricAxis : column.m_bSymmetricPerp) != 0;
}

// Whether the column has a hollow part that reaches above its base.
bool HasHollowPart(const CPierColumnInfo& column, const CTarvoStructPier& pier) {
    // The hollow part may start below the base: a bottom at -2 m with a height of 5 m reaches 3 m
    // and counts, while -3 m with 2 m ends at -1 m and does not.
    return column.m_bHollow != 0 && pier.m_dHollowBottom + pier.m_dHV > 0.0;
}

// The result points at the record's own section, so it is built afresh for each call;
// MoveSectionTo replaces that section.
calc::ColumnChangeArrangement ArrangementOf(CRcBentStArrInfo& record) {
    calc::ColumnChangeArrangement arrangement;
    arrangement.section = record.GetSection();
    for (std::size_t f = 0; f < arrangement.changeType.size(); ++f) arrangement.changeType[f] = record.m_nChangeKinds[f];
    return arrangement;
}

// A new RC section at the height that takes over the bars of the record's section.
bool MoveSectionTo(const CTarvoStructPier& pier, CRcBentStArrInfo& record, double height) {
    std::unique_ptr<CRcBase> section = pier.CreateColumnSection(height, 1);
    if (section == nullptr || record.GetSection() == nullptr) return false;
    // The bars are copied while the record still holds the old section, since SetSection puts the
    // new one in its place. A failure above leaves the record as it was.
    section->CopyBarLayout(record.GetSection());
    record.SetSection(std::move(section));
    return true;
}

}  // namespace

ChangeHeights ChangeHeightsOf(const CColumnChangeInfo& C, bool newerEdition, int positionRule) {
    // The governing face the change record names (slot k of the record is row k - 1).
    const auto w = static_cast<std::size_t>(C.m_nWord1 >= 0 && C.m_nWord1 < CColumnChangeInfo::kFaces ? C.m_nWord1 : 0);
    ChangeHeights h;
    h.adopted = C.m_dValue1;
    h.lap = C.m_dValues[3][w];
    if (newerEdition) {
        // In the newer editions the change has one height, so all four take the adopted one.
        h.start = h.required = h.halfStress = h.adopted;
        return h;
    }
    h.halfStress = C.m_dValues[5][w];
    // A face whose active flag is not set takes its height from row 7 instead of row 2.
    h.required = C.m_nFaceActive[w] != 0 ? C.m_dValues[2][w] : C.m_dValues[7][w];
    const double hx = C.m_dValues[CColumnChangeInfo::kAnchorageRow][w];
    // Rule 1 shifts the start by as much as the adopted height differs from the anchorage row's.
    // With adopted 5.0, hx 4.8 and required 4.0 the start is 5.0 - 0.8 = 4.2; under other rules it
    // stays at 4.0.
    h.start = positionRule == 1 ? h.adopted - (hx - h.required) : h.required;
    return h;
}

std::optional<forms::DialogKey> MainBarArrangeDialogOf(int shapeKind) {
    switch (shapeKind) {
    case kRcRectangle:
    case kRcRRectZero: return kMainBarArrange764Dialog;
    case kRcCircle: return kMainBarArrange737Dialog;
    case kRcHKoban:
    case kRcVKoban: return kMainBarArrange758Dialog;
    case kRcRRectangle: return kMainBarArrange760Dialog;
    default: return std::nullopt;
    }
}

// Model, column and windows are held by reference and must outlive the run.
ColumnSectionRun::ColumnSectionRun(CTarvoPCalc& model, CPierColumnInfo& column, MomentCheckWindows& windows,
                                   bool tiesRequired, int sectionCount)
    : model_(model), column_(column), windows_(windows), tiesRequired_(tiesRequired), sectionCount_(sectionCount) {}

ColumnSectionRun::~ColumnSectionRun() = default;

std::array<const char*, 4> ColumnSectionRun::FaceNames(bool symmetricAxis, bool symmetricPerp) {
    // Faces 0 and 1 are the pair of the first direction, 2 and 3 that of the second; a symmetric
    // pair shares one name.
    std::array<const char*, 4> names{"終点側", "起点側", "左側", "右側"};
    if (symmetricAxis) names[0] = names[1] = "起・終点側";
    if (symmetricPerp) names[2] = names[3] = "左・右側";
    return names;
}

// Common way out of a failed step: a null message stays silent, for cases where the user cancelled
// or has already been told. The moment lists are put back if DesignChange saved them; the base
// design saves none. The false result lets callers return it directly.
bool ColumnSectionRun::Fail(const char* message) {
    if (message != nullptr) platform::ShowMessage(message);
    if (savedLists_ != nullptr) {
        for (std::size_t d = 0; d < 2; ++d)
            for (std::size_t k = 0; k < 2; ++k) column_.m_momentPositions[d][k].CopyFrom((*savedLists_)[d][k]);
    }
    return false;
}

SectionRunResult ColumnSectionRun::Run(int r) {
    // Index 0 is the base, and an index equal to the section count asks for a further change above
    // the last one.
    if (r < 0 || r > sectionCount_) return {};
    if (r >= kMaxSections) {
        platform::ShowMessage(CPierColumnInfo::kTooManyChanges);
        return {};
    }
    // A section change needs ties where the column uses them; the base can be run without.
    if (r >= 1 && tiesRequired_ && column_.GetTieCount(-1) < 1) {
        platform::ShowMessage(kTiesNeeded);
        return {};
    }
    if (column_.CheckLateralTies(1, 1) == 0) return {};
    section_ = CPierColumnInfo::CreateSection(r != 0 ? 1 : 0);
    const bool designed = r == 0 ? DesignBase() : DesignChange(r);
    if (!designed) return {};
    // The section list is cut and refilled in Store alone, so leaving earlier keeps the stored
    // rows.
    return Store(r);
}

// ---- the base section ----

bool ColumnSectionRun::DesignBase() {
    const CTarvoStructPier& pier = model_.GetStructPier();
    section_->m_nSectionKind = kBaseSection;
    CRcArrangeDesign design;
    design.m_nDirectionSelection = column_.m_nCalcDirection;
    design.m_nDetailAllowed = DetailAllowed(column_);
    design.m_nSectionSelection = 1;
    const double hollowBottom = pier.m_dHollowBottom;
    if (HasHollowPart(column_, pier)) {
        // A hollow part starting above the base gets a section of its own: a bottom at 1.5 m
        // creates hollow_. With a bottom at -0.5 m and a height of 4 m the base is already hollow,
        // and one section carries both kinds.
        if (hollowBottom > kTolerance) {
            hollow_ = CPierColumnInfo::CreateSection(0);
            hollow_->m_nSectionKind = kHollowSection;
            design.m_nSectionSelection = column_.m_nCalcPosition;
        } else {
            section_->m_nSectionKind = kBaseSection | kHollowSection;
        }
    }
    for (int d = 0; d < 2; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (model_.CalcColumnSectionForces(column_, section_.get(), section_.get(), forces_[i], d, 0.0) == 0)
            return Fail(kForcesFailed);
        // The design receives the address of the list, so forces_ must stay in place until the
        // arrangement is selected.
        design.m_calc.m_caseLists[static_cast<std::size_t>(CRcSectionCalc::CaseListSlot(d, 0))] = &forces_[i];
        if (hollow_ != nullptr) {
            if (model_.CalcColumnSectionForces(column_, section_.get(), hollow_.get(), hollowForces_[i], d, hollowBottom) == 0)
                return Fail(kHollowForcesFailed);
            design.m_calc.m_caseLists[static_cast<std::size_t>(CRcSectionCalc::CaseListSlot(d, 1))] = &hollowForces_[i];
        }
    }
    // The last argument is 1 when the column is hollow and no separate hollow section was made;
    // with one, the base lies below the hollow part and gets 0.
    section_->GetBentRecord()->SetSection(pier.CreateColumnSection(0.0, column_.m_bHollow != 0 && hollow_ == nullptr ? 1 : 0));
    if (hollow_ != nullptr) {
        hollow_->GetBentRecord()->SetSection(pier.CreateColumnSection(hollowBottom, 1));
        hollow_->SetStartHeight(hollowBottom);
    }
    section_->SetStartHeight(0.0);

    design.m_strCaptions = {kBaseName, kHollowBottomName};
    const std::array<const char*, 4> faces = FaceNames(column_.m_bSymmetricAxis != 0, column_.m_bSymmetricPerp != 0);
    for (std::size_t f = 0; f < faces.size(); ++f) design.m_strTexts[f] = faces[f];
    CTarvoOptionInfo options;
    model_.GetOptionInfo(options);
    // The design works on a copy of the member, so a cancelled dialog leaves the column's own
    // untouched; Store writes the copy back.
    member_ = column_.m_member;
    member_->m_material.m_nMinRebarStandard = options.m_nMinRebarRule;
    member_->m_nUnitWidth = 0;
    member_->m_nIgnoreCompressionBars = 0;
    design.m_pMember = &*member_;
    design.m_calc.m_nFacePairShared = {column_.m_bSymmetricAxis != 0 ? 1 : 0, column_.m_bSymmetricPerp != 0 ? 1 : 0};
    // The design gets the records themselves, so the chosen bars end up in section_ and hollow_.
    design.m_pSections = {section_->GetBentRecord(), hollow_ != nullptr ? hollow_->GetBentRecord() : nullptr};
    int cancelled = 0;
    // Returns without Fail because the base design has no saved lists to restore.
    if (design.SelectArrangement(&cancelled) == 0) return false;

    for (CColumnMomentRoot* s : {section_.get(), hollow_.get()}) {
        if (s != nullptr && s->GetSection() != nullptr) s->GetSection()->CompactBarLayers();
    }
    const bool fourFaces = section_->GetSection() != nullptr && section_->GetSection()->HasFourFaces() != 0;
    // The new lists are built aside and reach the column in Store, after all faces have succeeded.
    lists_ = std::make_unique<BendingLists>();
    for (int d = 0; d < 2; ++d) {
        const auto i = static_cast<std::size_t>(d);
        // The governing case numbers index the list of the section chosen for this direction, so
        // base and hollow lists must not be mixed up.
        const ForceLists& cases = design.m_nChosenSection[i] == 1 && hollow_ != nullptr ? hollowForces_ : forces_;
        for (int s = 0; s < 2; ++s) {
            CColumnMrListRoot& list = (*lists_)[i][static_cast<std::size_t>(s)];
            // Starting from the column's list keeps those values that are not set below.
            list.CopyFrom(column_.m_momentPositions[i][static_cast<std::size_t>(s)]);
            const int face = GetColumnFaceIndex(d, s);
            // Turns the face index 0 to 3 into the place within its pair: face 3 becomes slot 1.
            const auto slot = static_cast<std::size_t>(face <= 1 ? face : face - 2);
            int governing = design.m_nGoverningCases[i][slot];
            // With symmetric bars one face may stand for the pair, so a missing case is taken from
            // the opposite face.
            if (governing < 0 && fourFaces && Symmetric(column_, d)) governing = design.m_nGoverningCases[i][1 - slot];
            const CForceList* F = governing >= 0 ? cases[i].GetAt(governing) : nullptr;
            if (F == nullptr) {
                // No governing case on this side: face -1 marks the list, and no positions are
                // built for it.
                list.m_nFace = -1;
                continue;
            }
            list.m_nFace = face;
            list.m_nInertiaDirection = F->m_nInertiaDirection;
            list.m_nBuoyancy = F->m_nBuoyancy;
            list.m_nCaseIndex = F->m_nCaseIndex;
            list.m_nCaseWord = F->m_nCaseValue;
            double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
            // Asked of the edited copy, since the column's member does not have the new settings
            // yet.
            member_->GetAllowableStresses(*F, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
            list.m_dValues[CColumnMrListRoot::kSigmaCa] = sigmaCa;
            list.m_dValues[CColumnMrListRoot::kSigmaSa] = sigmaSa;
            list.m_dValues[CColumnMrListRoot::kSigmaSaC] = sigmaSaC;
            if (model_.BuildColumnAnyloadPositions(column_, d, list) == 0) return Fail(kAnyloadFailed);
        }
    }
    return true;
}

// ---- a section change ----

bool ColumnSectionRun::DesignChange(int r) {
    CColumnMomentRoot* previous = column_.GetSection(r - 1, 0);
    // A change builds on the section below it; without that section and its bars there is nothing
    // to start from.
    if (previous == nullptr || previous->GetSection() == nullptr) return false;
    section_->m_nSectionKind = kChangeSection;
    // The bars of the section below are the starting point that the user then edits.
    section_->GetBentRecord()->Copy(previous->GetBentRecord());
    // Saved before the calculations, which are handed the whole column, so that Fail can put the
    // lists back.
    savedLists_ = std::make_unique<BendingLists>();
    for (std::size_t d = 0; d < 2; ++d)
        for (std::size_t k = 0; k < 2; ++k) (*savedLists_)[d][k].CopyFrom(column_.m_momentPositions[d][k]);
    // Silent, since the user either cancelled or has already seen the reason.
    if (!EditChangeUntilConfirmed(r, *previous)) return Fail(nullptr);
    if (!ChangeForces()) return false;
    return BuildHollowAfterChange(r, *previous);
}

bool ColumnSectionRun::EditChangeUntilConfirmed(int r, CColumnMomentRoot& previous) {
    CRcBentStArrInfo& P = *section_->GetBentRecord();
    const CRcBentStArrInfo& O = *previous.GetBentRecord();
    CColumnChangeInfo& C = *section_->GetChangeInfo();
    const bool fourFaces = O.GetSection()->HasFourFaces() != 0;
    const std::string& grade = column_.m_member.m_material.m_strSteelGrade;
    // Repeats until the position is confirmed or the user gives up. Edits stay in P between
    // rounds, so returning to the bar dialog shows the last input.
    for (;;) {
        ChangedSectionRebarBlock block;
        block.columnShape = column_.m_nColumnShape;
        block.symmetricAxis = column_.m_bSymmetricAxis;
        block.symmetricPerp = column_.m_bSymmetricPerp;
        block.detailAllowed = DetailAllowed(column_);
        block.member = &column_.m_member;
        block.edited = &P;
        block.previous = &O;
        if (!windows_.EditChangedRebar(fourFaces ? kChangedSectionRebarDialog : kChangedSectionRebar479Dialog, block))
            return false;
        // A result of zero means that the bars equal those of the section below; such a change is
        // refused and the dialog opens again.
        if (P.CompareChanges(&O, grade.c_str(), column_.m_strWeldMinBar.c_str()) == 0) {
            platform::ShowMessage(kBarsUnchanged);
            continue;
        }
        // Symmetric bars: the first face of a pair stands for both.
        const bool copyAxis = !fourFaces || Symmetric(column_, 0), copyPerp = !fourFaces || Symmetric(column_, 1);
        if (copyAxis) {
            // Copied after the comparison and before the position calculation, so that the
            // calculation sees both faces alike. Sections without four faces take this path for
            // both pairs.
            P.GetSection()->CopyFaceLayout(kFaceUpper, kFaceLower);
            P.m_nChangeKinds[kFaceLower] = P.m_nChangeKinds[kFaceUpper];
        }
        if (copyPerp) {
            P.GetSection()->CopyFaceLayout(kFaceLeft, kFaceRight);
            P.m_nChangeKinds[kFaceRight] = P.m_nChangeKinds[kFaceLeft];
        }
        {
            // The inner block ends the busy state before the position dialog opens.
            Busy busy(windows_);
            if (model_.CalcColumnSectionChange(column_, r, ArrangementOf(P), C) == 0) {
                platform::ShowMessage(kPositionFailed);
                return false;
            }
        }
        for (int d = 0; d < 2; ++d) {
            // The results are mirrored in the same way as the bars, so the position dialog finds
            // equal values on both faces.
            if ((d == 0 && copyAxis) || (d == 1 && copyPerp)) C.CopyFaceResult(GetColumnFaceIndex(d, 0), GetColumnFaceIndex(d, 1));
        }
        const CRcMember& member = column_.m_member;
        SectionChangePositionPresenter::Input input;
        input.fourFaces = fourFaces;
        input.startEndMerged = Symmetric(column_, 0);
        input.leftRightMerged = Symmetric(column_, 1);
        input.edition = g_CodeEdition;
        input.extendedTable = member.m_nSectionChangeMethod == 1;
        input.positionRule = column_.m_nChangePositionRule;
        input.lapFactor = member.m_dLapLength;
        input.previousPosition = previous.GetStartHeight();
        // Slots 3 and 4 are the adopted height and the lap, in the order in which ChangeForces
        // writes them for each change.
        input.previousAnchorage = O.m_dValues[3];
        input.previousOffset = O.m_dValues[4];
        input.beamBottom = calc::ColumnHeightOf(model_.GetStructPier());
        input.unitSystem = g_UnitSystem;
        SectionChangePositionPresenter position;
        position.CopyIn(input, C);
        if (windows_.ConfirmChangePosition(position)) return true;
        // Neither confirmed nor sent back to the bars means that the whole run is cancelled.
        if (!position.BackToRebar()) return false;
    }
}

bool ColumnSectionRun::ChangeForces() {
    const CTarvoStructPier& pier = model_.GetStructPier();
    CRcBentStArrInfo& P = *section_->GetBentRecord();
    const CColumnChangeInfo& C = *section_->GetChangeInfo();
    P.GetSection()->CompactBarLayers();
    const bool newer = IsNewerEdition();
    const ChangeHeights heights = ChangeHeightsOf(C, newer, column_.m_nChangePositionRule);
    const double adopted = heights.adopted;
    // The order is fixed: the next change above reads slots 3 and 4 of this record as its previous
    // anchorage and offset.
    P.m_dValues = {heights.start, heights.required, heights.halfStress, heights.adopted, heights.lap};
    const double start = heights.start;
    // A change starting at the hollow part's bottom serves as the hollow section too;
    // BuildHollowAfterChange then makes no second one.
    if (column_.m_bHollow != 0 && std::fabs(start - pier.m_dHollowBottom) < kTolerance)
        section_->m_nSectionKind |= kHollowSection;
    // The section is made anew for the start height and takes over the edited bars.
    if (!MoveSectionTo(pier, P, start)) return Fail(kForcesFailed);

    Busy busy(windows_);
    for (int d = 0; d < 2; ++d) {
        const auto i = static_cast<std::size_t>(d);
        // Stresses at the change are worked out for the older editions alone, and before the
        // section forces.
        if (!newer && model_.CalcColumnChangeStresses(column_, d, ArrangementOf(P), *section_->GetChangeInfo()) == 0)
            return Fail(kStressFailed);
        if (model_.CalcColumnSectionForces(column_, nullptr, section_.get(), forces_[i], d, start) == 0)
            return Fail(kForcesFailed);
        if (!newer) {
            CForceListRoot atAnchorage;
            if (model_.CalcColumnSectionForces(column_, nullptr, nullptr, atAnchorage, d, adopted) == 0)
                return Fail(kForcesFailed);
        }
    }
    return true;
}

bool ColumnSectionRun::BuildHollowAfterChange(int r, const CColumnMomentRoot& previous) {
    const CTarvoStructPier& pier = model_.GetStructPier();
    if (!HasHollowPart(column_, pier)) return true;
    if (section_->HasKind(kHollowSection)) {
        // The change itself now marks the hollow bottom, so Store must drop the separate hollow
        // sections.
        dropMarkers_ = true;
        return true;
    }
    const double hollowBottom = pier.m_dHollowBottom;
    const double start = section_->GetStartHeight();
    // Grid rows leave out hollow sections, so the row index is first mapped to the column's full
    // list.
    const bool markerAfter = r < sectionCount_ && column_.HasHollowSectionAfter(column_.MapSectionIndex(r, 0)) != 0;
    const bool below = start < hollowBottom;
    // The change is not below the hollow bottom and no hollow section follows this row, so there
    // is none to make again.
    if (!markerAfter && !below) return true;
    hollow_ = CPierColumnInfo::CreateSection(r != 0 ? 1 : 0);
    hollow_->m_nSectionKind = kHollowSection;
    Busy busy(windows_);
    for (int d = 0; d < 2; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (model_.CalcColumnSectionForces(column_, nullptr, hollow_.get(), hollowForces_[i], d, hollowBottom) == 0)
            return Fail(kHollowForcesFailed);
    }
    CRcBentStArrInfo& record = *hollow_->GetBentRecord();
    // The hollow section has the bars that are present at its height. With its bottom at 3 m, a
    // change at 2 m gives it the new bars, while a change at 4 m leaves it those of the section
    // below.
    record.Copy(below ? section_->GetBentRecord() : previous.GetBentRecord());
    if (!MoveSectionTo(pier, record, hollowBottom)) return Fail(kHollowForcesFailed);
    hollow_->SetStartHeight(hollowBottom);
    // Keeps the stored sections in order of height: a change above the hollow bottom goes in after
    // the hollow section.
    hollowFirst_ = !below;
    return true;
}

// ---- storing ----

bool ColumnSectionRun::Append(std::unique_ptr<CColumnMomentRoot> section, ForceLists& forces, bool yieldMoments) {
    // Ownership passes to the column here, so the section is addressed by index from now on.
    column_.AddSection(std::move(section));
    // Hollow sections are counted as well, which makes this the index of the section just added.
    const int index = column_.GetCheckSectionCount(1) - 1;
    for (int d = 0; d < 2; ++d) column_.CalcSectionMoment(d, forces[static_cast<std::size_t>(d)], index);
    if (yieldMoments && g_CodeEdition > 2) {
        CColumnMomentRoot* stored = column_.GetSection(index, 1);
        for (int d = 0; d < 2 && stored != nullptr; ++d) {
            // The failure is noted and reported once in Store, so the other direction is still
            // calculated.
            if (model_.CalcColumnSectionYieldMoments(column_, d, *stored) == 0) yieldFailed_ = true;
        }
    }
    return true;
}

SectionRunResult ColumnSectionRun::Store(int r) {
    SectionRunResult result;
    result.stored = true;
    Busy busy(windows_);
    // Sections from this row upward rest on the one being replaced and are dropped: running index
    // 1 of four keeps the base and adds the new section, which leaves two.
    column_.TruncateSections(r, 0);
    if (lists_ != nullptr) {
        // Lists and member copy exist after a base design alone; a section change keeps the
        // column's own.
        for (std::size_t d = 0; d < 2; ++d)
            for (std::size_t k = 0; k < 2; ++k) column_.m_momentPositions[d][k].CopyFrom((*lists_)[d][k]);
    }
    if (member_.has_value()) column_.m_member = *member_;
    if (dropMarkers_) column_.RemoveHollowSections();
    if (hollow_ != nullptr && hollowFirst_) {
        // Older hollow sections go first, so that the column holds a single one after the append.
        column_.RemoveHollowSections();
        Append(std::move(hollow_), hollowForces_, true);
    }
    Append(std::move(section_), forces_, false);
    // Already empty if the hollow section was stored first, because moving it out cleared the
    // pointer; otherwise it goes on top of the new section.
    if (hollow_ != nullptr) {
        column_.RemoveHollowSections();
        Append(std::move(hollow_), hollowForces_, true);
    }
    if (yieldFailed_) platform::ShowMessage(calc::kYieldMomentFailed);
    // Runs once all sections are in place, as it covers the whole column.
    if (model_.CalcColumnResistingMoments(column_) == 0) {
        platform::ShowMessage(calc::kResistingMomentFailed);
        // The sections stay stored, but the lists are emptied so that no outdated moments can be
        // shown; the result still says stored, so the dialog refreshes its grid.
        column_.ClearMomentPositions();
        result.momentsComputed = false;
    }
    return result;
}

}  // namespace pier
