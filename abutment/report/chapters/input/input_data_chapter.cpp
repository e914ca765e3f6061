#include "abutment/report/chapters/input/input_data_chapter.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/globals.h"
#include "common/report/pages/row_run.h"

namespace abutment {

namespace {

using graphics::DrawingSurface;

// The numbering of a step when it prints, applied before its units.
enum : unsigned {
    kInSection = 1,       // the next section number
    kInFirstSub = 2,      // the subsection number back to 1
    kInNextSub = 4,       // the next subsection number
};

constexpr unsigned kInBlock = kInSection | kInFirstSub;

constexpr unsigned kInNumbering[InputDataChapter::kStepCount] = {
    0,          kInSection, kInSection, kInSection, kInSection, kInSection,  // 0-5
    0,          0,          kInSection, kInSection, kInSection, kInSection,  // 6-11
    kInSection, kInSection, kInSection, 0,          kInSection, 0,           // 12-17
    0,          kInBlock,   kInNextSub, kInNextSub, kInNextSub, kInNextSub,  // 18-23
    kInNextSub, kInNextSub, kInNextSub, kInBlock,   kInNextSub, kInNextSub,  // 24-29
    kInNextSub, kInBlock,   kInNextSub, kInNextSub, kInNextSub, kInBlock,    // 30-35
    kInNextSub, kInNextSub, kInNextSub, kInNextSub, kInSection, 0,           // 36-41
    0,          0,          kInSection, kInSection};                        // 42-45

constexpr int kInWallUse = InputDataSections::kWallUse;
constexpr int kInStabilityUse = InputDataSections::kStabilityUse;

}  // namespace

InputDataChapter::InputDataChapter(AbutmentReportContext& context)
    : report::StepChapter(context, kChapter, kStepCount), abutment_(context), sections_(context) {}

std::string InputDataChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

void InputDataChapter::SetObserver(report::TableObserver* observer) { sections_.SetObserver(observer); }

bool InputDataChapter::IsPile() const { return abutment_.Model().GetFoundationType() == 1; }

bool InputDataChapter::HasLevel2Block() const { return IsPile() && g_CodeEdition > 2; }

bool InputDataChapter::IsStepPrinted(int step) const {
    const CTarvoACalc& model = abutment_.Model();
    const CParapetInfo& parapet = model.GetParapetInfo();
    switch (step) {
    case 10: return calc::UsesStepEarthPressure(model, 1);
    case 22:
    case 23: return parapet.m_nApproachSlab != 0;
    case 25: return g_CodeEdition > 2 && parapet.m_nDevice != 0;
    case 26: return parapet.m_nAnyloads != 0;
    case 33:
    case 34: return IsPile();
    case 35:
    case 36:
    case 39: return HasLevel2Block();
    case 37:
        return HasLevel2Block() &&
               model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == calc::kSeparateLevel2EarthPress;
    case 38:
        return HasLevel2Block() &&
               model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == calc::kSeparateLevel2EarthPress &&
               calc::UsesStepEarthPressure(model, 0);
    case 40: case 41: case 42: case 43: return !IsPile();
    default: return step >= 0 && step < kStepCount;
    }
}

void InputDataChapter::Enter(report::StepWalk& walk, int step, bool printed) const {
    if (!printed) return;
    const unsigned numbering = kInNumbering[step];
    if ((numbering & kInSection) != 0) ++walk.heading;
    if ((numbering & kInFirstSub) != 0) walk.sub = 1;
    if ((numbering & kInNextSub) != 0) ++walk.sub;
}

bool InputDataChapter::WalkStep(report::StepWalk& walk, int step, int ch) {
    const CTarvoACalc& model = abutment_.Model();
    const int h = walk.heading;
    const int sub = walk.sub;
    const auto unit = [&](int p, const auto& print) {
        return walk.Place({step, p, -1, -1, -1}, [&](DrawingSurface* s, int y, bool first) { return print(s, y, first ? 1 : 0); });
    };
    const auto earth = [&](int use, int level, int abutmentBack) {
        for (int p = 0; p < InputDataSections::kEarthPressureParts; ++p)
            if (!unit(p, [&](DrawingSurface* s, int y, int f) {
                    return sections_.PrintInputEarthPressureSection(s, y, ch, h, sub, p, use, level, abutmentBack, f);
                }))
                return false;
        return true;
    };
    // The blocks of cases of each direction; a direction without cases is one block of its own.
    const auto caseLists = [&](bool superload) {
        for (int d = 0; d < 2; ++d) {
            const int count = model.GetCalcCases().GetCalcCaseCount(d);
            if (!walk.Runs({step, d, 0, -1, -1}, 2,
                           [&](int y, int first, bool fp) {
                               if (first > 0 && first >= count) return report::RowRun::Done();
                               int start = first, end = -1, at = y;
                               const int answer = superload
                                                      ? sections_.FitSuperstructureReactionRows(d, start, end, at, 1, false, fp)
                                                      : sections_.FitLoadCaseRows(d, start, end, at, false, fp);
                               return report::ListProbeRun(answer, first, end, count);
                           },
                           [&](DrawingSurface* s, int y, int a, int b, bool fp) {
                               return superload ? sections_.PrintSuperstructureReactionSection(s, y, ch, h, d, a, b, 1, fp ? 1 : 0)
                                                : sections_.PrintLoadCaseSection(s, y, ch, h, d, a, b, fp ? 1 : 0);
                           }))
                return false;
        }
        return true;
    };

    switch (step) {
    case 0: return unit(-1, [&](DrawingSurface* s, int y, int) { return sections_.PrintFileAndOptionsSection(s, y, ch, h); });
    case 1: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintFoundationTypeSection(s, y, ch, h, f); });
    case 2: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintBodyShapeSection(s, y, ch, h, f); });
    case 3: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintUnitWeightSection(s, y, ch, h, f); });
    case 4:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintSeismicCoefficientSection(s, y, ch, h, f); });
    case 5:
        return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintSurchargeBackfillSection(s, y, ch, h, f); });
    case 6: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintSurchargeSeismicBlock(s, y, f); });
    case 7: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintBackfillSlopeBlock(s, y, f); });
    case 8: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintWaterLevelSection(s, y, ch, h, f); });
    case 9: return earth(kInStabilityUse, 1, 1);
    case 10: return earth(kInStabilityUse, 1, 0);
    case 11: return unit(-1, [&](DrawingSurface* s, int y, int f) { return sections_.PrintOverloadSection(s, y, ch, h, f); });
    case 12: return caseLists(false);
    case 13: return caseLists(true);
    case 29: return earth(kInWallUse, 1, 1);
    case 37: return earth(kInStabilityUse, 0, 1);
    case 38: return earth(kInStabilityUse, 0, 0);
    // The arbitrary loads (14, 15), the body dimensions (16..18), the members' input (19..28,
    // 30..36, 39), the stability data (40..43) and the quantity and cost data (44, 45) print
    // nothing yet.
    default: return true;
    }
}

}  // namespace abutment
