#pragma once
// A bar layer as the arrangement displays show it: bar, cover, count (integer and per metre), pitch,
// standard pitch and the area of its bars.

#include "common/rc/rc_section_fixture.h"

namespace result_fixtures {

inline void AddShownLayer(CRcBase& section, int face, const char* bar, double cover, int count, double realCount,
                          double pitch, double standardPitch, double area) {
    rc_test::AddLayer(section, face, cover, area, bar);
    CRcSteelBarInfo* layer = section.GetBarLayer(face, section.GetLayerCount(face) - 1);
    layer->SetBarCount(count);
    layer->SetRealCount(realCount);
    layer->SetSpacing(pitch);
    layer->SetStandardSpacing(standardPitch);
}

}  // namespace result_fixtures
