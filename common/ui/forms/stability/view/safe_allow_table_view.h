#pragma once
// The allowable-value form of the stability checks as both programs lay it out: the texts in the
// cells of the table the form draws (forms::SafeAllowTableLines, in pixels), the unit of the ground
// reaction beside its label, and the settings button under the table. Only the control ids differ.

#include <array>

class wxWindow;

namespace forms {

struct SafeAllowTableIds {
    int bearingLabel;    // "極限支持力の安全率", greyed while that check is off
    int stepFaceLabel;   // "段切り面の安全率", greyed while that check is off
    int unitCaption;     // the ground reaction's unit
    int settingsButton;
    std::array<int, 5> ordinary;  // the value statics of the ordinary situation, in row order
    std::array<int, 5> seismic;   // and of the seismic situation
};

// The ids of a form that names them as both programs' allowable-value forms do (kBearingLabel, ...).
template <class Form>
constexpr SafeAllowTableIds SafeAllowTableIdsOf() {
    return {Form::kBearingLabel, Form::kStepFaceLabel, Form::kUnitCaption, Form::kSettingsButton, Form::kOrdinary,
            Form::kSeismic};
}

// Makes the texts, the unit and the button on `form`, gives it its least size and draws the table's
// lines whenever it paints. The caller binds the button.
void LayOutSafeAllowTable(wxWindow& form, const SafeAllowTableIds& ids);

}  // namespace forms
