#pragma once
// What the water-level sheet ("水位の設定") decides: one page per situation, tab 0 "常時" (own
// index 0) and tab 1 "地震時" (own index 1), each with
//   - check 1414 "浮力を考慮する(&U)": consider buoyancy; it enables the two below;
//   - check 1415 "浮力無視時の計算を行う(&C)": also calculate without buoyancy;
//   - edit 1410 "水位高 Ｈw(&H)" (m, "%10.3f", family B, 0 ≤ Hw ≤ 10000 both closed: "0.000 から
//     10000.000 の範囲で入力してください"); a refused value brings its own page to the front.
// Without buoyancy Hw is neither editable nor checked on OK: it goes back as it stands (a value typed
// and refused before the tick was taken off goes back to the last value accepted).
// No question on Cancel.
//
// Opener contract (the water-level form's settings command): CopyIn(the model's ordinary record,
// its seismic record) (CTarvoPCalc::GetWaterLevel 0 and 1); run; on OK hand Result(0) and Result(1)
// to CTarvoPCalc::SetWaterLevel 0 and 1 (each record's other values as they were), mark the document
// modified, clear kPierClearMask (every result, also when nothing changed), update all views.

#include "common/model/soil/water_level_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>

// The ids, texts and picture of the page.
struct WaterLevelSheetLayout {
    const char* caption;
    int width;       // pixels
    int templateId;  // the page's dialog
    int idBuoyancy;
    int idWithoutBuoyancy;
    int idHw;
    int idPicture;
    const char* picture;  // in the program's data folder
};

inline constexpr WaterLevelSheetLayout kPierWaterLevelLayout{
    "水位の設定", 350, 650, 1414, 1415, 1410, 1413, "bitmaps/water_level.png"};

// The two water-level records a form hands the sheet and takes back: ordinary, then seismic.
using WaterLevelRecords = std::array<CWaterLevelInfo, 2>;

class WaterLevelPagePresenter : public fields::PageLogic {
public:
    static constexpr const char* kFormat = "%10.3f";
    static constexpr const char* kBuoyancyText = "浮力を考慮する(&U)";
    static constexpr const char* kWithoutBuoyancyText = "浮力無視時の計算を行う(&C)";
    static constexpr const char* kHwText = "水位高 Ｈw(&H)";
    // Ｈw's range (m), checked with buoyancy only.
    static constexpr fields::Range kHwRange{0.0, 10000.0, fields::kBothClosed};

    WaterLevelPagePresenter(const WaterLevelSheetLayout& layout, int ownIndex);

    fields::FieldEditor& Fields() override { return fields_; }
    const WaterLevelSheetLayout& Layout() const { return layout_; }
    int OwnIndex() const { return ownIndex_; }

    // The record's three values, each flag as 0 or 1.
    void CopyIn(const CWaterLevelInfo& record);
    // `record` with the page's three values.
    CWaterLevelInfo Result(const CWaterLevelInfo& record) const;

    // A click on 1414: Hw and 1415 follow it.
    void SetBuoyancy(bool consider);
    void SetWithoutBuoyancy(bool calculate) { withoutBuoyancy_ = calculate ? 1 : 0; }
    bool Buoyancy() const { return buoyancy_ != 0; }
    bool WithoutBuoyancy() const { return withoutBuoyancy_ != 0; }
    double Hw() const { return hw_; }
    // 1415 and 1410 are enabled while buoyancy is considered.
    bool ArePartsEnabled() const { return Buoyancy(); }

private:
    const WaterLevelSheetLayout& layout_;
    int ownIndex_;
    double hw_ = 0.0;
    std::int32_t buoyancy_ = 0;
    std::int32_t withoutBuoyancy_ = 1;
    fields::FieldEditor fields_;
};

class WaterLevelSheetPresenter {
public:
    static constexpr std::int32_t kPierClearMask = 0xFFF;

    explicit WaterLevelSheetPresenter(const WaterLevelSheetLayout& layout = kPierWaterLevelLayout);

    const WaterLevelSheetLayout& Layout() const { return layout_; }
    // situation 0 ordinary, 1 seismic.
    WaterLevelPagePresenter& Page(int situation) { return pages_.at(situation != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }
    // The tab captions: GetLoadStateName(situation, long form), "常時" and "地震時".
    static std::string TabCaption(int situation);

    void CopyIn(const WaterLevelRecords& records);
    WaterLevelRecords Result() const;

private:
    const WaterLevelSheetLayout& layout_;
    std::array<WaterLevelPagePresenter, 2> pages_;
    WaterLevelRecords records_;
    fields::EditSheet sheet_;
};
