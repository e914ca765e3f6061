// Every setting of the abutment's option sheets reaches what it governs: each row of the tables
// below opens a saved abutment (saved_abutments.h), changes one setting as its sheet stores it,
// runs every calculation again as the menus run them and prints the report chapters of the results
// the setting governs; the printed results must differ from those of the saved document. A setting
// that governs only the print is checked on the chapter that prints it. A row that fails names the
// setting and the chapters it did not reach.
//
// Rows checked on the input chapter (kInput) or the design conditions (kConditions) are settings whose
// effect the saved abutments do not show (no water on the footing, no arbitrary loads, the members'
// sizes entered, the allowances not decisive, ...): for them only the printed setting is checked.
// Where a small addition makes the setting act (arbitrary loads, water, surcharge soil on the
// footing), the row's setup adds it to both documents and the row checks the calculated chapter.

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/model/structure/struct_wall.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "common/graphics/surface/recording_surface.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/overload_info.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/driver/report_run_driver.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"
#include "tests/abutment/report/fixtures/wall_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace abutment_option_reach_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using saved_abutments::Fixture;

// Chapters of the report (their numbers in the print order).
constexpr int kInput = 0, kConditions = 1, kForces = 2, kParapet = 3, kWall = 4, kFootingLevel1 = 5, kFootingLevel2 = 6, kStability = 7;

// Every text the chapters print, in print order, with the page it stands on.
std::string PrintedText(CTamsoloDoc& document, const std::vector<int>& chapters) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    for (const int chapter : order.Chapters()) order.Deselect(chapter);
    for (const int chapter : chapters) {
        order.Select(chapter);
        order.GetRecord(chapter)->m_bDetail = 1;
    }
    CPrintFormInfo& format = document.GetModel().GetPrintForm();
    format.m_bCoverPage = 0;
    format.m_bContentsPages = 0;
    auto driver = std::make_unique<abutment::AbutmentReportDriver>(document);
    report::ReportRunDriver& run = driver->Run();
    run.SetDocumentNames({"/home/sekkei/A1.zwd", "A1.zwd", "A1橋台"});
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    report::PrintJob job;
    if (!run.BeginPrinting(surface, report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0), job)) return "(not printed)";
    std::string text;
    for (job.currentPage = 1; job.currentPage <= run.PageCount(); ++job.currentPage) {
        surface.Clear();
        if (!run.PrintPage(surface, job)) break;
        for (const graphics::RecordingSurface::Call& call : surface.DrawingCalls())
            if (call.kind == graphics::RecordingSurface::CallKind::DrawText) text += call.text + "|";
        text += "\n";
    }
    run.EndPrinting();
    return text;
}

struct OptionRow {
    const char* sheet;
    const char* setting;
    Fixture fixture;
    std::function<void(CTarvoACalc&)> change;  // as the sheet stores it on OK
    std::vector<int> chapters;                  // the printed results it governs
    // What both documents are given first, where the setting acts only under another one.
    std::function<void(CTarvoACalc&)> setup = nullptr;
    // Cells (joined by "|") worked out by hand that the changed document prints and the saved one
    // does not (the other way round with handWorkedInSaved, for a setting that takes a term out);
    // empty when the row checks only that the print differs.
    std::string handWorked = {};
    bool handWorkedInSaved = false;
};

// Opens the saved abutment, prints its chapters, changes the setting, recalculates and prints again:
// the printed results must differ.
void ExpectReaches(const OptionRow& row) {
    SCOPED_TRACE(testing::Message() << row.sheet << ": " << row.setting << " ("
                                    << saved_abutments::FixtureName(row.fixture) << ")");
    test_support::GlobalsScope globals;
    CTamsoloDoc saved;
    ASSERT_TRUE(saved_abutments::Open(row.fixture, saved));
    if (row.setup) {
        row.setup(saved.GetModel());
        saved_abutments::Recalculate(saved);
    }
    const std::string before = PrintedText(saved, row.chapters);
    ASSERT_NE(before, "(not printed)");

    CTamsoloDoc changed;
    ASSERT_TRUE(saved_abutments::Open(row.fixture, changed));
    if (row.setup) row.setup(changed.GetModel());
    row.change(changed.GetModel());
    std::string why;
    saved_abutments::Recalculate(changed, &why);
    const std::string after = PrintedText(changed, row.chapters);
    std::string chapters;
    for (const int c : row.chapters) chapters += " " + std::to_string(c);
    EXPECT_NE(before, after) << row.sheet << " / " << row.setting << " does not reach the printed results of chapter"
                             << chapters << (why.empty() ? "" : " (recalculation: " + why + ")");
    if (!row.handWorked.empty()) {
        const std::string& with = row.handWorkedInSaved ? before : after;
        const std::string& without = row.handWorkedInSaved ? after : before;
        const char* which = row.handWorkedInSaved ? "saved" : "changed";
        EXPECT_NE(with.find(row.handWorked), std::string::npos)
            << row.sheet << " / " << row.setting << ": chapter" << chapters << " of the " << which
            << " document does not print " << row.handWorked;
        EXPECT_EQ(without.find(row.handWorked), std::string::npos)
            << row.sheet << " / " << row.setting << ": both documents print " << row.handWorked;
    }
}

// ---- the program options ----

void SetProgramOptions(CTarvoACalc& m, const std::function<void(abutment::CTarvoOptionInfo&)>& edit) {
    abutment::CTarvoOptionInfo options;
    m.GetOptionInfo(options);
    edit(options);
    m.SetOptionInfo(options);
}

const std::vector<OptionRow>& ProgramOptionRows() {
    static const std::vector<OptionRow> rows = {
        {"ｵﾌﾟｼｮﾝ", "適用道路橋示方書 (平成８年)", Fixture::StartDirect,
         [](CTarvoACalc& m) { SetProgramOptions(m, [](auto& o) { o.m_nCodeEdition = 3; }); },
         {kFootingLevel1, kStability}},
        {"ｵﾌﾟｼｮﾝ", "使用単位系 (従来単位系)", Fixture::StartDirect,
         [](CTarvoACalc& m) { SetProgramOptions(m, [](auto& o) { o.m_nUnitSystem = 0; }); }, {kStability}},
        {"ｵﾌﾟｼｮﾝ", "最小鉄筋量 (日本道路公団(S55))", Fixture::StartDirect,
         [](CTarvoACalc& m) { SetProgramOptions(m, [](auto& o) { o.m_nMinRebarRule = 2; }); },
         {kParapet, kWall, kFootingLevel1}},
    };
    return rows;
}

