#pragma once
// "せん断力に対する照査" of one check: a read-only table (one column per load case or check position
// beside the item, symbol and unit columns) and "閉じる". Both programs show their shear tables in
// it, each with its own template and grid ids: the pier's column (636/635, grid 1525), the
// abutment's wall (636/635) and parapet (802/306, grid 1376). The table comes built
// (../result_table.h); the dialog sizes itself to show it whole, within a laptop's screen.

#include "common/ui/results/result_table.h"

#include <string>

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

class CShearCheckTableDlg : public wxDialog {
public:
    static constexpr const char* kCloseText = "閉じる";

    CShearCheckTableDlg(wxWindow* parent, const results::ResultTable& table, const std::string& caption, int templateId,
                        int gridId);
    int TemplateId() const { return templateId_; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    int templateId_;
    platform::FlexGrid* m_grid = nullptr;
};
