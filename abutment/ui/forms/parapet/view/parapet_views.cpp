// The views of the parapet's forms: the condition and load forms as rows under their settings
// buttons (the coefficients and the arbitrary loads in their framed tables), and the two check
// forms as the verdict grid under "計算実行".

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <vector>

#include "abutment/ui/forms/parapet/parapet_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/forms/view/row_form_views.h"
#include "common/ui/forms/view/form_controls.h"

namespace abutment::ui {

namespace {

// The figure given to rows that hold words; rows with numbers leave it at its default or give 44.
constexpr int kParapetWords = 110;
// A pointer to the virtual function of the base class. A call through it still reaches the
// OnSettings of the actual form, so this one constant serves all the setting views.
constexpr auto kSettings = &CParapetSettingForm::OnSettings;

}  // namespace

// Lays out the option rows without any values: CFDataParapetOption::Display finds the controls by
// id. An id changed here has to change there too, or the row stays empty.
class CFDataParapetOptionView : public CRowsFormView<CFDataParapetOption, kSettings> {
public:
    CFDataParapetOptionView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        auto* rows = new wxBoxSizer(wxVERTICAL);
        // These captions carry no id because Display never greys this group.
        rows->Add(MakeRowGroup(this, "一般",
                               {
                                   {"ﾓｰﾒﾝﾄの計算位置", 1372, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"せん断力の照査位置", 1373, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"1/2H以内の許容せん断応力度", 1391, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"許容せん断応力度の割増制限", 1310, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"土圧の計算方法", 1374, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"部材高の受台寸法", 1375, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"任意荷重", 1376, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"鉄筋応力度の照査位置", 1452, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"部材の状態", 1157, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                               }));
        // Only the second row has a caption id, 1379. Display greys it with the value 1378 when no
        // slab is installed, while the row that tells of the installation stays enabled.
        rows->Add(MakeRowGroup(this, "踏掛版",
                               {
                                   {"踏掛版の設置", 1377, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"踏掛版による作用力", 1378, "", wxID_ANY, 1379, false, kParapetWords, true},
                               }),
                  0, wxTOP, 6);
        // Caption 1048 follows the edition alone, while 1387, 1388 and 1386 also need an installed
        // device. The caption ids do not run in the order of the rows: 1386 belongs to the value
        // 1385.
        rows->Add(MakeRowGroup(this, "落橋防止構造",
                               {
                                   {"落橋防止構造の設置", 1380, "", wxID_ANY, 1048, false, kParapetWords, true},
                                   {"緩衝材の形状", 1381, "", wxID_ANY, 1387, false, kParapetWords, true},
                                   {"設計地震力", 1382, "", wxID_ANY, 1388, false, kParapetWords, true},
                                   {"設計押抜きせん断力", 1385, "", wxID_ANY, 1386, false, kParapetWords, true},
                               }),
                  0, wxTOP, 6);
        Place(rows, CParapetSettingForm::kSettingsButton);
        // Every word, value and enable state comes from the model at each display.
        KeepBetweenClicks();
    }
};

// Both forms of the friction angle are created, two rows with angles and two with words, under the
// same captions. Display shows one pair and hides the other, so the captions and units need ids of
// their own; a caption without an id would stay visible beside the hidden value.
class CFDataParapetEpView : public CRowsFormView<CFDataParapetEp, kSettings> {
public:
    CFDataParapetEpView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        using F = CFDataParapetEp;
        auto* rows = new wxBoxSizer(wxVERTICAL);
        // The word rows have an empty unit but still an id for it, since Display hides and shows
        // the unit control as well. The units 1524 and 1525 start empty and are written at each
        // display, because they depend on the unit system.
        rows->Add(MakeRowGroup(this, nullptr,
                               {
                                   {"壁面摩擦角の取扱", 1391, "", wxID_ANY, wxID_ANY, false, kParapetWords, true},
                                   {"壁面摩擦角 δ 常時", 1392, "度", F::kEnteredDeltaUnits[0], F::kEnteredDeltaCaptions[0]},
                                   {"壁面摩擦角 δ 地震時", 1393, "度", F::kEnteredDeltaUnits[1], F::kEnteredDeltaCaptions[1]},
                                   {"壁面摩擦角 δ 常時", 1395, "", F::kRuleDeltaUnits[0], F::kRuleDeltaCaptions[0], false, 50, true},
                                   {"壁面摩擦角 δ 地震時", 1396, "", F::kRuleDeltaUnits[1], F::kRuleDeltaCaptions[1], false, 50, true},
                                   {"過載荷重 ｑ 常時", 1397, "", 1524, 1526, true},
                                   {"過載荷重 ｑ 地震時", 1398, "", 1525, wxID_ANY, true},
                                   {"裏込め土のせん断抵抗角 φ", 1517, "度"},
                                   {"裏込め土の水平震度 kH", 1394, ""},
                                   {"地表面と水平面のなす角 α", 1710, "度"},
                               }));
        Place(rows, CParapetSettingForm::kSettingsButton);
        // Every word, value, row and enable state comes from the model at each display.
        KeepBetweenClicks();
    }
};

