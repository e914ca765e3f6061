#pragma once
// "一括設定" (dialog 375): the bars No.start to No.end of a layer get one spacing, or, with
// "配置範囲を固定する(&F)", are spread evenly between the range's two end bars (the interval field
// then shows "*****************************" and is disabled).
//
// Opener contract (dialogs 724 and 736): CopyIn(bar count, start, end, interval, fixed); run; on OK
// read Start(), End(), Interval() and Fixed().
//
// Fields (the typed value reaches the member only once it passes; a refused one shows the last
// accepted value again, message "…の範囲で入力してください" without a blank before it):
//   1483 start number, 1484 end number: 1 .. bar count, closed, bounds as integers;
//   2026 interval: 0 < interval < 1000000 (length unit, "%10.1f" SI / "%10.2f").
// OK: an end number below the start number gives "開始位置が終了位置より大きくなっています".

#include "common/ui/dialogs/rebar_detail/rebar_detail_layouts.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <string>

namespace rebardetail {

class RebarBulkSetPresenter {
public:
    static constexpr int kTemplateId = 375;
    static constexpr const char* kCaption = "一括設定";
    static constexpr int kIdStart = 1483;
    static constexpr int kIdEnd = 1484;
    static constexpr int kIdInterval = 2026;
    static constexpr int kIdIntervalLabel = 1492;
    static constexpr int kIdIntervalUnit = 1895;
    static constexpr int kIdFixed = 1491;
    static constexpr const char* kStartLabel = "開始位置 No.(&S)";
    static constexpr const char* kEndLabel = "終了位置 No.(&E)";
    static constexpr const char* kIntervalLabel = "間隔(&D)";
    static constexpr const char* kFixedLabel = "配置範囲を固定する(&F)";
    static constexpr const char* kHiddenInterval = "*****************************";
    static constexpr const char* kEndBeforeStart = "開始位置が終了位置より大きくなっています";

    // The interval edit and its unit static take the program's ids (kIdInterval, kIdIntervalUnit in
    // the pier's template).
    explicit RebarBulkSetPresenter(const RebarDetailProgram& program = kPierRebarDetail);
    int IntervalId() const { return program_.bulkInterval; }
    int IntervalUnitId() const { return program_.bulkIntervalUnit; }
    RebarBulkSetPresenter(const RebarBulkSetPresenter&) = delete;
    RebarBulkSetPresenter& operator=(const RebarBulkSetPresenter&) = delete;

    void CopyIn(int barCount, int start, int end, double interval, bool fixed);
    fields::FieldEditor& Fields() { return fields_; }

    // The interval's state by the fixed-range flag (called once the fields are shown, and by the
    // check box).
    void SetFixed(bool fixed);
    void UpdateFixState();
    bool IntervalEnabled() const { return !fixed_; }
    std::string LengthUnit() const { return lengthUnit_; }

    bool OnOk();

    int Start() const { return start_; }
    int End() const { return end_; }
    double Interval() const { return interval_; }
    bool Fixed() const { return fixed_; }

private:
    const RebarDetailProgram& program_;
    std::int32_t start_ = 1;
    std::int32_t end_ = 1;
    double interval_ = 0.0;
    bool fixed_ = false;
    std::string lengthUnit_;
    fields::FieldEditor fields_;
};

}  // namespace rebardetail
