/*
 * Keeps an ordered list of shear bar ranges up the column and lets the user add, change and delete
 * them. A range stores only its start; its end is the start of the next range, or the beam
 * underside for the last, so neighbours always meet and an edited end has to be written into the
 * range above. CopyTiesIn fills the list with copies and StoreTiesIn replaces the column's ranges
 * with copies again. Add and Modify hand a separate data object to the editor and touch the list
 * only when it was accepted.
 */
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "pier/model/column/pier_column_info.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {
constexpr const char* kPositionFormat = "%10.3f";

void Tell(const char* text) {
    platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
}
}  // namespace

ShearBarListPresenter::ShearBarListPresenter(bool withTies, std::int32_t unitSystem)
    : withTies_(withTies), unitSystem_(unitSystem) {}

// Takes ownership; a null record is ignored. An index that is negative or past the end appends, so
// 5 in a list of 3 puts the record last.
void ShearBarListPresenter::InsertRange(std::unique_ptr<CRcShearConfinedArrInfo> record, int index) {
    if (record == nullptr) return;
    if (index < 0 || index >= Count()) ranges_.push_back(std::move(record));
    else ranges_.insert(ranges_.begin() + index, std::move(record));
}

// Appends to whatever the list already holds, so it should start from an empty list to mirror the
// column.
void ShearBarListPresenter::CopyTiesIn(const CPierColumnInfo& column, int direction) {
    for (int i = 0; i < column.GetTieCount(direction); ++i) {
        auto copy = std::make_unique<CRcShearConfinedArrInfo>();
        copy->Copy(*column.GetTie(direction, i));
        InsertRange(std::move(copy));
    }
}

void ShearBarListPresenter::StoreTiesIn(CPierColumnInfo& column, int direction) const {
    // Cleared first, because the loop adds the whole list; otherwise the earlier ranges would
    // remain beside the new ones.
    column.ClearTies(direction);
    for (const auto& range : ranges_) {
        auto copy = std::make_unique<CRcShearConfinedArrInfo>();
        copy->Copy(*range);
        column.InsertTie(direction, std::move(copy), -1);
    }
}

CRcShearConfinedArrInfo* ShearBarListPresenter::GetItem(int i) const {
    return i >= 0 && i < Count() ? ranges_[static_cast<std::size_t>(i)].get() : nullptr;
}

// Needs a valid index, as GetItem returns null for any other and the result is not checked here.
double ShearBarListPresenter::StartOf(int i) const { return GetItem(i)->m_dStoredValue; }

int ShearBarListPresenter::ColWidthTwips(int col) const {
    static const int kWidths[] = {350, 1650, 550, 500, 750, 800, 800, 550, 500, 750, 800};
    // The table covers the layout with ties; the narrower one uses its first columns.
    return col >= 0 && col < Cols() ? kWidths[col] : 0;
}

std::string ShearBarListPresenter::HeaderText(int row, int col) const {
    CUnitLabel units(unitSystem_, 1);
    const std::string length = units.GetText(4, '(');
    const std::string area = units.GetText(5, '(');
    const std::string count = units.GetText(46, '(');
    if (col == 0) return "No.";
    if (col == 1) return "配筋範囲";
    // With ties there are three heading rows: group, name and unit. Without them there are two,
    // name and unit. Columns 0 and 1 and the bar columns repeat their text instead of showing a
    // unit.
    if (withTies_) {
        if (col <= 5 && row == 0) return "帯鉄筋";
        if (col >= 6 && row == 0) return "横拘束筋";
        static const char* const kNames[] = {"", "", "鉄筋", "本数", "間隔", "Aw", "有効長", "鉄筋", "本数", "間隔", "Ah"};
        if (row == 1) return kNames[col];
        switch (col) {
        case 2: case 7: return "鉄筋";
        case 3: case 8: return count;
        case 4: case 6: case 9: return length;
        default: return area;
        }
    }
    static const char* const kNames[] = {"", "", "鉄筋", "本数", "間隔", "Aw"};
    if (row == 0 || col == 2) return kNames[col];
    switch (col) {
    case 3: return count;
    case 4: return length;
    default: return area;
    }
}

bool ShearBarListPresenter::IsRightAligned(int col) const {
    switch (col) {
    case 3: case 4: case 5: case 6: case 8: case 9: case 10: return true;
    default: return false;
    }
}

