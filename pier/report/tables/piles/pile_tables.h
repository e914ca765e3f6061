#pragma once
// The piles of the pier's pile foundation: the shared pile-row and pile-reaction tables
// (common/pile/report/pile_tables.h) over the pier's arrangement, stability results and level-2
// cases. Rows of the row table are 1.2 line pitches high, the reaction lines one line pitch, their
// header two.

#include "common/pile/report/pile_tables.h"
#include "pier/report/report_kit.h"

namespace pier {

class CTarvoPCalc;
class PierReportContext;

class PileTables : public report::PileTables {
public:
    explicit PileTables(PierReportContext& context);

protected:
    int PileRowCount(int direction) const override;
    PileRow GetPileRow(int direction, int row) const override;
    const CPileReactRoot* CaseReactions(int direction, int caseIndex, int levelFlag,
                                        std::string& caption) const override;
    bool ReactionsPerRow(int levelFlag) const override;
    bool ReactionsWithHeadForces(int levelFlag) const override;
    int PileRowHeight() const override { return Pitch() * 12 / 10; }
    int ReactionRowHeight() const override { return Pitch(); }
    int ReactionHeaderHeight() const override { return 2 * Pitch(); }

private:
    CTarvoPCalc& Model() const;

    PierReportContext& pier_;
};

}  // namespace pier
