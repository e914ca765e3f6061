#include "common/ui/dialogs/earth/earth_press_force_grid.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/range_check.h"
#include "platform/core/message_service.h"

namespace {
constexpr int kForceGridFirstRow = 2, kForceGridLastRow = 4;
constexpr int kForceGridForceUnit = 17, kForceGridLineForceUnit = 29, kForceGridLengthUnit = 12;
constexpr const char* kForceGridHeightFormat = "%10.3f";
}  // namespace

EarthPressForceGrid::EarthPressForceGrid(Kind kind, CEarthPressInfo& record, const std::int32_t& level,
                                         const std::array<std::int32_t, 2>& caseFlags, const std::int32_t& editable,
                                         std::int32_t unitSystem)
    : kind_(kind), record_(record), level_(level), caseFlags_(caseFlags), editable_(editable), unitSystem_(unitSystem) {
    if (kind_ == Kind::ColumnHeight808) {
        fields::FieldSpec h;
        h.id = kHeightId;
        h.range = {0.0, kHeightBound, fields::kBothClosed};
        h.family = fields::RangeFamily::B;
        h.format = kForceGridHeightFormat;
        Fields().AddField(h, record_.m_dH);
    }
}

void EarthPressForceGrid::UpdateInputState() {
    if (kind_ == Kind::ColumnHeight808) Fields().SetFieldInUse(kHeightId, IsEditable());
}

bool EarthPressForceGrid::IsColumnInUse(int col) const {
    if (col < 1 || col > 4) return false;
    const bool first = kind_ == Kind::ColumnHeight808 ? (col % 2 == 1) : (col <= 2);
    return caseFlags_[first ? 0 : 1] != 0;
}

const char* EarthPressForceGrid::Format(int row) const {
    if (row == kForceGridLastRow) return kForceGridHeightFormat;
    if (kind_ == Kind::ColumnHeight808) return unitSystem_ != 0 ? "%10.1f" : "%10.2f";
    return unitSystem_ != 0 ? "%10.2f" : "%10.3f";
}

double EarthPressForceGrid::Bound(int row) const {
    if (row == kForceGridLastRow) return kHeightBound;
    return kind_ == Kind::ColumnHeight808 ? kColumnForceBound : kLineForceBound;
}

double& EarthPressForceGrid::Value(int row, int col) {
    // The record keeps the entered active pressures by situation (ordinary or type I, seismic or
    // type II), each with its two cases (buoyancy ignored, considered): where the calculations, the
    // reports and the file read them.
    const int situation = (col - 1) / 2;
    const auto buoyancy = static_cast<std::size_t>((col - 1) % 2);
    CEpInputInfo& input = record_.m_input.at(static_cast<std::size_t>(CEarthPressInfo::KindOf(0, situation)));
    if (row == kForceGridFirstRow) return input.m_dPv[buoyancy];
    if (row == kForceGridFirstRow + 1) return input.m_dPh[buoyancy];
    return input.m_dY[buoyancy];
}

double EarthPressForceGrid::StoredValue(int row, int col) const {
    return const_cast<EarthPressForceGrid*>(this)->Value(row, col);
}

std::string EarthPressForceGrid::Text(int row, int col) const {
    return FormatNumberTrimmed(Format(row), StoredValue(row, col));
}

editgrid::Layout EarthPressForceGrid::BuildLayout() const {
    CUnitLabel units(unitSystem_, 1);
    const bool column = kind_ == Kind::ColumnHeight808;
    const bool level2 = level_ != 0;
    editgrid::Layout layout;
    layout.rows = 5;
    layout.cols = 5;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {830, 1000, 1000, 1000, 1000};
    layout.mergeRows = {0, 1};
    layout.mergeCols = {0};
    auto cell = [&layout](int row, int col, std::string text, int align) {
        layout.cells.push_back({row, col, std::move(text), align});
    };
    cell(0, 0, "項目", editgrid::kCentre);
    cell(1, 0, "項目", editgrid::kCentre);
    for (int col = 1; col <= 4; ++col) {
        const bool first = col <= 2;
        cell(0, col, first ? (level2 ? "ﾀｲﾌﾟⅠ地震動" : "常時") : (level2 ? "ﾀｲﾌﾟⅡ地震動" : "地震時"), editgrid::kCentre);
        cell(1, col, col % 2 == 1 ? "浮力無視" : "浮力考慮", editgrid::kCentre);
    }
    const std::string force = units.GetText(column ? kForceGridForceUnit : kForceGridLineForceUnit, '(');
    cell(2, 0, (column ? "Pv" : "pv") + force, editgrid::kCentre);
    cell(3, 0, (column ? "Ph" : "ph") + force, editgrid::kCentre);
    cell(4, 0, "y" + units.GetText(kForceGridLengthUnit, '('), editgrid::kCentre);
    for (int row = kForceGridFirstRow; row <= kForceGridLastRow; ++row) {
        for (int col = 1; col <= 4; ++col) {
            if (IsColumnInUse(col))
                cell(row, col, Text(row, col), editgrid::kRight);
            else
                cell(row, col, "-", editgrid::kCentre);
        }
    }
    layout.currentRow = 2;
    layout.currentCol = 1;
    return layout;
}

bool EarthPressForceGrid::CanEdit(int row, int col) const {
    return IsEditable() && row >= kForceGridFirstRow && row <= kForceGridLastRow && IsColumnInUse(col);
}

void EarthPressForceGrid::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) {
        edit.text = IsColumnInUse(edit.col) ? Text(edit.row, edit.col) : "-";
        return;
    }
    const double value = fields::ReadNumberText(edit.text);
    double& stored = Value(edit.row, edit.col);
    const std::string old = Text(edit.row, edit.col);
    if (value != stored) {
        const fields::Range range{edit.row == kForceGridLastRow ? 0.0 : -Bound(edit.row), Bound(edit.row), fields::kBothClosed};
        const bool inRange = fields::InRange(value, range);
        if (!inRange && !editgrid::FocusSkipsCheck(focus)) {
            platform::ShowMessage(fields::RangeMessageB(range, Format(edit.row)), platform::MessageIcon::Warning);
            edit.cancel = true;
            edit.text = old;
            return;
        }
        // Unchecked (the focus on Cancel, the dialog or outside): only a value within the bounds stays.
        if (inRange) stored = value;
    }
    edit.text = Text(edit.row, edit.col);
}

