/*
 * Builds and draws the tables of the direct-foundation stability check: two lists with one row per
 * result, and a table of the step faces of one result. Each print method looks its results up in
 * the shared source, creates a table, takes the height from it and stops there when no surface is
 * given. With a surface it also sets widths and cells, draws at the given position and moves y
 * down by that height. The list tables test their whole run of results before filling a row, so
 * the row loops can dereference the lookups directly.
 */
#include "common/report/stability/stability_list_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace report {

namespace {

constexpr int kListWord9 = 0x9;       // left, top
constexpr int kListCaption = 0x12;    // centred
constexpr int kListValue = 0x14;      // right, middle
constexpr int kListJoinLeft = 0x111;  // left, joined with the cell to its right
constexpr int kListJoinCentre = 0x112;
constexpr int kListCorner = 0x412;    // diagonal
constexpr int kListLabel = 0x911;     // left, joined right, text kept in its cell
constexpr int kListLabelRight = 0x914;

// Codes handed to UnitText, which supplies the unit shown in headings and unit cells, so the
// tables hold no unit text of their own.
constexpr int kListMetre = 12;
constexpr int kListForce = 17;
constexpr int kListForcePerMetre = 29;
constexpr int kListPressure = 30;
constexpr int kListUnitWeight = 31;
constexpr int kListMoment = 37;
constexpr int kListDegree = 41;

// 180/π, for the step-face angles, which are held in radians: 0.785398 prints as 45.00.
constexpr double kListDegreesPerRadian = 57.29577951308232;
// Both lists measure this text for the width of the first column and also print it there, so one
// constant keeps width and caption in agreement.
constexpr char kListCaseCaption[] = "荷重状態";

// A load case that cannot be found gives an empty name. The lists have refused such a run
// beforehand, so this matters to callers that use CaseLabel directly.
std::string ListCaseName(const StabilitySource& source, int direction, int loadCaseIndex) {
    const CTarvoCalcCaseBase* loadCase = source.FindCalcCase(direction, loadCaseIndex);
    return loadCase != nullptr ? loadCase->m_strName : std::string();
}

bool ListOverflows(double value) {
    const bool si = g_UnitSystem != 0;
    return si ? (value >= 1.0e8 || value <= -1.0e7) : (value >= 1.0e7 || value <= -1.0e6);
}

// Puts a line break between the lines and none after the last, so that a value cell has as many
// lines as the label cell beside it and the two read across.
std::string ListLines(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) text += "\n";
        text += line;
        first = false;
    }
    return text;
}

}  // namespace

// Also used for moments, pressures and unit weights. 1234.56 is printed with one decimal in SI, as
// 1234.6, and with two otherwise.
std::string StabilityListTables::Force(double value) {
    if (ListOverflows(value)) return Number("%10.0f", value);
    return Number(IsSi() ? "%10.1f" : "%10.2f", value);
}

// One decimal fewer than Force in either unit system, but switched to whole numbers at the same
// bounds.
std::string StabilityListTables::Allowable(double value) {
    if (ListOverflows(value)) return Number("%10.0f", value);
    return Number(IsSi() ? "%10.0f" : "%10.1f", value);
}

// A negative index is answered here with null and does not reach the source; an index past the end
// is left to FindDirectResult.
const CTarvoSafetyFoundResult* StabilityListTables::Result(int direction, int caseIndex) const {
    return caseIndex < 0 ? nullptr : source_.FindDirectResult(direction, caseIndex);
}

// A list of cases firstCase..lastCase under its two heading rows; null when a case has no result or
// no load case.
std::unique_ptr<CPrintTable> StabilityListTables::NewListTable(int direction, int firstCase, int lastCase,
                                                             int columns) const {
    // This loop is what lets the row loops of both lists use Result and FindCalcCase without a
    // null test. A new lookup that those rows depend on has to be tested here as well.
    for (int i = firstCase; i <= lastCase; ++i) {
        const CTarvoSafetyFoundResult* result = Result(direction, i);
        if (!result || !source_.FindCalcCase(direction, result->GetCaseIndex())) return nullptr;
    }
    // Two heading rows plus one row per result: cases 3 to 7 give 7 - 3 + 3 = 7 rows. Rows are
    // three pitches high by default, for the three lines of a case label, and the two heading rows
    // are then cut to one and two pitches.
    auto table = NewTable(lastCase - firstCase + 3, columns, 3 * Pitch());
    table->SetRowHeight(0, Pitch());
    table->SetRowHeight(1, 2 * Pitch());
    return table;
}

