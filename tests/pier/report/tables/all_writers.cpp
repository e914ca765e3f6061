/*
 * Builds a list of named calls that run the report's table writers on one model, each pairing a
 * closure with the y move expected of it. The constructor hands one context to the writers,
 * SetObserver gives them one observer, and Calls() turns the model's counts into argument ranges.
 * Drawing waits until a closure is run; while building the list, Calls() makes just one measuring
 * call, without a surface. The list reflects the model as it was when built, and its closures
 * point into this object and the model, so both must stay in place while it is used.
 */
#include "pier/report/tables/all_writers.h"

#include "common/report/layout/report_page.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "common/rc/positions/moment_check_position.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/calc/checks/column_level2_status.h"
#include "common/rc/section/rc_base.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace report_test {

// The writers are built from the same context, so they report on the same model and page. Members
// are initialised in the order the class declares them, which puts context_ last; the writers
// therefore take the parameter and not the member. context_ is a reference, so the context must
// outlive this object.
AllWriters::AllWriters(pier::PierReportContext& context)
    : input(context), weights(context), earth(context), cases(context), superstructure(context), anyloads(context),
      stability(context), bearing(context), materials(context), cost(context), piles(context), beam(context),
      quantities(context), stabilityLists(context), bending(context), conditions(context), columnRebar(context),
      shear(context), shearCases(context), columnCases(context), level2(context), context_(context) {}

// Goes through the writers by their common base class. A writer added to the class has to be added
// to this list too, or the observer will not hear of its tables.
void AllWriters::SetObserver(pier::TableObserver* observer) {
    // The list type is spelled out because pointers to different writer classes would not deduce
    // to a single element type.
    for (report::TableWriter* writer : std::initializer_list<report::TableWriter*>{
             &input, &weights, &earth, &cases, &superstructure, &anyloads, &stability, &bearing, &materials, &cost,
             &piles, &beam, &quantities, &stabilityLists, &bending, &conditions, &columnRebar, &shear, &shearCases, &columnCases, &level2})
        writer->SetObserver(observer);
}

