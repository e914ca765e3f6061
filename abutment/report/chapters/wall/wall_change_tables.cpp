/*
 * Prints two tables for a place above the wall base where the section changes: how the anchorage
 * position is derived for each face, and the stress check that goes with it. Both read the change
 * info held by the section's moment root, found through WctChange, and both fill a face without a
 * governing case with dashes. The block methods wrap the tables with a lead line for the page
 * flow. Without a surface only the height is returned, before any change info is looked up.
 */
#include "abutment/report/chapters/wall/wall_change_tables.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/level2/level2_names.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace abutment {

namespace {

constexpr int kWctCaption = cell::kKeepTextRight | cell::kMergeRight | cell::kMiddle | cell::kLeft;  // 2321
constexpr int kWctSpanLeft = cell::kMergeRight | cell::kLeftMiddle;                                  // 273
constexpr int kWctSpanCentre = cell::kMergeRight | cell::kDefault;                                   // 274
constexpr const char* kWctFaceTitles[2] = {"前面側", "背面側"};

std::string WctMetres(double metres) { return FormatNumberTrimmed("%10.3f", metres) + " m"; }

// Section 0 is the wall base and has no change, so only sections above 0 are looked up. When
// `root` is given it is written in every case, null included. A non-null answer means the root was
// found too, and PrintSectionChangePositionTable relies on this when it reads the root's height
// without a test.
const CWallChangeInfo* WctChange(const AbutmentReportContext& context, int section, const CWallMomentRoot** root) {
    const CAbutTWallInfo& wall = context.Model().GetWallInfo();
    CWallMomentRoot* r = section > 0 ? wall.GetMomentRoot(section) : nullptr;
    if (root != nullptr) *root = r;
    return r != nullptr ? r->GetChangeInfo() : nullptr;
}

}  // namespace

WallChangeTables::WallChangeTables(AbutmentReportContext& context) : report::TableWriter(context), abutment_(context) {}

// One heading row plus 10 data rows, or plus 14 when the change method is 1. The row list in
// PrintSectionChangePositionTable must keep the same counts, since the table is created with this
// number and filled from that list.
int WallChangeTables::PositionRowCount() const {
    return abutment_.Model().GetWallInfo().m_member.m_nSectionChangeMethod == 1 ? 15 : 11;
}

// The face is checked before it is used as an index into m_bending. A negative governing case
// means the face has no case, and the tables then show dashes for it.
bool WallChangeTables::FaceHasCase(int face) const {
    if (face != 0 && face != 1) return false;
    return abutment_.Model().GetWallInfo().m_bending[static_cast<std::size_t>(face)].m_nGoverningCase >= 0;
}

// The lead line is added to the height only when the table succeeds, so a failure keeps its
// negative value.
int WallChangeTables::PrintSectionChangePositionBlock(graphics::DrawingSurface* surface, int y, int section,
                                                      int firstOnPage) {
    const int lead = firstOnPage != 0 ? 0 : Pitch();
    const int h = PrintSectionChangePositionTable(surface, {Mm(1.0), y + lead}, section);
    return h < 0 ? h : h + lead;
}

int WallChangeTables::PrintSectionChangeStressBlock(graphics::DrawingSurface* surface, int y, int section,
                                                    int firstOnPage) {
    const int lead = firstOnPage != 0 ? 0 : Pitch();
    const int h = PrintSectionChangeStressTable(surface, {Mm(1.0), y + lead}, section);
    return h < 0 ? h : h + lead;
}

