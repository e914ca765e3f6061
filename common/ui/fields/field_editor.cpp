#include "common/ui/fields/field_editor.h"

#include "common/model/text/text_format.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fields {

namespace {
// Sets a guard for a scope and puts back what it was.
class GuardScope {
public:
    explicit GuardScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~GuardScope() { flag_ = previous_; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};
}  // namespace

bool AskDiscardChanges() {
    return platform::Messages().Show(kDiscardChangesQuestion, platform::DefaultCaption(),
                                     platform::MessageIcon::Question,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

void FieldEditor::AddField(const FieldSpec& setup, double& member) {
    Field f;
    f.setup = setup;
    f.real = &member;
    f.accepted = member;
    fields_.push_back(f);
}

void FieldEditor::AddField(const FieldSpec& setup, std::int32_t& member) {
    Field f;
    f.setup = setup;
    f.integer = &member;
    f.accepted = ShownValue(f);
    fields_.push_back(f);
}

std::vector<int> FieldEditor::FieldIds() const {
    std::vector<int> ids;
    for (const Field& f : fields_) ids.push_back(f.setup.id);
    return ids;
}

FieldEditor::Field* FieldEditor::Find(int id) {
    if (id < 0) return nullptr;
    auto it = std::find_if(fields_.begin(), fields_.end(), [id](const Field& f) { return f.setup.id == id; });
    return it == fields_.end() ? nullptr : &*it;
}

const FieldEditor::Field* FieldEditor::Find(int id) const { return const_cast<FieldEditor*>(this)->Find(id); }

const FieldSpec* FieldEditor::Spec(int id) const {
    const Field* f = Find(id);
    return f ? &f->setup : nullptr;
}

void FieldEditor::SetFieldFormat(int id, const std::string& format) {
    if (Field* f = Find(id)) f->setup.format = format;
}

std::string FieldEditor::FormatOf(int id) const {
    const Field* f = Find(id);
    if (f == nullptr || f->setup.format.empty()) return defaultFormat_;
    return f->setup.format;
}

void FieldEditor::SetFieldRange(int id, const Range& range) {
    if (Field* f = Find(id)) f->setup.range = range;
}

double FieldEditor::ShownValue(const Field& f) const {
    if (f.real != nullptr) return *f.real;
    const double index = static_cast<double>(*f.integer);
    return f.setup.oneBased ? index + 1.0 : index;
}

double FieldEditor::CheckedValue(const Field& f) const { return f.holding ? f.held : ShownValue(f); }

void FieldEditor::StoreShownValue(Field& f, double value) {
    if (f.real != nullptr) {
        *f.real = value;
        return;
    }
    const std::int32_t n = TruncateToInt(value);
    *f.integer = f.setup.oneBased ? (n == INT32_MIN ? n : n - 1) : n;
}

void FieldEditor::Show(Field& f) {
    const double value = f.holding ? f.held : ShownValue(f);
    f.shownText = FieldValueText(FormatOf(f.setup.id), value);
    f.showsValue = true;
    ShowText(f.setup.id, f.shownText);
}

void FieldEditor::ShowText(int id, const std::string& text) {
    if (host_ == nullptr) return;
    GuardScope writing(writing_);
    host_->SetFieldText(id, text);
}

bool FieldEditor::IsWaiting(int id) const { return std::find(waiting_.begin(), waiting_.end(), id) != waiting_.end(); }

void FieldEditor::StopWaiting(int id) { waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), id), waiting_.end()); }

void FieldEditor::WriteText(int id, const std::string& text) {
    // The program's text replaces what was typed: a value held from it or a refused text goes.
    StopWaiting(id);
    if (Field* f = Find(id)) {
        f->holding = false;
        f->refused = false;
        f->showsValue = false;
    }
    ShowText(id, text);
}

