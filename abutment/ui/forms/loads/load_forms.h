#pragma once
// The abutment's load-case and load forms under "設計条件の設定": each opens its dialog on copies
// and, after OK, shows the model again; the dialogs' openers write the copies back, mark the
// document modified and clear every result but the quantities and the cost (0x7EF).
//
//   CFDataCalcCase   237  "荷重ケースの設定"          two pages (bridge axis, across) of cases
//   CFDataSuperload  238  "上部工反力の設定"          two pages of the method and the reactions
//   CFDataOverload   234  "橋台背面の過載荷重の設定"  the overload in a small drawn table
//
// The pages' grids are read-only and rebuilt whole at every display, so that no row of a deleted
// case stays behind; only their heading cells merge.

#include <array>
#include <cstdint>

#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/table_lines.h"

namespace abutment::ui {

// The two display pages of a sheet inside a form, 0 the bridge axis, 1 across it.
using DirectionPages = std::array<forms::FormDisplay, 2>;

class CFDataCalcCase : public CFormBase {
public:
    static constexpr int kFormId = 237;
    static constexpr int kSettingsButton = 1293, kSheetPlaceholder = 1301;
    static constexpr int kCountLabel = 1307, kCount = 1306, kGrid = 1305;
    static constexpr std::int32_t kClearMask = 0x7EF;

    explicit CFDataCalcCase(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();
    const forms::FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

private:
    void FillCaseGrid(int direction);
    DirectionPages m_pages;
};

class CFDataSuperload : public CFormBase {
public:
    static constexpr int kFormId = 238;
    static constexpr int kSettingsButton = 1293, kSheetPlaceholder = 1323;
    static constexpr int kMethod = 1326, kX = 1327, kY = 1328, kGrid = 1324;
    static constexpr std::int32_t kClearMask = 0x7EF;

    explicit CFDataSuperload(FormContext& context) : CFormBase(kFormId, context) {}
    // The pages' method, X and Y are read from the model here and after a confirmed edit only.
    void OnInitialUpdate() override;
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();
    const forms::FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

private:
    struct Method {
        std::int32_t inputMethod = 0;
        double x = 0.0, y = 0.0;
    };
    void ReadMethods();
    void ShowMethod(int direction);
    void SetupSuperloadGrid(int direction);
    std::array<Method, 2> m_methods{};
    DirectionPages m_pages;
};

class CFDataOverload : public CFormBase {
public:
    static constexpr int kFormId = 234;
    static constexpr int kSettingsButton = 1293;
    static constexpr int kLoadLink = 1733, kParapetLoading = 1734, kLoadWidth = 1735;
    static constexpr int kUnit = 1287, kNormal = 1288, kSeismic = 1289;
    static constexpr std::int32_t kClearMask = 0x7EF;
    // The table's frame and lines in pixels of the form: the frame first (width 2), then the
    // diagonal of the corner cell, three column lines and the row line.
    static constexpr std::array<forms::TableLine, 6> kTableLines{{{10, 105, 320, 155, 2},
                                                                  {10, 105, 115, 130, 1},
                                                                  {115, 105, 115, 155, 1},
                                                                  {160, 105, 160, 155, 1},
                                                                  {240, 105, 240, 155, 1},
                                                                  {10, 130, 320, 130, 1}}};

    explicit CFDataOverload(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;  // ShowOverload
    void OnSettings();
};

}  // namespace abutment::ui
