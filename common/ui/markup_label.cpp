/*
 * Splits the markup into plain and raised runs each time it is measured or painted, so no parsed
 * state has to be kept in step with the text. Render does both jobs with the same arithmetic,
 * which keeps the best size equal to what OnPaint draws.
 */
#include "common/ui/markup_label.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {
const wxString kRaise = "@RU[";
}

MarkupLabel::MarkupLabel(wxWindow* parent, wxWindowID id, const wxString& markup)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_markup(markup) {
    Bind(wxEVT_PAINT, &MarkupLabel::OnPaint, this);
    // Measures the markup at once, so m_markup has to be set in the initializer list.
    SetInitialSize();
}

void MarkupLabel::SetMarkup(const wxString& markup) {
    m_markup = markup;
    // The toolkit caches the best size; without dropping it, SetInitialSize would keep the old
    // text's size.
    InvalidateBestSize();
    SetInitialSize();
    Refresh();
}

std::vector<MarkupLabel::Run> MarkupLabel::Runs() const {
    std::vector<Run> runs;
    wxString plain;
    size_t i = 0;
    while (i < m_markup.length()) {
        const size_t base = i + kRaise.length();
        const bool opens = m_markup.compare(i, kRaise.length(), kRaise) == 0;
        const size_t baseEnd = opens ? m_markup.find(']', base) : wxString::npos;
        const bool exponentFollows =
            baseEnd != wxString::npos && baseEnd + 1 < m_markup.length() && m_markup[baseEnd + 1] == '[';
        // In "N/@RU[mm][2]" the markup opens at 2, the base is 6 to 8 and the exponent ends at 11,
        // giving the runs "N/mm" and a raised "2".
        const size_t exponentEnd = exponentFollows ? m_markup.find(']', baseEnd + 2) : wxString::npos;
        if (exponentEnd == wxString::npos) {  // plain text, or markup that is not closed
            plain += m_markup[i++];
            continue;
        }
        plain += m_markup.substr(base, baseEnd - base);
        runs.push_back({plain, false});
        plain.clear();
        runs.push_back({m_markup.substr(baseEnd + 2, exponentEnd - baseEnd - 2), true});
        i = exponentEnd + 1;
    }
    if (!plain.empty()) runs.push_back({plain, false});
    return runs;
}

wxString MarkupLabel::GetPlainText() const {
    wxString text;
    for (const Run& run : Runs()) text += run.text;
    return text;
}

wxFont MarkupLabel::RaisedFont() const {
    wxFont font = GetFont();
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 0.7);
    return font;
}

wxSize MarkupLabel::Render(wxDC& dc, bool paint) const {
    const wxFont normal = GetFont();
    const wxFont raised = RaisedFont();
    dc.SetFont(raised);
    const int lift = dc.GetCharHeight() / 3;  // the exponent stands a third of its height above
    int x = 0, height = 0;
    // Plain runs start lower by the lift and raised ones at the top, so the height is the largest
    // bottom edge, not the tallest run.
    for (const Run& run : Runs()) {
        dc.SetFont(run.raised ? raised : normal);
        const wxSize extent = dc.GetTextExtent(run.text);
        const int y = run.raised ? 0 : lift;
        if (paint) dc.DrawText(run.text, x, y);
        x += extent.x;
        height = std::max(height, y + extent.y);
    }
    return {x, height};
}

wxSize MarkupLabel::DoGetBestClientSize() const {
    wxClientDC dc(const_cast<MarkupLabel*>(this));
    return Render(dc, false);
}

void MarkupLabel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetTextForeground(GetForegroundColour());
    Render(dc, true);
}
