#pragma once
// What the settings of one arbitrary load decide ("任意荷重の設定-修正/追加/挿入", 271): its name (at
// most 30 bytes), its form (chosen in the form dialog 272 through "ﾀｲﾌﾟ/強度の設定(&T)...", shown by
// name and picture), how it follows the inertia force and the water level, its loading state, the
// calculations it enters and, for the form 鉛直分布-2 only, whether it also acts on the column part.
// The two rule groups are enabled only while the loading state is not 死荷重 (their values kept).
// Cancel closes without asking.
//
// Opener contract (the list dialog): CopyIn(load, mode); run; on OK CopyOut(load): the values, name,
// rules, loading state, column loading, target and form (the load keeps its number).

#include "common/model/loads/anyload_info.h"

#include <array>
#include <cstdint>
#include <string>

namespace load_dialogs {

// Runs the form dialog (272) on a load: true after OK, the load then holding its new form and values.
class AnyloadFormEditor {
public:
    virtual ~AnyloadFormEditor() = default;
    virtual bool EditForm(CAnyloadInfo& load) = 0;
};

class AnyloadEditPresenter {
public:
    static constexpr int kTemplateId = 271;
    static constexpr const char* kCaption = "任意荷重の設定";
    static constexpr std::size_t kNameLimit = 30;
    enum ControlId : int {
        kIdName = 1487,
        kIdFormName = 1489,
        kIdFormSettings = 1491,
        kIdPicture = 1521,
        kIdDirectionGroup = 1241,
        kIdWaterGroup = 1243,
        kIdColumnLoading = 1497,
    };
    static constexpr std::array<int, 2> kDirectionIds{1183, 1202};
    static constexpr std::array<int, 3> kWaterIds{1238, 1258, 1267};
    static constexpr std::array<int, 4> kStateIds{1493, 1494, 1495, 1496};
    static constexpr std::array<int, 4> kTargetIds{1498, 1499, 1500, 1501};

    void CopyIn(const CAnyloadInfo& load, int mode);
    void CopyOut(CAnyloadInfo& load) const;
    std::string Caption() const;
    int Mode() const { return mode_; }

    // "ﾀｲﾌﾟ/強度の設定": the form dialog on a copy of the load with the current form; after its OK
    // the form and the whole record (values included) are taken back. True when they were.
    bool OnFormSettings(AnyloadFormEditor& editor);
    // OK with the name's text: over 30 bytes it is refused with the message; else the name takes it.
    bool TakeName(const std::string& text);

    const CAnyloadInfo& Load() const { return load_; }
    int Form() const { return load_.m_nLoadForm; }
    const char* FormName() const;
    // Pictures 308, 304, 305, 306, 307, 303 of the forms 0 to 5.
    int PictureId() const;
    static int SmallPictureOf(int form);

    bool ColumnLoadingEnabled() const { return load_.m_nLoadForm == AnyloadForm::VerticalOnFooting; }
    bool RulesEnabled() const { return load_.m_nLoadingState != 3; }

    // The radio groups and the check box, as clicked.
    void SetDirectionRule(int rule) { load_.m_nDirectionRule = rule; }
    void SetWaterRule(int rule) { load_.m_nWaterCondition = rule; }
    void SetLoadingState(int state) { load_.m_nLoadingState = state; }
    void SetTarget(int target) { load_.m_nTarget = target; }
    void SetColumnLoading(bool on) { load_.m_nOnColumnPart = on ? 1 : 0; }

private:
    CAnyloadInfo load_;
    int mode_ = 0;
};

}  // namespace load_dialogs
