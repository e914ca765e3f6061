/*
 * Puts the position pages on the screen, either as a modal sheet for editing or embedded in a
 * result sheet for display. Both forms create a FootingPositionSheet over the caller's block and
 * let AddSectionPages make one view per logic page, with its key plan and a painter for the
 * sketch. The painter reads the document's model each time it draws. Dialogs opened from the pages
 * go through the nested opener if there is one, otherwise through one the sheet owns.
 */
#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"

#include "abutment/calc/sketch/footing_sketch.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "common/graphics/surface/coordinates.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <cmath>
#include <string>

namespace abutment::ui {

namespace {

// The key plans of sections A-A to D-D.
const char* AbutmentKeyPlan(int section) {
    static const char* const names[] = {"bitmaps/tamsolo_footing_key_376.png", "bitmaps/tamsolo_footing_key_374.png",
                                        "bitmaps/tamsolo_footing_key_375.png", "bitmaps/tamsolo_footing_key_373.png"};
    // A section outside 0 to 3 falls back to the A-A plan instead of reading past the table.
    return section >= 0 && section < 4 ? names[section] : names[0];
}

// 8 / 72 inch * 25.4 = 2.8222 mm. At 10 units per mm the font height comes to 28 units.
constexpr double kSketchFontMm = 2.8222;  // 8 points

// The footing in elevation along the section's direction with a vertical mark at every position:
// A-A and C-C lie on the start (left) side of the wall centre, B-B and D-D on the other; the
// highlighted position red, the others blue.
void PaintAbutmentSketch(const CTarvoACalc& model, int section, graphics::DrawingSurface& surface, int width, int height,
                         double unitsPerMm, const std::vector<positions::SketchMark>& marks) {
    // Stands ahead of the first pen and font change and lives to the end of the function, so it
    // covers the early return too.
    const graphics::SurfaceStateKeeper keep(surface);
    surface.FillRectangle({0, 0, width, height}, {255, 255, 255});
    surface.SetPen(graphics::Pen{{0, 0, 0}, 0, graphics::LineStyle::Solid});
    surface.DrawRectangle({0, 0, width, height});
    graphics::Font font;
    font.face = "ＭＳ　ゴシック";
    font.height = graphics::ToCoordinate(kSketchFontMm * unitsPerMm);
    surface.SetFont(font);
    calc::FootingSketchRecord record;
    // Sections 0 and 1 are drawn in direction 0, sections 2 and 3 in direction 1.
    record.direction = section < 2 ? 0 : 1;
    record.margin = graphics::ToCoordinate(2.0 * unitsPerMm);
    record.textHeight = font.height;
    calc::LayoutFootingSketch(model, record, width, height, 1);
    // If no layout was possible the white, framed area stays empty; the record's positions and
    // scale are used only after this test.
    if (!record.laidOut) return;
    calc::DrawFootingSketch(surface, model, record);
    // Distances are positive on both sides of the wall, so the side has to come from the section.
    // With wallCentreX 200, scale 40 and distance 1.5, the mark is at 200 - 60 = 140 for section 0
    // and at 260 for section 1.
    const int sign = section == 0 || section == 2 ? -1 : 1;
    for (const positions::SketchMark& mark : marks) {
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // distances.
        if (!(mark.distance > 0.0)) continue;
        const int x = record.wallCentreX + sign * graphics::ToCoordinate(mark.distance * record.scale);
        const graphics::Colour colour = mark.highlighted != 0 ? graphics::Colour{255, 0, 0} : graphics::Colour{0, 0, 255};
        surface.SetPen(graphics::Pen{colour, 0, graphics::LineStyle::Solid});
        // The line runs past the footing by the margin, 2 mm, at top and bottom, so it stands out
        // from the outline.
        surface.DrawLine({x, record.footingTopY - record.margin}, {x, record.footingBottomY + record.margin});
    }
}

// The add callable lets the modal and the embedded sheet share this loop, each passing its own
// AddPage.
template <class AddPage>
void AddSectionPages(sheets::Sheet& sheet, FootingPositionSheet& logic, AddPage add) {
    const positions::PositionPageControls& ids = logic.IsEqMoment() ? kPositionPage460 : kPositionPage371;
    const CTarvoACalc& model = logic.Model();
    for (int i = 0; i < logic.PageCount(); ++i) {
        const int section = logic.Section(i);
        // The painter outlives this call, so it takes section by value. The model is captured by
        // reference and is the document's own, not a local.
        auto* page = new positions::CheckPositionPageView(
            sheet, i, logic.Logic(i), ids, fields::LoadProgramPicture(AbutmentKeyPlan(section)),
            [&model, section](graphics::DrawingSurface& surface, int width, int height, double unitsPerMm,
                              const std::vector<positions::SketchMark>& marks) {
                PaintAbutmentSketch(model, section, surface, width, height, unitsPerMm, marks);
            });
        add(page, U(logic.Caption(i).c_str()));
    }
}

// Returns null when a nested opener is given; the callers then use that one and never dereference
// the result.
std::unique_ptr<forms::FormOpener> OwnOpenerOf(forms::FormOpener* nested, wxWindow* parent) {
    return nested != nullptr ? nullptr : std::make_unique<forms::WxFormOpener>(parent);
}

}  // namespace

// The caption is chosen from the block because the base class is constructed before m_logic
// exists. m_ownOpener must come before m_logic, which receives a reference to it when nested is
// null; being declared first, it is also destroyed last.
CFootingPositionSheet::CFootingPositionSheet(wxWindow* parent, FootingCheckSheetBlock& block, forms::FormOpener* nested,
                                             const FootingPositionRuns& runs)
    : sheets::PropertySheet(parent, U(block.shear != 0 ? "せん断力に対する照査" : "曲げﾓｰﾒﾝﾄに対する照査")),
      m_ownOpener(OwnOpenerOf(nested, this)),
      m_logic(std::make_unique<FootingPositionSheet>(block, nested != nullptr ? *nested : *m_ownOpener, 1, runs)) {
    AddSectionPages(*this, *m_logic, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
    sheets::SetupPropertySheet(*this, m_logic->Width(), true, true, false);
    // Skip() passes the click on to the dialog's normal OK handling. When a grid edit is refused
    // the event ends here and the sheet stays open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        if (CommitGridEdits()) event.Skip();
    }, wxID_OK);
}