std::string ShearBarListPresenter::CellText(int row, int col) const {
    const int i = RangeOfRow(row);
    const CRcShearConfinedArrInfo* r = GetItem(i);
    if (r == nullptr) return std::string();
    switch (col) {
    case 0: return std::to_string(i + 1);
    case 1: {
        // The first range shows the base word whatever its stored start is, and the last shows the
        // beam word, having no successor to take an end from.
        const std::string from = i == 0 ? kColumnBaseText : FormatNumberTrimmed(kPositionFormat, r->m_dStoredValue);
        const std::string to = i + 1 < Count() ? FormatNumberTrimmed(kPositionFormat, StartOf(i + 1)) : kBeamUndersideText;
        return from + "～" + to;
    }
    case 2: return r->m_strBarName;
    case 3: return std::to_string(r->m_nSets);
    case 4: return FormatNumberTrimmed(LengthFormat().c_str(), r->m_dSpacing);
    case 5: return FormatNumberTrimmed(AreaFormat().c_str(), r->m_dAw);
    case 6: return FormatNumberTrimmed(LengthFormat().c_str(), r->m_dTieLength);
    case 7: return r->m_strTieBarName;
    case 8: return std::to_string(r->m_nTieSets);
    case 9: return FormatNumberTrimmed(LengthFormat().c_str(), r->m_dTieSpacing);
    case 10: return FormatNumberTrimmed(AreaFormat().c_str(), r->m_dTieBarArea);
    default: return std::string();
    }
}

ShearBarListPresenter::ButtonStates ShearBarListPresenter::StatesAt(int c) const {
    const int n = Count();
    // Position n, just past the last range, is valid for adding only.
    return {c >= 0 && c <= n, c >= 0 && c < n, c >= 0 && c < n};
}

// Position c runs from 0 to n, where n appends and anything lower inserts before range c.
bool ShearBarListPresenter::Add(int c, RangeEditorOpener& editor) {
    const int n = Count();
    if (c < 0 || c > n) {
        Tell("この位置には追加できません");
        return false;
    }
    if (n >= kMaxRanges) {
        Tell("これ以上追加できません");
        return false;
    }
    auto record = std::make_unique<CRcShearConfinedArrInfo>();
    HoopTieData data;
    data.mode = c == n ? RangeEditMode::Append : RangeEditMode::Insert;
    data.startsAtBase = c == 0;
    data.start = c == 0 ? 0.0 : StartOf(c - 1);
    data.lowerLimit = data.start;
    data.endsAtBeam = data.mode == RangeEditMode::Append;
    // The new range may reach up to the end of the range now at c, not merely to its start. With
    // starts 0, 3, 6 and a height of 10, inserting at 1 offers 0 to 6; inserting at 2 has no later
    // start and offers 3 to 10.
    data.end = data.endsAtBeam || c + 1 >= n ? height_ : StartOf(c + 1);
    data.upperLimit = data.end;
    data.grade = grade_;
    data.TakeBars(*record);
    if (!editor.Edit(data)) return false;  // the new record is dropped
    data.Store(*record);
    if (data.mode == RangeEditMode::Append) {
        ranges_.push_back(std::move(record));
    } else {
        ranges_.insert(ranges_.begin() + c, std::move(record));
        // The range that was at c now begins where the new one ends.
        GetItem(c + 1)->m_dStoredValue = data.end;
    }
    fields_.SetModified();
    return true;
}

bool ShearBarListPresenter::Modify(int c, RangeEditorOpener& editor) {
    const int n = Count();
    if (c < 0 || c >= n) {
        Tell("この位置は修正できません");
        return false;
    }
    CRcShearConfinedArrInfo& record = *GetItem(c);
    HoopTieData data;
    data.mode = RangeEditMode::Modify;
    data.startsAtBase = c == 0;
    data.start = c == 0 ? 0.0 : record.m_dStoredValue;
    // The limits reach across both neighbours. For starts 0, 3, 6 and a height of 10, range 1 runs
    // from 3 to 6 and may move within 0 to 10.
    data.lowerLimit = c == 0 ? 0.0 : StartOf(c - 1);
    data.endsAtBeam = c == n - 1;
    data.end = data.endsAtBeam ? height_ : StartOf(c + 1);
    data.upperLimit = c + 2 < n ? StartOf(c + 2) : height_;
    data.grade = grade_;
    data.TakeBars(record);
    if (!editor.Edit(data)) return false;
    data.Store(record);
    // Moving the end from 6 to 7 moves the next range's start to 7. The range below needs no
    // write, since its end is read from this one's start.
    if (!data.endsAtBeam) GetItem(c + 1)->m_dStoredValue = data.end;
    fields_.SetModified();
    return true;
}

bool ShearBarListPresenter::Delete(int c) {
    if (c < 0 || c >= Count()) {
        Tell("この位置は削除できません");
        return false;
    }
    if (platform::Messages().Show("削除してもよろしいですか", platform::DefaultCaption(), platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    // No other start is adjusted: with starts 0, 3, 6, deleting range 1 lets range 0 run on to 6.
    ranges_.erase(ranges_.begin() + c);
    fields_.SetModified();
    return true;
}

bool ShearBarListPresenter::DoubleClick(int c, RangeEditorOpener& editor) {
    if (!editable_) return false;
    // The position just past the last range appends; a negative one goes to Modify, which refuses
    // it with its message.
    return c < Count() ? Modify(c, editor) : Add(c, editor);
}

}  // namespace pier
