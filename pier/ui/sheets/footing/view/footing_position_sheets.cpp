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
constexpr int kSketchId = 1928;
constexpr int kKeyPlanId = 1081;
constexpr int kRecalculateId = 1834;
constexpr int kBarsId = 1927;
constexpr int kDetailId = 1930;
constexpr int kDeleteId = 1961;
constexpr int kResetId = 1501;
constexpr int kSheetWidth = 585;

// The key plans of sections A-A to D-D.
const char* KeyPlanName(int section) {
    static const char* const names[] = {"footing_key_409.bmp", "footing_key_407.bmp", "footing_key_408.bmp",
                                        "footing_key_405.bmp"};
    return section >= 0 && section < 4 ? names[section] : names[0];
}

}  // namespace

CFootingPositionPage::CFootingPositionPage(sheets::Sheet& sheet, int section, positions::PositionPageLogic& logic,
                                           const CTarvoPCalc& model)
    : sheets::PropertyPage(sheet, section, logic), m_logic(logic), m_model(model), m_section(section) {
    const wxSize unit = ConvertDialogToPixels(wxSize(4, 4));
    m_grid = new platform::FlexGrid(this, kGridId);
    m_grid->SetMinSize(ConvertDialogToPixels(wxSize(200, 150)));
    m_sketch = new wxPanel(this, kSketchId, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 95)));
    m_sketch->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_sketch->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintSketch(); });
    graphics::CResourceBitmap key;
    wxBitmap bitmap;
    if (key.LoadFromResource(KeyPlanName(section)) != 0 && key.GetImage()) bitmap = graphics::ToWxBitmap(*key.GetImage());
    m_keyPlan = new wxStaticBitmap(this, kKeyPlanId, bitmap, wxDefaultPosition, wxSize(131, 81));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_sketch, 0, wxBOTTOM, unit.y);
    right->Add(m_keyPlan, 0);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_grid, 1, wxEXPAND | wxRIGHT, unit.x);
    top->Add(right, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    std::vector<std::pair<int, const char*>> row = {
        {kRecalculateId, "計算実行(&C)..."}, {kBarsId, "配筋表示(&S)..."}, {kDetailId, "詳細表示(&D)..."}};
    if (logic.HasRemove()) row.push_back({kDeleteId, "削除"});
    row.push_back({kResetId, "初期化(&I)"});
    for (const auto& [id, caption] : row) {
        auto* button = new wxButton(this, id, U(caption));
        buttons->Add(button, 0, wxRIGHT, unit.x);
        button->Bind(wxEVT_BUTTON, [this, id = id](wxCommandEvent&) { OnButton(id); });
    }
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(top, 1, wxEXPAND | wxALL, 2 * unit.x);
    page->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 2 * unit.x);
    SetSizer(page);

    if (logic.Setup().editMode == 0) {
        for (int id : {kRecalculateId, kDeleteId, kResetId})
            if (wxWindow* hidden = FindWindow(id)) hidden->Hide();
    }
    editgrid::BindGridLogic(
        *m_grid, logic, [this] { return WhereIsFocus(); }, [this] { ShowState(); });
    m_grid->OnCurrentCellChanged([this](int row, int col) {
        if (!m_initialised) return;
        m_logic.SetCurrentCell(row, col);
        ShowState();
    });
    m_grid->OnDoubleClick([this](int, int) { m_logic.ShowDetail(); });
    m_grid->OnEnterKey([this](int, int) { m_logic.OnEnterKey(); });
}

void CFootingPositionPage::AfterOpen() {
    m_initialised = false;
    m_grid->SetEditable(true);
    editgrid::ApplyStyledLayout(*m_grid, m_logic.GridLayout());
    // The list shows all its columns, with room for the vertical scroll bar of a long list.
    int columns = m_grid->GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid) + 2;
    for (int c = 0; c < m_grid->GetNumberCols(); ++c) columns += m_grid->GetColSize(c);
    const wxSize least = ConvertDialogToPixels(wxSize(200, 150));
    m_grid->SetMinSize(wxSize(std::max(least.x, columns), least.y));
    InvalidateBestSize();
    m_initialised = true;
    ShowState();
    Layout();
}

