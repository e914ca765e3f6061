#pragma once
// What the range editors decide: "帯鉄筋/横拘束筋の" (dialog 756, hoops and lateral ties) or
// "帯鉄筋の" (765, hoops only) followed by "修正", "追加" or "挿入". The range's ends (m, "%10.3f")
// stay strictly between the limits and each other; the counts lie strictly between 0 and 10000,
// lengths and areas between 0 and 1000000 (family A-held: a refused value never reaches the data and
// the field shows the value before it). Each area is count × the table area of its bar, at once.
// The first range's lower end shows "柱基部", the last range's upper end "梁下端", both fixed.
//
// OK checks the field being edited, then that the lower end lies above the previous range's start
// and the upper end below the next range's start; Cancel never asks.

#include "common/ui/dialogs/shear/grade_bars.h"
#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/column/hoop_tie_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pier {

class HoopTiePresenter {
public:
    enum ControlId : int {
        kIdStart = 1477,
        kIdEnd = 1478,
        kIdHoopBarWithTies = 1481,
        kIdHoopBarAlone = 1727,
        kIdHoopCount = 1725,
        kIdHoopSpacing = 1479,
        kIdAw = 2015,
        kIdTieBar = 1382,
        kIdTieCount = 1383,
        kIdTieSpacing = 1384,
        kIdAh = 1385,
        kIdTieLength = 1386,
        kIdHoopSpacingUnit = 1239,
        kIdTieSpacingUnit = 1242,
        kIdTieLengthUnit = 1243,
        kIdAwUnit = 1983,
        kIdAhUnit = 1484,
    };
    static constexpr const char* kPositionFormat = "%10.3f";
    static constexpr const char* kLowerEndCrosses = "配筋範囲の下端位置が前の配筋範囲と交差します";
    static constexpr const char* kUpperEndCrosses = "配筋範囲の上端位置が次の配筋範囲と交差します";

    explicit HoopTiePresenter(bool withTies);
    HoopTiePresenter(const HoopTiePresenter&) = delete;
    HoopTiePresenter& operator=(const HoopTiePresenter&) = delete;

    bool WithTies() const { return withTies_; }
    int TemplateId() const { return withTies_ ? 756 : 765; }
    int HoopBarId() const { return withTies_ ? kIdHoopBarWithTies : kIdHoopBarAlone; }
    std::string Caption() const;

    void CopyIn(const HoopTieData& data, std::int32_t unitSystem);
    const HoopTieData& Result() const { return data_; }
    fields::FieldEditor& Fields() { return fields_; }
    std::string LengthUnit() const;     // "cm" / "mm"
    std::string AreaUnitMarkup() const; // "@RU[cm][2]"

    // First display: the bar lists with the range's bars selected (the first when not found), the
    // areas from the table, the fixed ends, every other field.
    void Open();
    const std::vector<GradeBar>& Bars() const { return bars_; }
    int HoopBarIndex() const { return hoopBar_; }
    int TieBarIndex() const { return tieBar_; }
    void SelectHoopBar(int index);
    void SelectTieBar(int index);

    // The checks of OK after the pending field passed; false keeps the dialog open.
    bool CheckEnds();

private:
    void AddField(int id, const fields::Range& range, const std::string& format, double& member);
    void AddCount(int id, std::int32_t& member);
    void OnAccepted(int id);
    void SetEndRanges();
    double ValueOf(int id) const;

    bool withTies_;
    HoopTieData data_;
    fields::FieldEditor fields_;
    std::int32_t unitSystem_ = 1;
    std::vector<GradeBar> bars_;
    int hoopBar_ = 0;
    int tieBar_ = 0;
    std::map<int, double> accepted_;  // the value of each field before its last change
};

}  // namespace pier
