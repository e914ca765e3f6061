/*
 * Prints the arbitrary loads of the input data, one shared card per load, and then the loads
 * assigned to a load case, as tables in runs of rows. The class at the top lets the shared card
 * read, clip and draw loads from the abutment's model, and the card methods build such a source
 * and a card afresh for the call. Without a surface the section writers only add up heights, so
 * measuring and drawing follow the same path. Load and case indices count from 0, and a negative
 * result tells the caller that a load, case or card could not be printed.
 */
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
#include "common/report/tables/anyload_card.h"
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

// The abutment's model behind the shared arbitrary-load card.
class AbutmentAnyloadCardSource : public report::AnyloadCardSource {
public:
    explicit AbutmentAnyloadCardSource(const CTarvoACalc& model) : model_(model) {}

    bool GetCardLoad(int loadIndex, CAnyloadInfo& load) const override { return model_.GetAnyload(load, loadIndex) != 0; }
    // The footing clip works on start and length, while the card keeps start and end in v[3] and
    // v[4]. A load from 1.0 to 4.0 goes in as start 1.0, length 3.0; if it comes back as 1.5 and
    // 2.0, the card gets 1.5 and 3.5. When nothing is left the result is false and v[3] and v[4]
    // keep their values.
    bool ClipCardLoadToFooting(int direction, std::array<double, 6>& v) const override {
        double start = v[3], length = v[4] - v[3];
        if (calc::ClipLoadToFooting(model_, direction, start, length, v[1], v[2]) == 0) return false;
        v[3] = start;
        v[4] = start + length;
        return true;
    }
    void DrawCardFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                        int loadIndex) const override {
        figures::DrawAnyloadFigure(model_, surface, box, direction, loadIndex);
    }

private:
    // Held by reference, so the model must outlive the source; the methods below create both
    // source and card on the stack for one call.
    const CTarvoACalc& model_;
};

// The abutment's words: the forms and targets as its input names them, and a load on the footing
// acts on the wall or the backfill.
constexpr report::AnyloadCardWording kAbutmentCardWording{1, 1, "壁部/裏込め土部に載荷"};

}  // namespace

bool LoadBodySections::Detailed() const { return Abutment().IsDetailedPrint(0) != 0; }

// Takes no load index: one height holds for all cards, which lets the section below ask for it
// once.
int LoadBodySections::GetAnyloadBlockHeight() const {
    AbutmentAnyloadCardSource source(Model());
    return report::AnyloadCard(Abutment(), source, kAbutmentCardWording).GetCardHeight();
}

bool LoadBodySections::IsAnyloadBlockComplete(int direction, int loadIndex, int inputChapter) const {
    AbutmentAnyloadCardSource source(Model());
    return report::AnyloadCard(Abutment(), source, kAbutmentCardWording)
        .IsCardComplete(direction, loadIndex, inputChapter != 0);
}

// Draws only, so a null surface gives 0 just as an incomplete card does; the height for measuring
// comes from GetAnyloadBlockHeight. The number counts from 0 and is printed one higher.
int LoadBodySections::PrintAnyloadBlock(graphics::DrawingSurface* surface, graphics::Point position,
                                        int blockHeight, int direction, int loadIndex, int number,
                                        int inputChapter) {
    if (!surface || !IsAnyloadBlockComplete(direction, loadIndex, inputChapter)) return 0;
    AbutmentAnyloadCardSource source(Model());
    report::AnyloadCard card(Abutment(), source, kAbutmentCardWording);
    card.SetObserver(Observer());
    return card.PrintCard(surface, position, blockHeight, direction, loadIndex, number + 1, inputChapter != 0);
}

