/*
 * Edits the bar layers of one face on a private copy, which the opener takes through Result()
 * after OK. Each call of Grid() builds the table anew from that copy, and ValidateEdit writes
 * accepted cells back into it. A new bar size or bar count also goes through RecalcLayerArea,
 * which keeps the total area that OnOk tests up to date. Grid rows start at 1 below the header
 * while layers start at 0, so row 2 is layer 1.
 */
#include "common/ui/dialogs/rebar_detail/rebar_face_presenter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/report/text/report_text.h"
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>

namespace rebardetail {

namespace {

// The deepest layer's do of a face of the section, -1 when it has no layer.
double DeepestCover(const CRcBase& section, int face) {
    const CRcSteelBarDan* layout = section.GetBarLayout(face);
    return layout != nullptr ? layout->GetMaxLayerCover() : -1.0;
}

void TellNoIcon(const std::string& text) {
    platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::None,
                              platform::MessageButtons::Ok);
}

constexpr int kMaxLayers = kMaxBarLayers;
// Upper limit of the bar count typed in the grid.
constexpr int kMaxBars = 30000;

}  // namespace

// Faces 0 and 1 run along the section's width and faces 2 and 3 along its height, so length and
// across swap between the two branches. Positions are measured from the middle of the face.
FaceSetup FaceSetupFromSection(const CRcBase& section, int face,
                               const std::array<const CRcSteelBarRectangleLevel2*, 4>& layouts) {
    FaceSetup setup;
    setup.face = face;
    const double r = section.GetRadius();
    const double sizeX = section.GetShapeWidth();
    const double sizeY = section.GetShapeHeight();
    setup.cornerRadius = r;
    if (face == kFaceUpper || face == kFaceLower) {
        setup.faceName = GetSideName(0, face == kFaceUpper ? 1 : 0);
        setup.startSideName = GetSideName(1, 0);
        setup.endSideName = GetSideName(1, 1);
        setup.length = sizeX;
        setup.across = sizeY;
        // The straight part between the corners: width 2000 and radius 300 give 700 on each side
        // of the middle.
        setup.startSpan = setup.endSpan = sizeX / 2.0 - r;
        // With a radius of 0 the span reaches the section's corners, and the flag stays off.
        setup.bothEnds = r > 0.0;
        setup.startNeighbour = layouts[kFaceLeft];
        // The right face is null when it shares the left face's bars, so the left layout stands in
        // for it.
        setup.endNeighbour = layouts[kFaceRight] != nullptr ? layouts[kFaceRight] : layouts[kFaceLeft];
        return setup;
    }
    setup.faceName = GetSideName(1, face == kFaceLeft ? 0 : 1);
    setup.startSideName = GetSideName(0, 0);
    setup.endSideName = GetSideName(0, 1);
    setup.length = sizeY;
    setup.across = sizeX;
    setup.bothEnds = true;
    // Between the corners, or inside the deepest layer of the face at that end.
    const auto span = [&](int endFace) {
        const double cover = DeepestCover(section, endFace);
        // With height 1000 and radius 50, a deepest cover of 100 gives 500 - 100 = 400, while a
        // radius of 200 gives 500 - 200 = 300. A face without a bar layout yields -1, so even a
        // radius of 0 is larger and the span is the full half height.
        if (r > cover) return sizeY / 2.0 - r;
        // One end limited by the cover is enough to clear the flag for the whole face.
        setup.bothEnds = false;
        return sizeY / 2.0 - cover;
    };
    // Bar No.1 lies at the lower edge, so the upper face belongs to the end of the span and the
    // lower face to its start.
    setup.endSpan = span(kFaceUpper);
    setup.startSpan = span(kFaceLower);
    setup.startNeighbour = layouts[kFaceLower] != nullptr ? layouts[kFaceLower] : layouts[kFaceUpper];
    setup.endNeighbour = layouts[kFaceUpper];
    return setup;
}

RebarFacePresenter::RebarFacePresenter() : formats_(RebarFormats::Of(g_UnitSystem)) {}

void RebarFacePresenter::CopyIn(const FaceSetup& setup, const CRcSteelBarRectangleLevel2& layout) {
    setup_ = setup;
    // All edits go to this copy; the opener's layout is not touched.
    working_.Copy(&layout);
    // Read again here because the unit system may have changed since construction.
    formats_ = RebarFormats::Of(g_UnitSystem);
    // The list is needed only where the bar size can be changed, so a fixed face may leave the
    // steel grade empty.
    barSizes_ = setup.fixed ? std::vector<editgrid::DropDownItem>{} : BarSizeItems(setup.steelGrade);
    Fields().SetModified(false);
}

