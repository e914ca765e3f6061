/*
 * Keeps what a form shows as maps from control id to text, enabled state and shown state. An id
 * with no entry reads as an empty text, enabled and shown.
 */
#include "common/ui/forms/form_display.h"

#include "common/model/text/text_format.h"

namespace forms {

void FormDisplay::SetNumber(int controlId, const char* format, double value, bool trimmed) {
    SetText(controlId, trimmed ? FormatNumberTrimmed(format, value) : FormatNumber(format, value));
}

void FormDisplay::SetApplicable(int controlId, std::initializer_list<int> labels, bool applies, const std::string& text,
                                const char* filler) {
    // The filler replaces the text rather than covering it, so Text() returns the filler until the
    // option is written again.
    SetText(controlId, applies ? text : std::string(filler));
    Enable(controlId, applies);
    for (int label : labels) Enable(label, applies);
}

std::string FormDisplay::Text(int controlId) const {
    // find() adds no entry, so Texts() lists just the ids that were written, not those merely
    // asked for.
    auto it = m_texts.find(controlId);
    return it != m_texts.end() ? it->second : std::string();
}

bool FormDisplay::IsEnabled(int controlId) const {
    auto it = m_enabled.find(controlId);
    return it == m_enabled.end() || it->second;
}

bool FormDisplay::IsShown(int controlId) const {
    auto it = m_shown.find(controlId);
    return it == m_shown.end() || it->second;
}

}  // namespace forms
