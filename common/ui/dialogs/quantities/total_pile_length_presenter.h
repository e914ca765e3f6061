#pragma once
// What the small dialog "全杭長の計算" (821) decides: the length of one pile (10 to 100000 m,
// "%10.3f") and the number of piles (0 to 100000), each held apart until it passes its range
// ("10.000以上100000.000以下の範囲で入力してください"). Its OK button reads "計算"; Cancel closes at
// once.
//
// Opener contract (the quantity data dialog): CopyIn(pile count, length of one pile); run; on OK
// VolumeDataPresenter::TakeTotalPileLength(Count(), Length()).

#include "common/ui/fields/field_editor.h"

#include <cstdint>

class TotalPileLengthPresenter {
public:
    enum ControlId : int {
        kIdLength = 2083,
        kIdCount = 1725,
    };
    static constexpr int kTemplateId = 821;
    static constexpr const char* kCaption = "全杭長の計算";
    static constexpr const char* kOkLabel = "計算";

    TotalPileLengthPresenter();

    void CopyIn(std::int32_t count, double length);
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t Count() const { return count_; }
    double Length() const { return length_; }

private:
    fields::FieldEditor fields_;
    std::int32_t count_ = 0;
    double length_ = 0.0;
};