// Collects the calls in a fixed order, with ranges taken from the model's current counts. Ranges
// are inclusive, so a count of 5 becomes 0 to 4. Build a new list after changing the model, since
// counts and looked-up pointers are captured now and not read again when a closure runs.
std::vector<WriterCall> AllWriters::Calls() {
    using graphics::DrawingSurface;
    using graphics::Point;
    pier::CTarvoPCalc& model = context_.Model();
    const int pitch = context_.Page().Metrics().linePitch;
    std::vector<WriterCall> calls;
    // Captures calls by reference, which is fine because the helper itself is never stored. The
    // name and writer are moved into the entry.
    const auto add = [&](std::string name, PositionedWriter writer, YMove move) {
        calls.push_back({std::move(name), std::move(writer), move});
    };
    // Adapts writers that take y as a plain int to the positioned form. They receive a copy of p.y
    // and cannot change the point, which is why these entries are marked as not moving y. The
    // inner closure copies the writer, since the parameter is gone by the time the entry runs.
    const auto section = [&](std::string name, std::function<int(DrawingSurface*, int)> writer) {
        add(std::move(name), [writer](DrawingSurface* s, Point& p) { return writer(s, p.y); }, YMove::NotAtAll());
    };

    section("PrintFileAndOptionsSection", [this](DrawingSurface* s, int y) { return input.PrintFileAndOptionsSection(s, y, 1, 1); });
    // Both settings of the last argument are listed, and the suffix tells the two entries apart.
    for (int first = 0; first < 2; ++first) {
        const std::string on = first ? " first on page" : "";
        section("PrintFoundationTypeSection" + on,
                [this, first](DrawingSurface* s, int y) { return input.PrintFoundationTypeSection(s, y, 1, 2, first); });
        section("PrintBodyShapeSection" + on,
                [this, first](DrawingSurface* s, int y) { return input.PrintBodyShapeSection(s, y, 1, 3, first); });
    }
    // The writer's own call yields no height here, so the closure returns one line pitch to
    // satisfy the int result that the adapter expects.
    section("PrintOptionLine", [this, pitch](DrawingSurface* s, int y) {
        input.PrintOptionLine(s, y, "ラベル", std::nullopt, std::nullopt, -1, -1, -1, 1);
        return pitch;
    });

    add("PrintUnitWeightTable", [this](DrawingSurface* s, Point& p) { return weights.PrintUnitWeightTable(s, p); },
        YMove::By(pitch));
    add("PrintSeismicCoefficientTable",
        [this](DrawingSurface* s, Point& p) { return weights.PrintSeismicCoefficientTable(s, p); }, YMove::NotAtAll());
    add("PrintWaterLevelTable", [this](DrawingSurface* s, Point& p) { return weights.PrintWaterLevelTable(s, p); },
        YMove::ByHeight());

    // Two members with two levels give four combinations. Each adds two tables for each of two
    // views plus two tables without a view, six entries, so 24 in all.
    for (int member : {3, 1})
        for (int level = 0; level < 2; ++level) {
            // The record is looked up once per member and level while the list is built. The
            // closures keep the pointer and dereference it when they run, so the record must still
            // exist then.
            const CEarthPressInfo* record = pier::calc::GetStepEarthPressInfo(model, member, level);
            const std::string tail = " member " + std::to_string(member) + " level " + std::to_string(level);
            for (int view = 0; view < 2; ++view) {
                add("PrintEarthPressureCoefficientTable" + tail + " view " + std::to_string(view),
                    [this, member, level, record, view](DrawingSurface* s, Point& p) {
                        return earth.PrintEarthPressureCoefficientTable(s, p, member, level ? 1 : 0, *record, view);
                    },
                    YMove::ByHeight());
                add("PrintBackfillSoilTable" + tail + " view " + std::to_string(view),
                    [this, member, level, record, view](DrawingSurface* s, Point& p) {
                        return earth.PrintBackfillSoilTable(s, p, member, level, *record, view);
                    },
                    YMove::ByHeight());
            }
            add("PrintEarthPressureMethodTable" + tail, [this, member, level, record](DrawingSurface* s, Point& p) {
                return earth.PrintEarthPressureMethodTable(s, p, member, level, *record, 1);
            }, YMove::ByHeight());
            // This table is asked for by member and level alone and does not use the record.
            add("PrintEnteredEarthPressureTable" + tail, [this, member, level](DrawingSurface* s, Point& p) {
                return earth.PrintEnteredEarthPressureTable(s, p, member, level);
            }, YMove::ByHeight());
        }

    for (int direction = 0; direction < 2; ++direction) {
        // The count is read now and captured by value. With 8 cases the ranges below end at index
        // 7.
        const int count = static_cast<int>(model.GetCalcCaseCount(direction));
        const std::string d = " direction " + std::to_string(direction);
        add("PrintDesignLoadCaseTable" + d, [this, direction, count](DrawingSurface* s, Point& p) {
            return cases.PrintDesignLoadCaseTable(s, p, direction, 0, count - 1);
        }, YMove::ByHeight());
        // Starts at the second case, as a continuation would: with 8 cases it covers 1 to 7, while
        // the entry above covers 0 to 7.
        add("PrintDesignLoadCaseTable continued" + d, [this, direction, count](DrawingSurface* s, Point& p) {
            return cases.PrintDesignLoadCaseTable(s, p, direction, 1, count - 1);
        }, YMove::ByHeight());
        add("PrintBearingReactionTables" + d, [this, direction, count](DrawingSurface* s, Point& p) {
            return superstructure.PrintBearingReactionTables(s, p, direction, 0, count - 1);
        }, YMove::ByHeight());
        add("PrintSuperloadPositionTable" + d, [this, direction](DrawingSurface* s, Point& p) {
            return superstructure.PrintSuperloadPositionTable(s, p, direction);
        }, YMove::NotAtAll());
        for (int column = 0; column < 2; ++column)
            for (int all = 0; all < 2; ++all)
                add("PrintInertiaDataTable" + d + " column " + std::to_string(column) + " all " + std::to_string(all),
                    [this, direction, column, all](DrawingSurface* s, Point& p) {
                        return superstructure.PrintInertiaDataTable(s, p, direction, column, all);
                    },
                    YMove::ByHeight());
        // Added whatever the foundation type is, unlike the pile reaction tables further down,
        // which depend on it. The range passed is 0 to -1.
        add("PrintPileRowTable" + d, [this, direction](DrawingSurface* s, Point& p) {
            return piles.PrintPileRowTable(s, p, direction, 0, -1);
        }, YMove::ByHeight());
    }
    const pier::CPierBeamInfo& beamInfo = model.GetBeamInfo();
    for (int kind = 0; kind < 2; ++kind) {
        const int count = static_cast<int>(beamInfo.GetCalcCaseCount(kind));
        add("PrintBeamLoadCaseTable kind " + std::to_string(kind), [this, kind, count](DrawingSurface* s, Point& p) {
            return cases.PrintBeamLoadCaseTable(s, p, kind, 0, count - 1);
        }, YMove::ByHeight());
        for (int line = 0; line < 2; ++line) {
            const int bearings = static_cast<int>(model.GetShoeLoadPositions(line).GetCount());
            // A line without bearings would give a last index of -1, so its reaction tables are
            // left out.
            if (bearings == 0) continue;
            for (int style = 0; style < 2; ++style)
                add("PrintBearingReactionTable kind " + std::to_string(kind) + " line " + std::to_string(line) +
                        " style " + std::to_string(style),
                    [this, kind, line, bearings, style](DrawingSurface* s, Point& p) {
                        return beam.PrintBearingReactionTable(s, p, kind, 0, line, 0, bearings - 1, style);
                    },
                    YMove::ByHeight());
            // The range 0 to 0 covers the one-column table even when the line has more bearings.
            // With a single bearing it has the same arguments as the style 1 entry above and
            // differs only in name.
            add("PrintBearingReactionTable first bearing only, kind " + std::to_string(kind) + " line " +
                    std::to_string(line),
                [this, kind, line](DrawingSurface* s, Point& p) {
                    return beam.PrintBearingReactionTable(s, p, kind, 0, line, 0, 0, 1);
                },
                YMove::ByHeight());
        }
    }
    // Here the same index serves as the bearing line for the position table and as the side for
    // the horizontal reactions. A line with no bearings still gets its entries, with -1 as the
    // last index.
    for (int line = 0; line < 2; ++line) {
        const int bearings = static_cast<int>(model.GetShoeLoadPositions(line).GetCount());
        add("PrintBearingPositionTable line " + std::to_string(line), [this, line, bearings](DrawingSurface* s, Point& p) {
            return superstructure.PrintBearingPositionTable(s, p, line, 0, bearings - 1);
        }, YMove::ByHeight());
        for (int style = 0; style < 2; ++style)
            add("PrintBearingHorizontalReactionTable side " + std::to_string(line) + " style " + std::to_string(style),
                [this, line, bearings, style](DrawingSurface* s, Point& p) {
                    return beam.PrintBearingHorizontalReactionTable(s, p, line, 0, bearings - 1, style);
                },
                YMove::ByHeight());
    }
    for (int typeRow = 0; typeRow < 2; ++typeRow)
        add("PrintLevel2SeismicCoefficientTable type row " + std::to_string(typeRow),
            [this, typeRow](DrawingSurface* s, Point& p) { return beam.PrintLevel2SeismicCoefficientTable(s, p, typeRow); },
            YMove::ByHeight());

    // Uses the first two load cases of direction 0, and the pointer is dereferenced at once, so
    // the model must have both.
    for (int caseIndex = 0; caseIndex < 2; ++caseIndex) {
        const int assigned = model.GetCalcCase(0, caseIndex)->GetAssignCount();
        const std::string c = " case " + std::to_string(caseIndex);
        // The expected move depends on the data: one line pitch when the case has assigned loads,
        // the returned height when it has none.
        add("PrintCaseAnyloadTable" + c, [this, caseIndex](DrawingSurface* s, Point& p) {
            return anyloads.PrintCaseAnyloadTable(s, p, 0, caseIndex, 0, -1);
        }, assigned > 0 ? YMove::By(pitch) : YMove::ByHeight());
        int common = 0;
        // The count has to be finished before the next closure is made, because common is captured
        // by value.
        pier::calc::CountCaseAnyloads(model, 0, caseIndex, common, 0);
        // The shared loads count as well as the assigned ones in choosing the move: 2 common and 0
        // assigned give a move of one pitch, and only 0 and 0 give the returned height.
        add("PrintCaseAnyloadListTable" + c, [this, caseIndex, common](DrawingSurface* s, Point& p) {
            return anyloads.PrintCaseAnyloadListTable(s, p, 0, common, caseIndex, 0, -1);
        }, common + assigned > 0 ? YMove::By(pitch) : YMove::ByHeight());
    }

    add("PrintStabilityAllowableTable",
        [this](DrawingSurface* s, Point& p) { return stability.PrintStabilityAllowableTable(s, p); }, YMove::NotAtAll());
    add("PrintEmbedmentSlopeTable", [this](DrawingSurface* s, Point& p) { return stability.PrintEmbedmentSlopeTable(s, p); },
        YMove::NotAtAll());
    for (int neighbours = 0; neighbours < 2; ++neighbours)
        add("PrintBearingCapacityTable neighbours " + std::to_string(neighbours),
            [this, neighbours](DrawingSurface* s, Point& p) { return bearing.PrintBearingCapacityTable(s, p, neighbours); },
            YMove::ByHeight());
    add("PrintBearingMethodTable", [this](DrawingSurface* s, Point& p) { return bearing.PrintBearingMethodTable(s, p); },
        YMove::ByHeight());
    add("PrintBearingUnitWeightTable",
        [this](DrawingSurface* s, Point& p) { return bearing.PrintBearingUnitWeightTable(s, p); }, YMove::ByHeight());

    for (int member = 0; member < 3; ++member) {
        const std::string m = " member " + std::to_string(member);
        // Of the three material tables listed for each member, this one moves y by a line pitch,
        // while the other two move it by their height.
        add("PrintConcreteAllowableTable" + m,
            [this, member](DrawingSurface* s, Point& p) { return materials.PrintConcreteAllowableTable(s, p, member); },
            YMove::By(pitch));
        add("PrintRebarAllowableTable" + m,
            [this, member](DrawingSurface* s, Point& p) { return materials.PrintRebarAllowableTable(s, p, member); },
            YMove::ByHeight());
        add("PrintElasticModulusTable" + m,
            [this, member](DrawingSurface* s, Point& p) { return materials.PrintElasticModulusTable(s, p, member); },
            YMove::ByHeight());
    }
    add("PrintCostUnitPriceTable", [this](DrawingSurface* s, Point& p) { return cost.PrintCostUnitPriceTable(s, p); },
        YMove::NotAtAll());
    add("PrintQuantityTable", [this](DrawingSurface* s, Point& p) { return quantities.PrintQuantityTable(s, p); },
        YMove::NotAtAll());
    add("PrintCostTable", [this](DrawingSurface* s, Point& p) { return quantities.PrintCostTable(s, p); },
        YMove::NotAtAll());
    for (int direction = 0; direction < 2; ++direction) {
        const int results = model.GetSafetyResultCount(direction);
        // These lists are for foundation type 0 and need at least one result. The pile tables
        // below take the opposite condition on the type, so one list never holds both groups.
        if (model.GetFoundationType() != 0 || results == 0) continue;
        const std::string d = " direction " + std::to_string(direction);
        add("PrintStabilityResultListTable" + d, [this, direction, results](DrawingSurface* s, Point& p) {
            return stabilityLists.PrintStabilityResultListTable(s, p, direction, 0, results - 1);
        }, YMove::ByHeight());
        add("PrintStepFaceShearListTable" + d, [this, direction, results](DrawingSurface* s, Point& p) {
            return stabilityLists.PrintStepFaceShearListTable(s, p, direction, 0, results - 1);
        }, YMove::ByHeight());
        // Takes the single result at index 0 rather than a range, which the check above guarantees
        // to exist.
        add("PrintStepFaceShearTable" + d, [this, direction](DrawingSurface* s, Point& p) {
            return stabilityLists.PrintStepFaceShearTable(s, p, direction, 0);
        }, YMove::ByHeight());
    }

    if (model.GetFoundationType() != 0) {
        const pier::CTarvoPileArrangement& arrangement = model.GetPileArrangement();
        for (int direction = 0; direction < 2; ++direction) {
            const int rows = arrangement.GetRowCount(direction);
            // Index of the last pile in the last row: with 3 rows and 4 piles in the third, the
            // table ends at row index 2, pile index 3. The arrangement needs at least one row in
            // each direction, since rows - 1 is used as an index.
            const int lastPile = arrangement.GetPileCountInRow(direction, rows - 1) - 1;
            const std::string d = " direction " + std::to_string(direction);
            for (int level = 0; level < 2; ++level) {
                add("PrintPileReactionTable" + d + " level " + std::to_string(level),
                    [this, direction, rows, lastPile, level](DrawingSurface* s, Point& p) {
                        return piles.PrintPileReactionTable(s, p, direction, 0, 0, 0, rows - 1, lastPile, level);
                    },
                    YMove::ByHeight());
                // A continuation range that begins at index 1, hence row 2 in the name, and ends
                // at pile 0 of the last row instead of lastPile. It covers a table that neither
                // starts nor ends on a full row.
                add("PrintPileReactionTable from row 2" + d + " level " + std::to_string(level),
                    [this, direction, rows, level](DrawingSurface* s, Point& p) {
                        return piles.PrintPileReactionTable(s, p, direction, 0, 1, 1, rows - 1, 0, level);
                    },
                    YMove::ByHeight());
            }
        }
    }
    // The bending check tables of the member chapters: every computed position of the footing's
    // moment check roots, and the cap beam's positions, in lines of case columns.
    const int perLine = bending.GetBendingTableColumnsPerLine(context_.Page().MmToLogical(1.0));
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CMomentCheckRoot* root = model.GetMomentCheckRoot(section, side);
            if (root == nullptr) continue;
            for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                const CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                const int count = static_cast<int>(position->GetResultCount());
                // Only positions 0 and 1 get a table. Positions without results are passed over
                // too, since last would be -1.
                if (count == 0 || i > 1) continue;
                // One line of columns at most: 10 results with 7 columns per line give 6, and 4
                // results give 3.
                const int last = std::min(count, perLine) - 1;
                // model is a reference, so the closure's reference capture binds to the model
                // itself and not to the local name. The footing member is fetched from it when the
                // entry runs.
                add("PrintFootingBendingTable section " + std::to_string(section) + " side " + std::to_string(side) +
                        " position " + std::to_string(i),
                    [this, &model, position, section, last](DrawingSurface* s, Point& p) {
                        return bending.PrintFootingBendingTable(s, p, model.GetFootingMember(), *position, section, 0,
                                                                last);
                    },
                    YMove::NotAtAll());
            }
        }
    for (int side = 0; side < 2; ++side)
        for (int direction = 0; direction < 2; ++direction) {
            pier::CPierBeamMomentRoot* root = model.GetBeamInfo().GetMomentRoot(side, direction);
            if (root == nullptr || root->GetResultCount() == 0) continue;
            const int last = std::min(static_cast<int>(root->GetResultCount()), perLine) - 1;
            const std::string tail = " side " + std::to_string(side) + " direction " + std::to_string(direction);
            // The member is the same for each side and direction. It is bound by reference to the
            // model's own object, so the closures may use it after this loop has ended.
            const CRcMember& member = model.GetBeamInfo().m_member;
            add("PrintBeamBendingTable" + tail, [this, &member, root, direction, last](DrawingSurface* s, Point& p) {
                return bending.PrintBeamBendingTable(s, p, member, *root, direction, 0, last);
            }, YMove::NotAtAll());
            // The same range is listed without and with the minimum, and the loop index becomes
            // the writer's bool.
            for (int withMinimum = 0; withMinimum < 2; ++withMinimum)
                add("PrintBeamRequiredRebarTable" + tail + (withMinimum ? " with minimum" : ""),
                    [this, &member, root, direction, last, withMinimum](DrawingSurface* s, Point& p) {
                        return bending.PrintBeamRequiredRebarTable(s, p, member, *root, direction, 0, last,
                                                                   withMinimum != 0);
                    },
                    YMove::NotAtAll());
        }
    {
        // The order sets the numbers in the names: 0 is the cap beam, 1 the column and 2 the
        // footing. The array is local to this block, so the closures copy the pointer out of it
        // instead of capturing the array.
        const CRcMember* members[] = {&model.GetBeamInfo().m_member, &model.GetColumnInfo().m_member,
                                      &model.GetFootingMember()};
        // Inside this loop level2 is a plain flag that hides the writer member of the same name.
        // Flag 0 is named level 1 and flag 1 is named level 2.
        for (int m = 0; m < 3; ++m)
            for (int level2 = 0; level2 < 2; ++level2)
                add("PrintMemberDesignConditions member " + std::to_string(m) + " level " + std::to_string(level2 + 1),
                    [this, member = members[m], level2](DrawingSurface* s, Point& p) {
                        // The member is passed only when there is a surface to draw on; a
                        // measuring call without one passes null in its place.
                        return conditions.PrintMemberDesignConditions(s, p, s ? member : nullptr, -1.0, -1.0,
                                                                      level2 != 0);
                    },
                    YMove::ByHeight());
        const pier::CPierColumnInfo& column = model.GetColumnInfo();
        // Evaluated once while the list is built, so later runs of the closure use this answer
        // even if the model's state changes.
        const bool active = pier::calc::IsColumnLevel2Active(model) != 0;
        // Kept in a variable because it is used twice: it may be called below to measure the
        // height, and it is stored as the entry's writer.
        const auto data = [this, &column, active](DrawingSurface* s, Point& p) {
            return conditions.PrintColumnLevel2SectionData(s, p, column.m_segment, column.m_eqBasic, active);
        };
        // The note below the table counts in the height but does not move y.
        const bool note = column.m_eqBasic.m_bLimitDuctility != 0 || column.m_eqBasic.m_bIsolation != 0;
        // A throwaway point for the measuring call, so whatever that call does to y affects no
        // entry.
        Point start{};
        // With a note, the expected move is the height measured without a surface less one line
        // pitch: a height of 300 with a pitch of 20 gives 280. The measuring call happens only in
        // that case.
        add("PrintColumnLevel2SectionData", data, note ? YMove::By(data(nullptr, start) - pitch) : YMove::ByHeight());
    }
    // The rebar tables of the column's level-2 section, face by face.
    if (model.GetColumnInfo().GetLevel2SectionCount() > 0) {
        const pier::CColumnSteelArrangeInfoLevel2* arrangement = model.GetColumnInfo().GetLevel2Section(0);
        CRcBase* section = arrangement->GetSection();
        // The section is tested in the loop condition, so a missing one gives no entries at all
        // instead of a null dereference in the closures.
        for (int face = 0; section != nullptr && face < 4; ++face) {
            const std::string f = " face " + std::to_string(face);
            add("PrintUsedRebarAndRatio" + f, [this, section, face](DrawingSurface* s, Point& p) {
                return columnRebar.PrintUsedRebarAndRatio(s, p, *section, face);
            }, YMove::ByHeight());
            // The last argument is true for face 1 only, so both settings are covered across the
            // four faces.
            add("PrintRebarLayerTable" + f, [this, section, face](DrawingSurface* s, Point& p) {
                return columnRebar.PrintRebarLayerTable(s, p, *section, face, face == 1);
            }, YMove::ByHeight());
            // Only the bar position table needs the face's section data, so a face without it
            // still keeps the two entries added above.
            if (arrangement->GetSectionData(face) == nullptr) continue;
            add("PrintBarPositionTable" + f, [this, arrangement, face](DrawingSurface* s, Point& p) {
                return columnRebar.PrintBarPositionTable(s, p, *arrangement, face, 0, 9);
            }, YMove::ByHeight());
        }
    }
    // Called last, so the shear and level-2 entries follow the rest. It appends to the same vector
    // and leaves the earlier entries unchanged.
    AddShearCalls(calls);
    return calls;
}

}  // namespace report_test
