/*
 * Presents the check positions of the four footing sections, either as a modal sheet for editing
 * or as a sheet embedded in a result display. Both forms create a FootingPositionSheet on the
 * caller's block and build their pages from its per-section logic, each page with a key plan and a
 * callback that draws the section sketch. The modal form also commits pending grid edits before OK
 * may close it, and registered runners open it from a dialog block.
 */
#include "pier/ui/sheets/footing/view/footing_position_sheets.h"

#include "common/graphics/bitmap/resource_bitmap.h"
#include "common/graphics/wx/image_bitmap.h"
#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/model/text/name_tables.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/footing/position_sketch.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"


#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/settings.h>

#include <algorithm>

namespace pier {

namespace {

constexpr int kGridId = 1525;
constexpr int kSheetWidth = 585;

// The key plans of sections A-A to D-D.
const char* KeyPlanName(int section) {
    static const char* const names[] = {"footing_key_409.bmp", "footing_key_407.bmp", "footing_key_408.bmp",
                                        "footing_key_405.bmp"};
    // The names follow the section index, not their own numbers: section 1 (B-B) gives
    // footing_key_407.bmp. An index outside 0 to 3 falls back to the A-A plan.
    return section >= 0 && section < 4 ? names[section] : names[0];
}

}  // namespace

// A section page with the pier's ids, its key plan and the pier's sketch.
static CFootingPositionPage* NewSectionPage(sheets::Sheet& sheet, int section, positions::PositionPageLogic& logic,
                                     const CTarvoPCalc& model) {
    graphics::CResourceBitmap key;
    wxBitmap bitmap;
    // If loading fails, the bitmap stays empty and the page is still built.
    if (key.LoadFromResource(KeyPlanName(section)) != 0 && key.GetImage()) bitmap = graphics::ToWxBitmap(*key.GetImage());
    // Read once and captured by value, so the sketch keeps the check kind the page was built with.
    // The model is captured by reference and must outlive the page.
    const int shear = logic.Setup().shear;
    return new CFootingPositionPage(
        sheet, section, logic, positions::kPierPositionPage, bitmap,
        [&model, section, shear](graphics::DrawingSurface& surface, int width, int height, double unitsPerMm,
                                 const std::vector<positions::SketchMark>& marks) {
            DrawPositionSketch(model, surface, PositionSketchBox{width, height, unitsPerMm}, section, shear, marks);
        });
}

namespace {

// The add parameter lets both sheet classes pass a lambda that calls their own AddPage.
template <class AddPage>
void AddSectionPages(sheets::Sheet& sheet, FootingPositionSheet& logic, ui::CheckPositionSheetBlock& block,
                     AddPage add) {
    for (int s = 0; s < 4; ++s) {
        auto* page = NewSectionPage(sheet, s, logic.Logic(s), logic.Model());
        // A caption in the block wins; an empty one is replaced by the standard section name.
        const std::string& caption = block.pages[static_cast<std::size_t>(s)].caption;
        add(page, U(caption.empty() ? GetFootingSectionName(s, 1) : caption.c_str()));
    }
}

// Yields null when the caller supplied an opener, so ownership exists just for an opener made
// here.
std::unique_ptr<forms::FormOpener> OwnOpener(forms::FormOpener* nested, wxWindow* parent) {
    return nested != nullptr ? nullptr : std::make_unique<forms::WxFormOpener>(parent);
}

}  // namespace

// The logic receives a reference to the opener, so m_ownOpener has to be initialised before
// m_logic. Members are initialised in declaration order, which the header must therefore keep;
// destruction in reverse order then removes the logic first.
CPSheetMomentPos::CPSheetMomentPos(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested,
                                   int editMode)
    : sheets::PropertySheet(parent, U(block.mode != 0 ? "せん断力に対する照査" : "曲げﾓｰﾒﾝﾄに対する照査")),
      m_ownOpener(OwnOpener(nested, this)),
      m_logic(std::make_unique<FootingPositionSheet>(block, nested != nullptr ? *nested : *m_ownOpener, editMode)) {
    AddSectionPages(*this, *m_logic, block, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
    sheets::SetupPropertySheet(*this, kSheetWidth, true, true, false);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        // Skip passes the event on to the normal OK handling. When a cell refuses its value, the
        // event stops here and the sheet stays open.
        if (CommitGridEdit()) event.Skip();
    }, wxID_OK);
}

CPSheetMomentPos::~CPSheetMomentPos() = default;

// Commits page by page and stops at the first refusal, so later pages are not tried. A page
// without a FlexGrid under the id is passed over.
bool CPSheetMomentPos::CommitGridEdit() {
    for (int s = 0; s < PageCount(); ++s) {
        auto* grid = dynamic_cast<platform::FlexGrid*>(Page(s).FindWindow(kGridId));
        if (grid != nullptr && !grid->CommitEdit()) return false;
    }
    return true;
}

// Passes edit mode 0 to the logic, and adds neither the button row setup nor an OK handler, since
// the host form ends the dialog.
CFootingPositionDisplay::CFootingPositionDisplay(wxWindow* parent, ui::CheckPositionSheetBlock& block,
                                                 forms::FormOpener* nested)
    : sheets::EmbeddedSheet(parent),
      m_ownOpener(OwnOpener(nested, this)),
      m_logic(std::make_unique<FootingPositionSheet>(block, nested != nullptr ? *nested : *m_ownOpener, 0)) {
    AddSectionPages(*this, *m_logic, block, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
}

CFootingPositionDisplay::~CFootingPositionDisplay() = default;

int RunFootingPositionSheet(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested) {
    // A block without a document is answered as Cancel before any sheet or logic is constructed on
    // it.
    if (block.document == nullptr) return forms::kIdCancel;
    CPSheetMomentPos sheet(parent, block, nested);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

namespace {

// Passes no nested opener, so the sheet creates its own. A block of another type gives Cancel.
int RunRegistered(wxWindow* parent, int, forms::DialogBlock block) {
    auto* data = block.As<ui::CheckPositionSheetBlock>();
    return data != nullptr ? RunFootingPositionSheet(parent, *data) : forms::kIdCancel;
}

// Both class names share one runner; the block itself tells the kinds of sheet apart.
ZW_REGISTER_DIALOG(ui::kMomentPosSheet.className, RunRegistered);
ZW_REGISTER_DIALOG(ui::kEqMomentSheet.className, RunRegistered);

}  // namespace

}  // namespace pier
