/*
 * Draws one load card from two text tables, a figure and a value table, and puts the frame round
 * them last. The head hangs from the top edge and the conditions stand on the bottom edge, so the
 * given card height decides where the foot falls. The head and conditions widths are settled
 * against each other before either is drawn. The six load values change meaning with the load
 * form, and CardLayoutOf turns them into labelled rows. IsCardComplete repeats the tests on which
 * PrintCard returns 0, so the two must change together.
 */
#include "common/report/tables/anyload_card.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/text_format.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace report {

namespace {

// With this loading state the direction rule and the water condition print as kCardNone; state,
// target and part keep their own text.
constexpr int kCardDeadLoadState = 3;
constexpr char kCardNone[] = " - ";

// One row of the value table: label, value and unit kind.
struct CardValueRow {
    const char* label;
    double value;
    // Does two jobs: UnitText turns it into the unit's text and CardNumber picks the decimals by
    // it.
    int unitKind;
};

// The figure file and the value rows of a load, by its form.
struct CardFormLayout {
    const char* figure;
    std::vector<CardValueRow> rows;
};

// v[0] is the single force or moment, v[1] and v[2] the intensities, v[3] and v[4] positions, and
// v[5] the X of a vertical load on the column. A moment load with v = {50, 0, 0, 1.2, 3.4, 0}
// gives the rows X 1.2, Y 3.4 and M 50.
CardFormLayout CardLayoutOf(int form, const std::array<double, 6>& v) {
    constexpr int kLength = 12, kForce = 17, kMoment = 37, kPerMetre = 29, kPerSquareMetre = 30;
    switch (form) {
    case AnyloadForm::HorizontalConcentrated:
        return {"FigAnyloadH.wmf", {{"Y", v[4], kLength}, {"H", v[0], kForce}}};
    case AnyloadForm::ConcentratedMoment:
        return {"FigAnyloadM.wmf", {{"X", v[3], kLength}, {"Y", v[4], kLength}, {"M", v[0], kMoment}}};
    case AnyloadForm::HorizontalOnColumn:
        return {"FigAnyloadQHC.wmf",
                {{"Y1", v[3], kLength}, {"Y2", v[4], kLength}, {"W1", v[1], kPerMetre}, {"W2", v[2], kPerMetre}}};
    case AnyloadForm::VerticalOnColumn:
        return {"FigAnyloadQVC.wmf",
                {{"X", v[5], kLength},
                 {"Y1", v[3], kLength},
                 {"Y2", v[4], kLength},
                 {"W1", v[1], kPerMetre},
                 {"W2", v[2], kPerMetre}}};
    case AnyloadForm::VerticalOnFooting:
        return {"FigAnyloadQVF.wmf",
                {{"X1", v[3], kLength}, {"X2", v[4], kLength}, {"W1", v[1], kPerSquareMetre},
                 {"W2", v[2], kPerSquareMetre}}};
    // A form without a case of its own also lands here and prints as a vertical force.
    default: return {"FigAnyloadV.wmf", {{"X", v[3], kLength}, {"Y", v[4], kLength}, {"V", v[0], kForce}}};
    }
}

// A value as the card prints it: lengths with three decimals, forces and moments with one (SI) or
// two, intensities with two (SI) or three.
std::string CardNumber(double value, int unitKind, bool si) {
    // The codes 12, 17 and 37 must agree with kLength, kForce and kMoment in CardLayoutOf. Any
    // other code takes the intensity format, so a new unit kind needs a branch here if it wants
    // other decimals.
    const char* format = unitKind == 12                      ? "%10.3f"
                         : unitKind == 17 || unitKind == 37 ? (si ? "%10.1f" : "%10.2f")
                                                            : (si ? "%10.2f" : "%10.3f");
    return FormatNumberTrimmed(format, value);
}

}  // namespace

int AnyloadCard::GetCardHeight() const {
    // 7 pitches are the two head rows and the five condition rows; 1 mm is the margin at top and
    // bottom, 2.5 mm the gap above and below the middle. With a pitch of 5 mm the card is 30 + 35
    // + 7 = 72 mm high, with 8 mm it is 32 + 56 + 7 = 95 mm.
    return std::max(4 * Pitch(), Mm(30.0)) + 7 * Pitch() + 2 * (Mm(1.0) + Mm(2.5));
}