// The coefficient table of 585 and the arbitrary-load table of 590: three columns and three rows
// of cells in the proportions of the form's table frame (logical units, scaled to this panel), the
// frame drawn over the cells as the form gives it.
struct TableCell {
    const char* text;  // a heading; null for a value
    int id;
};

// TForm has to offer a static TableLines() with its six lines in the agreed order. The constructor
// turns the frame into minimum cell sizes, and OnPaint draws the rules from the sizes the sizer
// finally gave. The base class depends on the template parameter, so its members are reached
// through this->.
template <class TForm>
class CParapetTableView : public CRowsFormView<TForm, kSettings> {
public:
    CParapetTableView(wxWindow* parent, FormContext& context, std::initializer_list<TableCell> cells)
        : CRowsFormView<TForm, kSettings>(parent, context) {
        const std::vector<forms::TableLine> frame = TForm::TableLines();
        // The original's logical unit is a pixel at 1.5 pixels per horizontal dialog unit.
        m_scale = this->DialogUnitsX(40) / 60.0;
        const int columns[3] = {frame[2].x0 - frame[0].x0, frame[3].x0 - frame[2].x0, frame[0].x1 - frame[3].x0};
        const int rows[3] = {frame[4].y0 - frame[0].y0, frame[5].y0 - frame[4].y0, frame[0].y1 - frame[5].y0};
        // The gap has to stay zero: OnPaint finds the rules by adding up widths and heights alone,
        // and a gap would shift them off the cell borders.
        m_table = new wxFlexGridSizer(3, wxSize(0, 0));
        int index = 0;
        for (const TableCell& cell : cells) {
            // The cells come row by row: index 5 is column 2 of row 1. The list must hold no more
            // than nine cells, or index / 3 runs past the three rows.
            const wxSize size(Scaled(columns[index % 3]), Scaled(rows[index / 3]));
            auto* box = new wxBoxSizer(wxVERTICAL);
            // Only a minimum: a long heading can widen its column beyond the proportions of the
            // frame, and the drawn rules follow it.
            box->SetMinSize(size);
            // A null text makes a value field and any other text a label, so the blank corner cell
            // must be given as "" and not as null. The casts give both branches the common type
            // that the conditional operator needs.
            wxWindow* control = cell.text != nullptr ? static_cast<wxWindow*>(forms::MakeLabel(this, cell.text, cell.id))
                                                     : static_cast<wxWindow*>(forms::MakeField(this, cell.id, 40));
            // The equal spacers above and below keep the control in the middle when the row is
            // taller than it.
            box->AddStretchSpacer();
            box->Add(control, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 4);
            box->AddStretchSpacer();
            m_table->Add(box, 0, wxEXPAND);
            ++index;
        }
        this->Place(m_table, CParapetSettingForm::kSettingsButton);
        // Bound after m_table is set, because OnPaint uses that pointer without a test.
        this->Bind(wxEVT_PAINT, &CParapetTableView::OnPaint, this);
    }

private:
    // Rounds to the nearest pixel for lengths of zero or more: at a scale of 1.25, 130 units give
    // 162.5 and so 163.
    int Scaled(int logical) const { return static_cast<int>(logical * m_scale + 0.5); }
    // The frame as the form's table has it (outer frame, header diagonal, the column and row
    // rules), on the cells as the sizer laid them out.
    void OnPaint(wxPaintEvent&) {
        // Created before the early return on purpose. A wxWidgets paint handler has to construct
        // its wxPaintDC even when it draws nothing, or Windows keeps the area invalid and goes on
        // sending paint events.
        wxPaintDC dc(this);
        const wxPoint at = m_table->GetPosition();
        const wxArrayInt& widths = m_table->GetColWidths();
        const wxArrayInt& heights = m_table->GetRowHeights();
        // Before the sizer has been laid out the arrays can be empty, and the indexing below would
        // run past their end.
        if (widths.size() < 3 || heights.size() < 3) return;
        // The edges are running sums: from at.x = 10, widths of 130, 80 and 80 give 140, 220 and
        // 300.
        const int x1 = at.x + widths[0], x2 = x1 + widths[1], x3 = x2 + widths[2];
        const int y1 = at.y + heights[0], y2 = y1 + heights[1], y3 = y2 + heights[2];
        // The same six lines as in TableLines(), with the same fifth values, moved to the real
        // cell edges. The second runs from the corner of the table to (x1, y1) and is the diagonal
        // of the header cell.
        const forms::TableLine lines[] = {{at.x, at.y, x3, y3, 2}, {at.x, at.y, x1, y1, 1}, {x1, at.y, x1, y3, 1},
                                          {x2, at.y, x2, y3, 1},   {at.x, y1, x3, y1, 1},   {at.x, y2, x3, y2, 1}};
        forms::DrawTableLines(dc, *this, lines, true);
    }

