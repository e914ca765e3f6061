#pragma once
// "帯鉄筋の修正/追加/挿入" (796): one range of the wall's hoops. Start (1477) and end (1478), m, lie
// strictly between the bounds the list gives; the count (1725) strictly between 0 and 10000 (its
// integer part is kept: 12.7 gives 12); the spacing (1479) strictly between 0 and 1000000; the bar
// (1653) of the wall's grade. The total area (1684) = count × the bar's area follows at once. A
// refused value stands until it is corrected (the family-B message " から "). A read-only start or end
// is not checked on OK. OK also refuses an empty or reversed range ("配筋範囲が設定されていません").
//
// Opener contract (the editing hoop page): CopyIn(setup, record) with the record's start set; run;
// OK: the record holds the range and End() the start of the range that follows.

#include "common/ui/dialogs/shear/grade_bars.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <string>
#include <vector>

class CRcShearStArrInfo;

namespace abutment::ui {

class WallHoopPresenter {
public:
    static constexpr int kTemplateId = 796;
    static constexpr const char* kNoRangeMessage = "配筋範囲が設定されていません";
    enum ControlId : int { kIdStart = 1477, kIdEnd = 1478, kIdCount = 1725, kIdSpacing = 1479, kIdArea = 1684,
                           kIdBar = 1653, kIdSpacingUnit = 1239, kIdAreaUnit = 1646 };
    // The count and the spacing (mm in SI, cm otherwise), each strictly between its bounds.
    static constexpr fields::Range kCountRange{0.0, 10000.0, fields::kBothOpen};
    static constexpr fields::Range kSpacingRange{0.0, 1000000.0, fields::kBothOpen};

    struct Setup {
        int mode = 0;  // 0 modify, 1 add at the end, any other insert
        std::string grade;
        double lower = 0.0;  // m
        double upper = 0.0;
        double end = 0.0;    // the end of the range: the start of the one that follows
        bool startReadOnly = false;
        bool endReadOnly = false;
        int unitSystem = 1;
    };

    WallHoopPresenter();
    WallHoopPresenter(const WallHoopPresenter&) = delete;
    WallHoopPresenter& operator=(const WallHoopPresenter&) = delete;

    static std::string CaptionOf(int mode);
    std::string Caption() const { return CaptionOf(setup_.mode); }
    // Takes the setup and the record (edited in place); selects the record's bar (else the first).
    void CopyIn(const Setup& setup, CRcShearStArrInfo& record);
    fields::FieldEditor& Fields() { return fields_; }
    const std::vector<GradeBar>& Bars() const { return bars_; }
    int BarIndex() const { return barIndex_; }
    void SelectBar(int index);
    bool StartReadOnly() const { return setup_.startReadOnly; }
    bool EndReadOnly() const { return setup_.endReadOnly; }
    double End() const { return end_; }
    // The total area as shown ("%10.1f" SI, "%10.3f" gravitational).
    std::string AreaText() const;
    std::string LengthUnit() const { return setup_.unitSystem == 1 ? "mm" : "cm"; }
    int UnitSystem() const { return setup_.unitSystem; }

    // Each value read back is stored at once, refused or not, and the total area follows (the view
    // calls it after a field was left).
    void UpdateArea();
    // OK: the pending field, the start and end unless read-only, then a range of at least 0.001 m.
    bool OnOk();

private:

    Setup setup_;
    CRcShearStArrInfo* record_ = nullptr;
    double start_ = 0.0;
    double end_ = 0.0;
    std::int32_t count_ = 0;
    double spacing_ = 0.0;
    std::vector<GradeBar> bars_;
    int barIndex_ = -1;
    fields::FieldEditor fields_;
};

}  // namespace abutment::ui