CFootingPositionSheet::~CFootingPositionSheet() = default;

// Stops at the first page that refuses its pending edit. Pages before it have already committed
// and stay so; those after it are not tried.
bool CFootingPositionSheet::CommitGridEdits() {
    for (int i = 0; i < PageCount(); ++i)
        if (!SectionPage(i).CommitGridEdit()) return false;
    return true;
}

// Passes edit mode 0 and the default runs. It has no OK button handler of its own, so pending grid
// edits are not committed here.
CFootingPositionDisplay::CFootingPositionDisplay(wxWindow* parent, FootingCheckSheetBlock& block,
                                                 forms::FormOpener* nested)
    : sheets::EmbeddedSheet(parent),
      m_ownOpener(OwnOpenerOf(nested, this)),
      m_logic(std::make_unique<FootingPositionSheet>(block, nested != nullptr ? *nested : *m_ownOpener, 0)) {
    AddSectionPages(*this, *m_logic, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
}

CFootingPositionDisplay::~CFootingPositionDisplay() = default;

// The pages edit the block's lists in place and Cancel does not undo that, so the caller must take
// the lists over only on kIdOk.
int RunFootingPositionSheet(wxWindow* parent, FootingCheckSheetBlock& block, forms::FormOpener* nested,
                            const FootingPositionRuns& runs) {
    // The sheet's logic dereferences the document in its constructor, so a null one has to be
    // stopped here; a block with no pages has nothing to show.
    if (block.document == nullptr || block.pages.empty()) return forms::kIdCancel;
    CFootingPositionSheet sheet(parent, block, nested, runs);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

namespace footing_position_runners {

// Leaves nested at null, so dialogs opened from the pages go through the sheet's own opener, with
// the default runs.
int RunRegisteredPositionSheet(wxWindow* parent, int, forms::DialogBlock block) {
    auto* data = block.As<FootingCheckSheetBlock>();
    return data != nullptr ? RunFootingPositionSheet(parent, *data) : forms::kIdCancel;
}

// One runner serves all three names: the block's shear and level1 decide which sheet appears, not
// the name it was opened by.
ZW_REGISTER_DIALOG(kFootingMomentPosSheet.className, RunRegisteredPositionSheet);
ZW_REGISTER_DIALOG(kFootingEqMomentSheet.className, RunRegisteredPositionSheet);
ZW_REGISTER_DIALOG(kFootingEqShearPosSheet.className, RunRegisteredPositionSheet);

}  // namespace footing_position_runners

}  // namespace abutment::ui
