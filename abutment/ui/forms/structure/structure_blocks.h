#pragma once
// The dialogs that the abutment's body-shape and body-dimension forms open, by class name and
// template id, and what they take:
//  - the radio-button dialogs (foundation type, step shape, step direction, abutment side, wall
//    shape) take the chosen radio as a std::int32_t, set before the dialog runs, read after OK;
//  - the title dialog takes the title text (std::string) on the abutment's ids 141 / 1073;
//  - the wall-position and wall-dimension dialogs take a WallEditBlock: the values they start from
//    and the document, into whose model they write while they are open (with the soil outline
//    marked out of date and every view refreshed through updateViews); the form puts the model
//    back when they are cancelled.

#include <array>
#include <cstdint>
#include <functional>

#include "common/ui/forms/form_opener.h"

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kAbutmentTitleDialog{"CTitleDlg", 141};
inline constexpr forms::DialogKey kFoundationTypeDialog{"CFoundationTypeDlg", 651};
inline constexpr forms::DialogKey kAbutStepShapeDialog{"CStepShapeDlg", 145};
inline constexpr forms::DialogKey kAbutStepDirectionDialog{"CStepDirectionDlg", 152};
inline constexpr forms::DialogKey kAbutPosDialog{"CAbutPosDlg", 169};
inline constexpr forms::DialogKey kWallShapeDialog{"CWallShapeDlg", 176};

// "竪壁中心位置の設定".
inline constexpr forms::DialogKey kWallPositionDialog{"CWallPositionDlg", 307};
// "竪壁部の構造寸法の設定": the wall of constant thickness, the wall of varying thickness.
inline constexpr forms::DialogKey kWallDimensionDialog{"CWallDimensionDlg", 308};
inline constexpr forms::DialogKey kWallDimension310Dialog{"CWallDimension310Dlg", 310};

struct WallEditBlock {
    // The wall position: X along the bridge axis, Y across it (m).
    std::array<double, 2> offsets{};
    // The wall: H, HP, H1, H2 (varying thickness only), BP, BS, BW (read-only for a constant
    // thickness), LW (m).
    double h = 0.0, hp = 0.0, h1 = 0.0, h2 = 0.0, bp = 0.0, bs = 0.0, bw = 0.0, lw = 0.0;
    CTamsoloDoc* document = nullptr;
    std::function<void()> updateViews;
};

}  // namespace abutment::ui
