#include "abutment/report/chapters/input/load_body_sections.h"

#include "abutment/calc/loads/distributed_loads.h"
#include "abutment/figures/loads/anyload_figure.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/row_run.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace abutment {

namespace {

constexpr char kNoAnyloadNote[] = "※任意荷重は設定されていません。";
constexpr char kNoCaseNote[] = "※荷重ｹｰｽは設定されていません";
constexpr char kNotApplied[] = " - ";
constexpr int kDeadLoadState = 3;

// Unit kinds of the block's values.
constexpr int kBlockLengthKind = 12, kBlockForceKind = 17, kLineLoadKind = 29, kAreaLoadKind = 30, kBlockMomentKind = 37;

// The block's box and its parts, mm.
constexpr double kBlockMargin = 1.0, kBlockSpace = 2.5;
constexpr double kFigureLeft = 2.0, kFigureWidth = 55.0, kFigureHeight = 30.0;
constexpr double kValuesLeft = 59.5;

struct BlockValue {
    const char* symbol;
    double value;
    int kind;
};

struct BlockForm {
    const char* figure;
    std::vector<BlockValue> values;
};

// The figure and the values of a load's form (v: the load's values, clipped or as entered).
BlockForm FormOf(int form, const std::array<double, 6>& v) {
    switch (form) {
    case AnyloadForm::VerticalConcentrated:
        return {"FigAnyloadV.wmf", {{"X", v[3], kBlockLengthKind}, {"Y", v[4], kBlockLengthKind}, {"V", v[0], kBlockForceKind}}};
    case AnyloadForm::HorizontalConcentrated:
        return {"FigAnyloadH.wmf", {{"Y", v[4], kBlockLengthKind}, {"H", v[0], kBlockForceKind}}};
    case AnyloadForm::ConcentratedMoment:
        return {"FigAnyloadM.wmf", {{"X", v[3], kBlockLengthKind}, {"Y", v[4], kBlockLengthKind}, {"M", v[0], kBlockMomentKind}}};
    case AnyloadForm::HorizontalOnColumn:
        return {"FigAnyloadQHC.wmf",
                {{"Y1", v[3], kBlockLengthKind}, {"Y2", v[4], kBlockLengthKind}, {"W1", v[1], kLineLoadKind},
                 {"W2", v[2], kLineLoadKind}}};
    case AnyloadForm::VerticalOnColumn:
        return {"FigAnyloadQVC.wmf",
                {{"X", v[5], kBlockLengthKind}, {"Y1", v[3], kBlockLengthKind}, {"Y2", v[4], kBlockLengthKind},
                 {"W1", v[1], kLineLoadKind}, {"W2", v[2], kLineLoadKind}}};
    default:
        return {"FigAnyloadQVF.wmf",
                {{"X1", v[3], kBlockLengthKind}, {"X2", v[4], kBlockLengthKind}, {"W1", v[1], kAreaLoadKind},
                 {"W2", v[2], kAreaLoadKind}}};
    }
}

// Lengths "%10.3f"; forces and moments one decimal in SI units, two otherwise; intensities two in SI
// units, three otherwise.
const char* ValueFormat(int kind, bool si) {
    if (kind == kBlockLengthKind) return "%10.3f";
    if (kind == kLineLoadKind || kind == kAreaLoadKind) return si ? "%10.2f" : "%10.3f";
    return si ? "%10.1f" : "%10.2f";
}

}  // namespace

bool LoadBodySections::Detailed() const { return Abutment().IsDetailedPrint(0) != 0; }

int LoadBodySections::GetAnyloadBlockHeight() const {
    return std::max(4 * Pitch(), Mm(30.0)) + 7 * Pitch() + 2 * (Mm(kBlockMargin) + Mm(kBlockSpace));
}

