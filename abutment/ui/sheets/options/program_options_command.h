#pragma once
// The abutment program's options command (ｵﾌﾟｼｮﾝ, 32773): the shared sheet "ｵﾌﾟｼｮﾝ"
// (common/ui/option_sheets) on the abutment's templates, and the main window's apply of its values.
//
// The sheet applies while it is open, as either program's options command does
// (common/ui/option_sheets/program_options_command.h); an applied change clears every member and
// stability result (0x7EF: quantities 0x800 and cost 0x1000 stay done).

#include "common/ui/forms/form_opener.h"
#include "common/ui/option_sheets/program_options_command.h"
#include "common/ui/option_sheets/program_options_presenter.h"

#include <cstdint>
#include <functional>

namespace abutment {
class CTamsoloDoc;
}  // namespace abutment

namespace abutment::ui {

// The abutment's templates: edition radios 1006-1010 in group 1004, unit system 1023/1024, the rule
// radios 1016-1020 with the highway company's name of its time.
inline constexpr ProgramOptionsLayout kAbutmentProgramOptionsLayout{
    "ｵﾌﾟｼｮﾝ",
    340,
    "一般",
    "適用道路橋示方書",
    {{{1006, "昭和５５年５月(&5)"},
      {1007, "平成２年２月(&2)"},
      {1008, "平成６年２月(&6)"},
      {1009, "平成８年１２月(&8)"},
      {1010, "平成１４年３月(&1)"}}},
    "単位系",
    {{{1023, "非ＳＩ単位系(&U)"}, {1024, "ＳＩ単位系(&S)"}}},
    "最小鉄筋量",
    {{{1016, "道路橋示方書(&D)"},
      {1017, "国交省(S55)(&K)"},
      {1018, "日本道路公団(S55)(&5)"},
      {1019, "日本道路公団(H2)(&2)"},
      {1020, "日本道路公団(H9)(&9)"}}},
};

// Caption string 123.
inline constexpr forms::DialogKey kProgramOptionsSheet{"CProSheetOption", 123};
// Parapet, wall, footing levels 1 and 2, stability (and its second bit); not quantities nor cost.
inline constexpr std::int32_t kProgramOptionsClearMask = 0x7EF;

inline constexpr ProgramOptionsCommand kProgramOptionsCommand{kProgramOptionsSheet, kProgramOptionsClearMask};

// What the sheet works on through the opener: the values it opens with, and the apply it calls.
using ::ProgramOptionsBlock;

// The command: the sheet on the document's values, applying into it while open.
void RunOptionsCommand(forms::FormOpener& opener, CTamsoloDoc& doc, std::function<void()> updateAllViews);

}  // namespace abutment::ui