void CFootingPositionPage::ShowState() {
    const bool was = m_initialised;
    m_initialised = false;
    editgrid::ApplyStyledLayout(*m_grid, m_logic.GridLayout());
    m_initialised = was;
    const positions::PositionButtons state = m_logic.Buttons();
    const std::pair<int, bool> enables[] = {
        {kRecalculateId, state.recalculate}, {kBarsId, state.bars}, {kDetailId, state.detail}, {kDeleteId, state.remove}};
    for (const auto& [id, on] : enables)
        if (wxWindow* button = FindWindow(id)) button->Enable(on);
    m_sketch->Refresh();
}

void CFootingPositionPage::OnButton(int id) {
    m_grid->CommitEdit();
    switch (id) {
    case kRecalculateId: m_logic.Recalculate(); break;
    case kBarsId: m_logic.ShowBars(); break;
    case kDetailId: m_logic.ShowDetail(); break;
    case kResetId: m_logic.Reset(); break;
    case kDeleteId: m_logic.Remove(); break;
    default: break;
    }
    ShowState();
}

void CFootingPositionPage::PaintSketch() {
    wxPaintDC dc(m_sketch);
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text);
    const wxSize size = m_sketch->GetClientSize();
    const PositionSketchBox box{size.x, size.y, surface.GetPixelsPerInch() / 25.4};
    DrawPositionSketch(m_model, surface, box, m_section, m_logic.Setup().shear, m_logic.Marks());
}

namespace {

template <class AddPage>
void AddSectionPages(sheets::Sheet& sheet, FootingPositionSheet& logic, ui::CheckPositionSheetBlock& block,
                     AddPage add) {
    for (int s = 0; s < 4; ++s) {
        auto* page = new CFootingPositionPage(sheet, s, logic.Logic(s), logic.Model());
        const std::string& caption = block.pages[static_cast<std::size_t>(s)].caption;
        add(page, U(caption.empty() ? GetFootingSectionName(s, 1) : caption.c_str()));
    }
}

std::unique_ptr<forms::FormOpener> OwnOpener(forms::FormOpener* nested, wxWindow* parent) {
    return nested != nullptr ? nullptr : std::make_unique<forms::WxFormOpener>(parent);
}

}  // namespace

CPSheetMomentPos::CPSheetMomentPos(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested,
                                   int editMode)
    : sheets::PropertySheet(parent, U(block.mode != 0 ? "せん断力に対する照査" : "曲げﾓｰﾒﾝﾄに対する照査")),
      m_ownOpener(OwnOpener(nested, this)),
      m_logic(std::make_unique<FootingPositionSheet>(block, nested != nullptr ? *nested : *m_ownOpener, editMode)) {
    AddSectionPages(*this, *m_logic, block, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
    sheets::SetupPropertySheet(*this, kSheetWidth, true, true, false);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        if (CommitGridEdit()) event.Skip();
    }, wxID_OK);
}

CPSheetMomentPos::~CPSheetMomentPos() = default;

bool CPSheetMomentPos::CommitGridEdit() {
    for (int s = 0; s < PageCount(); ++s) {
        auto* grid = dynamic_cast<platform::FlexGrid*>(Page(s).FindWindow(kGridId));
        if (grid != nullptr && !grid->CommitEdit()) return false;
    }
    return true;
}

CFootingPositionDisplay::CFootingPositionDisplay(wxWindow* parent, ui::CheckPositionSheetBlock& block,
                                                 forms::FormOpener* nested)
    : sheets::EmbeddedSheet(parent),
      m_ownOpener(OwnOpener(nested, this)),
      m_logic(std::make_unique<FootingPositionSheet>(block, nested != nullptr ? *nested : *m_ownOpener, 0)) {
    AddSectionPages(*this, *m_logic, block, [this](sheets::PropertyPage* page, const wxString& tab) { AddPage(page, tab); });
}

CFootingPositionDisplay::~CFootingPositionDisplay() = default;

int RunFootingPositionSheet(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested) {
    if (block.document == nullptr) return forms::kIdCancel;
    CPSheetMomentPos sheet(parent, block, nested);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

namespace {

int RunRegistered(wxWindow* parent, int, forms::DialogBlock block) {
    auto* data = block.As<ui::CheckPositionSheetBlock>();
    return data != nullptr ? RunFootingPositionSheet(parent, *data) : forms::kIdCancel;
}

ZW_REGISTER_DIALOG(ui::kMomentPosSheet.className, RunRegistered);
ZW_REGISTER_DIALOG(ui::kEqMomentSheet.className, RunRegistered);

}  // namespace

}  // namespace pier
