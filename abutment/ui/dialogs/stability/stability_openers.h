#pragma once
// What the abutment's direct-foundation forms do around their stability dialogs: the ground-data
// dialogs ("地盤ﾃﾞｰﾀ", one per ground-data form) and the sheet of allowable values ("許容値"). Each
// dialog edits a copy of the model's direct-foundation record; on OK the opener takes back only
// what that dialog edits, marks the document modified and clears the results the values feed:
//
//   dialog                   template  form                takes back                        clears
//   CGroundDataDlg           334       CFDataSafeGraund    φ, C, tanφB, ＣB, h1/h2 (β, b)     0x600
//   CGroundData373Dlg        340       CFDataSafeGraund2   as 334                            0x600
//   CGroundData377Dlg        344       CFDataSafeGraund3   also λ, μ, Ｃo, Ｂo               0x600
//   CGroundData638Dlg        638       CFDataSafeGraund4   also λ, μ, υ and its switch, ｑo  0x7E0
//   CPSheetSafeAllow         142       CFDataSafeAllow     the ten allowable values          0x600
//
// 0x600 is the stability and ground-reaction results; 0x7E0 adds the four footing checks of level 1
// and level 2. On Cancel nothing changes.

#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kGroundDataDialog{"CGroundDataDlg", 334};
inline constexpr forms::DialogKey kGroundData373Dialog{"CGroundData373Dlg", 340};
inline constexpr forms::DialogKey kGroundData377Dialog{"CGroundData377Dlg", 344};
inline constexpr forms::DialogKey kGroundData638Dialog{"CGroundData638Dlg", 638};
inline constexpr forms::DialogKey kSafeAllowSheet{"CPSheetSafeAllow", 142};

inline constexpr std::int32_t kStabilityClearMask = 0x600;
inline constexpr std::int32_t kStabilityAndFootingClearMask = 0x7E0;

// The ground-data dialog of a template (334, 340, 344 or 638); null for any other.
const forms::DialogKey* GroundDataDialogOf(int templateId);

// Opens the ground-data dialog of the template on a copy of the direct-foundation record; true on
// OK. An unknown template opens nothing and returns false.
bool EditGroundData(forms::FormOpener& opener, CTamsoloDoc& document, int templateId);

// Opens "許容値" on a copy of the direct-foundation record; true on OK.
bool EditSafeAllow(forms::FormOpener& opener, CTamsoloDoc& document);

}  // namespace abutment::ui
