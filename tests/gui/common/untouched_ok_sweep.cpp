#include "gui/common/untouched_ok_sweep.h"

#include "common/model/text/text_format.h"
#include "common/ui/fields/field_text.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace guitest {

namespace {

constexpr int kMostCellsOfAGrid = 240;  // enough for every input grid's rows of one screen and more

// A number of a document's stream as an engineer would know it.
bool Plausible(double x) { return std::isfinite(x) && (x == 0.0 || (std::abs(x) > 1e-12 && std::abs(x) < 1e13)); }

double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    double value = 0.0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::string Hex(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    std::ostringstream out;
    for (std::size_t i = from; i < to && i < bytes.size(); ++i)
        out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(bytes[i]);
    return out.str();
}

// The number whose eight bytes hold the byte at `at` in both saves, when one reads as such: of the
// eight places it may start at, the one where both read as numbers of the same size (a rounded value
// differs from the stored one in its last bytes; read from the wrong place, the two differ wildly).
std::string NumberAround(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                         std::size_t at) {
    std::size_t best = at + 1;
    double bestSpread = 0.0;
    for (std::size_t start = at >= 7 ? at - 7 : 0; start <= at; ++start) {
        if (start + 8 > before.size() || start + 8 > after.size()) break;
        const double was = DoubleAt(before, start), is = DoubleAt(after, start);
        if (was == is || !Plausible(was) || !Plausible(is)) continue;
        const double spread = std::abs(std::log10(std::abs(was) + 1e-300) - std::log10(std::abs(is) + 1e-300));
        if (best > at || spread < bestSpread) {
            best = start;
            bestSpread = spread;
        }
    }
    if (best <= at) {
        std::ostringstream out;
        out << "the number at offset " << best << " was " << std::setprecision(17) << DoubleAt(before, best)
            << ", is " << DoubleAt(after, best);
        return out.str();
    }
    return "bytes at offset " + std::to_string(at) + " were " + Hex(before, at, at + 8) + ", are " +
           Hex(after, at, at + 8);
}

// The text fields a user can type into and the grids that `window` shows now (dialogs of its own
// left out; a grid's own editor is the grid's).
void CollectShown(wxWindow& window, std::vector<wxTextCtrl*>& fields, std::vector<platform::FlexGrid*>& grids) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        if (auto* grid = dynamic_cast<platform::FlexGrid*>(child)) {
            grids.push_back(grid);
            continue;
        }
        if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
            if (text->IsEnabled() && text->IsEditable() && text->IsSingleLine()) fields.push_back(text);
            continue;
        }
        CollectShown(*child, fields, grids);
    }
}

void CollectBooks(wxWindow& window, std::vector<wxBookCtrlBase*>& books) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            books.push_back(book);
            continue;
        }
        CollectBooks(*child, books);
    }
}

// Runs `visit` on what `window` shows, then again with each page of each tab control in it brought to
// the front, as a click on its tab would.
void ForEachPage(wxWindow& window, const std::function<void()>& visit) {
    visit();
    std::vector<wxBookCtrlBase*> books;
    CollectBooks(window, books);
    for (wxBookCtrlBase* book : books) {
        for (std::size_t page = 0; page < book->GetPageCount(); ++page) {
            if (book->GetSelection() != static_cast<int>(page)) {
                book->SetSelection(page);
                Settle();
            }
            if (wxWindow* shown = book->GetPage(page)) ForEachPage(*shown, visit);
        }
    }
}

// Gives a control the keyboard as a click or Tab would; the control it leaves is read back and
// checked as the program does when a field is left.
bool FocusBriefly(wxWindow& window) {
    if (!window.IsShownOnScreen() || !window.IsEnabled()) return false;
    window.SetFocus();
    return PumpUntil([&window] { return wxWindow::FindFocus() == &window; }, std::chrono::milliseconds(1000));
}

// Opens and closes the editor of every editable body cell of the grid without a key typed.
void StepThroughCells(platform::FlexGrid& grid, const std::string& where, SweepFindings& found) {
    if (!grid.IsEditable()) return;
    int stepped = 0;
    for (int row = grid.FixedRows(); row < grid.Rows() && stepped < kMostCellsOfAGrid; ++row) {
        for (int col = grid.FixedCols(); col < grid.Cols() && stepped < kMostCellsOfAGrid; ++col) {
            if (grid.IsReadOnly(row, col)) continue;
            grid.SetGridCursor(row, col);
            if (!grid.CanEnableCellControl()) continue;
            grid.EnableCellEditControl();  // the grid's before-edit step may keep it closed
            PumpEvents();
            if (!grid.IsCellEditControlEnabled()) continue;
            grid.DisableCellEditControl();
            PumpEvents();
            ++stepped;
        }
    }
    found.cellsStepped += stepped;
    if (stepped > 0)
        found.grids.push_back(where + ": grid " + std::to_string(grid.GetId()) + ", " + std::to_string(stepped) + " cells");
}

