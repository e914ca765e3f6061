/*
 * Works out how many steel terms one bar-by-bar call evaluates from the section's layer and bar
 * counts alone.
 */
#include "bench/rc/counting_section.h"

#include <algorithm>

namespace zw_bench {

namespace {
int LayersOf(const CRcBase& section, int face) { return std::max(section.GetLayerCount(face), 0); }

int BarsOf(const CRcBase& section, int face) {
    int bars = 0;
    for (int i = 0; i < LayersOf(section, face); ++i) bars += section.GetBarLayer(face, i)->GetBarCount();
    return bars;
}
}  // namespace

int SteelTermsPerCall(const CRcSectionLevel2Rectangle& section, int face, int ignoreSideBars) {
    // Faces pair as 0 with 1 and 2 with 3, so flipping the lowest bit gives the opposite face; a
    // number outside 0 to 3 counts as the right face.
    const int compression = face >= 0 && face < 4 ? face : kFaceRight;
    int terms = LayersOf(section, compression) + LayersOf(section, compression ^ 1);
    if (ignoreSideBars == 0) {
        const int side = compression < 2 ? kFaceLeft : kFaceUpper;
        terms += BarsOf(section, side) + BarsOf(section, side + 1);
    }
    return terms;
}

int SteelTermsPerCall(const CRcCircle& section, int, int) { return BarsOf(section, 0); }

}  // namespace zw_bench
