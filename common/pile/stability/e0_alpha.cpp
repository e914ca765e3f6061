#include "common/pile/stability/e0_alpha.h"

#include "common/model/globals.h"

double GetE0Alpha(std::int32_t situation, std::int32_t methodCode) {
    const bool seismic = situation != 0;
    if (g_CodeEdition <= 0) return methodCode == 0 || methodCode == 1 ? 0.8 : 0.2;
    // From the second edition on the seismic value is twice the ordinary one.
    double ordinary = 0.0;
    switch (methodCode) {
        case 0:
        case 3: ordinary = 1.0; break;
        case 5: ordinary = 2.0; break;
        case 1:
        case 2:
        case 4: ordinary = 4.0; break;
        default: ordinary = 0.0; break;  // codes above 5, and negative codes
    }
    return seismic ? 2.0 * ordinary : ordinary;
}
