#pragma once
// What the overload dialogs decide: "橋台背面の過載荷重の設定" (433) edits the whole overload record
// behind the abutment (its relation to the live load, loading of the parapet part, the width rule
// and the two intensities); its button "載荷幅の設定(&S)..." opens "過載荷重載荷幅の設定" (434) for
// the loading width L across the bridge and the position X of its centre.
//
// The intensities stay in the document's unit (tf/m² or kN/m²): "%10.2f" in SI, "%10.3f" otherwise,
// 0 to 100000 both included. L is 0 to 100000 m, X −10000 to 10000 m, both "%10.3f". Every range is
// told as "lower から upper の範囲で入力してください". The width dialog's values reach the record only
// through OK of the overload dialog; they are kept whatever the width rule, whose button is enabled
// only with the rule "入力する(&M)".

#include "abutment/model/loads/overload_info.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment::ui {

// What the overload form hands to the dialog: a copy of the record and the document's unit system.
struct OverloadBlock {
    COverloadInfo overload;
    std::int32_t unitSystem = 1;  // 1 SI
};

inline constexpr forms::DialogKey kOverloadDialog{"COverloadDlg", 433};

class OverloadWidthPresenter {
public:
    static constexpr const char* kCaption = "過載荷重載荷幅の設定";
    static constexpr int kTemplateId = 434;
    enum ControlId : int { kIdWidth = 1738, kIdCentre = 1388 };
    static constexpr int kPictureBitmap = 435;

    OverloadWidthPresenter();
    void CopyIn(double width, double centre);
    fields::FieldEditor& Fields() { return fields_; }
    double Width() const { return width_; }
    double Centre() const { return centre_; }

private:
    fields::FieldEditor fields_;
    double width_ = 0.0;
    double centre_ = 0.0;
};

class OverloadPresenter {
public:
    static constexpr const char* kCaption = "橋台背面の過載荷重の設定";
    enum ControlId : int {
        kIdLinkAlways = 1085,
        kIdLinkLive = 1086,
        kIdFullWidth = 1087,
        kIdEnteredWidth = 1734,
        kIdWidthButton = 1735,
        kIdParapet = 1736,
        kIdOrdinary = 1737,
        kIdSeismic = 1738,
        kIdOrdinaryUnit = 1511,
        kIdSeismicUnit = 1512,
    };
    static constexpr std::int32_t kWidthEntered = 1;
    // Parapet, wall, both footing levels, stability and ground reaction; quantities and cost stay.
    static constexpr std::int32_t kClearMask = 0x7EF;

    OverloadPresenter();
    void CopyIn(const OverloadBlock& block);
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t UnitSystem() const { return unitSystem_; }

    // The radios and the check box.
    void SetLoadLink(std::int32_t link) { record_.m_nLoadLink = link; }
    void SetParapetLoading(bool on) { record_.m_nParapetLoading = on ? 1 : 0; }
    void SelectWidthRule(std::int32_t rule) { record_.m_nWidthRule = rule; }
    bool WidthButtonEnabled() const { return record_.m_nWidthRule == kWidthEntered; }

    // "載荷幅の設定(&S)...": the width dialog opens on the dialog's L and X, and on its OK hands them
    // back here; its Cancel keeps the old ones.
    void CopyInWidth(OverloadWidthPresenter& width) const { width.CopyIn(record_.m_dL, record_.m_dX); }
    void TakeWidth(const OverloadWidthPresenter& width);

    // The record with the edited values (the object version as handed in).
    const COverloadInfo& Result() const { return record_; }

private:
    fields::FieldEditor fields_;
    COverloadInfo record_;
    std::int32_t unitSystem_ = 1;
};

}  // namespace abutment::ui
