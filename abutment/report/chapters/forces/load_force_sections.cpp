/*
 * Writes the sections on the superstructure reactions and the arbitrary loads, each writer
 * returning the height it takes or a negative value on failure. The superstructure table is built
 * here, while the arbitrary-load tables come from a shared table object that reads the abutment
 * through the nested Model. The footing chapter asks for the load counts first and then calls the
 * writers unit by unit. FitCaseAnyloadRows works out how many rows of a result fit by running the
 * writer without a surface.
 */
#include "abutment/report/chapters/forces/load_force_sections.h"

#include "abutment/calc/loads/superstructure_forces.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/forces/abutment_anyload_model.h"
#include "abutment/report/chapters/forces/force_summary_section.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/run_search.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace abutment {

namespace load_force_detail {

// Used for counting in DirectionLoadCount and for looking up in ListedLoad. With two different
// values, a position below the count might not lead to the load that was counted.
constexpr int kLoadListTarget = 1;  // the loads the footing's forces take
constexpr int kAtFooting = 1;
constexpr report::AnyloadWords kAbutmentAnyloadWords{1, "(竪壁・裏込め土部%s)"};

}  // namespace load_force_detail

using namespace load_force_detail;

// The abutment's model as the shared arbitrary-load tables ask it: the stability results at the
// footing's underside (the wall base has no result list of its own in this chapter).
class LoadForceSections::Model : public AbutmentAnyloadModel {
public:
    using AbutmentAnyloadModel::AbutmentAnyloadModel;
    // Turns a position in the direction's list into a load. The group count has to be the one
    // obtained when the same list was counted.
    int ListedLoad(int direction, int position, int groupCount) const override {
        return ::FindDirectionListLoad(calc::AbutmentAnyloadCases(Abutment()), direction, position, groupCount,
                                       kLoadListTarget);
    }
    const CForceTableRoot* CaseForces(int direction, int caseIndex, int /*footing*/) const override {
        return Abutment().FindSafetyResult(direction, caseIndex);
    }
};

// anyloads_ is built on *model_, so the class has to declare model_ first: members are initialised
// in the order of declaration, whatever the order written here.
LoadForceSections::LoadForceSections(AbutmentReportContext& context)
    : report::ForceTables(context), abutment_(context), model_(std::make_unique<Model>(context.Model())),
      anyloads_(context, *model_, kAbutmentAnyloadWords) {}

// Defined here because Model is complete only in this file, and deleting it through the owning
// pointer needs the complete type.
LoadForceSections::~LoadForceSections() = default;

// The arbitrary-load tables belong to an object of their own, which has to be given the observer
// separately.
void LoadForceSections::SetObserver(report::TableObserver* observer) {
    report::ForceTables::SetObserver(observer);
    anyloads_.SetObserver(observer);
}

// Resets groupCount and turns a negative count into 0, so callers need no separate error case.
int LoadForceSections::DirectionLoadCount(int direction, int& groupCount) const {
    groupCount = 0;
    return std::max(0, calc::CountDirectionListLoads(abutment_.Model(), direction, kLoadListTarget, groupCount));
}

// A result that cannot be found counts as having no loads. The error shows up in
// PrintCaseAnyloadForces, where the caption cannot be built.
int LoadForceSections::CaseLoadCount(int direction, int caseIndex) const {
    const CTarvoSafetyBase* forces = abutment_.Model().FindSafetyResult(direction, caseIndex);
    return forces != nullptr ? static_cast<int>(forces->GetAnyloadCount()) : 0;
}

// Heading, notes and direction label belong to case 0 only; later cases add just their table. The
// height returned includes the space left above.
int LoadForceSections::PrintSuperstructureForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int direction, int caseIndex, int firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    const auto cases = [&](int d) { return model.GetCalcCases().GetCalcCaseCount(d); };
    if (caseIndex < 0 || caseIndex >= cases(direction)) return 0;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += 2 * pitch;
    if (caseIndex == 0) {
        // Direction 1 takes over the section title and notes when direction 0 has no cases, so
        // they appear exactly once.
        if (direction == 0 || cases(0) == 0) {
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, kSuperstructureTitle) + pitch;
            TextLine(surface, at.x, at.y, "※Ｍxは時計回りを＋とする。");
            at.y += pitch;
            for (int d = 0; d < 2; ++d) {
                if (cases(d) == 0) continue;
                at.y += PrintForcePositionNote(surface, at, d, d == model.GetStepDirection() ? 1 : 0);
            }
            at.y += pitch;
        }
        TextLine(surface, at.x, at.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += 2 * pitch;
    }
    // A copy, because drawing moves the position it is given. The height is added to `at`, which
    // has to stay where the table began.
    graphics::Point table = at;
    const int height = PrintCaseSuperstructureForces(surface, table, direction, caseIndex, kAtFooting);
    if (height < 0) return height;
    return at.y - y + height;
}