bool StabilityListTables::HasGoverningReaction(int direction) const {
    const CTarvoSafetyDirectInfo& direct = source_.DirectInfo();
    // The range test also protects the index into m_slopes below. Method 0 counts as no slope
    // method chosen.
    if (direction < 0 || direction > 1 || direct.m_nSlopeCapacityMethod == 0) return false;
    // The step direction qualifies by itself, the other direction only when a slope position is
    // set. In both cases the slope angle must also exceed a small threshold, so a level ground
    // stored as a tiny number does not count.
    const bool marked = direction == source_.StepDirection() || direct.m_nSlopePosition != 0;
    return marked && direct.m_slopes[static_cast<std::size_t>(direction)].m_dBeta > 0.00001;
}

std::string StabilityListTables::CaseLabel(graphics::DrawingSurface& surface, int direction,
                                            const CTarvoSafetyFoundResult& result, int caseIndex, int width) const {
    // Indices count from zero and the printed numbers from one, so index 0 is shown as (1).
    std::string label = report::FormatText("(%d)", caseIndex + 1);
    const bool inertia = result.GetInertiaDirection() != 0;
    if (inertia) label += GetInertiaDirectionMark(result.GetInertiaDirection(), false);
    // The slash only separates the buoyancy word from an inertia mark; without a mark the word
    // follows the number directly.
    if (result.GetBuoyancy() != 0) label += report::FormatText("%s浮力", inertia ? "/" : "");
    std::string first;
    std::string second;
    Page().SplitTextToWidth(surface, ListCaseName(source_, direction, result.GetCaseIndex()), first, second,
                            width);
    // Both name parts are appended even when the second is empty, so the label keeps three lines
    // whatever the length of the name.
    return label + "\n" + first + "\n" + second;
}

