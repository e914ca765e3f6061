// The stress-strain table of the column's level-2 sections (chapter 5) labels its values by the law
// they come from: the older edition's fixture (direct_gravity_ed2, 平成６年) computes them with the
// concrete its ties confine, so the table prints the ties and the confined strength, not "0.85･σck".
// By hand from its D13 ties (Ah 1.986 cm²) at s 15 cm over d 200 cm, SD345 (σsy 3500 kgf/cm²), σck 240:
//   ρs = 4·Ah/(s·d) = 4·1.986/(15·200) = 0.002648;
//   σcc = σck + 3.8·α·ρs·σsy = 240 + 3.8·0.200·0.002648·3500 = 240 + 7.04 = 247.04 kgf/cm²,
// where 0.85·σck would be 204.0.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace level2_stress_strain_labels_test {

using namespace report_test;

TEST(Level2StressStrainTable, LabelsTheConfinedValuesOfTheOlderEditionAsConfined) {
    ReportBench bench;
    bench.Open(report_fixtures::Fixture::DirectGravity2);
    PrintedChapter printed(bench.document, 5);
    ASSERT_GT(printed.Pages(), 0);
    const auto value = [&](const char* label) {
        for (const std::string& text : printed.TextsRightOf(printed.Find(label)))
            if (IsNumber(text)) return text;
        return std::string();
    };
    const std::string ah = value("横拘束筋の断面積"), s = value("横拘束筋の間隔"), d = value("横拘束筋の有効長");
    const std::string rho = value("横拘束筋の体積比"), sigma = value("横拘束筋で拘束されたｺﾝｸﾘｰﾄの強度");
    ASSERT_FALSE(sigma.empty()) << "the confined strength is not labelled as the strength of the confined concrete";
    ASSERT_FALSE(rho.empty() || ah.empty() || s.empty() || d.empty()) << "the ties the strength comes from are not printed";
    EXPECT_TRUE(ShowsValue(ah, 1.986));
    EXPECT_TRUE(ShowsValue(s, 15.0));
    EXPECT_TRUE(ShowsValue(d, 200.0));
    EXPECT_TRUE(ShowsValue(rho, 4.0 * 1.986 / (15.0 * 200.0))) << "ρs " << rho;
    EXPECT_TRUE(ShowsValue(sigma, 240.0 + 3.8 * 0.2 * std::atof(rho.c_str()) * 3500.0)) << "σcc " << sigma;
    EXPECT_EQ(printed.FindContaining("0.85･"), -1) << "a confined strength printed as 0.85･σck";
    EXPECT_NE(printed.Find("横拘束筋で拘束されたｺﾝｸﾘｰﾄの終局ひずみ"), -1);
}

}  // namespace level2_stress_strain_labels_test