// Ground water 1.0 m above the footing's underside, buoyancy considered, in the ordinary and the
// seismic state (the saved abutments stand dry).
void WaterOnTheFooting(CTarvoACalc& m) {
    for (const int which : {0, 1}) {
        CWaterLevelInfo water;
        m.GetWaterLevel(water, which);
        water.m_dHw = 1.0;
        water.m_nBuoyancy = 1;
        m.SetWaterLevel(water, which);
    }
}

// 1.0 m of surcharge soil (上載土) of constant height over the whole footing, as the soil sheet
// stores it (the saved abutments have none): the footing's surcharge settings then act.
void SoilOnTheFooting(CTarvoACalc& m) {
    abutment::SoilOnFootingBlock soil;
    m.GetSoilOnFooting(soil);
    soil.m_nShape = 2;  // 一定高さ
    soil.m_nRange = 2;  // 全て考慮
    soil.m_dHd = 1.0;
    m.SetSoilOnFooting(soil);
    m.SetSoilOutlineMode(0);
}

// Water and surcharge soil on the footing, and the buoyancy taken into the members' forces: the
// level-2 cases then include those with buoyancy (BuildLevel2Cases), where the surcharge soil's
// setting with buoyancy acts.
void BuoyantSoilOnTheFooting(CTarvoACalc& m) {
    WaterOnTheFooting(m);
    SoilOnTheFooting(m);
    m.GetFootingOptionRecord().Set(abutment::kFootMemberBuoyancy, 1);
}

// A width of 1.0 m typed into every level-1 shear position of the footing, as the position sheet
// stores it (the saved abutments keep the widths the run sets): with the sizes set by the program
// the run puts the section's width back, with the sizes entered the typed one stands.
void ShearWidthsTyped(CTarvoACalc& m) {
    for (int section = 0; section < CTarvoACalc::kFootingSectionCount; ++section)
        for (const int side : {0, 1}) {
            CCheckPositionRoot* root = abutment::calc::GetFootingCheckRoot(m, 1, section, side, 1);
            if (root == nullptr) continue;
            for (std::size_t p = 0; p < root->GetPositionCount(0); ++p)
                if (CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(p))) position->m_dB = 1000.0;
        }
}

// ---- the stability options (CTarvoSafetyDirectInfo) ----

void SetDirect(CTarvoACalc& m, const std::function<void(CTarvoSafetyDirectInfo&)>& edit) {
    CTarvoSafetyDirectInfo direct = m.GetSafetyDirectRecord();
    edit(direct);
    m.SetSafetyDirectInfo(direct);
}

// The footing stepping down toward the start on the start-side abutment, as the body sheet stores
// it: the step then lies on the back side, and both the abutment back and the step's back face the
// bridge axis. Both earth-pressure records decide between active and passive pressure (the saved
// abutments treat every back as active), and the step-back record keeps the height its dialog
// offers (the total footing height, 1.5 m; left at 0 the step's back takes no pressure at all). In
// the ordinary case the step's back then turns passive, its vertical component negative (the
// passive wall friction of the record's concrete-to-soil rule).
void PassiveStepOnTheBack(CTarvoACalc& m) {
    abutment::CTarvoBodyOption body;
    m.GetBodyOption(body);
    body.m_nStepPosition = 0;  // 起点方向
    m.SetBodyOption(body);
    namespace member = abutment::calc::EarthPressMember;
    abutment::calc::GetEarthPressInfo(m, member::Footing, 1, 1).m_nActivePassiveRule = 0;  // 主働/受働土圧を判定する
    CEarthPressInfo& step = abutment::calc::GetEarthPressInfo(m, member::Footing, 0, 1);
    step.m_nActivePassiveRule = 0;
    step.m_dH = abutment::calc::GetEarthPressHeight(m, member::Footing);
}

// As PassiveStepOnTheBack, the step-back record's height entered as 3.0 m: the ordinary case's
// passive pressure on the step's back is then larger than the case needs, and is limited to the
// share that brings the moment about the underside's centre to zero.
void PassiveStepOnTheBackLimited(CTarvoACalc& m) {
    PassiveStepOnTheBack(m);
    abutment::calc::GetEarthPressInfo(m, abutment::calc::EarthPressMember::Footing, 0, 1).m_dH = 3.0;
}

OptionRow Stability(const char* setting, const std::function<void(CTarvoSafetyDirectInfo&)>& edit,
                    std::vector<int> chapters = {kStability},
                    const std::function<void(CTarvoSafetyDirectInfo&)>& setup = nullptr) {
    OptionRow row{"安定計算のｵﾌﾟｼｮﾝ", setting, Fixture::StartDirect, [edit](CTarvoACalc& m) { SetDirect(m, edit); },
                  std::move(chapters)};
    if (setup) row.setup = [setup](CTarvoACalc& m) { SetDirect(m, setup); };
    return row;
}

// The bearing capacity by the expressway manual of H2, whose size effect C* and B* are, and the older
// formula of the road-bridge code (chosen by the method on a slope), which reads the factor graphs.
void ManualH2Bearing(CTarvoSafetyDirectInfo& d) {
    d.m_nSlopeCapacityMethod = 2;
    d.m_nLevelCapacityMethod = 2;
}
// Ground falling away 20° in front of the footing with a margin of 1 m, and a bearing capacity on a
// slope by the manual of S55: the slope acts only with a method on a slope chosen.
void SlopingGround(CTarvoSafetyDirectInfo& d) {
    d.m_nSlopeCapacityMethod = 1;
    for (auto& slope : d.m_slopes) {
        slope.m_dBeta = 20.0;
        slope.m_dB = 1.0;
    }
}
// The same with the toe on the slope across the step.
void OnASlope(CTarvoSafetyDirectInfo& d) {
    SlopingGround(d);
    d.m_nSlopePosition = 1;
}