int LoadBodySections::PrintAnyloadBlock(graphics::DrawingSurface* surface, graphics::Point position,
                                        int blockHeight, int direction, int loadIndex, int number,
                                        int inputChapter) {
    CAnyloadInfo load;
    if (!surface || !Model().GetAnyload(load, loadIndex)) return 0;
    const int pitch = Pitch();
    const bool deadLoad = load.m_nLoadingState == kDeadLoadState;
    const bool onFooting = load.m_nLoadForm == AnyloadForm::VerticalOnFooting;

    std::array<double, 6> v = load.m_dValues;
    if (inputChapter == 0 && onFooting) {
        double start = v[3], length = v[4] - v[3];
        if (calc::ClipLoadToFooting(Model(), direction, start, length, v[1], v[2]) == 0) return 0;
        v[3] = start;
        v[4] = start + length;
    }

    // The head: number, name and form.
    auto head = NewTable(2, 4, pitch, false);
    head->SetCell(0, 0, report::FormatText("(%d)", number + 1), cell::kLeftMiddle);
    head->SetCell(0, 1, "荷重名", cell::kLeftMiddle);
    head->SetCell(0, 2, ":", cell::kDefault);
    head->SetCell(0, 3, load.m_strName, cell::kLeftMiddle);
    head->SetCell(1, 1, "荷重形態", cell::kLeftMiddle);
    head->SetCell(1, 2, ":", cell::kDefault);
    head->SetCell(1, 3, GetAnyloadFormName(load.m_nLoadForm, 1), cell::kLeftMiddle);

    // The foot: the conditions under which the load acts.
    auto conditions = NewTable(5, 3, pitch, false);
    const char* labels[] = {"慣性力の方向と載荷方向の関係", "水位の有無と荷重載荷の関係", "荷重の載荷状態", "計算対象範囲",
                            "壁部/裏込め土部に載荷"};
    const std::string values[] = {deadLoad ? kNotApplied : GetAnyloadDirectionRuleName(load.m_nDirectionRule),
                                  deadLoad ? kNotApplied : GetAnyloadWaterConditionName(load.m_nWaterCondition),
                                  GetAnyloadStateName(load.m_nLoadingState, 1), GetAnyloadTargetName(load.m_nTarget, 1),
                                  onFooting ? GetLoadingWord(load.m_nOnColumnPart, 1) : kNotApplied};
    for (int r = 0; r < 5; ++r) {
        conditions->SetCell(r, 0, labels[r], cell::kLeftMiddle);
        conditions->SetCell(r, 1, ":", cell::kDefault);
        conditions->SetCell(r, 2, values[r], cell::kLeftMiddle);
    }

    // Widths: the colons of head and foot line up, and both value columns take every word a block
    // can show.
    head->SetColumnWidth(0, std::max(5 * Blank(), TextWidth(*surface, head->Cell(0, 0).m_strText)) + Mm(2.0));
    head->SetColumnWidth(1, std::max(TextWidth(*surface, "荷重名"), TextWidth(*surface, "荷重形態")) + Mm(2.0));
    const int conditionLabels = ColumnTextWidth(*surface, *conditions, 0) + Mm(2.0);
    const int headLabels = head->GetColumnWidth(0) + head->GetColumnWidth(1);
    if (headLabels < conditionLabels) head->SetColumnWidth(1, conditionLabels - head->GetColumnWidth(0));
    conditions->SetColumnWidth(0, conditionLabels);
    const int colon = TextWidth(*surface, ":") + Mm(2.0);
    head->SetColumnWidth(2, colon);
    conditions->SetColumnWidth(1, colon);
    int words = std::max(20 * Blank(), TextWidth(*surface, load.m_strName));
    for (int i = 0; i < 6; ++i) words = std::max(words, TextWidth(*surface, GetAnyloadFormName(i, 1)));
    for (int i = 0; i < 2; ++i) words = std::max(words, TextWidth(*surface, GetAnyloadDirectionRuleName(i)));
    for (int i = 0; i < 3; ++i) words = std::max(words, TextWidth(*surface, GetAnyloadWaterConditionName(i)));
    for (int i = 0; i < 4; ++i) {
        words = std::max(words, TextWidth(*surface, GetAnyloadStateName(i, 1)));
        words = std::max(words, TextWidth(*surface, GetAnyloadTargetName(i, 1)));
    }
    for (int flag = 0; flag < 2; ++flag) words = std::max(words, TextWidth(*surface, GetLoadingWord(flag, 1)));
    words = std::max(words, TextWidth(*surface, values[4]));
    head->SetColumnWidth(3, words + Mm(2.0));
    conditions->SetColumnWidth(2, words + Mm(2.0));

    const int headHeight = DrawTable(*surface, *head, position.x + Mm(kBlockMargin), position.y + Mm(kBlockMargin));
    DrawTable(*surface, *conditions, position.x + Mm(kBlockMargin),
              position.y + blockHeight - TableHeight(*conditions) - Mm(kBlockMargin));

    // The middle: the figure and the values.
    const int y1 = position.y + Mm(kBlockMargin) + headHeight + Mm(kBlockSpace);
    const BlockForm form = FormOf(load.m_nLoadForm, v);
    if (inputChapter != 0) {
        FigureFile(surface, position.x + Mm(kFigureLeft), y1, kFigureWidth, kFigureHeight, form.figure);
    } else {
        graphics::Rect box{position.x + Mm(kFigureLeft), y1, position.x + Mm(kFigureLeft + kFigureWidth),
                           y1 + Mm(kFigureHeight)};
        graphics::SurfaceStateKeeper keep(*surface);
        Page().ToPageRect(box);
        figures::DrawAnyloadFigure(Model(), *surface, box, direction, loadIndex);
    }
    const bool si = IsSi();
    const int rows = static_cast<int>(form.values.size());
    auto valueTable = NewTable(rows, 4, pitch, false);
    for (int r = 0; r < rows; ++r) {
        const BlockValue& value = form.values[static_cast<std::size_t>(r)];
        valueTable->SetCell(r, 0, value.symbol, cell::kLeftMiddle);
        valueTable->SetCell(r, 1, "=", cell::kDefault);
        valueTable->SetCell(r, 2, Number(ValueFormat(value.kind, si), value.value), cell::kRightMiddle);
        valueTable->SetCell(r, 3, UnitText(value.kind), cell::kLeftMiddle);
    }
    for (int c = 0; c < 4; ++c) FitColumn(*surface, *valueTable, c);
    DrawTable(*surface, *valueTable, position.x + Mm(kValuesLeft), y1);

    // The frame, 0.1 mm black.
    const int width = std::max(TableWidth(*head) + Mm(2.0), Mm(kValuesLeft) + TableWidth(*valueTable) + Mm(1.0));
    graphics::SurfaceStateKeeper keep(*surface);
    surface->SetPen({{0, 0, 0}, Mm(0.1), graphics::LineStyle::Solid});
    surface->SetBrush({{255, 255, 255}, graphics::FillStyle::None});
    const graphics::Point corner = Page().ToPage(position);
    surface->DrawRectangle({corner.x, corner.y, corner.x + width, corner.y + blockHeight});
    return 1;
}