std::string Quoted(const std::vector<std::string>& said, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < said.size(); ++i) out += (out.empty() ? "\"" : ", \"") + said[i] + "\"";
    return out;
}

using Driver = void (*)(wxDialog&, const std::string&, const std::vector<std::string>&, SweepFindings&, int);

// The dialogs of the "..." buttons of `dialog` (no calculation), each driven by `driver` one level down.
void DriveNestedDialogs(wxDialog& dialog, const std::string& where, SweepFindings& found, int depth, Driver driver) {
    if (depth > 0) return;
    std::vector<wxButton*> buttons;
    CollectButtons(dialog, buttons);
    for (wxButton* button : buttons) {
        const std::string label = button->GetLabelText().utf8_string();
        if (label.size() < 3 || label.compare(label.size() - 3, 3, "...") != 0 || label.find("計算") != std::string::npos)
            continue;
        // Adding, inserting or deleting a list's entry is an edit of its own, not looking at one.
        if (label.find("追加") != std::string::npos || label.find("挿入") != std::string::npos ||
            label.find("削除") != std::string::npos)
            continue;
        const std::string at = where + " > \"" + label + "\"";
        wxWeakRef<wxButton> pressed = button;
        OpenerRun run;
        const bool opened = run.Run([pressed] { PressButton(pressed); },
                                    [&](wxDialog& inner) { driver(inner, at, run.Messages(), found, depth + 1); });
        if (!opened) found.notOpened.push_back(at + ": opened no dialog" + (run.Messages().empty() ? "" : ", said " + Quoted(run.Messages(), 0)));
        if (!dialog.IsModal()) return;
    }
}