// The old and the new graphs of Nγ differ only at φ 30° between tanθ 0.10 and 0.35 (6.5 against 6.4
// at 0.20, the seismic cases across the bridge axis): a bearing stratum of 30°, not the saved
// abutments' 35°.
void StratumOf30Degrees(CTarvoSafetyDirectInfo& d) { d.m_dPhi = 30.0; }

const std::vector<OptionRow>& StabilityOptionRows() {
    static const std::vector<OptionRow> rows = {
        Stability("基礎底面の形状 (帯状)", [](auto& d) { d.m_nBaseShape = 0; }),
        Stability("水平地盤の極限支持力の計算方法 (NEXCO S55)", [](auto& d) { d.m_nLevelCapacityMethod = 1; }),
        Stability("支持力係数を求めるグラフの適用 (旧ｸﾞﾗﾌ値)", [](auto& d) { d.m_nFactorGraph = 1; }, {kStability},
                  StratumOf30Degrees),
        Stability("Ｃ*,Ｂ*の計算方法 (1.0に固定)", [](auto& d) { d.m_nSizeEffectFixed = 1; }, {kStability},
                  ManualH2Bearing),
        Stability("滑動照査に用いる底面幅 (全幅を考慮)", [](auto& d) { d.m_nSlidingBaseWidth = 0; }),
        Stability("過載荷重の載荷方法 (常に考慮)", [](auto& d) { d.m_nLiveLoadRule = 1; }),
        Stability("上部工活荷重を考慮する", [](auto& d) { d.m_nOption21 = 1; }),
        Stability("土圧力の再計算を行う", [](auto& d) { d.m_bRecalcEarthPressure = 1; }, {kInput}),
        // The sliding and overturning checks take the sums without the live load (16123.5 − 1163.0 =
        // 14960.5 kN, M −151.7 kN·m, the step's passive pressure as limited for the case's own
        // sums). Worked again against those sums, the passive pressure is limited anew so that it
        // just turns their moment to zero: M 0.1 (rounding), and the step's V grows from −240.9 to
        // −256.1 kN, V = 14960.5 − 15.2 = 14945.3 kN.
        [] {
            OptionRow row = Stability("土圧力の再計算を行う (段差背面の受働土圧が制限される)",
                                      [](auto& d) { d.m_bRecalcEarthPressure = 1; });
            row.setup = PassiveStepOnTheBackLimited;
            row.handWorked = "滑動･転倒照査用の作用力(V=14945.3,M=0.1)";
            return row;
        }(),
        Stability("根入れ効果に対する割増を行わない", [](auto& d) { d.m_bEmbedmentIncrease = 0; }),
        [] {
            OptionRow row = Stability("死荷重時の浮力を考慮する", [](auto& d) { d.m_bDeadLoadBuoyancy = 1; });
            row.setup = WaterOnTheFooting;
            return row;
        }(),
        Stability("有効載荷面積に計算直角方向偏心を考慮しない", [](auto& d) { d.m_bCrossEccentricity = 0; }),
        Stability("段差直角方向の地盤反力度の補正を行わない", [](auto& d) { d.m_bStepReactionCorrection = 0; }),
        Stability("段切り岩盤面の照査を行う", [](auto& d) { d.m_bStepSurfaceCheck = 1; }),
        Stability("死荷重時の土圧作用力に過載荷重を考慮する", [](auto& d) { d.m_bDeadLoadOverload = 1; }),
        Stability("極限支持力度の照査を行わない", [](auto& d) { d.m_bBearingCapacityCheck = 0; }),
        Stability("段差直角方向の斜面位置", [](auto& d) { d.m_nSlopePosition = 1; }, {kStability}, SlopingGround),
        Stability("斜面上の極限支持力の計算方法 (NEXCO S55)", [](auto& d) { d.m_nSlopeCapacityMethod = 1; }),
        Stability("斜面上の水平地盤極限支持力の計算方法 (NEXCO S55)", [](auto& d) { d.m_nLevelOnSlopeMethod = 1; },
                  {kStability}, OnASlope),
        // The factors typed into "支持力係数の設定" (saved_abutment_runs: Nc 30, Nq 20, Nγ 15) replace
        // those of the graphs.
        Stability("支持力係数の計算方法 (入力する)", [](auto& d) { d.m_nBearingFactorInput = 1; }),
        Stability("斜面上の水平支持力係数の計算方法", [](auto& d) { d.m_nSlopeFactorGraph = 0; }, {kStability}, OnASlope),
        Stability("段差背面転倒時の斜面の評価 (斜面と見なす)", [](auto& d) { d.m_nStepBackSlope = 1; }, {kStability},
                  OnASlope),
        Stability("地震時の斜面傾斜角の補正を行わない", [](auto& d) { d.m_bSlopeAngleCorrection = 0; }, {kStability},
                  OnASlope),
    };
    return rows;
}

// ---- the footing options (CFootingOption) ----

OptionRow Footing(const char* setting, abutment::FootingOptionField field, int value, std::vector<int> chapters,
                  Fixture fixture = Fixture::StartPiles, std::function<void(CTarvoACalc&)> setup = nullptr) {
    return {"底版のｵﾌﾟｼｮﾝ", setting, fixture,
            [field, value](CTarvoACalc& m) {
                m.GetFootingOptionRecord().Set(field, value);
                m.SyncFootingMaterial();
            },
            std::move(chapters), std::move(setup)};
}

// The edition before the newest, in which the effective widths of the footing act.
void EditionH8(CTarvoACalc& m) {
    SetProgramOptions(m, [](auto& o) { o.m_nCodeEdition = 3; });
}

// The same with the wall 7.0 m long across the bridge axis on the 11.0 m footing, as the shape sheet
// stores it (the saved abutments' wall runs the footing's full length, where every width rule gives
// the footing's length): 2.0 m of footing stands beyond the wall on either side, more than the
// spread the width rules allow.
void EditionH8NarrowWall(CTarvoACalc& m) {
    EditionH8(m);
    abutment::CTarvoStructWall wall;
    m.GetStructWall(wall);
    wall.m_dLW = 7.0;
    m.SetStructWall(wall);
}