    // Kept for OnPaint only; this class does not delete it.
    wxFlexGridSizer* m_table = nullptr;
    double m_scale = 1.0;
};

// The columns are the ordinary and the seismic case. KA and KEA share the first row of values, δ
// and δE the second, so the ids have to alternate between the cases as the cells are filled row by
// row.
class CFDataParapetEpKAView : public CParapetTableView<CFDataParapetEpKA> {
public:
    CFDataParapetEpKAView(wxWindow* parent, FormContext& context)
        : CParapetTableView(parent, context,
                            {{"", wxID_ANY}, {"常　時", wxID_ANY}, {"地震時", wxID_ANY},
                             {"土圧係数 KA, KEA", wxID_ANY}, {nullptr, 1399}, {nullptr, 1400},
                             {"壁面摩擦角 δ, δE (度)", wxID_ANY}, {nullptr, 1392}, {nullptr, 1402}}) {}
};

// Two groups side by side: Display fills the left one from the wall record and the right one from
// the parapet record. Ids such as 1392 and 1395 also occur on the earth-pressure form with other
// meanings, so they identify a control only within its own form.
class CFDataParapetStructType1View : public CRowsFormView<CFDataParapetStructType1, kSettings> {
public:
    CFDataParapetStructType1View(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        auto* rows = new wxBoxSizer(wxHORIZONTAL);
        rows->Add(MakeRowGroup(this, "竪壁",
                               {{"竪壁高 HW", 1439, "m"},
                                {"ﾊﾟﾗﾍﾟｯﾄ高 HP", 1392, "m"},
                                {"橋座幅 BS", 1396, "m"},
                                {"ﾊﾟﾗﾍﾟｯﾄ幅 BP", 1395, "m"}}),
                  0, wxRIGHT, 8);
        rows->Add(MakeRowGroup(this, "受台部",
                               {{"受台位置 HR1", 1463, "m"},
                                {"受台先端高 HR2", 1410, "m"},
                                {"受台ﾃｰﾊﾟｰ高 HR3", 1465, "m"},
                                {"受台張出し幅 BR", 1413, "m"}}));
        Place(rows, CParapetSettingForm::kSettingsButton);
    }
};

class CFDataCushionSlabForceView : public CRowsFormView<CFDataCushionSlabForce, kSettings> {
public:
    CFDataCushionSlabForceView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        // The units of w1 and w2 are left empty with the ids 1415 and 1416, because Display writes
        // them for the current unit system; the metres are the same in both systems and stay
        // fixed.
        Place(MakeRowGroup(this, nullptr,
                           {{"踏掛版の長さ Lo", 1333, "m"},
                            {"支間長(0.7･Loとする) L", 1334, "m"},
                            {"舗装重量 w1", 1417, "", 1415, wxID_ANY, true},
                            {"踏掛版重量 w2", 1418, "", 1416, wxID_ANY, true},
                            {"踏掛版の設計水平震度 kh", 1394, ""}}),
              CParapetSettingForm::kSettingsButton);
    }
};

class CFDataCushionForceInputView : public CRowsFormView<CFDataCushionForceInput, kSettings> {
public:
    CFDataCushionForceInputView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        // Both units are empty controls with ids, 1421 and 1422, which Display fills with the
        // force unit.
        Place(MakeRowGroup(this, nullptr,
                           {{"受台に作用する鉛直反力 Rv", 1419, "", 1421}, {"踏掛版の慣性力 Rh", 1420, "", 1422}}),
              CParapetSettingForm::kSettingsButton);
    }
};

class CFDataParapetTLoadInfoView : public CRowsFormView<CFDataParapetTLoadInfo, kSettings> {
public:
    CFDataParapetTLoadInfoView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        // The last three rows name ids for unit, caption and symbol, the same three that Display
        // lists for SetApplicable: 1152, 1429 and 1431 for the first of them. The load itself
        // always applies, so only its unit has an id.
        Place(MakeRowGroup(this, nullptr,
                           {{"Ｔ荷重の片側荷重", 1425, "", 1426, wxID_ANY, false, 44, false, "Ｔ"},
                            {"橋軸方向の載荷面の辺長", 1147, "m", 1152, 1429, false, 44, false, "ａ", 1431},
                            {"橋軸直角方向の載荷面の辺長", 1524, "m", 1637, 1728, false, 44, false, "ｂ", 1730},
                            {"Ｔ荷重１組の占有幅", 1427, "m", 1433, 1430, false, 44, false, "Ｗ", 1432}}),
              CParapetSettingForm::kSettingsButton);
    }
};

