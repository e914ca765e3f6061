/*
 * Edits one height range in a private copy, data_, whose members the constructor ties to the input
 * fields. CopyIn must come before Open: it brings the data and the number formats, while Open
 * looks up the bars of the grade, recomputes the areas and sets the ranges of the two ends. From
 * then on each accepted field passes through OnAccepted, which keeps areas, end ranges and the
 * change mark in step. CheckEnds tests the ends against the neighbouring ranges.
 */
#include "pier/ui/dialogs/column/hoop_tie_presenter.h"

#include "common/model/text/unit_label.h"
#include "platform/core/message_service.h"

#include <algorithm>

namespace pier {

namespace {
constexpr double kLargest = 1000000.0;
constexpr const char* kCountFormat = "%10.0f";  // shown as a whole number, like "%d"
}  // namespace

HoopTiePresenter::HoopTiePresenter(bool withTies) : withTies_(withTies) {
    // The two ends start with an empty range 0 to 0; Open puts the real bounds in through
    // SetEndRanges, since they depend on the data.
    AddField(kIdStart, {0.0, 0.0, fields::kBothOpen}, kPositionFormat, data_.start);
    AddField(kIdEnd, {0.0, 0.0, fields::kBothOpen}, kPositionFormat, data_.end);
    AddCount(kIdHoopCount, data_.hoopCount);
    // The empty format leaves the field to the default that CopyIn sets for the unit system.
    AddField(kIdHoopSpacing, {0.0, kLargest, fields::kBothOpen}, std::string(), data_.hoopSpacing);
    AddField(kIdAw, {0.0, kLargest, fields::kBothOpen}, std::string(), data_.aw);
    if (withTies_) {
        AddCount(kIdTieCount, data_.tieCount);
        AddField(kIdTieSpacing, {0.0, kLargest, fields::kBothOpen}, std::string(), data_.tieSpacing);
        AddField(kIdTieLength, {0.0, kLargest, fields::kBothOpen}, std::string(), data_.tieLength);
        AddField(kIdAh, {0.0, kLargest, fields::kBothOpen}, std::string(), data_.ah);
    }
    fields_.SetOnAccepted([this](int id) { OnAccepted(id); });
}

void HoopTiePresenter::AddField(int id, const fields::Range& range, const std::string& format, double& member) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = range;
    setup.family = fields::RangeFamily::Held;
    setup.format = format;
    fields_.AddField(setup, member);
}

// Both bounds are open, so a count of 0 is refused and the area products stay above zero for a bar
// with an area.
void HoopTiePresenter::AddCount(int id, std::int32_t& member) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {0.0, 10000.0, fields::kBothOpen | fields::kIntegerBounds};
    setup.family = fields::RangeFamily::Held;
    setup.format = kCountFormat;
    fields_.AddField(setup, member);
}

std::string HoopTiePresenter::Caption() const {
    static const char* const kWords[] = {"修正", "追加", "挿入"};
    // The clamp keeps a mode outside the enumeration from reading past the three words.
    const int mode = std::clamp(static_cast<int>(data_.mode), 0, 2);
    return std::string(withTies_ ? "帯鉄筋/横拘束筋の" : "帯鉄筋の") + kWords[mode];
}

// Assigns into the existing data_ object, so the fields tied to its members in the constructor
// stay valid.
void HoopTiePresenter::CopyIn(const HoopTieData& data, std::int32_t unitSystem) {
    data_ = data;
    unitSystem_ = unitSystem;
    const bool si = unitSystem == 1;
    fields_.SetDefaultFormat(si ? "%10.1f" : "%10.2f");        // lengths
    // Areas need more decimals outside SI because the numbers are a hundred times smaller: 126.7
    // mm² is 1.267 cm².
    for (const int area : {int(kIdAw), int(kIdAh)}) fields_.SetFieldFormat(area, si ? "%10.1f" : "%10.3f");
}

std::string HoopTiePresenter::LengthUnit() const { return CUnitLabel(unitSystem_, 1).GetPlainText(4); }
std::string HoopTiePresenter::AreaUnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(5); }