std::string RebarFacePresenter::Caption() const { return "配筋の詳細設定-" + setup_.faceName; }

// ---- grid ----

int RebarFacePresenter::DataRows() const { return std::max(LayerCount(), 3); }

void RebarFacePresenter::FillLayerRow(editgrid::StyledLayout& grid, int row) const {
    // The grid shows at least three data rows, so with one layer in use rows 2 and 3 are filled
    // with blanks.
    if (row > LayerCount()) {
        for (int col = 0; col <= kColDetail; ++col) grid.cells.push_back({row, col, "", editgrid::kCentre});
        return;
    }
    const CRcSteelBarSuitePosition& layer = Layer(row - 1);
    grid.cells.push_back({row, 0, CountText(row), editgrid::kCentre});
    grid.cells.push_back({row, kColCover, formats_.Length(layer.GetCover()), editgrid::kRight});
    grid.cells.push_back({row, kColBar, layer.GetBarName(), editgrid::kCentre});
    grid.cells.push_back({row, kColCount, CountText(layer.GetBarCount()), editgrid::kRight});
    grid.cells.push_back({row, kColArea, formats_.Area(layer.GetLayerArea()), editgrid::kRight});
    if (layer.GetBarCount() == 0) {
        grid.cells.push_back({row, kColDetail, "", editgrid::kCentre});
    } else {
        grid.cells.push_back({row, kColDetail, "配筋設定", editgrid::kLeft});
        // White marks a detail button that can be used; without bars the cell keeps the cyan set
        // by Grid().
        grid.SetBack(row, kColDetail, editgrid::kWhite);
    }
}

editgrid::StyledLayout RebarFacePresenter::Grid() const {
    editgrid::StyledLayout grid;
    grid.rows = 1 + DataRows();
    grid.cols = 6;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    grid.colWidths = {500, 800, 700, 800, 1000, 1000};
    grid.cells = {{0, 0, "段数", editgrid::kCentre},
                  {0, kColCover, "do(" + formats_.lengthUnit + ")", editgrid::kCentre},
                  {0, kColBar, "鉄筋径", editgrid::kCentre},
                  {0, kColCount, "本数", editgrid::kCentre},
                  {0, kColArea, "As(" + formats_.areaUnit + ")", editgrid::kCentre},
                  {0, kColDetail, "詳細", editgrid::kCentre}};
    if (!setup_.fixed) grid.dropDowns[kColBar] = barSizes_;
    grid.buttonCols = {kColDetail};
    for (int row = 1; row < grid.rows; ++row) {
        grid.SetBack(row, kColArea, editgrid::kCyan);
        grid.SetBack(row, kColDetail, editgrid::kCyan);
        for (int col = kColCover; col <= kColCount; ++col)
            grid.SetBack(row, col, setup_.fixed ? editgrid::kCyan : editgrid::kWhite);
        // Must follow the default colours, since it turns the detail cell white for a layer with
        // bars.
        FillLayerRow(grid, row);
    }
    return grid;
}

bool RebarFacePresenter::CanEdit(int row, int col) const {
    if (row < 1 || row > LayerCount()) return false;
    // Tested before the fixed and editable flags, so the positions can still be opened when the
    // rest of the row is locked.
    if (col == kColDetail) return Layer(row - 1).GetBarCount() > 0;
    if (setup_.fixed || !setup_.editable) return false;
    return col == kColCover || col == kColBar || col == kColCount;
}