int LoadBodySections::PrintAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                          int firstLoad, int lastLoad, int first) {
    const int count = static_cast<int>(Model().GetAnyloadCount());
    if (lastLoad < 0) lastLoad = count - 1;
    const bool none = lastLoad < firstLoad || lastLoad < 0;
    const int pitch = Pitch();
    int at = y;
    if (firstLoad == 0) {
        at += Gap(first);
        at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "任意荷重") + pitch;
        if (!none) {
            at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "任意荷重の設定") + pitch;
        } else {
            TextLine(surface, Mm(8.0), at, kNoAnyloadNote);
            at += pitch;
        }
    } else if (first == 0) {
        // A block printed on its own keeps the line that stands between blocks.
        at += pitch;
    }
    if (none) return at - y;
    const int block = GetAnyloadBlockHeight();
    for (int i = firstLoad; i <= lastLoad; ++i) {
        if (i >= count) return -1;
        if (i > firstLoad) at += pitch;
        if (surface && PrintAnyloadBlock(surface, {Mm(8.0), at}, block, 0, i, i, 1) == 0) return -1;
        at += block;
    }
    return at - y;
}

int LoadBodySections::PrintAnyloadAssignmentSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                    int sectionNo, int direction, int caseIndex, int firstRow,
                                                    int lastRow, int first) {
    if (Model().GetAnyloadCount() == 0) return 0;
    const CalcCaseLists& cases = Model().GetCalcCases();
    const bool noCases = cases.GetCalcCaseCount(direction) == 0;
    if (!noCases) {
        const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, caseIndex);
        if (c == nullptr) return -1;
        if (lastRow < 0) lastRow = c->GetAssignCount() - 1;
    }
    const int pitch = Pitch();
    int at = y;
    if (first == 0 && firstRow == 0) at += (direction == 0 && caseIndex == 0 ? 2 : 1) * pitch;
    if (firstRow == 0 && caseIndex == 0) {
        if (direction == 0)
            at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 2, "任意荷重の割当") + pitch;
        TextLine(surface, Mm(8.0), at, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at += pitch;
    }
    if (noCases) {
        TextLine(surface, Mm(8.0), at, kNoCaseNote);
        return at + pitch - y;
    }
    LoadCaseTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point position{Mm(8.0), at};
    const int t = tables.PrintCaseAnyloadTable(surface, position, direction, caseIndex, firstRow, lastRow);
    return t < 0 ? t : at - y + t;
}

int LoadBodySections::FitAnyloadAssignmentRows(int direction, int caseIndex, int& firstRow, int& lastRow, int& y,
                                               bool paginate, bool first) {
    const CTarvoCalcCaseInfo* c = Model().GetCalcCases().GetCalcCase(direction, caseIndex);
    if (c == nullptr) return -1;
    return report::WalkListRuns(
        c->GetAssignCount(), firstRow, lastRow, y, paginate, first, report::kKeepThreeRows,
        [this](int at) { return Page().GetRoomBelow(at); },
        [&](int a, int b, bool onTop) {
            return PrintAnyloadAssignmentSection(nullptr, 0, 0, 0, direction, caseIndex, a, b, onTop ? 1 : 0);
        });
}

}  // namespace abutment
