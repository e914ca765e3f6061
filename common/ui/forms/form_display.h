#pragma once
// What a form's display routine shows, without the toolkit: per control id of the form's template
// its text and whether it is enabled, and the summary grid. The form's view copies it into its
// controls after every call into the form (see FormView).

#include <initializer_list>
#include <map>
#include <string>

#include "common/ui/forms/grid_cells.h"

namespace forms {

class FormDisplay {
public:
    // The control's text: a static's caption, an edit control's value.
    void SetText(int controlId, const std::string& text) { m_texts[controlId] = text; }
    // The value with one printf format ("%10.2f"): trimmed of the blanks in front, or as the
    // field width leaves it (for a right-aligned static).
    void SetNumber(int controlId, const char* format, double value, bool trimmed);
    void Enable(int controlId, bool enabled) { m_enabled[controlId] = enabled; }
    // An option's text where it applies, else the filler (a run of asterisks); the field and its
    // labels enabled accordingly.
    void SetApplicable(int controlId, std::initializer_list<int> labels, bool applies, const std::string& text,
                       const char* filler);
    // A control hidden or shown again (a row of a table that does not apply).
    void Show(int controlId, bool shown) { m_shown[controlId] = shown; }

    // "" for a control never written; a control never disabled is enabled.
    std::string Text(int controlId) const;
    bool IsEnabled(int controlId) const;
    // A control never hidden is shown.
    bool IsShown(int controlId) const;
    const std::map<int, std::string>& Texts() const { return m_texts; }
    const std::map<int, bool>& Enables() const { return m_enabled; }
    const std::map<int, bool>& Shows() const { return m_shown; }

    GridCells& Grid() { return m_grid; }
    const GridCells& Grid() const { return m_grid; }

private:
    std::map<int, std::string> m_texts;
    std::map<int, bool> m_enabled;
    std::map<int, bool> m_shown;
    GridCells m_grid;
};

}  // namespace forms
