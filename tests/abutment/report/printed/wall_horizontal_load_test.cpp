// A horizontal point load entered as an arbitrary load ("水平集中") and assigned to every load case
// acts on the wall at its height: the wall's shear check takes it at every check position below the
// load, and none above it. The wall is designed per metre of its width.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/wall/wall_positions.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment_wall_horizontal_load_test {
namespace {

struct WallShear {
    double height, s, m;
};

// Every shear position of every wall shear case, in order.
std::vector<WallShear> WallShears(abutment::CTamsoloDoc& document) {
    std::vector<WallShear> shears;
    const auto& wall = document.GetModel().GetWallInfo();
    for (std::size_t c = 0; c < wall.GetShearCaseCount(); ++c) {
        const auto* shearCase = wall.GetShearCase(static_cast<std::ptrdiff_t>(c));
        for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
            const auto* p = dynamic_cast<const abutment::CWallShearInfo*>(shearCase->GetPosition(static_cast<std::ptrdiff_t>(i)));
            if (p != nullptr) shears.push_back({p->m_dHeight, p->m_result.GetShear(), p->m_result.GetMoment()});
        }
    }
    return shears;
}

// By hand, start_direct (wall 11.0 m wide; the footing top at the wall is its highest point): P =
// 6000 kN toward the start side at Y = 1.5 m above the footing top. The start-side abutment's wall
// takes loads toward its back (the start side) as negative shear: per metre H = −6000/11.0 =
// −545.45 kN/m and at the wall base (y = 0) M = H·(1.5 − 0) = −818.18 kN·m/m, added to what the case
// had. The position at 6.5 m lies above the load and keeps its forces.
TEST(WallHorizontalArbitraryLoad, ActsOnTheWallsShearBelowItsHeight) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    abutment::CTamsoloDoc document;
    ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartDirect, document));
    const std::vector<WallShear> before = WallShears(document);
    ASSERT_FALSE(before.empty());

    CAnyloadInfo load;
    load.m_strName = "水平集中 6000kN";
    load.m_nLoadForm = AnyloadForm::HorizontalConcentrated;
    load.m_nTarget = AnyloadTarget::All;
    load.m_dValues = {6000.0, 0.0, 0.0, 0.0, 1.5, 0.0};  // P, -, -, X, Y, -
    abutment::CTarvoACalc& model = document.GetModel();
    model.AddAnyload(load);
    CAssignAnyloadInfo assignment;
    assignment.m_nLoadNumber = static_cast<std::int32_t>(model.GetAnyloadCount()) - 1;
    assignment.m_nTarget = AnyloadTarget::All;
    for (std::ptrdiff_t i = 0; auto* loadCase = model.GetCalcCases().GetCalcCase(0, i); ++i)
        ASSERT_TRUE(loadCase->InsertAssignedAnyload(loadCase->GetAssignCount(), assignment));
    std::string why;
    ASSERT_TRUE(saved_abutments::Recalculate(document, &why)) << why;
    const std::vector<WallShear> after = WallShears(document);
    ASSERT_EQ(after.size(), before.size());

    const double h = -6000.0 / 11.0;
    int below = 0, above = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i) + " at " + std::to_string(after[i].height) + " m");
        ASSERT_DOUBLE_EQ(after[i].height, before[i].height);
        const bool reached = after[i].height < 1.5;
        EXPECT_NEAR(after[i].s - before[i].s, reached ? h : 0.0, 0.15)
            << "the wall's shear does not change by the horizontal load per metre";
        EXPECT_NEAR(after[i].m - before[i].m, reached ? h * (1.5 - after[i].height) : 0.0, 0.15)
            << "the wall's moment does not change by H·(y − position)";
        ++(reached ? below : above);
    }
    EXPECT_GT(below, 0) << "no shear position below the load";
    EXPECT_GT(above, 0) << "no shear position above the load";
}

}  // namespace
}  // namespace abutment_wall_horizontal_load_test