// At H8 the piles' span a = w·u holds for every position of a section: on the toe, whose outermost
// row stands w = 1.0 m beyond the wall face, a = 1000 mm is shorter than the lever d/1.15 = 1217 mm,
// which the span limit then takes in its place; without the span correction its bars carry what the
// concrete does not (τm 0.286 above τa1 0.214 in the ordinary case).
void EditionH8ShortToeSpan(CTarvoACalc& m) {
    EditionH8(m);
    m.GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, 0);
}

// The piles' horizontal reactions and head moments enter the footing's sections.
void AllPileHeadForces(CTarvoACalc& m) { m.GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1); }

// 10 kN/m² of arbitrary load on both overhangs of the footing (1.0 to 2.5 m either side of the wall
// centre), assigned to every load case of both directions, as the arbitrary-load and case dialogs
// store them (the saved abutments have none): the level-2 footing takes those of the dead-load case.
void AssignToEveryCase(CTarvoACalc& m, const CAnyloadInfo& load) {
    CAssignAnyloadInfo assignment;
    assignment.m_nLoadNumber = static_cast<std::int32_t>(m.GetAnyloadCount());
    m.AddAnyload(load);
    for (const int direction : {0, 1})
        for (int c = 0; abutment::CTarvoCalcCaseInfo* loadCase = m.GetCalcCases().GetCalcCase(direction, c); ++c) {
            const int slot = loadCase->GetAssignCount();
            loadCase->SetAssignCount(slot + 1);
            loadCase->SetAssignedAnyload(slot, assignment);
        }
}

void LoadsOnTheFooting(CTarvoACalc& m) {
    for (const auto& [x1, x2] : {std::pair{1.0, 2.5}, std::pair{-1.0, -2.5}}) {
        CAnyloadInfo load;
        load.m_strName = "上載荷重";
        load.m_nLoadForm = AnyloadForm::VerticalOnFooting;
        load.m_dValues = {0.0, 10.0, 10.0, x1, x2, 0.0};
        AssignToEveryCase(m, load);
    }
}

// A vertical load of 100 kN 0.3 m off the wall's centre line, 3.0 m up, on every load case.
void EccentricLoadOnTheWall(CTarvoACalc& m) {
    CAnyloadInfo load;
    load.m_strName = "添架物";
    load.m_nLoadForm = AnyloadForm::VerticalConcentrated;
    load.m_dValues = {100.0, 0.0, 0.0, 0.3, 3.0, 0.0};
    AssignToEveryCase(m, load);
}

const std::vector<OptionRow>& FootingOptionRows() {
    using namespace abutment;
    static const std::vector<OptionRow> rows = {
        Footing("部材の状態 (水中部材)", kFootMemberState, 1, {kFootingLevel1}),
        Footing("鉄筋の応力度照査位置 (鉄筋図心位置)", kFootRebarCheckPosition, 1, {kFootingLevel1, kFootingLevel2}),
        Footing("部材寸法の設定方法 (入力寸法)", kFootMemberDimensions, 1, {kFootingLevel1}, Fixture::StartPiles,
                ShearWidthsTyped),
        Footing("上側引張時の部材幅の取扱 (壁幅＋有効高)", kFootUpperTensionWidth, 1, {kFootingLevel1}, Fixture::StartPiles,
                EditionH8NarrowWall),
        Footing("下側引張時の部材幅の取扱 (底版全幅有効)", kFootLowerTensionWidth, 1, {kFootingLevel1}, Fixture::StartPiles,
                EditionH8NarrowWall),
        Footing("せん断照査方向判定用ﾓｰﾒﾝﾄ位置", kFootShearDirectionMoment, 1, {kFootingLevel1}),
        Footing("せん断照査時のﾚﾍﾞﾙ2地震時の配筋 (参照しない)", kFootLevel1RefersLevel2Bars, 0, {kInput}),
        Footing("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ (行わない)", kFootLevel1SpanLimit, 0, {kFootingLevel1}, Fixture::StartPiles,
                EditionH8ShortToeSpan),
        Footing("地盤反力による作用力 (考慮しない)", kFootGroundReaction, 0, {kFootingLevel1}, Fixture::StartDirect),
        Footing("受働土圧による作用力", kFootPassiveEarthPressure, 1, {kInput}),
        // The ordinary case's passive step back: Pv = -279.0 kN (the stability result's step-back
        // element, its passive wedge's friction upward) spread as a triangle over the toe,
        // a = 2.000 m, at the wall face (X 0, e = a): qs = 0, qe = 2·Pv/a = -279.0 kN/m,
        // S = (qs + qe)·e/2 = -279.0 kN, lever = 2e/3 = 1.333 m, M = -279.0 · 1.333 = -371.9 kN·m.
        // Left out of the forces, the term is not printed.
        [] {
            OptionRow row = Footing("受働土圧による作用力 (含めない; 受働側の段差背面)", kFootPassiveEarthPressure, 1,
                                    {kFootingLevel1}, Fixture::StartDirect, PassiveStepOnTheBack);
            row.handWorked = "1|常時|-279.0|0.0|-279.0|1.333|-279.0|-371.9";
            row.handWorkedInSaved = true;
            return row;
        }(),
        Footing("同一列の杭反力 (異なる杭反力とする)", kFootSameRowReaction, 0, {kFootingLevel1}),
        Footing("下側鉄筋計算時の上載土 (考慮しない)", kFootLowerBarsSurcharge, 0, {kFootingLevel2}, Fixture::StartPiles,
                SoilOnTheFooting),
        Footing("せん断照査時の震度法の配筋 (参照しない)", kFootLevel2RefersLevel1Bars, 0, {kInput}),
        // In the cases with buoyancy the surcharge soil enters the A-A sections: at the wall face,
        // 2.0 m of heel, S = 18.0 kN/m³ · 1.0 m · 2.0 m · 11.0 m = 396.0 kN on a lever of 1.0 m; with
        // the body 572.7 kN (544.6 kN·m), the buoyancy 10 · 1.0 · 2.0 · 11.0 = 220.0 kN (the water
        // stands below the footing's top, so none lifts the soil) and the piles' −8800.0 kN
        // (−10000.0 kN·m): ΣS = 572.7 + 396.0 − 220.0 − 8800.0 = −8051.3 kN,
        // ΣM = 544.6 + 396.0 − 220.0 − 10000.0 = −9279.4 kN·m.
        [] {
            OptionRow row = Footing("浮力考慮時の上載土", kFootBuoyancySurcharge, 1, {kFootingLevel2},
                                    Fixture::StartPiles, BuoyantSoilOnTheFooting);
            row.handWorked = "上載土|396.0|396.0|浮力|-220.0|-220.0|杭反力|-8800.0|-10000.0|合　計|-8051.3|-9279.4";
            return row;
        }(),
        Footing("部材計算での浮力による作用力", kFootMemberBuoyancy, 1, {kFootingLevel2}, Fixture::StartPiles,
                WaterOnTheFooting),
        Footing("せん断ｽﾊﾟﾝの計算に用いる作用力 (鉛直反力のみ)", kFootShearSpanForces, 0, {kInput}),
        Footing("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ(ﾚﾍﾞﾙ2) (行わない)", kFootLevel2SpanLimit, 0, {kFootingLevel2}, Fixture::StartPiles,
                EditionH8ShortToeSpan),
        Footing("せん断ｽﾊﾟﾝによる補正 (行わない)", kFootShearSpanCorrection, 0, {kFootingLevel1}),
        Footing("下側引張時の上載土による作用力 (考慮する)", kFootLowerSurcharge, 1, {kFootingLevel1}, Fixture::StartPiles,
                SoilOnTheFooting),
        Footing("杭頭作用力の取扱 (全ての作用力を使用する)", kFootPileHeadForces, 1, {kFootingLevel1}),
        Footing("任意荷重(死荷重)の取扱 (考慮しない)", kFootDeadAnyloads, 0, {kFootingLevel2}, Fixture::StartPiles,
                LoadsOnTheFooting),
        Footing("レベル２地震時の土圧による作用力", kFootLevel2EarthPressure, 1, {kFootingLevel2}),
        Footing("せん断照査に用いる作用力(ﾚﾍﾞﾙ1地震)", kFootLevel1ShearForces, 1, {kFootingLevel1}, Fixture::StartPiles,
                AllPileHeadForces),
        Footing("せん断照査に用いる作用力(ﾚﾍﾞﾙ2地震)", kFootLevel2ShearForces, 1, {kFootingLevel2}),
    };
    return rows;
}