int WallChangeTables::PrintSectionChangePositionTable(graphics::DrawingSurface* surface,
                                                      const graphics::Point& position, int section) {
    // The method is read back from the row count, so the size of the table and the choice of the
    // extra rows rest on the same test.
    const bool method2 = PositionRowCount() == 15;
    auto table = NewTable(PositionRowCount(), 5, Row12());
    // The title line above the table takes one pitch, the same step that sets `top` below.
    const int height = Pitch() + TableHeight(*table);
    if (!surface) return height;
    const CWallMomentRoot* root = nullptr;
    const CWallChangeInfo* change = WctChange(abutment_, section, &root);
    if (change == nullptr) return -1;
    const CAbutTWallInfo& wall = abutment_.Model().GetWallInfo();
    TextLine(surface, position.x, position.y,
             report::FormatText("第 %d 断面変化位置(竪壁基部から %s)", section, WctMetres(root->GetHeight()).c_str()));
    const int top = position.y + Pitch();

    using K = CWallChangeInfo;
    // A row: caption, symbol, the face value (slot: -1 ho, -2 hx', -3 the root's height, -4 the type,
    // else a value index) and whether the adopted column holds a value.
    struct Row {
        std::string caption;
        std::string symbol;
        int slot;
    };
    // Negative, so that they cannot meet the indexes into face.values, which are used as they
    // stand in the default branch of the switch.
    constexpr int kHo = -1, kDecided = -2, kRootHeight = -3, kType = -4;
    std::vector<Row> rows = {
        {"断面変化タイプ", "", kType},
        {"計算上不要となる位置", "ho", kHo},
        {"@RD[τ][m]<2/3@RD[τ][a1]となる位置", "ho1", K::kHo1},
        {"hoとho1の内,大きい方", "ho'", K::kHoPrime},
        {report::FormatText("継手長(%sφ)", Number("%10.1f", wall.m_member.m_dLapLength).c_str()), "la", K::kLapLength},
        {"", "ho'+la", K::kHoPrimePlusLa},
        {"@RD[σ][s]=1/2@RD[σ][sa]となる位置", "", K::kHalfSigmaSa},
    };
    // Method 1 adds four rows, which brings 11 up to 15. They go in before the anchorage rows so
    // that hx and hx' still close the derivation.
    if (method2) {
        rows.push_back({"@RD[τ][m]<2/3@RD[τ][a2]となる位置", "ho2", K::kHo2});
        rows.push_back({"hoとho2の内,大きい方", "ho\"", K::kHoSecond});
        rows.push_back({"断面変化後の有効高", "d", K::kDepthAfter});
        rows.push_back({"", "ho\"+d+la", K::kHoSecondSum});
    }
    rows.push_back({"計算から求めた定着位置", "hx", K::kHx});
    rows.push_back({"決定した定着位置", "hx'", kDecided});
    rows.push_back({"抵抗ﾓｰﾒﾝﾄ計算位置", "", kRootHeight});

    table->SetCell(0, 0, "計算位置", kWctCaption);
    table->SetCell(0, 1, "", cell::kLeftMiddle);
    table->SetCell(0, 2, kWctFaceTitles[0], cell::kDefault);
    table->SetCell(0, 3, kWctFaceTitles[1], cell::kDefault);
    table->SetCell(0, 4, "採用値", cell::kDefault);
    // The adopted anchorage: the largest of the faces that have a case, taken upward from -1.0.
    double adoptedHx = -1.0;
    // Tells a found maximum from the starting value, so that -1.0 is never printed as a position.
    bool anyCase = false;
    for (int f = 0; f < 2; ++f) {
        if (!FaceHasCase(f)) continue;
        anyCase = true;
        // With 3.2 in front and 4.5 at the back the adopted value is 4.5; if only the front face
        // has a case it is 3.2, whatever the back face holds.
        adoptedHx = std::max(adoptedHx, change->m_faces[static_cast<std::size_t>(f)].values[K::kHx]);
    }
    const auto value = [&](int row, int column, double v) {
        table->SetCell(row, column, WctMetres(v), cell::kRightMiddle);
    };
    const auto dash = [&](int row, int column) { table->SetCell(row, column, "-", cell::kDefault); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 0 is the heading, so list entry i goes to table row i + 1.
        const int r = static_cast<int>(i) + 1;
        const Row& row = rows[i];
        table->SetCell(r, 0, row.caption, kWctCaption);
        table->SetCell(r, 1, row.symbol, cell::kLeftMiddle);
        for (int f = 0; f < 2; ++f) {
            const int column = 2 + f;
            const K::Face& face = change->m_faces[static_cast<std::size_t>(f)];
            // A face without a case is dashed in every row, even for the decided anchorage and the
            // calculation height, which belong to the section and not to the face.
            if (!FaceHasCase(f)) {
                dash(r, column);
                continue;
            }
            switch (row.slot) {
            case kType: table->SetCell(r, column, BarJointTypeName(face.changeType, 1), cell::kDefault); break;
            case kHo: value(r, column, face.ho); break;
            // This value and the root's height are stored once per section, so both faces show the
            // same number.
            case kDecided: value(r, column, change->m_dDecidedAnchorage); break;
            case kRootHeight: value(r, column, root->GetHeight()); break;
            default: value(r, column, face.values[static_cast<std::size_t>(row.slot)]); break;
            }
        }
        // The adopted column has a value for ho and hx alone. The first is read from the change
        // info, the second is the maximum taken above; other rows get a dash.
        if (row.slot == kHo)
            value(r, 4, change->m_dAdoptedHo);
        else if (row.slot == K::kHx && anyCase)
            value(r, 4, adoptedHx);
        else
            dash(r, 4);  // also hx with no face holding a case: not a height of the wall
    }
    const int blank = Blank();
    const int last = table->GetRowCount() - 1;
    // Measured from row 1 to the last, leaving the heading row out of the width.
    table->SetColumnWidth(0, ColumnTextWidth(*surface, *table, 0, 1, last) + blank + Mm(2.0));
    table->SetColumnWidth(1, ColumnTextWidth(*surface, *table, 1, 1, last) + blank + Mm(2.0));
    // The two face columns and the adopted column share the widest value among them, so they come
    // out equally wide.
    int values = 0;
    for (int c = 2; c <= 4; ++c) values = std::max(values, ColumnTextWidth(*surface, *table, c, 1, last));
    for (int c = 2; c <= 4; ++c) table->SetColumnWidth(c, blank + Mm(2.0) + values);
    const int drawn = DrawTable(*surface, *table, position.x, top);
    return drawn < 0 ? drawn : height;
}

