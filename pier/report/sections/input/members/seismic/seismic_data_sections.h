#pragma once
// The seismic input of the level-2 checks: "上部構造の慣性力データ" per direction (for the column's
// or the footing's level-2 check; shared with the design-conditions chapter), "橋の重要度/地域/
// 地盤種別", "橋の固有周期" and "設計水平震度(等価水平震度)". Each opens with two blank lines
// unless first on the page (the inertia data of direction 1: one) and its subsection heading with a
// blank line.

#include "pier/report/sections/input/members/member_section_base.h"
#include "pier/report/tables/loads/superstructure_tables.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pier {

class SeismicDataSections : public MemberSectionBase {
public:
    explicit SeismicDataSections(PierReportContext& context);

    static constexpr const char* kInertiaTitle = "上部構造の慣性力データ";
    static constexpr const char* kInertiaFigure = "FigEqInfoWu.wmf";

    // Whose level-2 superstructure data the inertia section prints.
    enum class InertiaData { Footing = 0, Column = 1 };

    // The inertia table of the direction. Direction 0 comes with its title: input data the
    // subsection heading, a blank line and in detailed print the figure (70 × 45 mm) and 3 mm;
    // the design-conditions chapter the plain line and a blank line. -1 when the figure cannot be
    // drawn or the table fails.
    int PrintSuperstructureInertiaSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int subsection, int direction, InertiaData data, SectionUse use,
                                          bool firstOnPage);
    // Whether the design-conditions chapter has a row of the footing's inertia data to print.
    bool HasFootingInertiaRows() const { return superstructure_.HasInertiaRows(0, 0, 0); }
    // "地域区分 : Ｂ (補正係数cZ=0.85)", before edition index 3 "重要度区分 : ２級 (補正係数cI=0.80)",
    // "地盤種別 : Ⅱ種".
    int PrintBridgeClassSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                int subsection, bool firstOnPage);
    // The natural period T (s) of each direction and side; "-" for a direction that needs no level-2
    // seismic input.
    int PrintNaturalPeriodSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                  int subsection, bool firstOnPage);
    // The entered equivalent horizontal seismic coefficients per direction and side, one row (before
    // edition index 3) or one per motion type; "-" for a direction whose coefficient is computed.
    int PrintEquivalentSeismicCoefficientSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int subsection, bool firstOnPage);

private:
    void ForwardObserver(TableObserver* observer) override { superstructure_.SetObserver(observer); }
    // Heading and the table of rows 0 and 1 (direction, side) with the value rows below; `values`
    // fills rows 2.. (texts by row and column 1..4; empty: "-").
    int PrintDirectionSideTable(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                int subsection, bool firstOnPage, const char* title,
                                const std::vector<std::pair<std::string, std::array<std::string, 4>>>& values);

    SuperstructureTables superstructure_;
};

}  // namespace pier
