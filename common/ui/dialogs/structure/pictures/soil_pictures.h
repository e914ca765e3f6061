#pragma once
// The pictures of the surcharge soil sheets of both programs: the stepped footing in section with the
// body on it (the pier's column, or the abutment's wall with its parapet) and the soil on it, in one
// drawing whose scene each program's table gives per picture number: the soil's shape (none, a
// constant slope, a constant height), the range considered (toe side, back side, all), and the
// labels Hd with θd or Hd'.

#include "common/ui/dialogs/structure/soil_sheet_presenter.h"

namespace graphics {
class DrawingSurface;
}

namespace structure_pictures {

enum class SoilRange { Toe, Back, All };
enum class SoilBody { Column, Wall };

struct SoilScene {
    int shape = 0;  // 0 none, 1 slope, 2 height
    SoilRange range = SoilRange::All;
    bool labelHeight = false;  // Hd (and θd on a slope)
    bool labelLimit = false;   // Hd'
};

void DrawSoilScene(graphics::DrawingSurface& surface, int width, int height, const SoilScene& scene, SoilBody body);

}  // namespace structure_pictures
