#pragma once
// What the abutment's direct-foundation forms do around their stability dialogs: the ground-data
// dialogs ("地盤ﾃﾞｰﾀ", one per ground-data form) and the sheet of allowable values ("許容値"). Each
// dialog edits a copy of the model's direct-foundation record (the ground-data dialogs the shared
// GroundDataBlock of common/ui/dialogs/ground, filled from it); on OK the opener takes back only
// what that dialog edits, marks the document modified and clears the results the values feed:
//
//   dialog                   template  form                takes back                        clears
//   CGroundDataDlg           334       CFDataSafeGraund    φ, C, tanφB, ＣB, h1/h2 (β, b)     0x600
//   CGroundData373Dlg        340       CFDataSafeGraund2   as 334                            0x600
//   CGroundData377Dlg        344       CFDataSafeGraund3   also λ, μ, Ｃo, Ｂo               0x600
//   CGroundData638Dlg        638       CFDataSafeGraund4   also λ, μ, υ and its switch, ｑo  0x7E0
//   CPSheetSafeAllow         142       CFDataSafeAllow     the ten allowable values          0x600
//   CPSheetSafeOption        141       CFDataSafeOption    the 22 options of the sheet       0x7E0
//
// 0x600 is the stability and ground-reaction results; 0x7E0 adds the four footing checks of level 1
// and level 2. On Cancel nothing changes.

#include "common/ui/forms/form_opener.h"

#include "common/model/stability/safety_direct_info.h"
#include "common/ui/dialogs/ground/ground_data_block.h"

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
inline constexpr forms::DialogKey kSafeOptionSheet{"CPSheetSafeOption", 141};

inline constexpr std::int32_t kStabilityClearMask = 0x600;
inline constexpr std::int32_t kStabilityAndFootingClearMask = 0x7E0;

// The ground-data dialog of a template (334, 340, 344 or 638); null for any other.
const forms::DialogKey* GroundDataDialogOf(int templateId);

// What the ground-data dialogs are handed: the record's soil constants and size-effect values, the
// program's unit system, Ｃo editable unless C* and B* are fixed at 1.0, and per direction h1, h2, β,
// b with β and b in use on the page of the step direction, and on both when the slope lies across
// the step (the rule of the forms' read-only pages).
ground_dialogs::GroundDataBlock GroundBlockOf(const CTamsoloDoc& document);

// Opens the ground-data dialog of the template on GroundBlockOf(document); true on OK. An unknown
// template opens nothing and returns false.
bool EditGroundData(forms::FormOpener& opener, CTamsoloDoc& document, int templateId);

// Opens "許容値" on a copy of the direct-foundation record; true on OK.
bool EditSafeAllow(forms::FormOpener& opener, CTamsoloDoc& document);

// "ｵﾌﾟｼｮﾝ" (CPSheetSafeOption): a copy of the direct-foundation record, of which the sheet edits the
// options, and the raw step position of the body options (0 start, 1 left, 2 end, 3 right side),
// which chooses the side names and pictures of the slope page. After OK the options come back
// (CopySafeOptions); the step position does not.
struct SafeOptionSheetBlock {
    CTarvoSafetyDirectInfo options;
    std::int32_t stepPosition = 0;
};

// The options the sheet edits from one record into another: every option int except the switch of
// the entered size-effect exponents, which belongs to the ground-data dialog 638. The abutment has
// no γ.
void CopySafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to);

// Opens "ｵﾌﾟｼｮﾝ"; on OK, even unchanged, the options go back and 0x7E0 is cleared. True on OK.
bool EditSafeOption(forms::FormOpener& opener, CTamsoloDoc& document);

}  // namespace abutment::ui
