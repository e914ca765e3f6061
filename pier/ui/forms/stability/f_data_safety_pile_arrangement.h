#pragma once
// CFDataSafetyPileArrangement (form 488, item "杭径／杭配置" of a pile foundation): the pile
// arrangement: its name, pile diameter and length, total pile count, and per direction a grid of the
// pile rows ("列", "座標", "本数", "斜角(度)"; grid 1404 the bridge axis, 1405 across it), at least
// three rows under the heading. "設定(&S)" opens "杭径/杭配置" while both footing underside widths are
// set; OK rebuilds the pile drawings, copies the pile data into the quantities, clears the footing
// results and updates every view.

#include <array>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataSafetyPileArrangement : public CFormBase {
public:
    static constexpr int kFormId = 488;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kTotalCount = 1409, kTitle = 1399, kDiameter = 2121, kLength = 2122;
    static constexpr std::array<int, 2> kRowGrids{1404, 1405};

    explicit CFDataSafetyPileArrangement(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    // "杭径/杭配置" through its opener (EditPileArrangement), then the form again.
    void OnSettings();

    // The row grid of a direction, 0 the bridge axis.
    const GridCells& RowGrid(int direction) const { return m_grids[direction != 0 ? 1 : 0]; }

private:
    std::array<GridCells, 2> m_grids;
};

}  // namespace pier::ui
