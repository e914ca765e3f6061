#pragma once
// What the tests of chapter 2 ("底版中心作用力") share: a fixture on the report bench with the
// chapter's section writers telling one dump what they print, short ways to draw a section item and
// to read what it printed, and the changes to a fixture that the tests make (surcharge soil, water
// levels, load cases) followed by the stability calculation that fills the case tables again.

#include "pier/report/chapters/forces/footing_forces_chapter.h"
#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/model/loads/kh_info.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/model/soil/water_level_info.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace report_test {

class ForcesChapterTest : public testing::Test {
protected:
    void Open(report_fixtures::Fixture fixture) {
        bench.Open(fixture);
        SetObservers();
    }
    void SetObservers() {
        soil.SetObserver(&dump);
        general.SetObserver(&dump);
        cases.SetObserver(&dump);
        loads.SetObserver(&dump);
        totals.SetObserver(&dump);
    }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }

    // Draws a section writer (surface or null, y, first on page) from the top of a page, the dump
    // and the recorder emptied first; checks that it measures what it draws.
    int Draw(const std::function<int(graphics::DrawingSurface*, int)>& writer) {
        const int measured = writer(nullptr, Top());
        dump.Clear();
        bench.surface.Clear();
        const int drawn = writer(&bench.surface, Top());
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    int Measure(const std::function<int(graphics::DrawingSurface*, int)>& writer) { return writer(nullptr, Top()); }
    int Top() const { return bench.context.Page().TopOfPage(); }
    int L() const { return bench.Pitch(); }
    int Mm(double mm) const { return bench.Mm(mm); }

    // Every text the writers printed: their lines and their table cells, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            texts.push_back(call.text);
        return texts;
    }
    bool Printed(std::string_view text) const { return dump.Contains(text); }

    // ---- changes to the fixture, then the stability forces again ----
    void Recalculate() { ASSERT_NE(Model().CalcStability(), 0); }
    // Soil of constant height 2.5 m on the footing, its kh 0.2 in both directions.
    void SetSurcharge(int inertia, double limit = 0.0) {
        for (int d = 0; d < 2; ++d) {
            CKhDirectionInfo kh = *Model().GetKhInfo().GetDirection(d);
            kh.m_dSurcharge = 0.2;
            Model().SetKhDirectionInfo(d, kh);
        }
        CTarvoSoilData soil = Model().GetSoilData();
        soil.m_nShape = 2;  // 一定高さ
        soil.m_dHd = 2.5;
        soil.m_nSeismicInertia = inertia;
        soil.m_dHdLimit = limit;
        Model().SetSoilData(soil);
    }
    void SetWater(int state, double hw, int buoyancy = 1) {
        CWaterLevelInfo water;
        Model().GetWaterLevel(water, state);
        water.m_dHw = hw;
        water.m_nBuoyancy = buoyancy;
        Model().SetWaterLevel(water, state);
    }
    // Leaves the load cases of one direction only.
    void KeepCasesOf(int direction) {
        std::vector<std::unique_ptr<CTarvoCalcCaseBase>> kept;
        for (std::size_t i = 0; i < Model().GetCalcCaseCount(direction); ++i)
            kept.push_back(Model().GetCalcCase(direction, static_cast<std::ptrdiff_t>(i))->Clone());
        Model().RemoveAllCalcCases();
        for (auto& c : kept) Model().AddCalcCase(direction, std::move(c));
    }

    ReportBench bench;
    TableDump dump;
    pier::SoilForceSections soil{bench.context};
    pier::StepEarthGeneralSection general{bench.context};
    pier::StepEarthCaseSection cases{bench.context};
    pier::LoadForceSections loads{bench.context};
    pier::ForceTotalsSection totals{bench.context};
};

}  // namespace report_test