void FieldEditor::Warn(const std::string& text, const std::string& caption) {
    platform::Messages().Show(text, caption.empty() ? platform::DefaultCaption() : caption,
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void FieldEditor::Open() {
    pending_ = -1;
    waiting_.clear();
    closing_ = false;
    GuardScope writing(writing_);
    GuardScope checking(checking_);
    for (Field& f : fields_) {
        f.holding = false;
        f.checkDue = false;
        Accept(f);
        if (f.inUse) Show(f);
    }
}

void FieldEditor::OnTextChanged(int id) {
    if (writing_ || !HasField(id)) return;
    // The field typed into before, its check not yet run, waits for the next check.
    if (pending_ >= 0 && pending_ != id && !IsWaiting(pending_)) {
        const Field* before = Find(pending_);
        if (before != nullptr && before->checkDue) waiting_.push_back(pending_);
    }
    StopWaiting(id);
    pending_ = id;
    Find(id)->checkDue = true;
}

void FieldEditor::OnFieldLeft(int id) {
    if (checking_ || closing_) return;
    ExchangeField(id, true);
}

void FieldEditor::ExchangeField(int id, bool read) {
    Field* f = Find(id);
    // A field out of use keeps its member; its control may show a placeholder.
    if (f == nullptr || host_ == nullptr || !f->inUse) return;
    if (read) {
        const bool typed = pending_ == id || IsWaiting(id);
        const bool holds = f->setup.family == RangeFamily::Held || f->setup.holdTyped;
        const std::string text = host_->FieldText(id);
        if (f->showsValue && text == f->shownText) {
            // The field still shows what the core wrote (never edited, or typed back as it was): its
            // value stays to the last digit, even where the text rounds it, and a text refused
            // before is gone.
            f->refused = false;
            if (!typed && !f->holding) Accept(*f);
            return;
        }
        std::optional<double> value = ParseNumberText(text);
        f->refused = false;
        if (!value) {
            // Not a number: nothing is read. A typed text stays until its check refuses it and the
            // field shows the value it kept; a text never typed shows the member again.
            f->holding = false;
            if (typed) {
                f->refused = true;
                return;
            }
        } else if (!typed) {
            // A field read without a change of its text only takes its own value back (a held field
            // holds nothing: it would hold a copy that a later change of the member makes stale).
            f->holding = false;
            if (!holds) StoreShownValue(*f, *value);
            Accept(*f);
        } else if (holds) {
            f->held = (f->setup.range.flags & kIntegerBounds) ? static_cast<double>(TruncateToInt(*value)) : *value;
            f->holding = true;
        } else {
            StoreShownValue(*f, *value);
        }
        // A value too large for its format (1e300 in "%10.2f") keeps the typed text until its
        // check refuses it, never asterisks nor a text of hundreds of digits.
        if (value && (!FormatsAsNumber(FormatOf(id).c_str(), *value) ||
                      NumberText(FormatOf(id), *value).size() > kLongestShownNumber))
            return;
    }
    Show(*f);
}

bool FieldEditor::ValidateField(int id) {
    Field* f = Find(id);
    if (f == nullptr) return true;
    GuardScope checking(checking_);
    f->checkDue = false;
    const double value = CheckedValue(*f);
    if (!f->refused && InRange(value, f->setup.range)) {
        if (f->holding) {
            f->holding = false;
            StoreShownValue(*f, value);
            Show(*f);
        }
        Accept(*f);
        if (onAccepted_) onAccepted_(id);
        return true;
    }
    Warn(RangeMessage(f->setup.family, f->setup.range, FormatOf(id), f->setup.integerFormat), caption_);
    if (f->holding || f->refused) {
        // The member never takes a refused held value nor a text that is no number: the field shows
        // the member again.
        f->holding = false;
        f->refused = false;
        Show(*f);
    }
    if (host_ != nullptr) host_->FocusField(id);
    return false;
}

bool FieldEditor::ValidatePendingEdit(int id) {
    if (!HasEditToCheck()) return true;
    if (id > 0) {
        if (checking_ || closing_) return true;
        const FocusPlace place = host_ != nullptr ? host_->WhereIsFocus() : FocusPlace{};
        // A check skipped here is still due: typing into another field then keeps the field waiting.
        if (Field* f = Find(pending_)) f->checkDue = true;
        switch (place.kind) {
        case FocusPlace::Nowhere:
        case FocusPlace::Self:
        case FocusPlace::CancelButton:
        case FocusPlace::SheetOwner:
            return true;
        case FocusPlace::Control:
            // Back in the field being corrected (the toolkit may deliver focus changes late).
            if (place.id == pending_ || IsWaiting(place.id)) return true;
            break;
        case FocusPlace::Elsewhere:
            break;
        }
    }
    // The fields waiting first, in the order they were typed into; a refused one keeps its place
    // (and has the focus now).
    while (!waiting_.empty()) {
        const int waiting = waiting_.front();
        if (!IsFieldInUse(waiting)) {
            StopWaiting(waiting);
            continue;
        }
        if (!ValidateField(waiting)) return false;
        StopWaiting(waiting);
    }
    if (pending_ < 0) return true;
    const int checked = pending_;
    if (!ValidateField(checked)) return false;
    pending_ = -1;
    return true;
}

bool FieldEditor::CheckRange(double value, const Range& range, const std::string& format, const std::string& caption) {
    if (InRange(value, range)) return true;
    GuardScope checking(checking_);
    Warn(RangeMessageA(range, format), caption);
    return false;
}

bool FieldEditor::CheckSpacedRange(double value, const Range& range, const std::string& format) {
    if (InSpacedRange(value, range)) return true;
    GuardScope checking(checking_);
    Warn(RangeMessageSpaced(range, format), std::string());
    return false;
}

bool FieldEditor::OnOk() {
    if (pending_ >= 0) ExchangeField(pending_, true);
    return ValidatePendingEdit(-1);
}

bool FieldEditor::OnCancel() {
    closing_ = true;
    if (!modified_ || AskDiscardChanges()) return true;
    closing_ = false;
    return false;
}

bool FieldEditor::OnQueryCancel() {
    if (OnCancel()) return true;
    OnOk();
    return false;
}

void FieldEditor::SetFieldInUse(int id, bool inUse) {
    Field* f = Find(id);
    if (f == nullptr || f->inUse == inUse) return;
    f->inUse = inUse;
    if (!inUse) {
        // An edit not yet checked is kept when it would pass and dropped when it would not; a value
        // that was refused goes back to the last one accepted.
        if (pending_ == id || f->holding || IsWaiting(id)) {
            const double value = CheckedValue(*f);
            if (!f->refused && InRange(value, f->setup.range)) StoreShownValue(*f, value);
            else StoreShownValue(*f, f->accepted);
            f->holding = false;
            f->refused = false;
            Accept(*f);
        }
        if (pending_ == id) pending_ = -1;
        StopWaiting(id);
        return;
    }
    Show(*f);
}

bool FieldEditor::AllInRange() const {
    return std::all_of(fields_.begin(), fields_.end(),
                       [this](const Field& f) { return !f.inUse || InRange(ShownValue(f), f.setup.range); });
}

bool FieldEditor::IsFieldInUse(int id) const {
    const Field* f = Find(id);
    return f != nullptr && f->inUse;
}

}  // namespace fields