class CFDataFallingBridgeUnitView : public CRowsFormView<CFDataFallingBridgeUnit, kSettings> {
public:
    CFDataFallingBridgeUnitView(wxWindow* parent, FormContext& context) : CRowsFormView(parent, context) {
        // 1778 and 1325 are the caption and symbol that Display rewrites for a circular buffer;
        // the words here serve the other shapes. The width row's unit has no id, so only its
        // caption 1728 and symbol 1730 follow the value. The force rows also give their units,
        // 1444 and 1452, ids to be filled.
        Place(MakeRowGroup(this, nullptr,
                           {{"緩衝材の高さ", 1711, "m", wxID_ANY, 1778, false, 44, false, "Ｈ", 1325},
                            {"緩衝材の幅", 1524, "m", wxID_ANY, 1728, false, 44, false, "Ｂ", 1730},
                            {"最外端間の鋼材間隔", 1334, "m", wxID_ANY, wxID_ANY, false, 44, false, "Ｌ"},
                            {"設計地震力", 1454, "", 1444, 1441, false, 44, false, "HF", 1446},
                            {"橋座面からの作用位置", 1173, "m", wxID_ANY, wxID_ANY, false, 44, false, "ｙ"},
                            {"落橋防止構造の設置数", 1195, "", wxID_ANY, 1201, false, 44, false, "ｎ", 1200},
                            {"設計押抜きせん断力", 1456, "", 1452, 1445, false, 44, false, "Sp", 1453}}),
              CParapetSettingForm::kSettingsButton);
    }
};

// The heading 1778 is the only one with an id, because Display adds the force unit to it; the
// position is in metres in either unit system. The value ids go across the rows, 1434 with 1436
// and 1435 with 1437, so that force and position of one load stand side by side.
class CFDataParapetAnyloadView : public CParapetTableView<CFDataParapetAnyload> {
public:
    CFDataParapetAnyloadView(wxWindow* parent, FormContext& context)
        : CParapetTableView(parent, context,
                            {{"", wxID_ANY}, {"作用力 H", 1778}, {"作用位置 y(m)", wxID_ANY},
                             {"前面鉄筋計算用", wxID_ANY}, {nullptr, 1434}, {nullptr, 1436},
                             {"背面鉄筋計算用", wxID_ANY}, {nullptr, 1435}, {nullptr, 1437}}) {}
};

// Adds no controls of its own; the verdicts come from CParapetCheckForm::Display, which the
// bending and shear forms share.
class CFDataParapetMomentCalcView : public CGridFormView<CFDataParapetMomentCalc> {
public:
    CFDataParapetMomentCalcView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context, 120, 30) {}
};

class CFDataParapetShearCalcView : public CGridFormView<CFDataParapetShearCalc> {
public:
    CFDataParapetShearCalcView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context, 120, 30) {}
};

// Ties each form id to the view built for it. The id is taken from the form class, so the two
// cannot drift apart, and a new parapet form needs its own entry here. The parapet's material
// forms belong to CMemberMaterialForm and are not in this list.
ZW_REGISTER_FORM(CFDataParapetOption::kFormId, CFDataParapetOptionView);
ZW_REGISTER_FORM(CFDataParapetEp::kFormId, CFDataParapetEpView);
ZW_REGISTER_FORM(CFDataParapetEpKA::kFormId, CFDataParapetEpKAView);
ZW_REGISTER_FORM(CFDataParapetStructType1::kFormId, CFDataParapetStructType1View);
ZW_REGISTER_FORM(CFDataCushionSlabForce::kFormId, CFDataCushionSlabForceView);
ZW_REGISTER_FORM(CFDataCushionForceInput::kFormId, CFDataCushionForceInputView);
ZW_REGISTER_FORM(CFDataParapetTLoadInfo::kFormId, CFDataParapetTLoadInfoView);
ZW_REGISTER_FORM(CFDataFallingBridgeUnit::kFormId, CFDataFallingBridgeUnitView);
ZW_REGISTER_FORM(CFDataParapetAnyload::kFormId, CFDataParapetAnyloadView);
ZW_REGISTER_FORM(CFDataParapetMomentCalc::kFormId, CFDataParapetMomentCalcView);
ZW_REGISTER_FORM(CFDataParapetShearCalc::kFormId, CFDataParapetShearCalcView);

}  // namespace abutment::ui
