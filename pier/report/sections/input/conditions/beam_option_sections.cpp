/*
 * Writes the cap-beam part of the input data: the option list, the allowable steel stress under
 * dead load and the load case tables by kind. Each writer moves y through the same steps whose sum
 * it returns, so a call with a null surface gives the height of the later drawing.
 * NextBeamLoadCaseRun uses this to find how many cases fit below y by measuring
 * PrintBeamLoadCaseSection. The run must then be printed with the same firstOnPage, which decides
 * the gap above it.
 */
#include "pier/report/sections/input/conditions/beam_option_sections.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"

#include <optional>
#include <string>

namespace pier {

namespace beam_option_detail {

constexpr int kBeamChapter = 3;

}  // namespace beam_option_detail

using namespace beam_option_detail;

BeamOptionSections::BeamOptionSections(PierReportContext& context) : ConditionSectionBase(context), cases_(context) {}

// The case table writer has its own observer and needs it as well as the base.
void BeamOptionSections::SetObserver(TableObserver* observer) {
    ConditionSectionBase::SetObserver(observer);
    cases_.SetObserver(observer);
}

int BeamOptionSections::PrintBeamOptionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                               int sectionNo, int subsectionNo, bool firstOnPage) {
    const int pitch = Pitch();
    // Counts the lines to be returned while y moves along; the option part is a fixed 13 lines,
    // whatever the edition or settings.
    int count = kOptionLines;
    if (!firstOnPage) {
        y += 2 * pitch;
        count += 2;
    }
    const int heading = Page().PrintSectionTitle(surface, y, chapterNo, sectionNo, GetChapterName(kBeamChapter, 1));
    y += heading + pitch;
    const int subsection = Page().PrintSubsectionTitle(surface, y, chapterNo, sectionNo, subsectionNo, "オプション");
    y += subsection + pitch;
    // Only drawing needs the beam data, as the height does not depend on any option.
    if (surface) {
        const CPierBeamInfo& beam = Model().GetBeamInfo();
        const CRcMaterial& material = beam.m_member.m_material;
        // Before the edition of 平成８年 the beam has no level-2 check, after it no deep-beam
        // increase or shear check within H/2.
        const bool older = g_CodeEdition < kFirstLevel2Edition;
        // An empty optional marks an option that does not apply, which is different from an option
        // that is switched off and still shows its word.
        const auto olderOnly = [older](const char* word) { return older ? std::optional<std::string>(word) : std::nullopt; };
        // The two level-2 entries have to stay last, because the older editions drop them by
        // cutting two entries off the end. The scope entry also stays empty while the level-2
        // check is off.
        std::vector<OptionLine> lines = {
            {"架け違い部の応力度照査断面", GetConsiderName(beam.m_bJointSection, 1)},
            {"鉛直方向の鉄筋の取扱", GetBeamRebarTypeName(beam.m_nVerticalRebar)},
            {"鉄筋応力度の照査位置", CoverReferenceName(material.m_nRebarCheckPosition)},
            {"部材の状態", EnvironmentName(material.m_nEnvironment)},
            {"ｺｰﾍﾞﾙの判定方法", GetBeamDesignGuideName(beam.m_nCorbelRule)},
            {"ｺｰﾍﾞﾙの計算範囲", GetCorbelCheckName(beam.m_nCorbelScope)},
            {"引張主鉄筋比の計算方法", GetRebarChangeRuleName(beam.m_nRebarRatioRule)},
            {"ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増", olderOnly(GetDoName(beam.m_bDeepBeam))},
            {"1/2H以内のせん断照査", olderOnly(GetDoName(beam.m_bHalfHShear))},
            {"1/2H以内の許容せん断応力度", GetIncreaseName(beam.m_bHalfHDouble)},
            {"許容せん断応力度の割増制限", GetDoName(beam.m_bLimitIncrease)},
            {"ﾚﾍﾞﾙ2地震時に対する照査", GetDoName(beam.m_bLevel2)},
            {"計算範囲",
             beam.m_bLevel2 != 0 ? std::optional<std::string>(GetSeismicMotionName(beam.m_nLevel2Scope)) : std::nullopt},
        };
        // The older editions have no level-2 lines; their room stays.
        if (older) lines.erase(lines.end() - 2, lines.end());
        Head().PrintOptionLines(surface, y, lines);
    }
    // The 2 stands for the blank lines under the two headings: 15 lines at the top of a page, 13 +
    // 2 + 2 = 17 elsewhere.
    return heading + subsection + (count + 2) * pitch;
}

int BeamOptionSections::PrintDeadLoadSteelStress(graphics::DrawingSurface* surface, int y, bool firstOnPage) {
    const int above = Above(firstOnPage, 1);
    const double sigma = Model().GetBeamInfo().m_dDeadSigmaSa;
    // The stress is shown with two decimals in SI units and one otherwise, in step with the unit
    // text after it.
    const std::string value = Number(IsSi() ? "%10.2f" : "%10.1f", sigma);
    MarkupLine(surface, Mm(8.0), y + above, "死荷重時の鉄筋の許容応力度 @RD[σ][sa] = " + value + " " + UnitText(21));
    return Pitch() + above;
}

int BeamOptionSections::PrintBeamLoadCaseSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                 int sectionNo, int subsectionNo, int kind, int start, int end,
                                                 bool firstOnPage) {
    // An empty list gives end = -1, which goes to the table as it is.
    if (end < 0) end = static_cast<int>(Model().GetBeamInfo().GetCalcCaseCount(kind)) - 1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    int lines = 0, heading = 0;
    // The gap does not depend on start, so a continued run that is not first on its page gets it
    // too.
    if (!firstOnPage) {
        lines = kind == 0 ? 2 : 1;
        at.y += lines * pitch;
    }
    // A run that starts at a later case has neither heading nor direction line; kind 1 has only
    // the direction line, because the subsection heading stands above kind 0.
    if (start == 0) {
        if (kind == 0) {
            heading = Page().PrintSubsectionTitle(surface, at.y, chapterNo, sectionNo, subsectionNo, "梁設計用荷重ケース");
            at.y += heading + pitch;
            lines += 1;
        }
        TextLine(surface, at.x, at.y, GetBeamLoadDirectionName(kind));
        at.y += pitch;
        lines += 1;
    }
    const int table = cases_.PrintBeamLoadCaseTable(surface, at, kind, start, end);
    // A failed table is returned as it is, without the heights above it.
    return table < 0 ? table : table + lines * pitch + heading;
}

RowRun BeamOptionSections::NextBeamLoadCaseRun(int kind, int firstRow, int y, bool firstOnPage) {
    const int count = static_cast<int>(Model().GetBeamInfo().GetCalcCaseCount(kind));
    // With 5 cases, firstRow = 5 means the list is finished. An empty list at firstRow = 0 is not
    // finished: it still has to be placed once, for its direction line and note.
    if (firstRow > 0 && firstRow >= count) return RowRun::Done();
    // The measured height includes the gap, heading and direction line, so a run that fits does so
    // with everything printed above its table. The section numbers are 0 because nothing is drawn.
    return FitRowRun(firstRow, count - 1, count, Page().GetRoomBelow(y), firstOnPage, kAnyRun, [&](int first, int last) {
        return PrintBeamLoadCaseSection(nullptr, y, 0, 0, 0, kind, first, last, firstOnPage);
    });
}

}  // namespace pier