// The height is worked out before anything is drawn, and without a surface the method ends there.
// The position is moved only when drawing.
int LoadForceSections::PrintCaseSuperstructureForces(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int direction, int caseIndex, int atFooting) {
    const CTarvoACalc& model = abutment_.Model();
    const bool footing = atFooting != 0;
    // The forces are read in both passes: a case without superstructure data stops the chapter
    // before a page is printed, not after a page the layout planned as full.
    calc::SuperstructureReaction r;
    // The footing works with level 0; otherwise the forces are taken at the footing's top level.
    const double level = footing ? 0.0 : model.GetStructWallRecord().m_dFootingTopLevel;
    if (calc::CalcSuperstructureReaction(model, direction, caseIndex, r, level, footing ? 1 : 0) == 0) return -1;
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return -1;
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    const bool positions = method.m_nInputMethod == CSuperloadMethod::kInputVXHY;

    const int pitch = Pitch();
    // Seven rows are the header and Ｖ, Ｘ, Ｍx, Ｈ, Ｙ, Ｍy; five are the header, the two forces and
    // their two moments. The calls of `put` below have to fill exactly these.
    auto table = NewTable(positions ? 7 : 5, 4, Row12());
    // Adds eight pitches to the table at the footing, for the case head and the correction below,
    // and one elsewhere. This sum is what gets returned, so a change to the spacing drawn below
    // has to be made here too.
    const int height = TableHeight(*table) + (footing ? 6 : 1) * pitch + (footing ? 2 * pitch : 0);
    if (!surface) return height;

    // The model keeps the moment of V counterclockwise positive; at the footing the chapter prints it
    // clockwise positive.
    const double s = footing ? -1.0 : 1.0;
    int y = PrintSuperstructureCaseHead(surface, position, caseIndex, loadCase->m_strName, footing ? "竪壁" : nullptr,
                                        *table);
    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    const std::string metre = UnitText(12);
    table->SetCell(0, 3, "作用力", cell::kDefault);
    int row = 1;
    std::vector<std::string> singles;
    std::vector<std::string> spans{"項　目"};
    // Fills one row and moves on to the next. A null symbol means that the label spans the item
    // and symbol columns, so its text is collected apart from the single labels for the width
    // calculation.
    const auto put = [&](const char* label, const char* symbol, const std::string& unit, const std::string& value) {
        SetItemCells(*table, row, label, symbol);
        (symbol != nullptr ? singles : spans).emplace_back(label);
        table->SetCell(row, 2, unit, cell::kDefault);
        table->SetCell(row, 3, value, cell::kRightMiddle);
        ++row;
    };
    put("鉛直力", "Ｖ", force, report::ForceText(r.v));
    if (positions) {
        put("作用位置", "Ｘ", metre, report::LengthText(r.eccentricity));
        // Only the moment of V takes the sign: a value of 100 in the model is printed as -100 at
        // the footing, while the moment of H is printed unchanged.
        put("Ｍx", "(=V･X)", moment, report::ForceText(s * r.mv));
    } else {
        put("ＶによるﾓｰﾒﾝﾄＭx", nullptr, moment, report::ForceText(s * r.mv));
    }
    put("水平力", "Ｈ", force, report::ForceText(r.h));
    if (positions) {
        put("作用位置", "Ｙ", metre, report::LengthText(r.leverY));
        put("Ｍy", "(=H･Y)", moment, report::ForceText(r.mh));
    } else {
        put("ＨによるﾓｰﾒﾝﾄＭy", nullptr, moment, report::ForceText(r.mh));
    }

    // The item column the widest single label, widened so that item and symbol hold the widest
    // spanning text.
    int items = 0;
    for (const std::string& text : singles) items = std::max(items, TextWidth(*surface, text) + Mm(2.0));
    const int symbols = ColumnTextWidth(*surface, *table, 1, 1) + Mm(2.0);
    int spanning = 0;
    for (const std::string& text : spans) spanning = std::max(spanning, TextWidth(*surface, text) + Mm(2.0));
    // Taking Mm(2.0) as 2 units, a symbol column of 20 and a widest spanning text of 50 require an
    // item column of at least 50 + 2 - 20 = 32. Both columns together then give 52.
    items = std::max(items, spanning + Mm(2.0) - symbols);
    table->SetColumnWidth(0, items);
    table->SetColumnWidth(1, symbols);
    FitColumn(*surface, *table, 2);
    FitColumn(*surface, *table, 3, 10 * Blank());
    y += DrawTable(*surface, *table, position.x, y);

    // Shows how the moment changes with the wall centre's offset. Both the starting and the
    // resulting moment carry the sign s, so they match the clockwise-positive row of the table
    // above.
    if (footing) {
        y += pitch;
        TextLine(surface, position.x, y, FootingCorrectionTitle(direction == model.GetStepDirection()));
        y += 2 * pitch;
        const double offset = model.GetWallCentreOffset(direction);
        y += DrawFormulaRows(surface, position.x, y,
                             report::AnyloadForceTables::CorrectionRows("Ｍx'", "Ｍx + Ｖ･Ｘ", s * r.mv, r.v, offset,
                                                                        s * r.m),
                             2);
    }
    position.y = y;
    return height;
}