// ---- the wall options (CAbutTWallInfo) ----

OptionRow Wall(const char* setting, const std::function<void(abutment::CAbutTWallInfo&)>& edit,
               std::vector<int> chapters = {kWall}, std::function<void(CTarvoACalc&)> setup = nullptr) {
    return {"竪壁のｵﾌﾟｼｮﾝ", setting, Fixture::StartDirect, [edit](CTarvoACalc& m) { edit(m.GetWallInfo()); },
            std::move(chapters), std::move(setup)};
}

// The overload also on the parapet's top ("ﾊﾟﾗﾍﾟｯﾄ部への載荷": 載荷する), as the overload sheet stores it
// (the saved abutments load only the ground behind the abutment).
void OverloadOnTheParapetTop(CTarvoACalc& m) {
    abutment::COverloadInfo overload;
    m.GetOverload(overload);
    overload.m_nParapetLoading = 1;
    m.SetOverload(overload);
}

// The minimum rebar by the expressway manual of S55 (program options), whose column rule weighs
// 0.8 % of the needed concrete area against 0.0015·Ac by the member's Acmin rule; the newer rules
// of the road-bridge code have no such choice.
void MinimumRebarOfS55(CTarvoACalc& m) {
    SetProgramOptions(m, [](auto& o) { o.m_nMinRebarRule = 2; });
}

void EditionH6(CTarvoACalc& m) {
    SetProgramOptions(m, [](auto& o) { o.m_nCodeEdition = 2; });
}

// A short wall: Hw entered in the wall's calculation range ("入力する", as that dialog stores it and
// the footing shape follows) 1.000 m above the bridge seat, so the wall below the parapet (Hw − HP,
// the shear span a) is lower than d/1.15; and one shear-bar range over the whole wall, D16 × 2 sets
// at 300 mm (Aw = 2 · 198.6 = 397.2 mm²), as the hoop dialog stores it.
void ShortWallWithShearBars(CTarvoACalc& m) {
    abutment::CTarvoStructWall wall;
    m.GetStructWall(wall);
    m.GetWallInfo().m_nCalcRange = 3;
    wall.m_dHw = wall.m_dHP + 1.0;
    m.SetStructWall(wall);
    m.UpdateFootingShape();
    abutment_wall_fixtures::AddWallHoopRange(m.GetWallInfo(), "D16", 198.6, 2, 300.0);
}

// The short wall with diagonal bars whose concrete is allowed τa1 = 0.010 N/mm² only (an entered
// allowable), so that τm exceeds τa1 and the bars must carry Sh − Sc: the required Awn prints.
void ShortWallCarryingItsShearOnBars(CTarvoACalc& m) {
    ShortWallWithShearBars(m);
    m.GetWallInfo().m_member.m_material.m_concreteAllow.SetAllowableStress(2, 0.010);
}