// Checks one cell and stores an accepted value in its layer. For a count that is refused, or a
// cell that may not be edited, edit.text goes back to the text shown before.
void RebarFacePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    const int layer = edit.row - 1;
    const editgrid::StyledLayout grid = Grid();
    const std::string shown = grid.Text(edit.row, edit.col);
    if (edit.col == kColCover) {
        double cover = 0.0;
        // With a size of 800 across the face, 0 and 399.9 are accepted and 400 is refused.
        const fields::Range range{0.0, setup_.across / 2.0, fields::kLowerClosed | fields::kUpperOpen};
        if (!TakeValue(edit, focus, range, formats_.length.c_str(), kCheckCaption, shown, true, cover)) return;
        Layer(layer).SetCover(cover);
        // Shows the value in the grid's own number format. The areas do not depend on the cover,
        // so nothing is summed again.
        edit.text = formats_.Length(cover);
        return;
    }
    if (!CanEdit(edit.row, edit.col) || editgrid::FocusSkipsCheck(focus)) {
        edit.text = shown;
        return;
    }
    if (edit.col == kColBar) {
        CSteelBar bar;
        // A refused choice returns before the layer's area or name is touched.
        if (!TakeChosenBar(setup_.steelGrade, barSizes_, shown, edit, bar)) return;
        Layer(layer).SetBarArea(bar.m_dArea);
        Layer(layer).SetBarName(edit.text);
        // Has to come after SetBarArea, because the layer's area is worked out from the stored bar
        // area.
        RecalcLayerArea(layer);
        return;
    }
    if (edit.col == kColCount) {
        const int before = fields::ReadIntegerText(shown);
        const int count = fields::ReadIntegerText(edit.text);
        const fields::Range range{0.0, static_cast<double>(kMaxBars), fields::kBothClosed | fields::kIntegerBounds};
        if (!Fields().CheckRange(count, range, "%10.0f", kCheckCaption)) {
            edit.cancel = true;
            edit.text = shown;
            return;
        }
        // Typing the same number again keeps the positions, which may have been set one by one in
        // the layer dialog.
        if (count != before) {
            // A new count spreads the bars anew over the face's span.
            CRcSteelBarSuitePosition& bars = Layer(layer);
            bars.SetBarCount(count);
            // For length 2000 and both spans 700, the first three arguments are -1000, -700 and
            // 700.
            bars.DistributeBars(-setup_.length / 2.0, -setup_.startSpan, setup_.endSpan, setup_.bothEnds ? 1 : 0, 0,
                                -1);
            RecalcLayerArea(layer);
        }
        edit.text = CountText(Layer(layer).GetBarCount());
    }
}

bool RebarFacePresenter::OpenLayer(int row) {
    // Ensures that the row belongs to a layer in use with at least one bar, so Layer() below gets
    // a valid index.
    if (!CanEdit(row, kColDetail)) return false;
    const int layer = row - 1;
    // A layer without a bar size is reported and its dialog does not open.
    if (!CheckLayerBarName(layer)) return false;
    RebarLayerPresenter dialog;
    LayerSetup setup;
    setup.length = setup_.length;
    setup.startSideName = setup_.startSideName;
    setup.endSideName = setup_.endSideName;
    setup.faceName = setup_.faceName;
    setup.layerIndex = layer;
    setup.with736 = setup_.use736;
    setup.editable = setup_.editable;
    setup.program = setup_.program;
    dialog.CopyIn(setup, Layer(layer));
    if (!runLayer_ || !runLayer_(dialog)) return false;
    // Reached only after OK; the layer dialog works on its own data until then.
    Layer(layer).Copy(&dialog.Result());
    Fields().SetModified(true);
    return true;
}

// ---- layer count and areas ----

void RebarFacePresenter::SetLayerCount(int count) {
    // A count outside the limits is moved to the nearest one, so -1 becomes 0.
    working_.SetLayerCount(std::clamp(count, 0, kMaxLayers));
    Fields().SetModified(true);
    // The total follows the layers in use: a layer left out no longer counts, and one taken back
    // counts again (the count alone would leave the total of the layers before).
    SumTotalArea();
}

void RebarFacePresenter::RecalcLayerArea(int layer) {
    CRcSteelBarSuitePosition& bars = Layer(layer);
    // A bar area of 500 and 8 bars give 4000.
    bars.SetLayerArea(bars.GetBarArea() * bars.GetBarCount());
    SumTotalArea();
}

void RebarFacePresenter::SumTotalArea() {
    double total = 0.0;
    // With layers of 4000, 3000 and 2000 and a count of 2, the total is 7000; the third layer
    // keeps its own area.
    for (int i = 0; i < LayerCount(); ++i) total += Layer(i).GetLayerArea();
    working_.SetProvidedArea(total);
}

// ---- OK and Cancel ----

bool RebarFacePresenter::CheckLayerBarName(int layer) const {
    if (!Layer(layer).GetBarName().empty()) return true;
    // The message counts layers from 1, as the grid's first column does.
    TellNoIcon(report::FormatText(kNoBarSize, layer + 1));
    return false;
}

bool RebarFacePresenter::OnOk() {
    // Layers alone are not enough: if none of them has any area, the total is 0 and the message
    // below is shown.
    if (LayerCount() > 0 && working_.GetProvidedArea() > 0.0) {
        for (int layer = 0; layer < LayerCount(); ++layer) {
            // Stops at the first layer without a bar size, so one message appears at a time. A
            // layer with no bars needs a size too.
            if (!CheckLayerBarName(layer)) return false;
        }
        return true;
    }
    TellNoIcon(kNoRebar);
    return false;
}

// The cast lets this const method call the inherited Fields(), here just to read the flag.
bool RebarFacePresenter::IsChanged() const { return const_cast<RebarFacePresenter*>(this)->Fields().IsModified(); }

// Asks when changed; closes at once otherwise.
bool RebarFacePresenter::OnCancel() { return Fields().OnCancel(); }

}  // namespace rebardetail
