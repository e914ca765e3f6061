#pragma once
// One page of a footing check-position sheet on the screen, for both programs: the position grid,
// the section sketch, the key plan of the section and the buttons "計算実行(&C)...", "配筋表示...",
// "詳細表示(&D)...", "削除" (pages whose logic has it) and "初期化(&I)"; in display mode
// 計算実行, 削除 and 初期化 are hidden. Each program gives its control ids, the caption of its bars
// button, its key plan and the painter of its section sketch; the page's logic is
// positions::CheckPositionPage or positions::EqMomentPage.

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/sheets/positions/position_page_logic.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <functional>
#include <vector>

#include <wx/bitmap.h>

class wxPanel;
class wxStaticBitmap;

namespace platform {
class FlexGrid;
}

namespace positions {

// The ids of a program's page template.
struct PositionPageControls {
    int grid = 0;
    int sketch = 0;
    int keyPlan = 0;
    int recalculate = 0;
    int bars = 0;
    int detail = 0;
    int remove = 0;
    int reset = 0;
    const char* barsCaption = "配筋表示(&S)...";
};

// The pier's templates (402, 460).
inline constexpr PositionPageControls kPierPositionPage{1525, 1928, 1081, 1834, 1927, 1930, 1961, 1501,
                                                        "配筋表示(&S)..."};

// Draws the section with the marks into a box of width × height device units (unitsPerMm device units
// per millimetre, y downward).
using SectionSketchPainter =
    std::function<void(graphics::DrawingSurface& surface, int width, int height, double unitsPerMm,
                       const std::vector<SketchMark>& marks)>;

class CheckPositionPageView : public sheets::PropertyPage {
public:
    // index: the page's place in its sheet.
    CheckPositionPageView(sheets::Sheet& sheet, int index, PositionPageLogic& logic, const PositionPageControls& ids,
                          const wxBitmap& keyPlan, SectionSketchPainter painter);

    platform::FlexGrid& Grid() const { return *m_grid; }
    wxWindow& Sketch() const { return *m_sketch; }
    PositionPageLogic& PageLogic() { return m_logic; }
    const PositionPageControls& Controls() const { return m_ids; }
    // The grid and buttons shown again from the logic.
    void ShowState();
    // Ends a pending grid edit (before OK): false when the edit was refused.
    bool CommitGridEdit();

private:
    void AfterOpen() override;
    void OnButton(int id);
    void PaintSketch();

    PositionPageLogic& m_logic;
    PositionPageControls m_ids;
    SectionSketchPainter m_painter;
    bool m_initialised = false;
    platform::FlexGrid* m_grid = nullptr;
    wxPanel* m_sketch = nullptr;
    wxStaticBitmap* m_keyPlan = nullptr;
};

}  // namespace positions
