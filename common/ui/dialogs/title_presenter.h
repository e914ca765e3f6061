#pragma once
// What the title dialog ("表題の設定") decides: the design's title, a free text of at most 50 bytes
// of its Shift-JIS form (a full-width character counts two, a half-width katakana one).
//
// Opener contract: CopyIn(the header record's title); run the dialog; on OK take Result() back into
// the header record and mark the document modified. No calculation result depends on the title.

#include <cstddef>
#include <string>

// Template and edit ids of the dialog in each program.
struct TitleDialogIds {
    int templateId;
    int editId;
};
inline constexpr TitleDialogIds kPierTitleDialogIds{155, 1142};
inline constexpr TitleDialogIds kAbutmentTitleDialogIds{141, 1073};

class TitlePresenter {
public:
    static constexpr const char* kCaption = "表題の設定";
    static constexpr std::size_t kLimitBytes = 50;

    void CopyIn(std::string title) { title_ = std::move(title); }
    const std::string& Title() const { return title_; }

    // What the edit control keeps of a typed or pasted text: the longest start within the limit.
    static std::string Limit(const std::string& text);
    // What it keeps when its text went from before to after: the insertion cut to the room left.
    static std::string LimitEdit(const std::string& before, const std::string& after);
    // OK with the control's text: a text over the limit (a title longer than the limit handed in,
    // say) is refused with the message and the dialog stays open; else the title takes it.
    bool OnOk(const std::string& text);
    // The limit's message.
    static std::string LimitMessage();

    const std::string& Result() const { return title_; }

private:
    std::string title_;
};