int AnyloadCard::PrintCard(graphics::DrawingSurface* surface, graphics::Point position, int cardHeight,
                           int direction, int loadIndex, int printedNumber, bool inputDataMode) const {
    // The load is not looked up here, so the result is 1 even for a missing load; IsCardComplete
    // gives that answer without a surface.
    if (!surface) return 1;
    CAnyloadInfo load;
    if (!source_.GetCardLoad(loadIndex, load)) return 0;
    const int pitch = Pitch();
    const bool deadLoad = load.m_nLoadingState == kCardDeadLoadState;
    const std::string onPart =
        load.m_nLoadForm == AnyloadForm::VerticalOnFooting ? GetLoadingWord(load.m_nOnColumnPart, 1) : kCardNone;

    // The head: number, name and form.
    auto head = NewTable(2, 4, pitch, false);
    head->SetCell(0, 0, FormatText("(%d)", printedNumber), cell::kLeftMiddle);
    head->SetCell(0, 1, "荷重名", cell::kLeftMiddle);
    head->SetCell(1, 1, "荷重形態", cell::kLeftMiddle);
    head->SetCell(0, 2, ":", cell::kDefault);
    head->SetCell(1, 2, ":", cell::kDefault);
    head->SetCell(0, 3, load.m_strName, cell::kLeftMiddle);
    head->SetCell(1, 3, GetAnyloadFormName(load.m_nLoadForm, wording_.formNameFlag), cell::kLeftMiddle);
    head->SetColumnWidth(0, std::max(5 * Blank(), TextWidth(*surface, head->Cell(0, 0).m_strText)) + Mm(2.0));
    FitColumn(*surface, *head, 1);
    head->SetColumnWidth(2, TextWidth(*surface, ":") + Mm(2.0));
    // The value column: as wide as every word a card can show, or a longer name.
    int words = 20 * Blank();
    // The loop bounds are the numbers of forms, direction rules, water conditions, states and
    // targets. A value added to one of them needs its bound raised, or its word may be wider than
    // the column.
    for (int i = 0; i < 6; ++i) words = std::max(words, TextWidth(*surface, GetAnyloadFormName(i, wording_.formNameFlag)));
    for (int i = 0; i < 2; ++i) words = std::max(words, TextWidth(*surface, GetAnyloadDirectionRuleName(i)));
    for (int i = 0; i < 3; ++i) words = std::max(words, TextWidth(*surface, GetAnyloadWaterConditionName(i)));
    for (int i = 0; i < 4; ++i) {
        words = std::max(words, TextWidth(*surface, GetAnyloadStateName(i, 1)));
        words = std::max(words, TextWidth(*surface, GetAnyloadTargetName(i, wording_.targetNameFlag)));
    }
    for (int flag = 0; flag < 2; ++flag) words = std::max(words, TextWidth(*surface, GetLoadingWord(flag, 1)));
    words = std::max(words, TextWidth(*surface, onPart));
    head->SetColumnWidth(3, words + Mm(2.0));

    // The foot: the conditions, their colons under the head's.
    auto conditions = NewTable(5, 3, pitch, false);
    const char* labels[] = {"慣性力の方向と載荷方向の関係", "水位の有無と荷重載荷の関係", "荷重の載荷状態", "計算対象範囲",
                            wording_.partLabel};
    // The values follow the order of labels; the loop below pairs them by row.
    const std::string values[] = {deadLoad ? kCardNone : GetAnyloadDirectionRuleName(load.m_nDirectionRule),
                                  deadLoad ? kCardNone : GetAnyloadWaterConditionName(load.m_nWaterCondition),
                                  GetAnyloadStateName(load.m_nLoadingState, 1),
                                  GetAnyloadTargetName(load.m_nTarget, wording_.targetNameFlag), onPart};
    for (int r = 0; r < 5; ++r) {
        conditions->SetCell(r, 0, labels[r], cell::kLeftMiddle);
        conditions->SetCell(r, 1, ":", cell::kDefault);
        conditions->SetCell(r, 2, values[r], cell::kLeftMiddle);
    }
    // The conditions' label column spans the head's first two columns. With head columns of 12 and
    // 20 and condition labels of 48, the head's second column grows to 36, and both colons start
    // at 48.
    const int headLabels = head->GetColumnWidth(0) + head->GetColumnWidth(1);
    const int conditionLabels = std::max(ColumnTextWidth(*surface, *conditions, 0) + Mm(2.0), headLabels);
    if (headLabels < conditionLabels) head->SetColumnWidth(1, conditionLabels - head->GetColumnWidth(0));
    conditions->SetColumnWidth(0, conditionLabels);
    // A longer name widens the card up to the right edge of the page body and is cut there.
    const int room = Page().GetPageWidth() - position.x - Mm(2.0) - head->GetColumnWidth(0) - head->GetColumnWidth(1) -
                     head->GetColumnWidth(2) - Mm(2.0);
    const int nameWidth = TextWidth(*surface, load.m_strName);
    if (nameWidth > words) {
        // The column never shrinks below the fixed words. With words 300 and a name of 420, a room
        // of 380 gives a column text of 380, while a room of 280 leaves it at 300; the name is cut
        // to that width either way.
        words = std::max(words, std::min(nameWidth, room));
        if (nameWidth > words) {
            std::string rest = load.m_strName;
            std::string name;
            Page().CutTextToWidth(name, *surface, rest, words);
            head->SetCell(0, 3, name, cell::kLeftMiddle);
        }
        head->SetColumnWidth(3, words + Mm(2.0));
    }
    // Copied only now, after the name may have widened the head. Both tables end up equally wide,
    // which is why the frame width below measures the head alone.
    conditions->SetColumnWidth(1, head->GetColumnWidth(2));
    conditions->SetColumnWidth(2, head->GetColumnWidth(3));

    const int headHeight = DrawTable(*surface, *head, position.x + Mm(1.0), position.y + Mm(1.0));
    DrawTable(*surface, *conditions, position.x + Mm(1.0), position.y + cardHeight - TableHeight(*conditions) - Mm(1.0));

    // The middle: the figure and the values.
    std::array<double, 6> v = load.m_dValues;
    const int y = position.y + Mm(1.0) + headHeight + Mm(2.5);
    // The clip changes the copy v and must come before CardLayoutOf, which copies the numbers into
    // its rows. Input data skips it and prints the values as entered.
    if (!inputDataMode && load.m_nLoadForm == AnyloadForm::VerticalOnFooting &&
        !source_.ClipCardLoadToFooting(direction, v))
        return 0;
    const CardFormLayout layout = CardLayoutOf(load.m_nLoadForm, v);
    graphics::Rect box{position.x + Mm(2.0), y, position.x + Mm(57.0), y + Mm(30.0)};
    if (inputDataMode) {
        if (Observer()) Observer()->OnFigure(box.left, box.top, layout.figure);
        Page().PlaceFigureFile(surface, box, layout.figure);
    } else {
        if (Observer()) Observer()->OnFigure(box.left, box.top, FormatText("任意荷重の図(%d)", loadIndex + 1));
        graphics::SurfaceStateKeeper keep(*surface);
        // DrawCardFigure wants page coordinates, whereas the observer and PlaceFigureFile get the
        // box in report offsets, so the conversion stays in this branch and after the observer
        // call.
        Page().ToPageRect(box);
        source_.DrawCardFigure(*surface, box, direction, loadIndex);
    }
    const int rows = static_cast<int>(layout.rows.size());
    auto valueTable = NewTable(rows, 4, pitch, false);
    for (int r = 0; r < rows; ++r) {
        const CardValueRow& row = layout.rows[static_cast<std::size_t>(r)];
        valueTable->SetCell(r, 0, row.label, cell::kLeftMiddle);
        valueTable->SetCell(r, 1, "=", cell::kDefault);
        valueTable->SetCell(r, 2, CardNumber(row.value, row.unitKind, IsSi()), cell::kRightMiddle);
        valueTable->SetCell(r, 3, UnitText(row.unitKind), cell::kLeftMiddle);
    }
    for (int c = 0; c < 4; ++c) FitColumn(*surface, *valueTable, c);
    DrawTable(*surface, *valueTable, position.x + Mm(59.5), y);

    // The value table starts at 59.5 mm, 2.5 mm right of the figure, and 1 mm of margin makes
    // 60.5. A head of 90 mm and a value table of 40 mm give max(92, 100.5) = 100.5 mm.
    const int width = std::max(TableWidth(*head) + Mm(2.0), TableWidth(*valueTable) + Mm(60.5));
    DrawThinFrame(surface, position, {width, cardHeight});
    return 1;
}

bool AnyloadCard::IsCardComplete(int direction, int loadIndex, bool inputDataMode) const {
    CAnyloadInfo load;
    if (!source_.GetCardLoad(loadIndex, load)) return false;
    // Only the design conditions clip, and only for a load on the footing; the clipped copy is
    // thrown away.
    if (inputDataMode || load.m_nLoadForm != AnyloadForm::VerticalOnFooting) return true;
    std::array<double, 6> v = load.m_dValues;
    return source_.ClipCardLoadToFooting(direction, v);
}

void AnyloadCard::DrawThinFrame(graphics::DrawingSurface* surface, graphics::Point position,
                                graphics::Size size) const {
    if (!surface) return;
    graphics::SurfaceStateKeeper keep(*surface);
    surface->SetPen({{0, 0, 0}, Mm(0.1), graphics::LineStyle::Solid});
    // Without a fill the rectangle leaves the card's contents visible, although it is drawn after
    // them.
    surface->SetBrush({{255, 255, 255}, graphics::FillStyle::None});
    const graphics::Point corner = Page().ToPage(position);
    surface->DrawRectangle({corner.x, corner.y, corner.x + size.width, corner.y + size.height});
}

}  // namespace report
