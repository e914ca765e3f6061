#pragma once
// The abutment's arbitrary-load forms:
//
// CFDataSetAnyload (form 239, "任意荷重の作成"): the loads in a grid (at least 10 rows) and their
// count. "設定(&S)" opens "任意荷重の作成" (EditAnyloads, which numbers the loads by position); after
// OK every assignment of every case of both directions is re-pointed at its load's new position or
// removed (RemapAssignedAnyloads), and every load is numbered by its position again.
//
// CFDataAssignAnyload (form 240, "任意荷重の割当"): the cases of both directions on two tabs, each a
// grid of No., name and assignment count, and under them the loads assigned to the current case of
// the visible tab. The view reports a tab switch (SelectPage) and a change of the current case row
// (SelectCase); both show the assignments of the visible tab's current case. "設定(&S)" opens
// "任意荷重の割当"; without an arbitrary load only "任意荷重が設定されていません" shows.

#include <array>
#include <cstdint>

#include "abutment/ui/forms/form_base.h"
#include "abutment/ui/forms/loads/load_forms.h"

namespace abutment::ui {

class CFDataSetAnyload : public CFormBase {
public:
    static constexpr int kFormId = 239;
    static constexpr int kSettingsButton = 1293, kCountLabel = 1337, kCount = 1336, kGrid = 1324;
    static constexpr std::int32_t kClearMask = 0x7EF;

    explicit CFDataSetAnyload(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;  // ShowAnyloads
    void OnSettings();

private:
    // False after "不正な任意荷重番号を指定しました" when a load cannot be read.
    bool RemapAssignedAnyloads(int direction);
};

class CFDataAssignAnyload : public CFormBase {
public:
    static constexpr int kFormId = 240;
    static constexpr int kSettingsButton = 1293, kSheetPlaceholder = 1371, kAssignedGrid = 1372;
    // On each page: the case count and the case grid.
    static constexpr int kCaseCount = 1306, kCaseGrid = 1324;

    explicit CFDataAssignAnyload(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();

    // The tab of direction `page` became the visible one.
    void SelectPage(int page);
    // The current case row of the page's grid became `caseIndex` (from 0).
    void SelectCase(int page, int caseIndex);

    int ActivePage() const { return m_activePage; }
    int CurrentCase(int page) const { return m_currentCase[page != 0 ? 1 : 0]; }
    const forms::FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }

private:
    void FillCaseRows(int direction);
    void ShowAssignedLoads();
    DirectionPages m_pages;
    int m_activePage = 0;
    std::array<int, 2> m_currentCase{0, 0};
};

}  // namespace abutment::ui