// Eight rows are the heading and seven quantities; seven columns are caption, symbol and unit,
// then two positions for each of the two faces.
int WallChangeTables::PrintSectionChangeStressTable(graphics::DrawingSurface* surface,
                                                    const graphics::Point& position, int section) {
    auto table = NewTable(8, 7, Row12());
    // The heading cells hold three lines: face, reference and position. The row is therefore 3.6
    // font heights, multiplied before dividing to stay in whole numbers: 25 gives 900 / 10 = 90.
    // It must be set before the table is measured below.
    table->SetRowHeight(0, FontHeight() * 36 / 10);
    const int height = Pitch() + TableHeight(*table);
    if (!surface) return height;
    const CWallChangeInfo* change = WctChange(abutment_, section, nullptr);
    if (change == nullptr) return -1;
    TextLine(surface, position.x, position.y, "断面変化位置の計算用応力度照査結果");
    const int top = position.y + Pitch();

    const bool si = g_UnitSystem != 0;
    const char* forceFormat = si ? "%10.1f" : "%10.2f";
    const char* stressFormat = si ? "%10.3f" : "%10.2f";
    struct Row {
        const char* caption;
        const char* symbol;
        int unit;
    };
    // The order is fixed by the value(1..7) calls further down, which write by row number; a row
    // moved here must be moved there too.
    static constexpr Row kRows[] = {{"曲げモーメント", "Ｍ", 37}, {"軸力", "Ｎ", 17},        {"中立軸位置", "Ｘ", 4},
                                    {"", "@RD[σ][c]", 21},       {"", "@RD[σ][s]", 21},     {"", "@RD[σ][ca]", 21},
                                    {"", "@RD[σ][sa]", 21}};
    table->SetCell(0, 0, "項　目", kWctSpanCentre);
    table->SetCell(0, 1, "", cell::kDefault);
    table->SetCell(0, 2, "単位", cell::kDefault);
    for (int i = 0; i < 7; ++i) {
        table->SetCell(i + 1, 0, kRows[i].caption, kWctSpanLeft);
        table->SetCell(i + 1, 1, kRows[i].symbol, cell::kLeftMiddle);
        table->SetCell(i + 1, 2, UnitText(kRows[i].unit), cell::kDefault);
    }
    for (int f = 0; f < 2; ++f) {
        const CWallChangeInfo::Face& face = change->m_faces[static_cast<std::size_t>(f)];
        const bool shown = FaceHasCase(f);
        for (int k = 0; k < 2; ++k) {
            // Three label columns come first, then a pair for each face: the back face's second
            // position is 3 + 2 * 1 + 1 = 6.
            const int column = 3 + 2 * f + k;
            // The first column of a pair is the check at ho, the second the one where the steel
            // stress is half the allowable. m_results is indexed by the same k, so heading and
            // figures must change together.
            const double at = k == 0 ? face.ho : face.values[CWallChangeInfo::kHalfSigmaSa];
            table->SetCell(0, column,
                           report::FormatText("%s\n壁基部から\n%s", kWctFaceTitles[f],
                                              shown ? WctMetres(at).c_str() : "-"),
                           cell::kDefault);
            // The heading still names the face, with a dash for its position, and the seven values
            // below are dashed as well.
            if (!shown) {
                for (int r = 1; r <= 7; ++r) table->SetCell(r, column, "-", cell::kDefault);
                continue;
            }
            const CRcWallMomentResult0& result = change->m_results[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)];
            const auto value = [&](int r, const char* format, double v) {
                table->SetCell(r, column, Number(format, v), cell::kRightMiddle);
            };
            value(1, forceFormat, result.m_dMoment);
            value(2, forceFormat, result.m_dAxialForce);
            // A nonzero stress state prints its name in place of a neutral axis depth; the
            // stresses in the rows below are printed either way.
            if (result.m_nStressState != 0)
                table->SetCell(3, column, StressStateName(result.m_nStressState), cell::kDefault);
            else
                value(3, "%10.2f", result.m_dX);
            value(4, stressFormat, result.m_dSigmaC);
            value(5, stressFormat, result.m_dSigmaS);
            value(6, stressFormat, result.m_dSigmaCa);
            value(7, stressFormat, result.m_dSigmaSa);
        }
    }
    const int tenBlanks = 10 * Blank();
    table->SetColumnWidth(1, ColumnTextWidth(*surface, *table, 1, 1) + Mm(2.0));
    table->SetColumnWidth(2, ColumnTextWidth(*surface, *table, 2) + Mm(2.0));
    // Ten blanks are the least width, so columns holding only dashes or short numbers do not
    // shrink.
    for (int c = 3; c <= 6; ++c) table->SetColumnWidth(c, std::max(tenBlanks, ColumnTextWidth(*surface, *table, c)) + Mm(2.0));
    const int head = TextWidth(*surface, "項　目") + Mm(2.0);
    const int caption = ColumnTextWidth(*surface, *table, 0, 1) + Mm(2.0);
    // The heading spans columns 0 and 1, so column 0 has to make up only what column 1 leaves
    // over. With a heading of 40, a column 1 of 18 and captions of 15 it becomes max(15, 22) = 22,
    // and 22 + 18 holds the heading. Column 1 must have its width before this line reads it.
    table->SetColumnWidth(0, std::max(caption, head - table->GetColumnWidth(1)));
    const int drawn = DrawTable(*surface, *table, position.x, top);
    return drawn < 0 ? drawn : height;
}

}  // namespace abutment
