#pragma once
// The pile drawing lists that both programs draw (common/model/pile/pile_draw_elements.h), under the
// names the pier's figures use.

#include "common/model/pile/pile_draw_elements.h"

namespace pier {

using ::CCalcPosDrawingData;
using ::CPileDrawElement;
using ::CPileDrawElementPolygon;
using ::CPileDrawElementRoot;
using ::CPileDrawElementStraight;
using ::CPileDrawPosition;
using ::TransformPileDrawElements;

}  // namespace pier
