#pragma once
// What the sheet "許容値" of a direct foundation's stability check decides: five pages, each with
// the value of the ordinary ("常時", edit 1797) and the seismic situation ("地震時", edit 1799):
//
//   tab  page                  caption               value                          format
//   0    CPPageSafeAllowPG1    "地盤反力度"          allowable ground reaction qa   "%10.0f" SI, "%10.1f"
//   1    CPPageSafeAllowPG2    "せん断抵抗の安全率"  Fs against sliding             "%10.1f"
//   2    CPPageSafeAllowPG3    "合力の偏心作用位置"  divisor n of ea = B/n          "%10.1f"
//   3    CPPageSafeAllowPG4    "極限支持力の安全率"  Fq                             "%10.1f"
//   4    CPPageSafeAllowPG5    "段切り面の安全率"    Fc                             "%10.1f"
//
// Both bounds open: 0 < x < 1000000 on tab 0, 0 < x < 1000 elsewhere ("0.0 から 1000.0 の範囲で入力
// してください"); a refused value brings its own page to the front. Tabs 3 and 4 follow the two
// switches of the stability options ("極限支持力度の照査を行う", "段切り岩盤面の照査を行う"): switched off,
// the page and its edits are disabled and empty, and their values go back unchanged.
//
// Each program has its own five pictures (SafeAllowPictures, by tab): the pier's footing under its
// column, the abutment's footing under its wall with the backfill behind.
//
// Opener contract (the allowable-values form's settings button 1456): CopyIn(unit system, the model's
// ordinary and seismic records, the two switches); run; on OK StoreInto the two records (the ten
// values, nothing else), mark the document modified, clear kPierClearMask, redisplay.

#include "common/model/stability/safety_allow_records.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>

// The picture file of each tab, under the program's data folder.
using SafeAllowPictures = std::array<const char*, 5>;
inline constexpr SafeAllowPictures kPierSafeAllowPictures{
    "bitmaps/safe_allow_355.png", "bitmaps/safe_allow_357.png", "bitmaps/safe_allow_361.png",
    "bitmaps/safe_allow_359.png", "bitmaps/safe_allow_363.png"};
inline constexpr SafeAllowPictures kAbutmentSafeAllowPictures{
    "bitmaps/tamsolo_safe_allow_326.png", "bitmaps/tamsolo_safe_allow_327.png",
    "bitmaps/tamsolo_safe_allow_329.png", "bitmaps/tamsolo_safe_allow_328.png",
    "bitmaps/tamsolo_safe_allow_330.png"};

class SafeAllowPagePresenter : public fields::PageLogic {
public:
    static constexpr int kOrdinaryId = 1797;
    static constexpr int kSeismicId = 1799;
    static constexpr int kPictureId = 1805;
    static constexpr int kUnitOrdinaryId = 1800;  // the markup unit captions of tab 0
    static constexpr int kUnitSeismicId = 1802;
    static constexpr int kTabCount = 5;

    // The page's fixed texts: its tab caption and the note of its formula.
    struct Texts {
        int templateId;
        const char* caption;
        const char* note;  // "" on tab 0
    };
    static const Texts& TextsOf(int tab);

    SafeAllowPagePresenter(int tab, const char* picture);

    fields::FieldEditor& Fields() override { return fields_; }
    int OwnIndex() const { return tab_; }
    const Texts& PageTexts() const { return TextsOf(tab_); }
    const char* Picture() const { return picture_; }

    // Tab 0: the unit system chooses the format (1 SI "%10.0f", else "%10.1f").
    void SetUnitSystem(std::int32_t unitSystem);
    // Tabs 3 and 4: the switch of their check; off takes both fields out of use.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    std::string Format() const { return fields_.FormatOf(kOrdinaryId); }

    double& Ordinary() { return ordinary_; }
    double& Seismic() { return seismic_; }
    double Ordinary() const { return ordinary_; }
    double Seismic() const { return seismic_; }

private:
    int tab_;
    const char* picture_;
    bool enabled_ = true;
    double ordinary_ = 0.0;
    double seismic_ = 0.0;
    fields::FieldEditor fields_;
};

class SafeAllowSheetPresenter {
public:
    static constexpr const char* kCaption = "許容値";
    static constexpr int kWidth = 410;
    // Stability (0x400) and its ground reaction (0x800).
    static constexpr std::int32_t kPierClearMask = 0xC00;

    explicit SafeAllowSheetPresenter(const SafeAllowPictures& pictures = kPierSafeAllowPictures);
    SafeAllowPagePresenter& Page(int tab) { return pages_.at(static_cast<std::size_t>(tab)); }
    fields::EditSheet& Sheet() { return sheet_; }

    void CopyIn(std::int32_t unitSystem, const CTarvoSafetyDirectAllow& ordinary, const CTarvoSafetyDirectAllow& seismic,
                std::int32_t bearingCheck, std::int32_t stepFaceCheck);
    // The ten values into the two records; their other members stay.
    void StoreInto(CTarvoSafetyDirectAllow& ordinary, CTarvoSafetyDirectAllow& seismic) const;

private:
    std::array<SafeAllowPagePresenter, SafeAllowPagePresenter::kTabCount> pages_;
    fields::EditSheet sheet_;
};