void HoopTiePresenter::Open() {
    bars_ = GradeBars(data_.grade);
    // An area handed in is replaced by count × the table area of the selected bar.
    hoopBar_ = std::max(0, FindGradeBar(bars_, data_.hoopBar));
    tieBar_ = std::max(0, FindGradeBar(bars_, data_.tieBar));
    if (!bars_.empty()) {
        const GradeBar& hoop = bars_[static_cast<std::size_t>(hoopBar_)];
        data_.hoopBar = hoop.name;
        data_.hoopBarArea = hoop.area;
        data_.aw = data_.hoopCount * hoop.area;
        if (withTies_) {
            const GradeBar& tie = bars_[static_cast<std::size_t>(tieBar_)];
            data_.tieBar = tie.name;
            data_.tieBarArea = tie.area;
            data_.ah = data_.tieCount * tie.area;
        }
    }
    SetEndRanges();
    fields_.SetFieldInUse(kIdStart, !data_.startsAtBase);
    fields_.SetFieldInUse(kIdEnd, !data_.endsAtBeam);
    fields_.Open();
    if (data_.startsAtBase) fields_.WriteText(kIdStart, kColumnBaseText);
    if (data_.endsAtBeam) fields_.WriteText(kIdEnd, kBeamUndersideText);
    accepted_.clear();
    // Taken after the areas are recomputed, so the replacement done on opening does not itself
    // count as a change by the user.
    for (const int id : fields_.FieldIds()) accepted_[id] = ValueOf(id);
}

double HoopTiePresenter::ValueOf(int id) const {
    switch (id) {
    case kIdStart: return data_.start;
    case kIdEnd: return data_.end;
    case kIdHoopCount: return data_.hoopCount;
    case kIdHoopSpacing: return data_.hoopSpacing;
    case kIdAw: return data_.aw;
    case kIdTieCount: return data_.tieCount;
    case kIdTieSpacing: return data_.tieSpacing;
    case kIdTieLength: return data_.tieLength;
    case kIdAh: return data_.ah;
    default: return 0.0;
    }
}

// Each end bounds the other. With limits 0 and 8, start 2 and end 5, the start may lie between 0
// and 5 and the end between 2 and 8, bounds excluded.
void HoopTiePresenter::SetEndRanges() {
    fields_.SetFieldRange(kIdStart, {data_.lowerLimit, data_.end, fields::kBothOpen});
    fields_.SetFieldRange(kIdEnd, {data_.start, data_.upperLimit, fields::kBothOpen});
}

// Overwrites an area typed by hand: 2 hoops of 126.7 give 253.4. An index outside the list changes
// nothing.
void HoopTiePresenter::SelectHoopBar(int index) {
    if (index < 0 || index >= static_cast<int>(bars_.size())) return;
    hoopBar_ = index;
    data_.hoopBar = bars_[static_cast<std::size_t>(index)].name;
    data_.hoopBarArea = bars_[static_cast<std::size_t>(index)].area;
    data_.aw = data_.hoopCount * data_.hoopBarArea;
    fields_.ExchangeField(kIdAw, false);
}

void HoopTiePresenter::SelectTieBar(int index) {
    if (!withTies_ || index < 0 || index >= static_cast<int>(bars_.size())) return;
    tieBar_ = index;
    data_.tieBar = bars_[static_cast<std::size_t>(index)].name;
    data_.tieBarArea = bars_[static_cast<std::size_t>(index)].area;
    data_.ah = data_.tieCount * data_.tieBarArea;
    fields_.ExchangeField(kIdAh, false);
}

// Compares the new value with the last accepted one, so accepting a field again unchanged does not
// mark the ties as changed.
void HoopTiePresenter::OnAccepted(int id) {
    const double before = accepted_[id];
    const double now = ValueOf(id);
    accepted_[id] = now;
    switch (id) {
    case kIdHoopCount:
        data_.aw = data_.hoopCount * data_.hoopBarArea;
        fields_.ExchangeField(kIdAw, false);
        // Hoop input leaves here or through the default branch and so never reaches the tie mark.
        // A typed hoop area stands until the count or the bar changes.
        return;
    case kIdTieCount:
        data_.ah = data_.tieCount * data_.tieBarArea;
        fields_.ExchangeField(kIdAh, false);
        break;
    case kIdStart:
    case kIdEnd:
        // Moving one end shifts a bound of the other: after the end goes from 5 to 4, the start
        // must stay below 4.
        SetEndRanges();
        break;
    case kIdTieSpacing:
    case kIdTieLength:
    case kIdAh:
        break;
    default:
        return;
    }
    if (withTies_ && now != before) data_.tieChanged = true;
}

// Shows at most one message, the lower end first, and returns false after it. An end equal to its
// limit is refused; an end fixed at the base or the beam is not tested.
bool HoopTiePresenter::CheckEnds() {
    const char* crossing = nullptr;
    if (!data_.startsAtBase && !(data_.start > data_.lowerLimit)) crossing = kLowerEndCrosses;
    else if (!data_.endsAtBeam && data_.end >= data_.upperLimit) crossing = kUpperEndCrosses;
    if (crossing == nullptr) return true;
    platform::Messages().Show(crossing, platform::DefaultCaption(), platform::MessageIcon::None,
                              platform::MessageButtons::Ok);
    return false;
}

}  // namespace pier