// `load` is a position in the direction's list. Position 0 brings the direction label and the
// title of this part with it.
int LoadForceSections::PrintAnyloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int direction, int groupCount, int load, int firstOnPage) {
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += 2 * pitch;
    if (load == 0) {
        int group = 0;
        // The section title falls to direction 1 when direction 0 has no loads. The count goes
        // into a local variable so that the caller's groupCount stays that of the direction being
        // printed.
        if (direction == 0 || DirectionLoadCount(0, group) <= 0) {
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, kAnyloadTitle) + pitch;
            TextLine(surface, at.x, at.y, "※Ｍxは時計回りを＋、Ｍyは反時計回りを＋とする。");
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += 2 * pitch;
        TextLine(surface, at.x, at.y, "■各荷重の柱中心、底版下端位置の作用力");
        at.y += 2 * pitch;
    }
    // A separate point, set 5 mm in from the text lines, so that `at` still marks the table's top
    // when the height is added up.
    graphics::Point table{at.x + Mm(5.0), at.y};
    const int height = anyloads_.PrintAnyloadForceTable(surface, table, direction, groupCount, load, 0, kAtFooting);
    if (height < 0) return height;
    return at.y - y + height;
}

// Prints rows first..last of one result. Chapter and section numbers are not used, as no section
// title is printed here.
int LoadForceSections::PrintCaseAnyloadForces(graphics::DrawingSurface* surface, int y, int /*chapterNumber*/,
                                              int /*section*/, int direction, int caseIndex, int first, int last,
                                              int firstOnPage) {
    std::string caption;
    if (!ResultCaption(abutment_.Model(), direction, caseIndex, caption)) return -1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // Only the run that begins a result carries the caption and the space above it. A run
    // continuing at row 5, say, opens directly with the position line.
    if (first == 0) {
        if (firstOnPage == 0) at.y += 2 * pitch;
        // The first result of the direction that has loads opens the part (a result without loads
        // prints nothing).
        bool opens = true;
        // With load counts of 0, 4 and 2, result 1 opens the part; result 2 does not, because
        // result 1 already has loads.
        for (int c = 0; c < caseIndex && opens; ++c) opens = CaseLoadCount(direction, c) == 0;
        if (opens) {
            TextLine(surface, at.x, at.y, "■各ｹｰｽの任意荷重による作用力");
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, caption);
        at.y += pitch;
    }
    // An empty range stands for a result without loads and takes one line of text instead of a
    // table.
    if (last < first) {
        TextLine(surface, at.x, at.y, "※任意荷重は割当てられていません");
        return at.y + pitch - y;
    }
    TextLine(surface, at.x, at.y, "・竪壁中心、底版下端位置の作用力");
    at.y += pitch;
    graphics::Point table = at;
    const int height =
        anyloads_.PrintCaseAnyloadTotalsTable(surface, table, direction, caseIndex, first, last, kAtFooting);
    if (height < 0) return height;
    return at.y - y + height;
}

// Measures trial ranges by calling the writer with a null surface, so spacing changed in the
// writer is taken into account here without further work. The zeros stand for the chapter and
// section numbers it ignores.
int LoadForceSections::FitCaseAnyloadRows(int y, int direction, int caseIndex, int first, int& last, int& newPage,
                                          int& error, int firstOnPage) {
    return report::FitRowRange(
        first, CaseLoadCount(direction, caseIndex), Page().GetRoomBelow(y),
        [&](int d) { return PrintCaseAnyloadForces(nullptr, y, 0, 0, direction, caseIndex, first, d, firstOnPage); },
        last, newPage, error);
}

}  // namespace abutment
