// The realistic inverted-T abutment (wall 8.5 m above the toe, footing 7.0 × 11.0 × 1.5 m stepped
// 0.5 m at the heel, backfill φ 30°, γ 19 kN/m³, q 10 kN/m²; VD 3000, VL 800, H 600 kN; kh 0.2) in
// the variants an engineer enters every day, as documents (tests/fixtures/cases) opened as the
// program opens them and calculated as the menu's "安定計算" runs it: the earth pressure entered
// instead of computed (start side and end side), a little cohesion in the backfill, arbitrary loads
// with an approach slab, the coefficients entered. Checked against the forces worked by hand.
//
// The forces of the ordinary case other than the earth pressure, as 作用力の集計 prints them for
// the start-side abutment (the end side's mirror has Mx turned): 躯体 V 6077.3, Mx 18184.8; 裏込め土
// 6196.8, 31940.3; 橋台背面過載荷重 401.5, 2077.8; 上部工反力 3800.0, 9500.0: ΣV 16475.6 and ΣMx
// 61702.9 about the footing's low end. The start side's step sign s is −1 (the step toward the end,
// at the front): ΣM′ = ΣM − 3.5·ΣV about the centre of the 7.0 m footing; the end side's s is +1.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/calc/stability/stability_result_fields.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/stability/stability_forms.h"
#include "common/model/forces/force_kind.h"
#include "common/model/globals.h"
#include "common/model/text/calc_rounding.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"
#include "tests/abutment/report/support/printed_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace abutment_earth_pressure_stability_cases_test {
namespace {

using abutment::CTarvoACalc;
namespace calc = abutment::calc;

constexpr double kPrinted = 0.05;  // a value printed to one decimal

// The main window as the stability form meets it: every dialog it would open is cancelled (none
// opens with these documents: their bearing factors are computed).
class Windows : public abutment::ui::FormContext, public forms::FormOpener {
public:
    explicit Windows(abutment::CTamsoloDoc& doc) : doc_(doc) {}
    abutment::CTamsoloDoc& Document() override { return doc_; }
    forms::FormOpener& Opener() override { return *this; }
    void UpdateAllViews() override {}
    int DoModal(const forms::DialogKey&, forms::DialogBlock) override { return forms::kIdCancel; }

private:
    abutment::CTamsoloDoc& doc_;
};

// A case document opened as File > Open opens it (its tables, the calculations that follow reading,
// the values named as it opens), then "安定計算" of the stability form.
struct CalculatedCase {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    calc::StabilityPostLoad postLoad;
    std::unique_ptr<abutment::CTamsoloDoc> doc = std::make_unique<abutment::CTamsoloDoc>();
    bool opened = false;

    explicit CalculatedCase(const std::string& file, void (*edit)(CTarvoACalc&) = nullptr) {
        g_AbutmentProgram = 1;
        EXPECT_EQ(LoadSteelBarTable(), 1);
        std::vector<std::uint8_t> bytes;
        if (platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / (file + ".zwd"), bytes)) return;
        doc->SetPostLoadCalculations(&postLoad);
        platform::Archive in(bytes);
        doc->Serialize(in);
        calc::CheckAbutmentInput(doc->GetModel(), input_bounds::When::Opening);
        EXPECT_TRUE(messages.Shown().empty()) << "the document opened with a message: " << messages.Shown()[0].text;
        // An edit as its dialog stores it, before the run.
        if (edit != nullptr) edit(doc->GetModel());
        Windows windows(*doc);
        abutment::ui::CFDataSafeCalc stability(windows);
        stability.RunStabilityCalculation();
        opened = Model().IsCalcDone(CTarvoACalc::kStability, 0) != 0;
    }
    CTarvoACalc& Model() { return doc->GetModel(); }
    const CTarvoSafetyBase& Result(int direction, int index) {
        const CTarvoSafetyBase* r = Model().FindSafetyResult(direction, index);
        EXPECT_NE(r, nullptr);
        return *r;
    }
};

const CForceTableElement& Element(const CTarvoSafetyBase& result, int kind) {
    static const CForceTableElement none;
    const CForceTableElement* e = result.FindElement(kind);
    EXPECT_NE(e, nullptr) << "no element of kind " << kind;
    return e != nullptr ? *e : none;
}

double OrdinaryEccentricity(const CTarvoSafetyBase& result) {
    return dynamic_cast<const CTarvoSafetyFoundResult&>(result).m_checkRecord.m_dEOrdinary;
}

// --- Entered earth pressures (土圧力を入力する) ---