int StabilityListTables::PrintStabilityResultListTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       int direction, int firstCase, int lastCase) {
    const CTarvoSafetyDirectInfo& direct = source_.DirectInfo();
    const bool bearing = direct.m_bBearingCapacityCheck != 0;
    const int columns = bearing ? 12 : 10;
    const int judgement = columns - 1;
    auto table = NewListTable(direction, firstCase, lastCase, columns);
    if (!table) return -1;
    const int height = TableHeight(*table);
    // The height depends on the number of rows alone, so it is known before any text is measured.
    // The widths below need the surface, which is why a measuring call leaves here.
    if (!surface) return height;

    CPrintTable& t = *table;
    const int mm1 = Mm(1.0);
    const int b = Blank();
    // Widths first: the case names are split to the first column's width.
    const int labelColumn = std::max(Mm(30.0), TextWidth(*surface, t, kListCaseCaption)) + mm1;
    t.SetColumnWidth(0, labelColumn);
    t.SetColumnWidth(1, TextWidth(*surface, t, "V=\nH=\nM=") + mm1);
    t.SetColumnWidth(2, 9 * b + mm1);
    const int relation = Widest(*surface, t, {"e=\n <", "f=\n <"}) + mm1;
    t.SetColumnWidth(3, relation);
    t.SetColumnWidth(5, relation);
    t.SetColumnWidth(4, 7 * b + mm1);
    t.SetColumnWidth(6, 7 * b + mm1);
    // The full-width form of the label sets this width; rows that print the shorter q and X form
    // use the same column.
    t.SetColumnWidth(7, TextWidth(*surface, t, "@RD[q][1]=\n@RD[q][2]=\n<@RD[q][a]") + mm1);
    t.SetColumnWidth(8, 7 * b + mm1);
    if (bearing) {
        t.SetColumnWidth(9, TextWidth(*surface, t, "@RD[Q][a]=\n<V=") + mm1);
        t.SetColumnWidth(10, 7 * b + mm1);
    }
    t.SetColumnWidth(judgement, Widest(*surface, t, {"判定", "OUT"}) + mm1);

    // Each cell of the first row is joined to its right neighbour, so the direction name runs over
    // the whole table. The loop ends one short of the judgement column because that last cell has
    // no neighbour to join.
    t.SetCell(0, 0, GetDirectionName(direction, 0), kListJoinLeft);
    for (int c = 1; c <= columns - 2; ++c) t.SetCell(0, c, "", kListJoinLeft);
    t.SetCell(1, 0, kListCaseCaption, kListCaption);
    t.SetCell(1, 1, report::FormatText("作用力\n(%s,%s)", UnitText(kListForce).c_str(), UnitText(kListMoment).c_str()),
              kListJoinCentre);
    t.SetCell(1, 3, report::FormatText("転倒\n(%s)", UnitText(kListMetre).c_str()), kListJoinCentre);
    t.SetCell(1, 5, "滑動", kListJoinCentre);
    t.SetCell(1, 7, report::FormatText("地盤反力度\n(%s)", UnitText(kListPressure).c_str()), kListJoinCentre);
    if (bearing) t.SetCell(1, 9, report::FormatText("地盤の許容\n支持力(%s)", UnitText(kListForce).c_str()), kListJoinCentre);
    t.SetCell(1, judgement, "判定", kListCaption);

    // The second column of each pair widened to its caption; overturning and sliding alike.
    const auto needed = [&](int first) {
        // The width a caption still lacks over its pair of columns, margin included; zero or less
        // when it fits. A caption of 40 with a margin of 2 over columns of 12 and 20 lacks 10. It
        // reads the caption back from the cell, so the headings must be set first.
        return TextWidth(*surface, t, t.Cell(1, first).m_strText) + mm1 - t.GetColumnWidth(first) -
               t.GetColumnWidth(first + 1);
    };
    const int overturnSlide = std::max(needed(3), needed(5));
    if (overturnSlide > 0) {
        t.SetColumnWidth(4, t.GetColumnWidth(4) + std::max(0, needed(3)));
        t.SetColumnWidth(6, t.GetColumnWidth(6) + std::max(0, needed(5)));
        // If overturning lacks 4 and sliding fits, column 4 grows by 4 and column 6 then follows
        // it, which leaves both pairs equally wide.
        const int widest = std::max(t.GetColumnWidth(4), t.GetColumnWidth(6));
        t.SetColumnWidth(4, widest);
        t.SetColumnWidth(6, widest);
    }
    for (int first : {1, 7, 9}) {
        // Without the bearing check column 9 is the judgement column and column 10 does not exist.
        if (first == 9 && !bearing) continue;
        const int more = needed(first);
        if (more > 0) t.SetColumnWidth(first + 1, t.GetColumnWidth(first + 1) + more);
    }

    // Only the symbol in the bearing column depends on this: methods below 4 are labelled Q, the
    // others R. The slope method replaces the level one where HasGoverningReaction holds.
    const int method = HasGoverningReaction(direction) ? direct.m_nSlopeCapacityMethod : direct.m_nLevelCapacityMethod;
    const double footingLength = source_.FootingLength(direction);
    for (int i = firstCase; i <= lastCase; ++i) {
        const CTarvoSafetyFoundResult& result = *Result(direction, i);
        const DirectCheckRecord& check = result.m_checkRecord;
        const SafetyCaseRecord& forces = result.m_caseRecord;
        const CTarvoCalcCaseBase& loadCase = *source_.FindCalcCase(direction, result.GetCaseIndex());
        // The allowable values change with the load case, so one list can mix rows judged by
        // ordinary and by seismic limits.
        const CTarvoSafetyDirectAllow& allow =
            loadCase.m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
        const int r = i - firstCase + 2;
        t.SetCell(r, 0, CaseLabel(*surface, direction, result, i, labelColumn - mm1), kListWord9);
        t.SetCell(r, 1, "V=\nH=\nM=", kListLabel);
        t.SetCell(r, 2, ListLines({Force(forces.m_dV), Force(forces.m_dH), Force(forces.m_dM)}), kListValue);
        // The relation sign comes from the stored verdict and not from the printed numbers, so two
        // values that look equal after rounding still show the sign the check arrived at.
        t.SetCell(r, 3, std::string("e=\n ") + (check.m_bEccentricityOK ? "<" : ">"), kListLabel);
        t.SetCell(r, 4, ListLines({Number("%10.3f", check.m_dE), Number("%10.3f", check.m_dEAllow)}), kListValue);
        t.SetCell(r, 5, std::string("f=\n ") + (check.m_bSlidingOK ? ">" : "<"), kListLabel);
        // A factor of 1000 or more is shown as infinite, for instance when hardly any horizontal
        // force acts; 999.5 is still printed as a number.
        const std::string factor = check.m_dSlidingFactor >= 1000.0 ? "∞" : Number("%10.3f", check.m_dSlidingFactor);
        t.SetCell(r, 6, ListLines({factor, Number("%10.1f", allow.m_dFs)}), kListValue);
        // The verdict of the row starts from three checks; the bearing check is added further
        // down, only when its columns are in the table.
        bool ok = check.m_bEccentricityOK && check.m_bSlidingOK && check.m_bReactionOK;
        if (check.m_bReactionComputed) {
            const char* sign = check.m_bReactionOK ? "<" : ">";
            // A width greater than the footing means that the whole base is in contact, so both
            // edge pressures are shown. A width equal to or below the footing length gives one
            // pressure and the width itself.
            if (check.m_dX > footingLength) {
                t.SetCell(r, 7, report::FormatText("@RD[q][1]=\n@RD[q][2]=\n%s@RD[q][a]", sign), kListLabel);
                t.SetCell(r, 8, ListLines({Force(check.m_dQ1), Force(check.m_dQ2), Allowable(allow.m_dQa)}), kListValue);
            } else {
                t.SetCell(r, 7, report::FormatText("q=\nX=\n%s@RD[q][a]", sign), kListLabel);
                t.SetCell(r, 8, ListLines({Force(check.m_dQ1), Number("%10.3f", check.m_dX), Allowable(allow.m_dQa)}),
                          kListValue);
            }
        } else {
            // The text is joined over the label and the value column, so column 8 gets no content
            // in this row.
            t.SetCell(r, 7, "計算不能", kListJoinLeft);
        }
        if (bearing) {
            t.SetCell(r, 9, report::FormatText("%s=\n%sV=", method < 4 ? "@RD[Q][a]" : "@RD[R][a]",
                                               check.m_bBearingOK ? ">" : "<"),
                      kListLabel);
            // V is printed with Allowable too, so that the two numbers compared have the same
            // number of decimals.
            t.SetCell(r, 10, ListLines({Allowable(check.m_dQa), Allowable(forces.m_dV)}), kListValue);
            ok = ok && check.m_bBearingOK;
        }
        t.SetCell(r, judgement, ok ? "OK" : "OUT", kListCaption);
    }
    DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

int StabilityListTables::PrintStepFaceShearListTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int direction, int firstCase, int lastCase) {
    const CTarvoSafetyFoundResult* head = Result(direction, firstCase);
    if (!head) return -1;
    // The first result fixes the columns for every row, since a table cannot change its columns
    // from row to row. The count is held to 0 to 2; two steps give 6 columns, with the judgement
    // in column 5.
    const int steps = std::clamp(head->GetStepFaceCount(), 0, 2);
    const int columns = 2 * steps + 2;
    const int last = columns - 1;
    auto table = NewListTable(direction, firstCase, lastCase, columns);
    if (!table) return -1;
    const int height = TableHeight(*table);
    if (!surface) return height;

    CPrintTable& t = *table;
    const int mm1 = Mm(1.0);
    const int labelColumn = std::max(Mm(30.0), TextWidth(*surface, t, kListCaseCaption));
    t.SetCell(0, 0, GetDirectionName(direction, 0), kListJoinLeft);
    for (int c = 1; c <= 2 * steps; ++c) t.SetCell(0, c, "", kListJoinLeft);
    t.SetCell(1, 0, kListCaseCaption, kListCaption);
    for (int k = 1; k <= steps; ++k) {
        t.SetCell(1, 2 * k - 1,
                  report::FormatText("%d段目\nτ (%s)", k, UnitText(kListForcePerMetre).c_str()), kListJoinCentre);
    }
    t.SetCell(1, last, "判定", kListCaption);
    // The shear values keep these decimals at any size; they do not go through the overflow test
    // of Force.
    const char* tauFormat = IsSi() ? "%10.1f" : "%10.2f";
    for (int i = firstCase; i <= lastCase; ++i) {
        const CTarvoSafetyFoundResult& result = *Result(direction, i);
        const DirectCheckRecord& check = result.m_checkRecord;
        const int r = i - firstCase + 2;
        // The name is split to the width without the margin, which is added when the column is set
        // below. Splitting to the wider figure would let the text touch the border.
        t.SetCell(r, 0, CaseLabel(*surface, direction, result, i, labelColumn), kListWord9);
        for (int k = 1; k <= steps; ++k) {
            // Each step shows its own relation; the judgement cell is the case's.
            const StepFaceRecord& face = check.m_stepFaces[static_cast<std::size_t>(k - 1)];
            t.SetCell(r, 2 * k - 1,
                      report::FormatText("@RD[τ][1]+@RD[τ][2]=\n %s@RD[τ][a]=", face.m_bOK ? "<" : ">"),
                      kListLabelRight);
            t.SetCell(r, 2 * k, ListLines({Number(tauFormat, face.m_dTauSum), Number(tauFormat, face.m_dTauA)}), kListValue);
        }
        t.SetCell(r, last, check.m_bStepOK ? "OK" : "OUT", kListCaption);
    }

    // The widths are set after the cells because most of them are measured from the cell contents.
    t.SetColumnWidth(0, labelColumn + mm1);
    for (int k = 1; k <= steps; ++k) {
        const int label = 2 * k - 1;
        t.SetColumnWidth(label, ColumnTextWidth(*surface, t, label, 2) + mm1);
        // The sample number is a lower limit, so a list of small values does not get a cramped
        // column.
        const int value = std::max(TextWidth(*surface, t, "88888.8"), ColumnTextWidth(*surface, t, label + 1, 2)) + mm1;
        const int caption = TextWidth(*surface, t, t.Cell(1, label).m_strText) + mm1;
        // The caption lies over both columns, so the value column takes what the label column
        // leaves over. With a caption of 50, a label of 30 and a value of 15, it becomes 20 wide.
        t.SetColumnWidth(label + 1, std::max(value, caption - t.GetColumnWidth(label)));
    }
    t.SetColumnWidth(last, Widest(*surface, t, {"判定", "OUT"}) + mm1);
    DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

int StabilityListTables::PrintStepFaceShearTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int direction, int caseIndex) {
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (!result) return -1;
    const int steps = std::clamp(result->GetStepFaceCount(), 0, 2);
    const bool shortForm = source_.PrintState(direction, caseIndex) == 1;
    const int columns = 2 * steps + 2;
    // The short form drops the nine rows of input and intermediate values and keeps the heading
    // and the last four rows.
    auto table = NewTable(shortForm ? 5 : 14, columns, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    CPrintTable& t = *table;
    t.SetCell(0, 0, "", kListCorner);
    t.SetCell(0, 1, "単位", kListCaption);
    for (int k = 0; k < steps; ++k) t.SetCell(0, 2 + 2 * k, report::FormatText("%d段目", k + 1), kListJoinCentre);

    const auto& faces = result->m_checkRecord.m_stepFaces;
    const auto degrees = [](double radians) { return FormatNumberTrimmed("%10.2f", radians * kListDegreesPerRadian); };
    const auto metres = [](double value) { return FormatNumberTrimmed("%10.3f", value); };
    std::vector<std::string> spread;  // texts over both columns of a step
    std::vector<std::string> paired;  // texts of one column of a pair
    // A row of one value per step, spread over the step's two columns.
    const auto single = [&](int row, const char* caption, int unit, auto value) {
        // The texts are also collected in spread, because the column width is worked out only
        // after all rows are filled. A unit code of zero or less prints a dash, which the
        // judgement row uses.
        t.SetCell(row, 0, caption, kListCaption);
        t.SetCell(row, 1, unit > 0 ? UnitText(unit) : "-", kListCaption);
        for (int k = 0; k < steps; ++k) {
            const std::string text = value(faces[static_cast<std::size_t>(k)]);
            t.SetCell(row, 2 + 2 * k, text, kListJoinCentre);
            spread.push_back(text);
        }
    };
    // A row of two values per step: "first," and "second".
    const auto pair = [&](int row, const char* caption, int unit, auto first, auto second) {
        // The comma belongs to the first text and is measured with it. First right-aligned and
        // second in the next column make the two read as one entry.
        t.SetCell(row, 0, caption, kListCaption);
        t.SetCell(row, 1, UnitText(unit), kListCaption);
        for (int k = 0; k < steps; ++k) {
            const StepFaceRecord& face = faces[static_cast<std::size_t>(k)];
            const std::string a = first(face) + ",";
            const std::string b = second(face);
            t.SetCell(row, 2 + 2 * k, a, kListLabelRight);
            t.SetCell(row, 3 + 2 * k, b, kListValue);
            paired.push_back(a);
            paired.push_back(b);
        }
    };
    // First row of the closing block, 1 in the short form and 10 in the full one. The block fills
    // c to c + 3, which ends on the last row of either form, so an added row must change the row
    // count above as well.
    int c = 1;
    if (!shortForm) {
        single(1, "γ", kListUnitWeight, [](const StepFaceRecord& f) { return Force(f.m_dGamma); });
        single(2, "ｈ", kListMetre, [&](const StepFaceRecord& f) { return metres(f.m_dH); });
        pair(3, "@RD[β][1] , @RD[β][2]", kListDegree, [&](const StepFaceRecord& f) { return degrees(f.m_dBeta1); },
             [&](const StepFaceRecord& f) { return degrees(f.m_dBeta2); });
        pair(4, "@RD[ｑ][1] , @RD[ｑ][2]", kListPressure, [](const StepFaceRecord& f) { return Force(f.m_dQ1); },
             [](const StepFaceRecord& f) { return Force(f.m_dQ2); });
        single(5, "@RD[β][i]", kListDegree, [&](const StepFaceRecord& f) { return degrees(f.m_dBetaI); });
        single(6, "@RD[ｑ][i]", kListPressure, [](const StepFaceRecord& f) { return Force(f.m_dQi); });
        single(7, "@RD[Ｌ][i]", kListMetre, [&](const StepFaceRecord& f) { return metres(f.m_dLi); });
        pair(8, "Ｈ , Ｖ", kListForce, [](const StepFaceRecord& f) { return Force(f.m_dHForce); },
             [](const StepFaceRecord& f) { return Force(f.m_dV); });
        single(9, "θ", kListDegree, [&](const StepFaceRecord& f) { return degrees(f.m_dTheta); });
        c = 10;
    }
    pair(c, "@RD[τ][1] , @RD[τ][2]", kListForcePerMetre, [](const StepFaceRecord& f) { return Force(f.m_dTau1); },
         [](const StepFaceRecord& f) { return Force(f.m_dTau2); });
    single(c + 1, "@RD[τ][1] + @RD[τ][2]", kListForcePerMetre, [](const StepFaceRecord& f) { return Force(f.m_dTauSum); });
    single(c + 2, "@RD[τ][a]", kListForcePerMetre, [](const StepFaceRecord& f) { return Force(f.m_dTauA); });
    single(c + 3, "判定", -1, [](const StepFaceRecord& f) { return std::string(f.m_bOK ? "OK" : "OUT"); });

    FitColumn(*surface, t, 0);
    FitColumn(*surface, t, 1);
    int widestPaired = 0;
    for (const std::string& text : paired) widestPaired = std::max(widestPaired, TextWidth(*surface, t, text));
    int widestSpread = 0;
    for (const std::string& text : spread) widestSpread = std::max(widestSpread, TextWidth(*surface, t, text));
    for (int k = 0; k < steps; ++k) {
        // The step headings lie over both columns like the single values, so they share that
        // maximum.
        widestSpread = std::max(widestSpread, TextWidth(*surface, t, t.Cell(0, 2 + 2 * k).m_strText));
    }
    // A spread text has two columns to itself and needs only half its width from each. With a
    // margin of 4, a paired text of 30 and a spread text of 50, the column is max(34, 27) = 34.
    const int stepColumn = std::max(widestPaired + Mm(2.0), (widestSpread + Mm(2.0)) / 2);
    for (int col = 2; col < columns; ++col) t.SetColumnWidth(col, stepColumn);
    DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

}  // namespace report