const std::vector<OptionRow>& WallOptionRows() {
    static const std::vector<OptionRow> rows = {
        Wall("軸圧縮力による補正 (行う)", [](auto& w) { w.m_nAxialCorrection = 1; }),
        Wall("最小鉄筋量の照査範囲 (柱/梁部材)", [](auto& w) { w.m_member.m_nMinRebarRange = 2; }),
        Wall("最小鉄筋量Acminの判定方法", [](auto& w) { w.m_member.m_nMinRebarRule = 2; }, {kInput, kConditions}),
        Wall("鉄筋応力度の照査位置 (鉄筋図心位置)", [](auto& w) { w.m_member.m_material.m_nRebarCheckPosition = 1; }),
        Wall("部材の状態 (水中部材)", [](auto& w) { w.m_member.m_material.m_nEnvironment = 1; }),
        Wall("鉛直力による偏心ﾓｰﾒﾝﾄの取扱", [](auto& w) { w.m_nVerticalEccentricity = 1; }),
        Wall("土圧の鉛直成分の取扱", [](auto& w) { w.m_nEarthPressureVertical = 1; }),
        // With the overload on the parapet's top 考慮する (saved) the wall's ordinary case takes
        // V = q·BP·L = 10.00 · 0.500 · 11.000 = 55.0 kN more: ΣV = 3800.0 + 3247.5 + 55.0 = 7102.5 kN.
        [] {
            OptionRow row = Wall("ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重の取扱 (考慮しない)", [](auto& w) { w.m_nParapetOverload = 0; },
                                 {kWall}, OverloadOnTheParapetTop);
            row.handWorked = "55.0|-|-|-|橋台背面土圧|-|2573.7|-|7692.7|合　計|7102.5";
            row.handWorkedInSaved = true;
            return row;
        }(),
        Wall("d/1.15と橋脚高の比較 (行わない)", [](auto& w) { w.m_nCompareHeight = 0; }, {kInput, kConditions}),
        // On the short wall whose concrete carries τa1 = Cc·0.010 = 0.929·0.010 → 0.009 N/mm² only,
        // the ordinary case's bars carry Sh − Sc: at the base Sc = 0.009·1000·1600 = 14.4 kN,
        // Sh' = 35.0 − 14.4 = 20.6 kN; at the second position Sh' = 17.6 − 14.4 = 3.2 kN.
        // Awn = t·Sh'·1000/(σsa·Cds·z), t = s = 300 mm (θ 90°), σsa 180, Cds 1.0:
        //   比較する (saved), z = a = 1000 mm:   300·20600/(180·1000) = 34.3, 300·3200/(180·1000) = 5.3;
        //   比較しない, z = 1600/1.15 = 1391.3: 300·20600/(180·1391.3) = 24.7, 3.8 mm².
        [] {
            OptionRow row = Wall("d/1.15と橋脚高の比較 (行わない, a short wall carrying its shear on bars)",
                                 [](auto& w) { w.m_nCompareHeight = 0; }, {kWall}, ShortWallCarryingItsShearOnBars);
            row.handWorked = "必要鉄筋量|Ａ|wn|mm|2|24.7|3.8";
            return row;
        }(),
        Wall("曲げﾓｰﾒﾝﾄの算出方法 (Ho 3.0 m)",
             [](auto& w) {
                 w.m_nMomentMethod = 1;
                 w.m_dZeroMomentHeight = 3.0;
             }),
        Wall("任意荷重の偏心ﾓｰﾒﾝﾄの取扱", [](auto& w) { w.m_nAnyloadEccentricity = 1; }, {kWall}, EccentricLoadOnTheWall),
        // The section-change settings act and print below the edition of H8 (index 3).
        Wall("断面変化位置の計算方法 (方法Ｂ)", [](auto& w) { w.m_member.m_nSectionChangeMethod = 1; },
             {kInput, kConditions, kWall}, EditionH6),
        Wall("重ね継手長 La", [](auto& w) { w.m_member.m_dLapLength = 40.0; }, {kInput, kConditions, kWall}, EditionH6),
        Wall("σsaの低減係数 α", [](auto& w) { w.m_member.m_dAllowReduction = 0.6; }, {kInput, kConditions, kWall},
             EditionH6),
    };
    return rows;
}

// ---- the parapet options (CParapetInfo) ----

OptionRow Parapet(const char* setting, const std::function<void(abutment::CParapetInfo&)>& edit,
                  std::vector<int> chapters = {kParapet}, std::function<void(CTarvoACalc&)> setup = nullptr) {
    return {"ﾊﾟﾗﾍﾟｯﾄのｵﾌﾟｼｮﾝ", setting, Fixture::StartDirect, [edit](CTarvoACalc& m) { edit(m.GetParapetInfo()); },
            std::move(chapters), std::move(setup)};
}

// The parapet's arbitrary loads as its input dialog stores them (the saved abutments have none):
// 8 kN at 0.5 m for the front bars, 20 kN at 1.0 m for the back bars, read only with the option on.
void ParapetLoadsEntered(CTarvoACalc& m) {
    abutment::CParapetInfo& p = m.GetParapetInfo();
    p.m_anyloads[0].m_dH = 8.0;
    p.m_anyloads[0].m_dY = 0.5;
    p.m_anyloads[1].m_dH = 20.0;
    p.m_anyloads[1].m_dY = 1.0;
}

// An approach slab resting on a seat on the parapet's back (the saved abutments have none), as the
// parapet sheet stores it: the seat 0.4 m wide, 0.4 m below the parapet's top; the slab's reaction
// computed from its dimensions, pavement 5.0 and slab 10.0 kN/m² over a span of 3.5 m.
void ApproachSlabOnASeat(CTarvoACalc& m) {
    abutment::CParapetInfo& p = m.GetParapetInfo();
    p.m_nApproachSlab = 1;
    p.m_nApproachSlabForces = 0;
    p.m_dHR1 = 0.4;
    p.m_dHR2 = 0.2;
    p.m_dHR3 = 0.2;
    p.m_dBR = 0.4;
    p.m_dLo = 5.0;
    p.m_dL = 3.5;
    p.m_dW1 = 5.0;
    p.m_dW2 = 10.0;
}