// Entered pv 140, ph 245 kN/m at y 3.8 over the wall's 11.0 m: V = 140·11 = 1540.0, H = 245·11 =
// 2695.0, Mh = 2695.0·3.8 = 10241.0; V acts on the back at the far end, x = B = 7.0: Mv = 10780.0.
// Pushed by the backfill toward the bridge as the computed pressure (Ph 2694.6 at 3.825): the start
// side turns H and Mh, the end side Mv. With the other terms (ΣV 16475.6, ΣMx ±61702.9):
//   start: ΣV 18015.6, ΣM = 61702.9 + 10780.0 − 10241.0 = 62241.9, ΣM′ = 62241.9 − 3.5·18015.6
//          = 62241.9 − 63054.6 = −812.7 (it printed +19669.3 with H +2695.0: e 1.177 > B/6, OUT)
//   end:   ΣM = −61702.9 − 10780.0 + 10241.0 = −62241.9, ΣM′ = −62241.9 + 63054.6 = +812.7 (+22372.7, e 1.323)
//   e = 812.7 / 18015.6 = 0.045 m; the ground reaction V/(B·L) ± 6·M/(B²·L) = 233.97 ± 9.05 =
//   243.0 and 224.9 kN/m² (452.9 and 15.0 before).
TEST(EnteredEarthPressureCases, ActWithTheComputedPressuresSignsOnEitherSide) {
    const struct {
        const char* file;
        double h, mx, my, sumMDash;
    } cases[] = {
        {"abutment_entered_pressure_start_side", -2695.0, 10780.0, -10241.0, -812.7},
        {"abutment_entered_pressure_end_side", 2695.0, -10780.0, 10241.0, 812.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        CalculatedCase run(c.file);
        ASSERT_TRUE(run.opened) << "the stability was not calculated";
        const CTarvoSafetyBase& ordinary = run.Result(0, 0);
        const CForceTableElement& ep = Element(ordinary, ForceKind::AbutmentEarthPressure);
        EXPECT_NEAR(ep.m_dV, 1540.0, 1e-6);
        EXPECT_NEAR(ep.m_dH, c.h, 1e-6) << "the entered Ph pushes the abutment into its backfill: the side's sign is missing";
        EXPECT_NEAR(ep.m_dMx, c.mx, 1e-6) << "the entered Pv's moment has not the side's sign";
        EXPECT_NEAR(ep.m_dMy, c.my, 1e-6) << "the entered Ph's moment has not the side's sign";
        int present = 0, state = -1;
        CForceList kept;
        calc::ReadAbutmentEarthPress(ordinary, present, state, kept);
        EXPECT_EQ(state, 0) << "the entered pressure acting toward the front is active";
        EXPECT_NEAR(ordinary.m_caseRecord.m_dV, 18015.6, 1e-6);
        EXPECT_NEAR(ordinary.m_caseRecord.m_dM, c.sumMDash, 1e-6) << "ΣM′ is not the one the computed pressure's signs give";
        EXPECT_NEAR(OrdinaryEccentricity(ordinary), 0.045, 0.0005);
        const DirectCheckRecord& check = dynamic_cast<const CTarvoSafetyFoundResult&>(ordinary).m_checkRecord;
        EXPECT_NEAR(check.m_dQ1, 243.0, kPrinted) << "the heel takes another reaction than the forces give";
        EXPECT_NEAR(check.m_dQ2, 224.9, kPrinted);
        // The sliding set takes the same pressure (overload left out: V 16814.1 as printed).
        EXPECT_NEAR(Element(ordinary, ForceKind::AbutmentEarthPressureSliding).m_dH, c.h, 1e-6);
    }
}

// --- The passive limit ---

// The unlimited passive pressure of the ordinary case, and the moment it adds about the footing
// centre as the stability sums its element: Mx + My + s·V·B/2.
struct Unlimited {
    CForceList forces;
    double moment = 0.0;
};
Unlimited UnlimitedPassive(CTarvoACalc& model, const CTarvoSafetyBase& result) {
    Unlimited u;
    calc::CalcBackEarthPressure(model, 1, 0, result.GetBuoyancy(), calc::EarthPressMember::Footing, 1,
                                result.m_caseRecord.m_dWaterLevel, u.forces, 1, 0, 1);
    const double s = model.GetStepSign(0);
    u.moment = u.forces.m_dMx + u.forces.m_dMy + s * calc_rounding::RoundForce(u.forces.m_dV * 7.0 * 0.5);
    return u;
}

// c = 10 kN/m² in the backfill: the active pressure no longer holds the other forces, whose moment
// about the centre Mo = 61702.9 − 3.5·16475.6 = 61702.9 − 57664.6 = +4038.3 pushes the abutment into
// its backfill, so the pressure turns passive and is scaled by f = Mo / |Me|, Me the moment its
// element adds about the centre; ΣM′ then ends at 0 (the scaled components rounded to 0.1: within
// 0.2), e 0.000. Scaled by Mo / |Um| with Um = s·V·B/2 + Mh (the moment of the step-on-the-back
// layout), it turned the abutment the other way: ΣM′ −7941.0, e 0.553.
// With arbitrary loads (V 795.0, Mx 971.2) and the approach slab (240.9, 903.4): ΣV 17511.5,
// ΣM 63577.5, Mo = 63577.5 − 61290.3 = +2287.2 (it ended at −4379.2).
TEST(PassiveEarthPressureCases, TheLimitBringsTheMomentItResistsJustToZero) {
    const struct {
        const char* file;
        double givenV, givenMoment;
    } cases[] = {
        {"abutment_backfill_cohesion_10", 16475.6, 4038.3},
        {"abutment_rock_face_loads_slab", 17511.5, 2287.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        CalculatedCase run(c.file);
        ASSERT_TRUE(run.opened) << "the stability was not calculated";
        const CTarvoSafetyBase& ordinary = run.Result(0, 0);
        int present = 0, state = -1;
        CForceList limited;
        calc::ReadAbutmentEarthPress(ordinary, present, state, limited);
        ASSERT_EQ(present, 1);
        ASSERT_EQ(state, 1) << "the forces push the abutment into its backfill: the pressure is passive";
        EXPECT_NEAR(ordinary.m_caseRecord.m_dV - limited.m_dV, c.givenV, 1e-6);
        const Unlimited u = UnlimitedPassive(run.Model(), ordinary);
        ASSERT_LT(u.moment, -c.givenMoment) << "the whole passive pressure would not need a limit";
        const double f = c.givenMoment / -u.moment;
        for (const auto& [name, whole, scaled] : {std::tuple{"V", u.forces.m_dV, limited.m_dV},
                                                  std::tuple{"H", u.forces.m_dH, limited.m_dH},
                                                  std::tuple{"Mx", u.forces.m_dMx, limited.m_dMx},
                                                  std::tuple{"My", u.forces.m_dMy, limited.m_dMy}})
            EXPECT_NEAR(scaled, calc_rounding::RoundForce(whole * f), 0.1001)
                << name << " is not the whole passive pressure scaled by the balancing factor " << f;
        EXPECT_NEAR(ordinary.m_caseRecord.m_dM, 0.0, 0.2)
            << "the passive limit does not just balance the moment it resists (it turned it to "
            << ordinary.m_caseRecord.m_dM << ")";
        EXPECT_NEAR(OrdinaryEccentricity(ordinary), 0.0, 0.0005);
    }
}

// In every case of both documents where the pressure turned passive, it turns neither the moment
// about the centre, nor V, nor H of the other forces past zero (their totals keep the other forces'
// sign or end at zero within the rounding of the scaled components).
TEST(PassiveEarthPressureCases, NoCaseTurnsTheForcesItResistsRound) {
    for (const char* file : {"abutment_backfill_cohesion_10", "abutment_rock_face_loads_slab",
                             "abutment_entered_pressure_start_side", "abutment_entered_pressure_end_side"}) {
        SCOPED_TRACE(file);
        CalculatedCase run(file);
        ASSERT_TRUE(run.opened);
        const double s = run.Model().GetStepSign(0);
        int passive = 0;
        for (int i = 0; i < run.Model().GetSafetyResultCount(0); ++i) {
            SCOPED_TRACE(i);
            const CTarvoSafetyBase& r = run.Result(0, i);
            int present = 0, state = 0;
            CForceList ep;
            calc::ReadAbutmentEarthPress(r, present, state, ep);
            if (present == 0 || state != 1) continue;
            ++passive;
            const double v = r.m_caseRecord.m_dV, h = r.m_caseRecord.m_dH, m = r.m_caseRecord.m_dM;
            const double givenV = v - ep.m_dV, givenH = h - ep.m_dH;
            const double givenM = m - (ep.m_dMx + ep.m_dMy + s * calc_rounding::RoundForce(ep.m_dV * 3.5));
            EXPECT_GE(m * givenM, -0.2 * std::fabs(givenM)) << "ΣM′ " << m << " turned past zero from " << givenM;
            EXPECT_GE(v * givenV, -0.2 * std::fabs(givenV)) << "ΣV " << v << " turned past zero";
            EXPECT_GE(h * givenH, -0.2 * std::fabs(givenH)) << "ΣH " << h << " turned past zero from " << givenH;
        }
        if (std::string(file).find("entered") == std::string::npos) EXPECT_GT(passive, 0);
    }
}

// --- Entered coefficients (土圧係数を入力する) ---

// KH 0.26, KV 0.15, q 10, γ 19 over the wall's 11.0 m, on the face a computed pressure takes: from
// the backfill surface (10.0 above the toe's underside) down to the raised heel, 0.5 above it,
// h = 9.5 (it ran down to the underside, 10.0: Ph 3003.0, +10 % for the same K).
//   Ph: p = 0.26·10 = 2.60 at the top, 0.26·(10 + 19·9.5) = 49.53 at the bottom; P = (2.60 + 49.53)·
//       9.5/2 = 247.62 kN/m, H = 247.62·11 = 2723.8 (start side: −2723.8); at 0.5 + 9.5·(49.53 + 2·2.60)
//       / (3·52.13) = 3.825: Mh = 247.62·3.825·11 = 10418.6 (−10418.6)
//   Pv: 1.50 and 0.15·190.5 = 28.58; P = 30.08·4.75 = 142.88 kN/m, V = 1571.7, Mv = 142.88·7.0·11 = 11001.8
TEST(EnteredCoefficientCases, ActOverTheFaceTheComputedCoefficientsTake) {
    CalculatedCase run("abutment_entered_coefficients");
    ASSERT_TRUE(run.opened);
    const CForceTableElement& ep = Element(run.Result(0, 0), ForceKind::AbutmentEarthPressure);
    EXPECT_NEAR(ep.m_dH, -2723.8, 1e-6) << "the entered coefficients act over another height than 9.5 m";
    EXPECT_NEAR(ep.m_dMy, -10418.6, 1e-6);
    EXPECT_NEAR(ep.m_dV, 1571.7, 1e-6);
    EXPECT_NEAR(ep.m_dMx, 11001.8, 1e-6);
    // The face the report's write-up shows is the one computed coefficients take.
    CTarvoACalc& model = run.Model();
    calc::EpCaseDescription entered;
    ASSERT_TRUE(calc::DescribeEarthPressureCase(model, 0, 0, 0, calc::EarthPressMember::Footing, 1, -1.0, 1, -1, 0,
                                                entered));
    model.GetEarthPressRecord(0)->m_nInputMethod = 0;
    calc::EpCaseDescription computed;
    ASSERT_TRUE(calc::DescribeEarthPressureCase(model, 0, 0, 0, calc::EarthPressMember::Footing, 1, -1.0, 1, -1, 0,
                                                computed));
    EXPECT_DOUBLE_EQ(entered.face.h, 9.5);
    EXPECT_DOUBLE_EQ(entered.face.zb, 0.5);
    EXPECT_DOUBLE_EQ(entered.face.h, computed.face.h) << "one wall, two heights";
    EXPECT_DOUBLE_EQ(entered.face.zb, computed.face.zb);
}

// --- The approach slab (踏掛版) ---

// w1 2.5, w2 10.0 kN/m² over L 3.5 m (0.7·Lo 5.0): Rf = ½·(2.5 + 10.0)·3.5 = 21.875 → 21.9 kN/m, as
// the parapet's page takes it, over the wall's 11.0 m: V = 240.9 kN in every case, a dead load. It
// rests on the seat BR 0.4 behind the parapet, BS + BP + BR − BW/2 = 1.2 + 0.5 + 0.4 − 0.85 = 1.25
// behind the wall's centre; the wall's centre lies 3.5 − 1.0 = 2.5 from the footing's low end (the
// superstructure's 9500.0 / 3800.0), the back toward the heel at 7.0: x = 3.75, Mx = 240.9·3.75 =
// 903.4. Across the bridge axis the wall stands on the centre line: Mx 0. Entered instead, Rv 300
// kN: V 300.0, Mx 1125.0.
TEST(ApproachSlabCases, ItsReactionActsInTheStabilityAndTheDeadLoads) {
    const struct {
        const char* name;
        void (*edit)(CTarvoACalc&);
        double v, mx;
    } cases[] = {
        {"from the slab's dimensions", nullptr, 240.9, 903.4},
        {"entered", [](CTarvoACalc& m) {
             m.GetParapetInfo().m_nApproachSlabForces = 1;
             m.GetParapetInfo().m_dRv = 300.0;
         },
         300.0, 1125.0},
        {"no approach slab", [](CTarvoACalc& m) { m.GetParapetInfo().m_nApproachSlab = 0; }, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatedCase run("abutment_rock_face_loads_slab", c.edit);
        ASSERT_TRUE(run.opened);
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < run.Model().GetSafetyResultCount(d); ++i) {
                SCOPED_TRACE(d * 100 + i);
                const CTarvoSafetyBase& r = run.Result(d, i);
                const CForceTableElement* slab = r.FindElement(ForceKind::ApproachSlab);
                const CForceTableElement* dead = r.m_permanentTable.FindElement(ForceKind::ApproachSlab);
                if (c.v == 0.0) {
                    EXPECT_EQ(slab, nullptr);
                    continue;
                }
                ASSERT_NE(slab, nullptr) << "the approach slab's reaction is left out of the stability";
                ASSERT_NE(dead, nullptr) << "the approach slab's reaction is left out of the dead loads";
                EXPECT_NEAR(slab->m_dV, c.v, 1e-6);
                EXPECT_NEAR(slab->m_dMx, d == 0 ? c.mx : 0.0, 1e-6) << "the reaction acts elsewhere than on the seat";
                EXPECT_EQ(slab->m_bUseH, 0);
                EXPECT_NEAR(dead->m_dV, c.v, 1e-6);
                EXPECT_NEAR(dead->m_dMx, d == 0 ? c.mx : 0.0, 1e-6);
            }
        }
        // The ordinary case's V: the other terms 16475.6 + 795.0, the slab and the (limited) passive
        // pressure's V.
        const CTarvoSafetyBase& ordinary = run.Result(0, 0);
        EXPECT_NEAR(ordinary.m_caseRecord.m_dV - Element(ordinary, ForceKind::AbutmentEarthPressure).m_dV,
                    16475.6 + 795.0 + c.v, 1e-6)
            << "V is not the sum of its terms with the slab";
    }
}

// --- What chapter 2 (底版中心作用力) prints of them ---

// True when the chapter's texts hold `row` one after the other.
bool HasRow(const report_test::PrintedChapter& chapter, const std::vector<std::string>& row) {
    return std::search(chapter.texts.begin(), chapter.texts.end(), row.begin(), row.end()) != chapter.texts.end();
}

// The entered coefficients' write-up over the face they act over, h 9.500 (the intensities and
// resultants worked above: 2.60 and 49.53 kN/m², (2.60 + 49.53)·9.500/2 = 247.62 kN/m; 1.50 and
// 28.58, 142.88), and 作用力の集計 with the approach slab's row: V 240.9, Mx 903.4 (H and My not
// taken, "-").
TEST(PrintedStabilityCases, ChapterTwoShowsTheFaceAndTheApproachSlabAsTheyAct) {
    {
        CalculatedCase run("abutment_entered_coefficients");
        ASSERT_TRUE(run.opened);
        const report_test::PrintedReport printed = report_test::PrintWholeReport(*run.doc);
        ASSERT_TRUE(printed.printed);
        const report_test::PrintedChapter& forces = printed.chapters.at(2);
        EXPECT_TRUE(HasRow(forces, {"9.500", "ph=   2.60 "})) << "the horizontal pressure is not written up over 9.500 m";
        EXPECT_TRUE(HasRow(forces, {" 9.500 / 2", "=", "247.62", "kN/m"})) << "Ph is not (2.60 + 49.53)·9.500/2";
        EXPECT_TRUE(HasRow(forces, {" 9.500 / 2", "=", "142.88", "kN/m"})) << "Pv is not (1.50 + 28.58)·9.500/2";
        EXPECT_FALSE(printed.HasText(2, " 10.000 / 2")) << "a face down to the underside is still written up";
    }
    {
        CalculatedCase run("abutment_rock_face_loads_slab");
        ASSERT_TRUE(run.opened);
        const report_test::PrintedReport printed = report_test::PrintWholeReport(*run.doc);
        ASSERT_TRUE(printed.printed);
        EXPECT_TRUE(HasRow(printed.chapters.at(2), {"踏掛版", "240.9", "-", "903.4", "-"}))
            << "作用力の集計 does not show the approach slab's reaction";
        EXPECT_TRUE(HasRow(printed.chapters.at(2), {"踏掛版", "240.9", "-", "0.0", "-"}))
            << "the approach slab is missing from the forces across the bridge axis";
    }
}

}  // namespace
}  // namespace abutment_earth_pressure_stability_cases_test
