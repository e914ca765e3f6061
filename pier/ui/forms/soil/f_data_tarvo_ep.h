#pragma once
// CFDataTarvoEp (form 251): the earth pressure of the soil behind the footing step, for one of four
// uses chosen by the document's earth-pressure mode (member: 1 column, 3 stability and footing;
// level: 0 level 1, 1 level 2), which the input tree sets before it opens the form. It shows the
// input method, the active/passive rule and, for computed coefficients, whether the water level acts
// on the ordinary and the seismic pressure. "設定(&S)" edits the record in "土圧の設定"; "詳細..."
// shows its forces or coefficients and changes nothing.

#include <optional>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"

namespace pier::ui {

class CFDataTarvoEp : public CFormBase {
public:
    static constexpr int kFormId = 251;
    static constexpr int kSettingsButton = 1377, kDetailButton = 1927;
    static constexpr int kInputMethod = 1283, kRule = 1286;
    static constexpr int kWaterNormalLabel = 2206, kWaterNormal = 1284;
    static constexpr int kWaterSeismicLabel = 2207, kWaterSeismic = 1285;
    static constexpr const char* kNotApplicable = "*******************************";  // 31

    explicit CFDataTarvoEp(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
    void OnDetail();

    // What the settings dialog of a mode gets besides the record, and what OK clears; none for a
    // member other than 1 and 3.
    struct ModeParameters {
        int kind;
        double referenceHeight;
        std::array<std::int32_t, 2> typeFlags;
        std::array<std::int32_t, 2> waterFlags;
        int clearMask;
    };
    static std::optional<ModeParameters> ParametersOf(const CTarvoPCalc& model, int member, int level);

private:
    int Member();
    int Level();
    // Without surcharge soil its height is set to 0 before a dialog opens.
    void ZeroUnusedSurchargeHeight();
};

}  // namespace pier::ui