const std::vector<OptionRow>& ParapetOptionRows() {
    static const std::vector<OptionRow> rows = {
        // The approach slab's moment at the parapet's root, R = Rf + T/(W/2) = ½·(5.00 + 10.00)·3.500
        // + 100.0/1.375 = 26.3 + 72.7 = 99.0 kN/m, taken about the front bars (do 100 mm): lx =
        // BR + BP − 0.1 = 0.4 + 0.5 − 0.1 = 0.800 m, Mf = 99.0·0.800 = 79.2 kN·m/m (about the
        // centroid, saved: 0.4 + 0.25 = 0.650 m, 64.4 kN·m/m).
        [] {
            OptionRow row = Parapet("曲げ照査位置 (前面鉄筋位置)", [](auto& p) { p.m_nMomentPosition = 1; }, {kParapet},
                                    ApproachSlabOnASeat);
            row.handWorked = "0.800|=|79.2|kN･m/m";
            return row;
        }(),
        Parapet("せん断照査位置", [](auto& p) { p.m_nShearPosition = 0; }),
        Parapet("1/2H以内の許容せん断応力度 (割増しない)", [](auto& p) { p.m_nDoubleShearAllowable = 0; }, {kInput, kConditions, kParapet}),
        Parapet("鉄筋応力度の照査位置 (鉄筋図心位置)", [](auto& p) { p.m_member.m_material.m_nRebarCheckPosition = 1; }),
        Parapet("部材の状態 (水中部材)", [](auto& p) { p.m_member.m_material.m_nEnvironment = 1; }),
        Parapet("許容せん断応力度の割増制限", [](auto& p) { p.m_nShearIncreaseLimit = 1; }, {kInput, kConditions, kParapet}),
        Parapet("部材高の受台寸法", [](auto& p) { p.m_nSeatInHeight = 1; }, {kInput, kConditions, kParapet}),
        Parapet("任意荷重", [](auto& p) { p.m_nAnyloads = 1; }, {kParapet}, ParapetLoadsEntered),
    };
    return rows;
}

// ---- the shear checks' bars of the other level ----

// "せん断照査時のﾚﾍﾞﾙ2地震時の配筋" and "せん断照査時の震度法の配筋" let a footing shear check take the
// bars of the other level's bending check where its own level has no bending check of the section.
// On the saved pile abutment the bending of A-A (both sides) is left uncalculated at one level, as
// its results sheet stores a section not calculated (the lists switched off), and the shear checks
// of that level run again as the program re-runs them after a sheet's OK: with "参照する" the
// upper side of A-A is checked on the other level's bars, with "参照しない" its check is dropped.
struct OtherLevelBarsRow {
    const char* setting;
    abutment::FootingOptionField field;
    int shearLevel1;  // the level of the shear check (1 level 1, 0 level 2); the bending of that level is off
    int chapter;
    std::function<int(CTarvoACalc&)> rerun;
};

const CCheckPositionRoot& UpperShearOfAA(CTarvoACalc& m, int level1) {
    return *abutment::calc::GetFootingCheckRoot(m, 1, 0, 0, level1);
}

// Opens the saved pile abutment with the setting, switches the A-A bending of the row's level off
// and re-runs that level's shear checks.
void RunWithoutOwnBending(const OtherLevelBarsRow& row, int setting, CTamsoloDoc& document, int& rerunAnswer) {
    ASSERT_TRUE(saved_abutments::Open(Fixture::StartPiles, document));
    CTarvoACalc& m = document.GetModel();
    m.GetFootingOptionRecord().Set(row.field, setting);
    for (const int side : {0, 1}) abutment::calc::GetFootingCheckRoot(m, 0, 0, side, row.shearLevel1)->SetEnabled(0);
    rerunAnswer = row.rerun(m);
}

TEST(AbutmentOptionReach, FootingShearChecksTakeTheOtherLevelsBarsWhereTheirOwnLevelHasNone) {
    const abutment::ui::FootingCheckRuns& runs = abutment::ui::DefaultFootingCheckRuns();
    const std::vector<OtherLevelBarsRow> rows = {
        {"せん断照査時のﾚﾍﾞﾙ2地震時の配筋", abutment::kFootLevel1RefersLevel2Bars, 1, kFootingLevel1,
         runs.recheckLevel1Shear},
        {"せん断照査時の震度法の配筋", abutment::kFootLevel2RefersLevel1Bars, 0, kFootingLevel2, runs.recheckLevel2Shear},
    };
    for (const OtherLevelBarsRow& row : rows) {
        SCOPED_TRACE(row.setting);
        test_support::GlobalsScope globals;
        CTamsoloDoc referring, notReferring;
        int referringRan = 0, notReferringRan = 0;
        RunWithoutOwnBending(row, 1, referring, referringRan);
        RunWithoutOwnBending(row, 0, notReferring, notReferringRan);
        EXPECT_EQ(referringRan, 1);
        EXPECT_EQ(notReferringRan, 1);

        // 参照する: both positions of the upper side (x 1.600 and 3.150) checked on the other level's
        // bars (D25, do 100 mm): d = H − 100 = 1500 − 100 = 1400 mm at 1.600 where the footing is
        // 1.5 m thick, 1000 − 100 = 900 mm at 3.150 on the thinner heel.
        const CCheckPositionRoot& taken = UpperShearOfAA(referring.GetModel(), row.shearLevel1);
        ASSERT_EQ(taken.GetPositionCount(1), 2u)
            << row.setting << " (参照する): the shear check of A-A is not run on the other level's bars";
        const std::array<double, 2> depths{1400.0, 900.0};
        for (std::size_t p = 0; p < 2; ++p) {
            const CRcPosition& position = *taken.GetPosition(static_cast<std::ptrdiff_t>(p));
            EXPECT_EQ(position.GetBarPositionSide(), row.shearLevel1 != 0 ? 0 : 1)
                << row.setting << " (参照する): position " << p << " does not take its bars from the other level";
            EXPECT_DOUBLE_EQ(position.m_dD, depths[p]) << "position " << p;
        }
        // 参照しない: no bending of its own level, no shear check.
        const CCheckPositionRoot& dropped = UpperShearOfAA(notReferring.GetModel(), row.shearLevel1);
        EXPECT_EQ(dropped.GetPositionCount(1), 0u)
            << row.setting << " (参照しない): the shear check of A-A still runs on the other level's bars";
        EXPECT_EQ(dropped.m_nCalculated, 0);

        EXPECT_TRUE(PrintedText(referring, {row.chapter}) != PrintedText(notReferring, {row.chapter}))
            << row.setting << " does not reach the printed results of chapter " << row.chapter;
    }
}

