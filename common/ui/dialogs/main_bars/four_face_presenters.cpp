/*
 * Drives the selection and decision dialogs of sections whose faces are designed separately, one
 * tab per designed face. FourFacePages fixes the page order, and both presenters translate page
 * numbers to faces through it. The decision presenter edits the first record's section and leaves
 * the check and OK state to DecisionProtocol. Where two opposite faces are merged, only one has a
 * page, and its layers are copied to the other before anything is calculated. Check therefore has
 * a strict order: apply the pages, copy, recompute, test the fit, then show the stresses.
 */
#include "common/ui/dialogs/main_bars/four_face_presenters.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/main_bars/candidate_grid.h"
#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"
#include "common/ui/dialogs/main_bars/section_figures.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/sheets/rebar/steel_arrange_pages.h"

#include <algorithm>

namespace mainbars {

std::vector<int> FourFacePages(const CRcArrangeDesign& design) {
    std::vector<int> faces;
    for (int page = 0; page < 4; ++page) {
        const int face = design.GetRebarGroupIndex(page);
        // The first negative slot ends the list, so page numbers stay contiguous from 0.
        if (face < 0) break;
        faces.push_back(face);
    }
    // The dialog of both pairs has two pages whatever a third slot names.
    const int kind = design.GetDialogKind();
    // The limit only shortens the list; a kind that allows four pages still gets two when only two
    // slots are filled.
    const std::size_t pages = kind == kArrangeDialogRect2 ? 2 : kind == kArrangeDialogRect3 ? 3 : 4;
    if (faces.size() > pages) faces.resize(pages);
    return faces;
}

// Any count other than 2 or 3, zero included, takes the four-page template; the same holds for the
// decision template below.
int FourFaceSelectTemplate(int pages) { return pages == 2 ? 707 : pages == 3 ? 718 : 719; }
int FourFaceDecideTemplate(int pages) { return pages == 2 ? 713 : pages == 3 ? 716 : 717; }

namespace {

// Gives -1 for a page outside the list. FaceTable turns that into a null table, so a stray page
// number finds no candidate.
int FaceAt(const std::vector<int>& faces, int page) {
    return page >= 0 && page < static_cast<int>(faces.size()) ? faces[static_cast<std::size_t>(page)] : -1;
}

}  // namespace

// ---- selection ----

void FourFaceSelectPresenter::Open(CRcArrangeDesign* design, int unitSystem) {
    design_ = design;
    formats_ = UnitFormats::Of(unitSystem);
    faces_ = design != nullptr ? FourFacePages(*design) : std::vector<int>{};
    // The display starts with what the design gives priority to: pitches when the value is 1,
    // counts otherwise.
    pitches_ = design != nullptr && design->m_nPitchPriority == 1;
    // Area texts of an earlier session are dropped; they stay empty until a page reports a valid
    // cell.
    as_.clear();
    asn_.clear();
}

int FourFaceSelectPresenter::PageFace(int page) const { return FaceAt(faces_, page); }

std::string FourFaceSelectPresenter::TabCaption(int page) const {
    return design_ != nullptr ? FaceName(*design_, PageFace(page)) : std::string();
}

void FourFaceSelectPresenter::SetUpPage(int page, SteelSelectPageLogic& logic) const {
    logic.m_pDesign = design_;
    logic.m_nFace = PageFace(page);
    logic.m_nPageIndex = page;
    logic.m_nDisplayMode = DisplayMode();
}

const char* FourFaceSelectPresenter::ToggleCaption() const {
    return pitches_ ? RebarSelectPresenter::kShowsPitches : RebarSelectPresenter::kShowsCounts;
}

// The page reports 0-based bar and group numbers, whereas CandidateAt takes grid cells, hence the
// + 1 on both. A report outside the candidates is ignored and the previous area texts stay.
void FourFaceSelectPresenter::OnPageReport(int page, int bar, int group) {
    if (design_ == nullptr) return;
    if (bar < 0 || bar >= design_->m_nCandidateCount || group < 0 || group >= design_->m_nGroupCount) return;
    const CRcNeedAsRecord* entry = CandidateAt(*design_, PageFace(page), bar + 1, group + 1);
    if (entry == nullptr) return;
    as_ = FormatNumber(formats_.area, entry->m_dProvidedArea);
    asn_ = FormatNumber(formats_.area, entry->m_needAs.m_dAsRequired);
}

// OK keeps everything the decision wrote. Otherwise a back flag that is still set means the
// decision was cancelled, so the selection ends too; a cleared flag means the user went back, and
// the selection stays open for another choice.
FourFaceSelectPresenter::Next FourFaceSelectPresenter::DecisionEnded(bool ok, bool backFlag) {
    if (ok) return Next::EndOk;
    // Positions edited in a decision that did not end with OK are dropped (the design puts back
    // those the section held before, should the whole selection be cancelled).
    if (design_ != nullptr && design_->m_pSections[0] != nullptr && design_->m_pSections[0]->GetSection() != nullptr)
        design_->m_pSections[0]->GetSection()->SetUseLevel2Layouts(0);
    return backFlag ? Next::EndCancel : Next::Stay;
}

// ---- decision ----

void FourFaceDecidePresenter::Open(CRcArrangeDesign* design, const std::vector<ChosenCell>& chosen, int unitSystem) {
    // The true argument ties the protocol to the first record, whichever one governs. Section()
    // below depends on it, so this call has to come first.
    protocol_.Open(design, true);
    formats_ = UnitFormats::Of(unitSystem);
    faces_ = design != nullptr ? FourFacePages(*design) : std::vector<int>{};
    chosen_ = chosen;
    // Brings the choices to one per page, dropping extras, because DrawFigure indexes them by the
    // active page.
    chosen_.resize(faces_.size());
    // Until a page notifies, no face is active: Texts returns empty texts and DrawFigure passes -1
    // as the face.
    activePage_ = -1;
    if (Section() != nullptr && design->m_pSections[0] != nullptr)
        design->m_pSections[0]->m_nPitchInput = design->m_nPitchPriority;
}

int FourFaceDecidePresenter::PageFace(int page) const { return FaceAt(faces_, page); }

std::string FourFaceDecidePresenter::TabCaption(int page) const {
    return protocol_.Design() != nullptr ? FaceName(*protocol_.Design(), PageFace(page)) : std::string();
}

void FourFaceDecidePresenter::SetUpPage(int page, SteelDecidePageLogic& logic) const {
    logic.m_pDesign = protocol_.Design();
    logic.m_nFace = PageFace(page);
    logic.m_nPageIndex = page;
    // A page without a choice gets -1 for both bar and group rather than a stale cell.
    const ChosenCell cell = page >= 0 && page < static_cast<int>(chosen_.size())
                                ? chosen_[static_cast<std::size_t>(page)]
                                : ChosenCell{-1, -1};
    logic.m_nChosenBar = cell.bar;
    logic.m_nChosenGroup = cell.group;
    logic.m_strTabCaption = TabCaption(page);
    logic.m_pSection = Section();
}

// Every valid notification makes its page the active one, but only a changed one withdraws the
// check. Merely switching tabs therefore keeps OK enabled.
void FourFaceDecidePresenter::OnPageNotify(int page, bool changed) {
    if (page < 0 || page >= PageCount()) return;
    activePage_ = page;
    if (changed) protocol_.Changed();
}

FaceTexts FourFaceDecidePresenter::Texts() const {
    if (activePage_ < 0) return {};
    return FaceTextsOf(Section(), ActiveFace(), formats_, false);
}

std::string FourFaceDecidePresenter::SectionText() const {
    const CRcBase* section = Section();
    if (section == nullptr) return std::string();
    // The outer and hollow radii are listed only for this shape kind; the hollow sizes depend on
    // IsHollow alone.
    const bool rounded = section->GetShapeKind() == kRcRRectZero;
    auto line = [this](const char* label, double value) { return label + formats_.Dimension(value) + "\r\n"; };
    std::string text = line("部材幅 B =", section->GetShapeWidth()) + line("部材高 H =", section->GetShapeHeight());
    if (rounded) text += line("半径 R =", section->GetRadius());
    if (section->IsHollow() != 0) {
        text += line("中空幅 Bo =", section->GetShapeHollowWidth()) + line("中空高 Ho =", section->GetShapeHollowHeight());
        if (rounded) text += line("中空半径 Ro =", section->GetHollowRadius());
    }
    return text;
}

double FourFaceDecidePresenter::DrawFigure(graphics::DrawingSurface& surface, int width, int height) const {
    const CRcBase* section = Section();
    if (section == nullptr) return 0.0;
    const int face = activePage_ >= 0 ? ActiveFace() : -1;
    int layers = 0;
    if (face >= 0) {
        const CRcNeedAsTable* table = FaceTable(*protocol_.Design(), face);
        // The number comes from the option chosen on the active page. A negative key is raised to
        // 0, the value also used when there is no table.
        if (table != nullptr) layers = std::max(table->GetGroupHalfKey(chosen_[static_cast<std::size_t>(activePage_)].group), 0);
    }
    // The last argument tells the drawing whether the active face stands for a merged pair.
    return DrawFourFaceSection(surface, width, height, *section, face, layers, PartnerOf(face) >= 0);
}

// Entry 0 of the shared flags covers the upper and lower faces, entry 1 the left and right ones;
// PartnerOf relies on this pairing.
bool FourFaceDecidePresenter::StartEndMerged() const {
    const CRcArrangeDesign* design = protocol_.Design();
    return design != nullptr && design->m_calc.m_nFacePairShared[0] != 0;
}

bool FourFaceDecidePresenter::LeftRightMerged() const {
    const CRcArrangeDesign* design = protocol_.Design();
    return design != nullptr && design->m_calc.m_nFacePairShared[1] != 0;
}

bool FourFaceDecidePresenter::DetailEnabled() const {
    return protocol_.Design() != nullptr && protocol_.Design()->m_nDetailAllowed != 0;
}

// Deleting needs both the design's permission and positions in use, so it can be disabled while
// editing is enabled.
bool FourFaceDecidePresenter::DeleteDetailEnabled() const {
    return DetailEnabled() && Section() != nullptr && Section()->GetUseLevel2Layouts() != 0;
}

// Answers only for the upper and left faces. Asking for a lower or right face gives -1 even when
// the pair is merged, which keeps the copying one-way: the face with the page is the source.
int FourFaceDecidePresenter::PartnerOf(int face) const {
    if (face == kFaceUpper && StartEndMerged()) return kFaceLower;
    if (face == kFaceLeft && LeftRightMerged()) return kFaceRight;
    return -1;
}

// Needs a section; Check has tested for one before it calls this.
void FourFaceDecidePresenter::CopyToPartners() {
    for (const int face : faces_) {
        const int partner = PartnerOf(face);
        if (partner >= 0) Section()->CopyFaceLayout(face, partner);
    }
}

// Brings the requirements of the governing records into the shown section, since each direction
// may be governed by a different record. Faces up to kFaceLower follow direction 0, the rest
// direction 1. It must run after UpdateRequiredAreas, or it would copy outdated areas and cases.
void FourFaceDecidePresenter::TakeRequirements() {
    CRcArrangeDesign& design = *protocol_.Design();
    CRcBase& shown = *Section();
    for (int face = 0; face < 4; ++face) {
        const int direction = face <= kFaceLower ? 0 : 1;
        // A negative choice means record 0: a chosen index of -1 is raised to 0, while 1 reads the
        // second record.
        const CRcBentStArrInfo* record =
            design.m_pSections[static_cast<std::size_t>(std::max(design.m_nChosenSection[static_cast<std::size_t>(direction)], 0))];
        // If the governing record holds the shown section itself, its values are already in place
        // and nothing needs copying.
        if (record == nullptr || record->GetSection() == nullptr || record->GetSection() == &shown) continue;
        shown.SetRequiredRebarArea(face, record->GetSection()->GetRequiredRebarArea(face));
        shown.SetRequiredRebarCase(face, record->GetSection()->GetRequiredRebarCase(face));
    }
}

bool FourFaceDecidePresenter::RefreshDetailLayouts() {
    CRcBase& section = *Section();
    for (int face = 0; face < 4; ++face) {
        // A merged partner takes its designed face's positions; every other face's positions are
        // brought in line with its layers.
        const bool partner = (face == kFaceLower && StartEndMerged()) || (face == kFaceRight && LeftRightMerged());
        // face - 1 relies on the numbering, in which a partner directly follows its designed face.
        // Going upwards, the designed face is handled before its partner.
        auto layout = section.BuildFaceLevel2Layout(partner ? face - 1 : face);
        if (layout == nullptr) return false;
        // The partner receives its own newly built layout, and ownership moves to the section.
        if (partner) section.SetFaceLevel2Layout(face, std::move(layout));
    }
    return true;
}

// Returns true only after the sheet was shown. Each earlier stop returns false without touching
// the check-done flag, but copies and recalculated areas made up to then remain in the section.
bool FourFaceDecidePresenter::Check(CheckResultViewer& viewer, const ApplyPages& applyPages) {
    CRcArrangeDesign* design = protocol_.Design();
    if (design == nullptr || Section() == nullptr) return false;
    // Pending page input goes into the section first, so the check works on what the user sees. An
    // empty callback skips this step.
    if (applyPages && !applyPages()) return false;
    // 1. Every designed face holds bars; a merged face carries its partner's too.
    for (const int face : faces_) {
        if (!protocol_.FaceHasBars(face)) return false;
        const int partner = PartnerOf(face);
        // Copied before the recalculation so that UpdateRequiredAreas sees the bars of both merged
        // faces.
        if (partner >= 0) Section()->CopyFaceLayout(face, partner);
    }
    // 2. The required areas with these bars. Where the other record governs a direction it is
    // checked with the same bars.
    CRcBentStArrInfo* first = design->m_pSections[0];
    CRcBentStArrInfo* second = design->m_pSections[1];
    // Only with m_nSectionSelection at 0 does the second record take over these bars. This has to
    // precede UpdateRequiredAreas, whose results TakeRequirements may read from that record.
    if (design->m_nSectionSelection == 0 && second != nullptr && second->GetSection() != nullptr) second->CopyArrangement(first);
    if (design->UpdateRequiredAreas() == 0) return false;
    TakeRequirements();
    CopyToPartners();
    for (const int face : faces_) {
        if (!protocol_.FaceBarsFit(face, true)) return false;
    }
    // 3. The detailed positions follow the layers.
    if (faces_.size() > 2 && Section()->GetUseLevel2Layouts() != 0 && !RefreshDetailLayouts()) return false;
    // 4. One stress page per face.
    std::vector<FaceStressPage> pages(faces_.size());
    // All pages are gathered first; one face whose stresses fail ends the check without a sheet.
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (!protocol_.FaceStressOf(faces_[i], pages[i])) return false;
        pages[i].caption = FaceName(*design, faces_[i]) + "鉄筋";
    }
    viewer.ShowFaceStresses(pages);
    protocol_.CheckDone();
    return true;
}

// Page input is applied before the editor runs, so the positions are edited on the current layers.
// Only a successful edit withdraws the check; if the editor returns false, the OK state stays as
// it was.
bool FourFaceDecidePresenter::Detail(const ApplyPages& applyPages, const DetailRunner& run) {
    CRcBase* section = Section();
    if (section == nullptr || !DetailEnabled()) return false;
    if (applyPages && !applyPages()) return false;
    if (!rebardetail::EditDetailedPositions(*section, StartEndMerged(), LeftRightMerged(), run)) return false;
    protocol_.Changed();
    return true;
}

// Unlike Detail, this applies no page input first. The check is withdrawn only when the deletion
// reports success.
bool FourFaceDecidePresenter::DeleteDetail() {
    CRcBase* section = Section();
    if (section == nullptr || !rebardetail::DeleteDetailedPositions(*section)) return false;
    protocol_.Changed();
    return true;
}

}  // namespace mainbars
