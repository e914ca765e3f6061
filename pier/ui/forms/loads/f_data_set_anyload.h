#pragma once
// CFDataSetAnyload (form 262, item "任意荷重の作成"): the arbitrary loads in a grid, and their count.
// "設定(&S)" opens "任意荷重の作成"; after OK the dialog's list replaces the model's and every
// assignment of every load case is pointed at the load it named, now at its new position, or
// removed when that load is gone.
//
// The loads go to the dialog numbered by their position, so that an assignment (which holds a
// position) finds its load by that number whatever numbers the loads were stored with.

#include "common/model/loads/anyload_remap.h"
#include "pier/ui/forms/form_base.h"

class CAnyloadInfo;

namespace pier::ui {

class CFDataSetAnyload : public CFormBase {
public:
    static constexpr int kFormId = 262;
    static constexpr int kSettingsButton = 1456, kGrid = 1473, kCount = 1485;
    static constexpr int kClearMask = 0xFFF;
    static constexpr const char* kBadNumber = kBadAnyloadNumberMessage;

    explicit CFDataSetAnyload(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();

    // The grid's words of a load: load form, inertia rule, water-level rule, loading condition,
    // column-part flag, target.
    static const char* LoadFormWord(int form);
    static const char* InertiaWord(int rule);
    static const char* WaterWord(int rule);
    static const char* LoadingWord(int condition);
    static const char* ColumnPartWord(int flag);

private:
    // Every assignment of the direction's cases to the load now holding its number.
    void RepointAssignments(int direction);
};

}  // namespace pier::ui