// The wall's Acmin rule under the minimum rebar of S55: the required minimum of the wall base's
// column check (its need record's governing area) by each rule. The wall 1700 × 1000 mm: 0.0015·Ac
// = 0.0015 · 1 700 000 = 2550.0 mm²; A' takes each case's design axial force Na per metre (640.7 kN
// ordinary, 568.0 kN in both seismic senses) with σsa' and the axial allowable σca:
//   常時    0.008·A' = 0.008 × 640700/(0.008 × 200 + 6.50) = 0.008 × 79098.77 = 632.790 mm²,
//   地震時  0.008·A' = 0.008 × 568000/(0.008 × 300 + 9.75) = 0.008 × 46748.97 = 373.992 mm².
// Rule 0 (かつ) takes the larger, 2550.0; rule 1 (または) the smaller and rule 2 (0.008･A'を満足)
// 0.008·A' alone. The saved wall's 10278.4 mm² satisfies every rule, and the printed table shows both
// limits but not the governing one, so the rule shows in the calculation only.
TEST(AbutmentOptionReach, TheWallsAcminRuleGovernsTheRequiredMinimumOfTheColumnCheck) {
    const double ordinary = 0.008 * 640700.0 / (0.008 * 200.0 + 6.50);
    const double seismic = 0.008 * 568000.0 / (0.008 * 300.0 + 9.75);
    struct Case {
        int rule;
        std::array<double, 3> required;  // case 0 ordinary, cases 1 and 2 seismic
    };
    for (const Case c : {Case{0, {2550.0, 2550.0, 2550.0}}, Case{1, {ordinary, seismic, seismic}},
                         Case{2, {ordinary, seismic, seismic}}}) {
        SCOPED_TRACE(testing::Message() << "最小鉄筋量Acminの判定方法 " << c.rule);
        test_support::GlobalsScope globals;
        CTamsoloDoc document;
        ASSERT_TRUE(saved_abutments::Open(Fixture::StartDirect, document));
        MinimumRebarOfS55(document.GetModel());
        document.GetModel().GetWallInfo().m_member.m_nMinRebarRule = c.rule;
        std::string why;
        ASSERT_TRUE(saved_abutments::Recalculate(document, &why)) << why;
        const auto* base = document.GetModel().GetWallInfo().GetMomentRoot(0);
        ASSERT_NE(base, nullptr);
        for (int k = 0; k < 3; ++k) {
            auto* result = dynamic_cast<const CRcStressAnswerInfo*>(base->GetResult(k, 1));
            ASSERT_NE(result, nullptr) << "case " << k;
            const CRcNeedAs* need = const_cast<CRcStressAnswerInfo*>(result)->GetNeedAs(0);
            ASSERT_NE(need, nullptr);
            EXPECT_DOUBLE_EQ(need->m_dAsMin2, 2550.0) << "case " << k << ": 0.0015·Ac";
            EXPECT_NEAR(need->m_dAsMin1, k == 0 ? ordinary : seismic, 1e-6)
                << "case " << k << ": 0.008·A' does not take the case's design axial force";
            EXPECT_NEAR(need->m_dAsMin, c.required[static_cast<std::size_t>(k)], 1e-6)
                << "case " << k << ": the required minimum of the wall base does not follow the Acmin rule " << c.rule;
        }
    }
}

TEST(AbutmentOptionReach, TheShortWallsDiagonalBarsTakeTheShearSpanAsLeverWhereItIsShorterThanDOver115) {
    struct Case {
        int compare;
        int spanLimit;
        double ordinarySs, seismicSs;
    };
    for (const Case c : {Case{1, 1, 238.3, 397.2}, Case{0, 0, 331.6, 552.6}}) {
        SCOPED_TRACE(testing::Message() << "d/1.15と橋脚高の比較 " << c.compare);
        test_support::GlobalsScope globals;
        CTamsoloDoc document;
        ASSERT_TRUE(saved_abutments::Open(Fixture::StartDirect, document));
        ShortWallWithShearBars(document.GetModel());
        document.GetModel().GetWallInfo().m_nCompareHeight = c.compare;
        std::string why;
        ASSERT_TRUE(saved_abutments::Recalculate(document, &why)) << why;
        ASSERT_GE(g_CodeEdition, 3) << "the lever is cut to a from edition index 3 on";
        const auto& wall = document.GetModel().GetWallInfo();
        ASSERT_EQ(wall.GetShearCaseCount(), 3u);
        for (std::size_t k = 0; k < wall.GetShearCaseCount(); ++k) {
            for (int p = 0; p < 2; ++p) {
                const CRcBeamShearResult* r = wall.GetShearCase(static_cast<std::ptrdiff_t>(k))->GetShearResult(p);
                ASSERT_NE(r, nullptr) << "case " << k << ", position " << p;
                EXPECT_DOUBLE_EQ(r->m_dD, 1600.0);
                EXPECT_DOUBLE_EQ(r->m_dA, 1000.0) << "the shear span of the wall is Hw − HP = 1.000 m";
                EXPECT_DOUBLE_EQ(r->m_dAw, 397.2);
                EXPECT_EQ(r->m_nSpanLimit, c.spanLimit)
                    << "case " << k << ", position " << p << ": the lever of the diagonal bars does not follow the "
                    << "setting d/1.15と橋脚高の比較 = " << c.compare << " on a wall lower than d/1.15";
                EXPECT_NEAR(r->m_dSs, k == 0 ? c.ordinarySs : c.seismicSs, 0.05)
                    << "case " << k << ", position " << p << ": Ss of the short wall's diagonal bars with "
                    << "d/1.15と橋脚高の比較 = " << c.compare;
            }
        }
    }
}

TEST(AbutmentOptionReach, ProgramOptions) {
    for (const OptionRow& row : ProgramOptionRows()) ExpectReaches(row);
}

TEST(AbutmentOptionReach, StabilityOptions) {
    for (const OptionRow& row : StabilityOptionRows()) ExpectReaches(row);
}

TEST(AbutmentOptionReach, FootingOptions) {
    for (const OptionRow& row : FootingOptionRows()) ExpectReaches(row);
}

TEST(AbutmentOptionReach, WallOptions) {
    for (const OptionRow& row : WallOptionRows()) ExpectReaches(row);
}

TEST(AbutmentOptionReach, ParapetOptions) {
    for (const OptionRow& row : ParapetOptionRows()) ExpectReaches(row);
}

}  // namespace
}  // namespace abutment_option_reach_test
