// The coefficient α of the deformation modulus E0 in the horizontal subgrade reaction coefficient,
// by code edition, situation and the method that gave E0.

#include "common/model/globals.h"
#include "common/pile/stability/e0_alpha.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace e0_alpha_test {

struct AlphaCase {
    std::int32_t edition;
    std::int32_t method;
    double ordinary;
    double seismic;
};

// The code's table of α (ordinary, seismic): the oldest edition 0.8 for the two methods it names and
// 0.2 otherwise; from the next edition 1/2 (codes 0 and 3), 2/4 (code 5), 4/8 (codes 1, 2, 4) and
// none for codes it does not know.
TEST(E0Alpha, ByEditionSituationAndMethod) {
    test_support::GlobalsScope globals;
    const AlphaCase cases[] = {
        {0, 0, 0.8, 0.8}, {0, 1, 0.8, 0.8}, {0, 2, 0.2, 0.2}, {0, 5, 0.2, 0.2}, {-1, 1, 0.8, 0.8},
        {1, 0, 1.0, 2.0}, {4, 3, 1.0, 2.0}, {2, 5, 2.0, 4.0}, {1, 1, 4.0, 8.0}, {3, 2, 4.0, 8.0},
        {4, 4, 4.0, 8.0}, {4, 6, 0.0, 0.0}, {1, 99, 0.0, 0.0},
    };
    for (const AlphaCase& c : cases) {
        g_CodeEdition = c.edition;
        EXPECT_EQ(GetE0Alpha(0, c.method), c.ordinary) << "edition " << c.edition << " method " << c.method;
        EXPECT_EQ(GetE0Alpha(1, c.method), c.seismic) << "edition " << c.edition << " method " << c.method;
    }
}

}  // namespace e0_alpha_test
