/*
 * Holds a working copy of the print order and the chapter selected in its list, and answers what
 * the dialog should show. Check boxes change the chain of chapters, the list's selection picks a
 * record, and the print-kind radios write to that record. The selection is kept as a chapter
 * number, not a line, and -1 stands for none.
 */
#include "common/ui/dialogs/print_order/print_order_presenter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/text/report_text.h"

namespace {

std::string PierChapterTitle(int chapter) { return GetChapterName(chapter, 0); }

}  // namespace

// A check box's position in the vector is its chapter number: in the abutment, chapter 5 is box
// 1611. Both tables are built once, but the choice between them is made at each call.
const PrintOrderPresenter::DialogIds& PrintOrderPresenter::ProgramIds() {
    static const DialogIds pier{410, std::vector<int>(kChapterIds.begin(), kChapterIds.end()),
                                kIdKindGroup, kIdSummary, kIdDetail, kIdList, true};
    static const DialogIds abutment{378, {1608, 1609, 1615, 1616, 1617, 1611, 1614, 1610, 1612, 1613},
                                    1630, 1085, 1606, 1629, false};
    return g_AbutmentProgram != 0 ? abutment : pier;
}

PrintOrderPresenter::PrintOrderPresenter(ChapterTitle title) : title_(title != nullptr ? title : &PierChapterTitle) {}

void PrintOrderPresenter::CopyIn(const PrintOrder& order) {
    order_ = order;
    selected_ = -1;
}

bool PrintOrderPresenter::IsChecked(int chapter) const {
    const CSequencePrintItem* record = order_.GetRecord(chapter);
    return record != nullptr && record->m_bSelected != 0;
}

void PrintOrderPresenter::OnChapterCheck(int chapter, bool checked) {
    if (checked)
        order_.Select(chapter);
    else
        order_.Deselect(chapter);
    // Dropping the selection also turns the print-kind group off until a line is selected again.
    selected_ = -1;
}

std::vector<std::string> PrintOrderPresenter::ListLines() const {
    std::vector<std::string> lines;
    int place = 0;
    for (int chapter : order_.Chapters()) lines.push_back(report::FormatText("(%d)%s", ++place, title_(chapter).c_str()));
    return lines;
}

void PrintOrderPresenter::OnSelchangePrintList(int index) {
    const std::vector<int> chain = order_.Chapters();
    if (chain.empty()) {
        selected_ = -1;
        return;
    }
    // No selection counts as the first line, as the list reports it.
    const std::size_t line = index < 0 ? 0 : static_cast<std::size_t>(index);
    selected_ = line < chain.size() ? chain[line] : -1;
}

bool PrintOrderPresenter::PrintKindEnabled() const {
    // With nothing selected this asks for chapter -1, and the null record then means disabled.
    const CSequencePrintItem* record = order_.GetRecord(selected_);
    return record != nullptr && record->m_bDetailChoice != 0;
}

int PrintOrderPresenter::PrintKind() const {
    const CSequencePrintItem* record = order_.GetRecord(selected_);
    if (record == nullptr) return -1;
    return record->m_bDetail != 0 ? 1 : 0;
}

// Changes only the copy in order_; the opener sees it through Result().
void PrintOrderPresenter::SetDetail(int detail) {
    CSequencePrintItem* record = order_.GetRecord(selected_);
    if (record != nullptr) record->m_bDetail = detail;
}
