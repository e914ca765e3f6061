/*
 * Shows the parapet's check results in modal sheets, each built from a display block that a
 * registered runner receives through the opener seam. The runner turns away a block it cannot
 * show, builds the sheet on the stack and runs it to its end, so the pages can read the block by
 * reference while they live. The value pages get finished texts from the Make...Texts functions
 * and just place them in rows; no check is calculated here. The bending and shear pages are the
 * entry: they show a verdict per face, and their buttons open the more detailed displays through
 * an opener.
 */
#include "abutment/ui/sheets/parapet/view/parapet_sheets.h"

#include "abutment/model/text/unit_label.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <functional>

namespace abutment::ui {

namespace {

// The backgrounds for ShearGridCell::colour in the 608 grid: 1 is red, 2 is yellow. The verdict
// labels do not use them; they take a flag through SetOnRed.
const wxColour kSheetRed(255, 0, 0);
const wxColour kSheetYellow(255, 255, 0);

// Gives the unit text for a kind in the chosen unit system, for example 17 for forces, 21 for
// stresses, 4 for lengths and 5 for bar areas. Rows that pass a literal such as "m" or "度" keep
// that unit whatever the system is, so their values must already be in it.
std::string SheetUnit(std::int32_t unitSystem, int kind) { return CUnitLabel(unitSystem, 1).GetPlainText(kind); }

// One row of a value page: label, value (a result static), unit.
VerdictLabel* AddValueRow(wxWindow* parent, wxFlexGridSizer* rows, const std::string& label, int id,
                          const std::string& value, const std::string& unit, int unitId = wxID_ANY) {
    // Fills one line of a three-column flex grid. The three Add calls must stay together and in
    // this order, since the sizer places items by count and a missing one would shift all later
    // rows by a cell. A row without a unit passes an empty string, which still takes up the third
    // cell.
    rows->Add(new wxStaticText(parent, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    auto* shown = new VerdictLabel(parent, id, U(value), wxALIGN_RIGHT);
    shown->SetMinSize(parent->FromDIP(wxSize(90, 20)));
    rows->Add(shown, 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(parent, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
    // Returned so that a caller can go on to mark the value, as the stirrup page does for Ａw.
    return shown;
}

// The result line "a sign b ･･･ verdict".
void AddResultLine(wxWindow* parent, wxSizer* column, const std::string& left, int leftId, const std::string& sign,
                   const std::string& right, int rightId, const std::string& verdict, bool red) {
    // Both sides arrive as finished texts with symbol and unit, and the sign between them comes
    // from the same Make function as the verdict, so the line cannot disagree with its own result.
    // The ids 1223 and 1226 are fixed here: a page should hold one result line at most, or a
    // lookup by id becomes ambiguous.
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(parent, leftId, U(left)), 0, wxALL, 4);
    line->Add(new wxStaticText(parent, 1223, U(sign)), 0, wxALL, 4);
    line->Add(new wxStaticText(parent, rightId, U(right)), 0, wxALL, 4);
    line->Add(new wxStaticText(parent, wxID_ANY, U("･･･")), 0, wxALL, 4);
    auto* shown = new VerdictLabel(parent, 1226, U(verdict));
    shown->SetOnRed(red);
    shown->SetMinSize(parent->FromDIP(wxSize(50, 20)));
    line->Add(shown, 0, wxALL, 4);
    column->Add(line, 0, wxALL, 6);
}

// ---- 602 ----
class CPPageParapetMuResult : public sheets::PropertyPage {
public:
    CPPageParapetMuResult(sheets::Sheet& sheet, int index, const ParapetRootDisplayBlock& block)
        : sheets::PropertyPage(sheet, index) {
        // Needs block.parapet, which is null outside the device case; the runner checks it before
        // the sheet is built. The texts are made once, so the page does not follow later changes
        // to the block.
        const MuPageTexts t = MakeMuPageTexts(*block.parapet, block.edition, block.unitSystem);
        const std::int32_t us = block.unitSystem;
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* text = new wxStaticText(this, 1668, U(t.explanation));
        // Wrap works on the label already set and inserts the line breaks itself, so it comes
        // after the text is created. Without it a long explanation would stay on one line and
        // widen the page.
        text->Wrap(FromDIP(520));
        column->Add(text, 0, wxALL, 8);
        auto* rows = new wxFlexGridSizer(3, 4, 8);
        AddValueRow(this, rows, "落橋防止構造の設計に用いる地震力 ＨF", 1454, t.hf, SheetUnit(us, 17), 1444);
        AddValueRow(this, rows, "胸壁基部からＨFの作用する位置までの距離 y", 1173, t.y, "m");
        AddValueRow(this, rows, "軸方向引張鉄筋の降伏点 σsy", 1255, t.sigmaSy, SheetUnit(us, 21), 1243);
        AddValueRow(this, rows, "ｺﾝｸﾘｰﾄの設計基準強度 σck", 1254, t.sigmaCk, SheetUnit(us, 21), 1242);
        AddValueRow(this, rows, "部材断面の有効高 d", 1712, t.d, SheetUnit(us, 4), 1673);
        AddValueRow(this, rows, "部材断面幅 b", 1524, t.b, SheetUnit(us, 4), 1637);
        AddValueRow(this, rows, "軸方向引張鉄筋の全断面積 As", 1139, t.as, SheetUnit(us, 5), 1666);
        column->Add(rows, 0, wxALL, 8);
        AddResultLine(this, column, "Ｍo = " + t.mo + " " + SheetUnit(us, 37), 1470, t.sign,
                      "Ｍu = " + t.mu + " " + SheetUnit(us, 37), 1472, t.verdict, t.red);
        SetSizer(column);
    }
};

// ---- 608 ----
class CPPageDispShearResultH8 : public sheets::PropertyPage {
public:
    CPPageDispShearResultH8(sheets::Sheet& sheet, int index, const ParapetRootDisplayBlock& block)
        : sheets::PropertyPage(sheet, index) {
        // Texts and colours come ready in g.cells, indexed [row][col]; the cell vector must hold
        // at least g.rows by g.cols entries, as the loops below do not check it.
        const ShearGrid g = MakeShearGrid(*block.root, block.caseNames, block.unitSystem);
        auto* grid = new platform::FlexGrid(this, 1376);
        grid->SetRows(g.rows);
        grid->SetCols(g.cols);
        // The three fixed rows and columns are the headings. The same 3 appears in the width,
        // merge and alignment tests below, so these must change together.
        grid->SetFixedRows(3);
        grid->SetFixedCols(3);
        static const int kWidths[] = {1520, 700, 650};
        // The heading columns have their own widths and each value column gets 1200 twips. With 7
        // columns that makes 1520 + 700 + 650 + 4 × 1200 = 7670 twips.
        for (int c = 0; c < g.cols; ++c) grid->SetColWidthTwips(c, c < 3 ? kWidths[c] : 1200);
        // Row 15 takes its height from row 14 rather than from a constant: if row 14 is 240 twips
        // high, row 15 becomes 480. Rows 14 and 15 are addressed directly, so the grid needs its
        // 16 rows.
        if (g.doubleVerdictRow) grid->SetRowHeightTwips(15, 2 * grid->RowHeightTwips(14));
        for (int c = 0; c < 3; ++c) grid->SetMergeCol(c, true);
        grid->SetMergeRow(15, true);
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.cols; ++c) {
                const ShearGridCell& cell = g.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                // Splits the grid into zones: values in rows 3 to 14 go right, while the first
                // column below the headings and the headings above the values go left. The rest is
                // centred. So (3,3) is right, (0,3) and (15,0) are left, and (0,0), (3,1) and
                // (15,3) are centred.
                const bool right = c >= 3 && r >= 3 && r < 15;
                const bool left = (c == 0 && r >= 3) || (c >= 3 && r < 3);
                grid->SetTextMatrix(r, c, cell.text);
                grid->SetCellAlign(r, c, right ? platform::FlexAlignment(7) : left ? platform::FlexAlignment(1)
                                                                                   : platform::FlexAlignment(4));
                // Colour 0 matches neither test and leaves the cell with the grid's own
                // background.
                if (cell.colour == 1) grid->SetCellBackColour(r, c, kSheetRed);
                if (cell.colour == 2) grid->SetCellBackColour(r, c, kSheetYellow);
            }
        }
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(grid, 1, wxEXPAND | wxALL, 6);
        SetSizer(column);
    }
};

// ---- 610 ----
class CPPageDispShearPunchResult : public sheets::PropertyPage {
public:
    CPPageDispShearPunchResult(sheets::Sheet& sheet, int index, const ParapetRootDisplayBlock& block)
        : sheets::PropertyPage(sheet, index) {
        const PunchPageTexts t = MakePunchPageTexts(*block.parapet, block.unitSystem);
        const std::int32_t us = block.unitSystem;
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* rows = new wxFlexGridSizer(3, 4, 8);
        AddValueRow(this, rows, "設計押抜きせん断力 Ｓp", 1456, t.sp, SheetUnit(us, 17), 1452);
        AddValueRow(this, rows, "押抜きせん断応力度 τ", 1475, t.tau, SheetUnit(us, 21), 1476);
        AddValueRow(this, rows, "許容押抜きせん断応力度 τa3", 1477, t.tauA3, SheetUnit(us, 21), 1478);
        AddValueRow(this, rows, "押抜きせん断抵抗面積 Ａb", 1479, t.ab, SheetUnit(us, 13), 1480);
        // One row serves both shapes of the buffer. An empty heightLabel means the value is the
        // diameter Ｄ; for a rectangle the label becomes "緩衝材の高さ Ｈc". The value is read from
        // t.diameter in both cases.
        AddValueRow(this, rows, t.heightLabel.empty() ? "緩衝材の直径 Ｄ" : t.heightLabel + " " + t.heightSymbol, 1705,
                    t.diameter, "m");
        // Built by hand because AddValueRow gives its label no id, and this row's three windows
        // must be found again to be disabled together. The third cell holds the symbol Ｂc, not a
        // unit.
        rows->Add(new wxStaticText(this, 1484, U("緩衝材の横幅")), 0, wxALIGN_CENTRE_VERTICAL);
        auto* bc = new VerdictLabel(this, 1486, U(t.bc), wxALIGN_RIGHT);
        rows->Add(bc, 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(this, 1485, U("Ｂc")), 0, wxALIGN_CENTRE_VERTICAL);
        // FindWindow searches the children of this page, so the three windows must exist by now
        // and their ids must not occur twice on it.
        for (int id : {1484, 1485, 1486}) FindWindow(id)->Enable(t.bcEnabled);
        // Here ｄ is shown in metres, while the 602 and 611 pages show their own d under the same
        // id 1712 in the length unit of the unit system.
        AddValueRow(this, rows, "有効高 ｄ", 1712, t.d, "m");
        AddValueRow(this, rows, "最外端間の鋼材間隔 Ｌ", 1334, t.l, "m");
        column->Add(rows, 0, wxALL, 8);
        AddResultLine(this, column, "τ = " + t.lineTau, 1488, t.sign, "τa3 = " + t.lineTauA3, 1492, t.verdict, t.red);
        SetSizer(column);
    }
};

// ---- 611 ----
class CPPageDispShearPsResult : public sheets::PropertyPage {
public:
    CPPageDispShearPsResult(sheets::Sheet& sheet, int index, const ParapetRootDisplayBlock& block)
        : sheets::PropertyPage(sheet, index) {
        // Takes everything from the device's results inside the parapet record; the result root
        // plays no part on this page.
        const PsPageTexts t = MakePsPageTexts(block.parapet->m_device, block.unitSystem);
        const std::int32_t us = block.unitSystem;
        const std::string force = SheetUnit(us, 17), stress = SheetUnit(us, 21), length = SheetUnit(us, 4);
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* rows = new wxFlexGridSizer(3, 4, 8);
        AddValueRow(this, rows, "せん断耐力 Ｐs", 1284, t.ps, force, 1247);
        AddValueRow(this, rows, "ｺﾝｸﾘｰﾄが負担するせん断耐力 Ｓc", 1493, t.sc, force, 1494);
        AddValueRow(this, rows, "斜引張鉄筋が負担するせん断耐力 Ｓs", 1495, t.ss, force, 1496);
        AddValueRow(this, rows, "ｺﾝｸﾘｰﾄが負担できる平均せん断応力度 τc", 1497, t.tauC, stress, 1498);
        AddValueRow(this, rows, "斜引張鉄筋の降伏点 σsy", 1255, t.sigmaSy, stress, 1243);
        // The four correction factors have no dimension, so their unit cell stays empty.
        AddValueRow(this, rows, "補正係数 Ｃc", 1499, t.cc, "");
        AddValueRow(this, rows, "補正係数 Ｃe", 1500, t.ce, "");
        AddValueRow(this, rows, "補正係数 Ｃpt", 1501, t.cpt, "");
        AddValueRow(this, rows, "補正係数 ＣN", 1502, t.cn, "");
        AddValueRow(this, rows, "有効高 ｄ", 1712, t.d, length, 1673);
        AddValueRow(this, rows, "部材幅 ｂ", 1524, t.b, length, 1637);
        column->Add(rows, 0, wxALL, 8);
        AddResultLine(this, column, "Ｐs = " + t.linePs + " " + force, 1503, t.sign, "ＨF = " + t.lineHf + " " + force,
                      1506, t.verdict, t.red);
        SetSizer(column);
    }
};

// ---- 607 ----
class CPPageDispStirrupArrange : public sheets::PropertyPage {
public:
    CPPageDispStirrupArrange(sheets::Sheet& sheet, int index, const CRcShearStArrInfo& arrangement, std::int32_t shown,
                             std::int32_t unitSystem)
        : sheets::PropertyPage(sheet, index) {
        // The arrangement is read during construction only, to make the texts; the page keeps no
        // reference to it.
        const StirrupPageTexts t = MakeStirrupPageTexts(arrangement, shown, unitSystem);
        const std::string area = SheetUnit(unitSystem, 5);
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* rows = new wxFlexGridSizer(3, 4, 8);
        AddValueRow(this, rows, "必要鉄筋量Ａwn", 1701, t.awn, area, 1680);
        AddValueRow(this, rows, "最小鉄筋量Ａwmin", 1702, t.awmin, area, 1686);
        // The one row that can turn red: t.red marks the used bar area, since this page has no
        // result line for a verdict.
        AddValueRow(this, rows, "使用鉄筋量Ａw", 1703, t.aw, area, 1646)->SetOnRed(t.red);
        AddValueRow(this, rows, "部材軸となす角θ", 1704, t.theta, "度");
        AddValueRow(this, rows, "鉄筋径", 1705, t.bar, "");
        AddValueRow(this, rows, "本数", 1706, t.count, "");
        // The heading is part of the texts because it can vary with the arrangement, unlike the
        // fixed labels above.
        AddValueRow(this, rows, t.spacingHeading, 1707, t.spacing, "");
        column->Add(rows, 0, wxALL, 8);
        SetSizer(column);
    }
};

}  // namespace

// ---- 605 / 606 ----

CPPageDispParapet::CPPageDispParapet(sheets::Sheet& sheet, int index, const ParapetDisplayBlock& block, bool shear)
    : sheets::PropertyPage(sheet, index), m_block(block), m_shear(shear), m_opener(this),
      m_figureInput(ParapetFigureInput::Of(*block.parapet, block.hp, block.bp, block.bs, shear)) {
    // m_block refers to the caller's block: the block owns its parapet through a unique_ptr and
    // cannot be copied. It must therefore outlive the page, whose buttons read it on each click.
    // The figure's input is worked out once above, as the block does not change while the sheet is
    // open.
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* figure = new figureframe::FigureFramePanel(
        this, 1416, FromDIP(wxSize(180, 170)), [this](graphics::DrawingSurface& surface, int width, int height) {
            // The layout is worked out again on each drawing from the size the panel passes in, so
            // nothing has to be stored when the frame changes. A layout without a positive scale
            // leaves the frame empty.
            const ParapetFigureLayout layout = m_shear ? LayOutShearFigure(width, height, m_figureInput)
                                                       : LayOutBendingFigure(width, height, m_figureInput);
            DrawParapetFigure(surface, layout, m_figureInput, m_shear);
        });
    top->Add(figure, 0, wxALL, 8);
    auto* faces = new wxBoxSizer(wxVERTICAL);
    static const char* const kGroups[] = {"前面側鉄筋", "背面側鉄筋"};
    for (int face = 0; face < 2; ++face) {
        auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, U(kGroups[face]));
        // Each face uses three ids in a row: detail button, verdict, bars button. That gives 1458
        // to 1460 for the front face and 1461 to 1463 for the back.
        const int base = face == 0 ? 1458 : 1461;
        auto* detail = new wxButton(group->GetStaticBox(), base, U("詳細表示..."));
        m_text[face] = new VerdictLabel(group->GetStaticBox(), base + 1, "-");
        m_text[face]->SetMinSize(FromDIP(wxSize(60, 22)));
        auto* bars = new wxButton(group->GetStaticBox(), base + 2, U("配筋表示..."));
        group->Add(detail, 0, wxALL, 4);
        group->Add(m_text[face], 0, wxALL | wxALIGN_CENTRE_VERTICAL, 4);
        group->Add(bars, 0, wxALL, 4);
        faces->Add(group, 0, wxEXPAND | wxALL, 6);
        m_detail[face] = detail;
        m_bars[face] = bars;
        // face is captured by value because the loop variable is gone when the button is pressed;
        // m_shear is read through this and picks the bending or the shear display.
        detail->Bind(wxEVT_BUTTON, [this, face](wxCommandEvent&) {
            if (m_shear) OpenShearDetail(m_opener, *m_block.parapet, face, m_block.edition, m_block.unitSystem);
            else OpenBendingDetail(m_opener, *m_block.parapet, face, m_block.edition, m_block.unitSystem);
        });
        bars->Bind(wxEVT_BUTTON, [this, face](wxCommandEvent&) {
            if (m_shear) OpenShearBars(m_opener, *m_block.parapet, face, m_block.edition, m_block.unitSystem);
            else OpenBendingBars(m_opener, *m_block.parapet, face, m_block.edition);
        });
    }
    top->Add(faces, 1, wxEXPAND);
    SetSizer(top);
}

// Fills in the verdicts that the constructor left as "-" and sets the buttons to match. A button
// is enabled only if its verdict says there is something to open, so the Open... functions are not
// reached from here for a face without a result.
void CPPageDispParapet::AfterOpen() {
    for (int face = 0; face < 2; ++face) {
        m_verdicts[face] = m_shear ? ShearVerdict(*m_block.parapet, face, m_block.edition)
                                   : BendingVerdict(*m_block.parapet, face, m_block.edition);
        m_text[face]->SetLabel(U(m_verdicts[face].text));
        m_detail[face]->Enable(m_verdicts[face].detailEnabled);
        m_bars[face]->Enable(m_verdicts[face].barsEnabled);
    }
}

CPSheetDispParapet::CPSheetDispParapet(wxWindow* parent, const ParapetDisplayBlock& block, int firstPage)
    : results::ResultSheet(parent, kCaption) {
    // Both tabs use the same page class, and the last argument selects bending (false) or shear
    // (true). std::cref makes sure that the block is passed on by reference, as it cannot be
    // copied.
    AddResultPage<CPPageDispParapet>("曲げﾓｰﾒﾝﾄに対する照査", std::cref(block), false);
    AddResultPage<CPPageDispParapet>("せん断力に対する照査", std::cref(block), true);
    FinishResultSheet(firstPage, 405, kCloseCaption);
}

CPSheetDispParapetResult::CPSheetDispParapetResult(wxWindow* parent, const ParapetRootDisplayBlock& block,
                                                   int firstPage)
    : results::ResultSheet(parent, CPSheetDispBendingBase::kCaption) {
    auto& moment = AddResultPage<CPPageDispMomentResult>(CPPageDispMomentResult::kCaption);
    // The two shared pages take their data through public pointers instead of constructor
    // arguments. They must be set before the sheet is shown, and root, member and caseNames must
    // stay alive until it closes.
    moment.m_pResultRoot = block.root;
    moment.m_pCaseNames = &block.caseNames;
    auto& asmin = AddResultPage<CPPageDispAsminResult>(CPPageDispAsminResult::kCaption);
    asmin.m_pResultRoot = block.root;
    asmin.m_pMember = block.member;
    asmin.m_pCaseNames = &block.caseNames;
    AddResultPage<CPPageParapetMuResult>("終局曲げﾓｰﾒﾝﾄに対する照査", std::cref(block));
    FinishResultSheet(firstPage, CPSheetDispBendingBase::kWidth, kCloseCaption);
    // Replaces the caption given above with the one for the edition. Index 2 is the third page
    // added, so a page inserted before it would need another index here.
    SetPageCaption(2, UltimateTitle("%s曲げﾓｰﾒﾝﾄに対する照査", block.edition));
}

CPSheetDispParapetShearResultH8::CPSheetDispParapetShearResultH8(wxWindow* parent,
                                                                 const ParapetRootDisplayBlock& block, int firstPage)
    : results::ResultSheet(parent, "せん断力に対する照査結果") {
    // The first page reads the result root and the case names, the other two the parapet; that is
    // why the runner asks for both pointers.
    AddResultPage<CPPageDispShearResultH8>("許容応力度法による照査", std::cref(block));
    AddResultPage<CPPageDispShearPunchResult>("押抜きせん断に対する照査", std::cref(block));
    AddResultPage<CPPageDispShearPsResult>("せん断耐力に対する照査", std::cref(block));
    FinishResultSheet(firstPage, 570, kCloseCaption);
}

CPSheetDispParapetStirrupArrange::CPSheetDispParapetStirrupArrange(wxWindow* parent,
                                                                   const ParapetStirrupDisplayBlock& block,
                                                                   int firstPage)
    : results::ResultSheet(parent, "スターラップの配筋") {
    // Shows two arrangements at most and ignores further ones. shown runs parallel to arrangements
    // and is indexed without a check, so it must be at least as long; the entries are dereferenced
    // and must not be null.
    for (std::size_t i = 0; i < block.arrangements.size() && i < 2; ++i) {
        AddResultPage<CPPageDispStirrupArrange>("ｽﾀｰﾗｯﾌﾟの配筋", std::cref(*block.arrangements[i]), block.shown[i],
                                                block.unitSystem);
    }
    FinishResultSheet(firstPage, 320, kCloseCaption);
    // With fewer captions than pages, the remaining pages keep the general caption given above.
    for (std::size_t i = 0; i < block.captions.size() && i < 2; ++i)
        SetPageCaption(static_cast<int>(i), block.captions[i]);
}

namespace {

// The runner is found by class name and ignores the number passed to it. kIdCancel means that
// nothing was shown; once the sheet has been open the result is kIdOk however it was closed, as
// there is nothing to write back.
ZW_REGISTER_DIALOG(kParapetResultSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* display = block.As<ParapetDisplayBlock>();
    if (display == nullptr || display->parapet == nullptr) return forms::kIdCancel;
    CPSheetDispParapet sheet(parent, *display);
    sheet.ShowModal();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kParapetMomentResultSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* display = block.As<ParapetRootDisplayBlock>();
    // The parapet is needed for the ultimate-moment page, so a block made outside the device case
    // is turned away here; such blocks belong to the bending sheet at the end.
    if (display == nullptr || display->root == nullptr || display->parapet == nullptr) return forms::kIdCancel;
    CPSheetDispParapetResult sheet(parent, *display);
    sheet.ShowModal();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kParapetShearResultH8Sheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* display = block.As<ParapetRootDisplayBlock>();
    if (display == nullptr || display->root == nullptr || display->parapet == nullptr) return forms::kIdCancel;
    CPSheetDispParapetShearResultH8 sheet(parent, *display);
    sheet.ShowModal();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kParapetStirrupSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* display = block.As<ParapetStirrupDisplayBlock>();
    // Guards the indexing in the sheet's constructor: two arrangements with one display flag are
    // refused, two with two or more are shown. An empty list would give a sheet without pages.
    if (display == nullptr || display->arrangements.empty() || display->shown.size() < display->arrangements.size())
        return forms::kIdCancel;
    CPSheetDispParapetStirrupArrange sheet(parent, *display);
    sheet.ShowModal();
    return forms::kIdOk;
});

// The back face's bars beside the device's open in the shared arrangement sheet, whose one runner is
// the wall's (abutment/ui/dialogs/wall/view/wall_moment_dlgs.cpp): it takes the parapet's block too.

// The shared bending sheet of 20.127 on a parapet face.
ZW_REGISTER_DIALOG(kAsminBeamSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* display = block.As<ParapetRootDisplayBlock>();
    // The parapet is not tested, because both pages work from the root, the member and the case
    // names; it may be null here. This class shares the number 157 with the device's moment sheet,
    // so only the class name tells the two runners apart.
    if (display == nullptr || display->root == nullptr) return forms::kIdCancel;
    CPSheetDispAsminBeam sheet(parent);
    sheet.MomentPage().m_pResultRoot = display->root;
    sheet.MomentPage().m_pCaseNames = &display->caseNames;
    sheet.AsminPage().m_pResultRoot = display->root;
    sheet.AsminPage().m_pMember = display->member;
    sheet.AsminPage().m_pCaseNames = &display->caseNames;
    sheet.ShowModal();
    return forms::kIdOk;
});

}  // namespace

}  // namespace abutment::ui