// Presses OK with the real pointer; a dialog that stays open is listed with what it said and cancelled.
void PressOk(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said, std::size_t saidBefore,
             SweepFindings& found) {
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    if (ok == nullptr || !ok->IsShownOnScreen() || !ok->IsEnabled()) {
        found.viewOnly.push_back(where);
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    Click(*ok);
    PumpUntil([&dialog] { return !dialog.IsModal(); }, std::chrono::milliseconds(3000));
    if (dialog.IsModal()) {
        found.refused.push_back(where + ": OK kept it open" + (said.size() > saidBefore ? ", saying " + Quoted(said, saidBefore) : "") +
                                "; cancelled");
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    found.confirmed.push_back(where);
    if (said.size() > saidBefore) found.refused.push_back(where + ": closed by OK, saying " + Quoted(said, saidBefore));
}

void ConfirmUntouchedAt(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said,
                        SweepFindings& found, int depth) {
    const std::size_t saidBefore = said.size();
    std::set<wxWindow*> seen;
    ForEachPage(dialog, [&] {
        std::vector<wxTextCtrl*> fields;
        std::vector<platform::FlexGrid*> grids;
        CollectShown(dialog, fields, grids);
        for (wxTextCtrl* field : fields)
            if (seen.insert(field).second && FocusBriefly(*field)) ++found.fieldsStepped;
        Settle();
        for (platform::FlexGrid* grid : grids)
            if (seen.insert(grid).second) StepThroughCells(*grid, where, found);
    });
    Settle();
    // With ZW_SHOTS naming a folder: each dialog as it is confirmed, to look at what it shows.
    SaveShot(dialog, "untouched_ok_" + std::to_string(found.confirmed.size() + 1));
    DriveNestedDialogs(dialog, where, found, depth, &ConfirmUntouchedAt);
    if (dialog.IsModal()) PressOk(dialog, where, said, saidBefore, found);
}

void EnterNonRoundValuesAt(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said,
                           SweepFindings& found, int depth) {
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    if (ok == nullptr || !ok->IsShownOnScreen() || !ok->IsEnabled()) {
        found.viewOnly.push_back(where);
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    std::set<wxWindow*> seen;
    ForEachPage(dialog, [&] {
        std::vector<wxTextCtrl*> fields;
        std::vector<platform::FlexGrid*> grids;
        CollectShown(dialog, fields, grids);
        for (wxTextCtrl* field : fields) {
            if (!seen.insert(field).second) continue;
            const std::string shown = field->GetValue().utf8_string();
            const std::optional<double> value = fields::ParseNumberText(shown);
            if (!value || *value == 0.0) continue;  // a name, an empty field, a zero that switches something off
            bool taken = false;
            for (const double away : {1.0, -1.0}) {
                const double typed = *value + away * std::copysign(0.123456, *value);
                const std::size_t saidBefore = said.size();
                if (!FocusBriefly(*field)) break;
                TypeInto(*field, FormatNumber("%.6f", typed));
                FocusBriefly(*ok);  // leaves the field: read back and checked
                Settle();
                if (said.size() == saidBefore) {
                    taken = true;
                    break;
                }
            }
            if (taken) {
                ++found.fieldsTyped;
                continue;
            }
            // Refused both ways: as it was.
            if (FocusBriefly(*field)) {
                TypeInto(*field, shown);
                FocusBriefly(*ok);
                Settle();
            }
        }
    });
    DriveNestedDialogs(dialog, where, found, depth, &EnterNonRoundValuesAt);
    if (!dialog.IsModal()) return;
    const std::size_t saidBefore = said.size();
    Click(*ok);
    PumpUntil([&dialog] { return !dialog.IsModal(); }, std::chrono::milliseconds(3000));
    if (dialog.IsModal()) {
        found.refused.push_back(where + ": the non-round values refused on OK" +
                                (said.size() > saidBefore ? ", saying " + Quoted(said, saidBefore) : "") + "; cancelled");
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    found.confirmed.push_back(where);
}

}  // namespace

void SweepFindings::Report(const std::string& title) const {
    std::cout << "---- " << title << ": " << confirmed.size() << " dialogs confirmed with OK, " << fieldsTyped
              << " fields given a non-round value, " << fieldsStepped << " fields and " << cellsStepped
              << " grid cells stepped through\n";
    for (const std::string& line : confirmed) std::cout << "  confirmed: " << line << "\n";
    for (const std::string& line : grids) std::cout << "  grid stepped through: " << line << "\n";
    for (const std::string& line : viewOnly) std::cout << "  shown only (OK disabled or none), closed: " << line << "\n";
    for (const std::string& line : notOpened) std::cout << "  not opened: " << line << "\n";
    for (const std::string& line : refused) std::cout << "  not confirmed or spoke: " << line << "\n";
    for (const std::string& line : changed) ADD_FAILURE() << title << ": nothing typed, yet the document changed: " << line;
}

std::string DescribeDifference(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after) {
    std::ostringstream out;
    if (before.size() != after.size()) out << before.size() << " bytes before, " << after.size() << " after; ";
    const std::size_t common = std::min(before.size(), after.size());
    int regions = 0;
    for (std::size_t at = 0; at < common && regions < 4; ++at) {
        if (before[at] == after[at]) continue;
        out << (regions++ == 0 ? "" : "; ") << NumberAround(before, after, at);
        at += 8;  // the rest of that number
    }
    if (regions == 0 && before.size() != after.size()) out << "the same up to the shorter one's end";
    return out.str();
}

void EnterNonRoundValues(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said,
                         SweepFindings& found) {
    EnterNonRoundValuesAt(dialog, where, said, found, 0);
}

void ConfirmUntouched(wxDialog& dialog, const std::string& where, const std::vector<std::string>& said,
                      SweepFindings& found) {
    ConfirmUntouchedAt(dialog, where, said, found, 0);
}

void StepThroughUntouched(wxWindow& window, wxWindow& away, const std::string& where, SweepFindings& found) {
    std::set<wxWindow*> seen;
    ForEachPage(window, [&] {
        std::vector<wxTextCtrl*> fields;
        std::vector<platform::FlexGrid*> grids;
        CollectShown(window, fields, grids);
        for (wxTextCtrl* field : fields)
            if (seen.insert(field).second && FocusBriefly(*field)) ++found.fieldsStepped;
        Settle();
        for (platform::FlexGrid* grid : grids)
            if (seen.insert(grid).second) StepThroughCells(*grid, where, found);
    });
    FocusBriefly(away);
    Settle();
}

void SweepDialog(const std::function<void()>& open, const std::string& where, const DialogUser& user,
                 const DocumentBytes& bytes, SweepFindings& found, ToolkitMessages* messages) {
    if (messages != nullptr) messages->At(where);
    const std::vector<std::uint8_t> before = bytes ? bytes() : std::vector<std::uint8_t>();
    OpenerRun run;
    const bool opened =
        run.Run(open, [&](wxDialog& dialog) { user(dialog, where, run.Messages(), found); });
    if (!opened)
        found.notOpened.push_back(where + ": opened no dialog" +
                                  (run.Messages().empty() ? "" : ", said " + Quoted(run.Messages(), 0)));
    if (!bytes) return;
    const std::vector<std::uint8_t> after = bytes();
    if (after != before) found.changed.push_back(where + ": " + DescribeDifference(before, after));
}

void SweepFormButtons(wxWindow& form, const std::string& where, const std::function<bool()>& stillShown,
                      const DialogUser& user, const DocumentBytes& bytes, SweepFindings& found,
                      ToolkitMessages* messages) {
    std::vector<wxButton*> buttons;
    CollectButtons(form, buttons);
    std::vector<wxWeakRef<wxButton>> pressable(buttons.begin(), buttons.end());
    for (const wxWeakRef<wxButton>& button : pressable) {
        if (!button) continue;
        const std::string label = button->GetLabelText().utf8_string();
        if (label.find("計算") != std::string::npos) continue;  // runs a calculation, opens no input
        SweepDialog([button] { PressButton(button); }, where + " button \"" + label + "\"", user, bytes, found,
                    messages);
        if (messages != nullptr) messages->At(where);
        if (!stillShown()) break;
    }
}

}  // namespace guitest