// Unlike PrintAnyloadBlock this does not ask whether the card is complete. A missing load gives
// -1, and without a surface the 1 only says that the load exists; it is not a height.
int LoadBodySections::PrintAnyloadBlockOrHead(graphics::DrawingSurface* surface, graphics::Point position,
                                              int blockHeight, int direction, int loadIndex, int number) {
    CAnyloadInfo load;
    if (Model().GetAnyload(load, loadIndex) == 0) return -1;
    if (!surface) return 1;
    AbutmentAnyloadCardSource source(Model());
    report::AnyloadCard card(Abutment(), source, kAbutmentCardWording);
    card.SetObserver(Observer());
    return card.PrintCard(surface, position, blockHeight, direction, loadIndex, number + 1, false);
}

int LoadBodySections::PrintAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                          int firstLoad, int lastLoad, int first) {
    const int count = static_cast<int>(Model().GetAnyloadCount());
    // A negative last load means up to the end of the list. With no loads it becomes -1, which
    // selects the note instead of the cards.
    if (lastLoad < 0) lastLoad = count - 1;
    const bool none = lastLoad < firstLoad || lastLoad < 0;
    const int pitch = Pitch();
    int at = y;
    // Only the run that starts at load 0 carries the titles; a later run starts with its cards.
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
        // A range reaching past the list fails in both passes, before the card is drawn.
        if (i >= count) return -1;
        // The blank line stands between cards only: loads 0 to 2 take three blocks and two lines.
        if (i > firstLoad) at += pitch;
        // With a surface, a card that prints nothing ends the section with -1. Loads are numbered
        // by their place in the whole list, so a run starting at load 3 begins with number 4.
        if (surface && PrintAnyloadBlock(surface, {Mm(8.0), at}, block, 0, i, i, 1) == 0) return -1;
        at += block;
    }
    return at - y;
}

int LoadBodySections::PrintAnyloadAssignmentSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                    int sectionNo, int direction, int caseIndex, int firstRow,
                                                    int lastRow, int first) {
    // Without arbitrary loads there is nothing to assign, so no title is printed either and the
    // height is 0.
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
    // Two lines before the very first table, one before that of a later case or direction, none at
    // the top of a page or when a case continues from a later row.
    if (first == 0 && firstRow == 0) at += (direction == 0 && caseIndex == 0 ? 2 : 1) * pitch;
    // The direction's name stands once, above its first case, and the subsection title once, above
    // direction 0.
    if (firstRow == 0 && caseIndex == 0) {
        if (direction == 0)
            at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 2, "任意荷重の割当") + pitch;
        TextLine(surface, Mm(8.0), at, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at += pitch;
    }
    // Reached before the table is built, because no case was looked up in this branch; the note
    // follows the direction's name.
    if (noCases) {
        TextLine(surface, Mm(8.0), at, kNoCaseNote);
        return at + pitch - y;
    }
    LoadCaseTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point position{Mm(8.0), at};
    const int t = tables.PrintCaseAnyloadTable(surface, position, direction, caseIndex, firstRow, lastRow);
    // A negative result of the table is passed on as it is; adding the heading's height could turn
    // it into a valid-looking height.
    return t < 0 ? t : at - y + t;
}

int LoadBodySections::FitAnyloadAssignmentRows(int direction, int caseIndex, int& firstRow, int& lastRow, int& y,
                                               bool paginate, bool first) {
    const CTarvoCalcCaseInfo* c = Model().GetCalcCases().GetCalcCase(direction, caseIndex);
    if (c == nullptr) return -1;
    // Each trial run of rows is measured by the printing method itself with a null surface, so the
    // heading and gap of the first run count towards the room it needs. A run at the top of a page
    // is measured without the gap.
    return report::WalkListRuns(
        c->GetAssignCount(), firstRow, lastRow, y, paginate, first, report::kKeepThreeRows,
        [this](int at) { return Page().GetRoomBelow(at); },
        [&](int a, int b, bool onTop) {
            return PrintAnyloadAssignmentSection(nullptr, 0, 0, 0, direction, caseIndex, a, b, onTop ? 1 : 0);
        });
}

}  // namespace abutment
