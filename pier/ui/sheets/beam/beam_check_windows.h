#pragma once
// The windows that the cap beam's check pages open, as the pages' logic asks for them: the stirrup
// question at the end of a shear run, and the result displays of both modes. The sheets' view answers
// with the program's dialogs and result sheets (view/beam_check_sheets.cpp); tests answer with a
// recorder.

#include <string>
#include <vector>

#include "pier/calc/footing/footing_check_dialogs.h"

class CRcBase;
class CRcShearStArrInfo;

namespace pier {

class CPierBeamInfo;
class CPierBeamShearPosition;
class CPierBeamShearRoot;

class BeamCheckWindows {
public:
    virtual ~BeamCheckWindows() = default;

    // ---- bending ----
    // The result sheet a bending page opens in display mode.
    enum class MomentSheet {
        AsminLevel2Beam,  // horizontal, with the level-2 check: stresses, minimum rebar, level 2
        CorbelType1,      // a corbel side computed as a corbel only
        CorbelType2,      // a corbel side also checked by allowable stresses
        AsminBeam,        // stresses and minimum rebar
    };
    struct MomentResults {
        MomentSheet sheet = MomentSheet::AsminBeam;
        const CPierBeamInfo* beam = nullptr;
        int side = 0;
        int direction = 0;
        const std::vector<std::string>* caseNames = nullptr;  // of the direction
        bool singleFace = true;  // AsminBeam: the minimum rebar of one tension face
    };
    virtual void ShowMomentResults(const MomentResults& request) = 0;
    // "軸方向主鉄筋の配筋" (dialog 737) of a section with its bars.
    virtual void ShowMainBars(const CRcBase& section) = 0;
    // The bars of both faces of a double-reinforced section, "上面配筋" and "下面配筋".
    virtual void ShowFacePairBars(const CRcBase& section) = 0;

    // ---- shear ----
    // "せん断力に対する照査" (dialog 427) at the end of a shear run, with the stirrup selection behind
    // it: 1 on OK, `arranged` telling whether stirrups were chosen (else "配筋しない"); 0 on Cancel.
    virtual int ConfirmStirrups(calc::StirrupChoice& choice, bool& arranged) = 0;
    // "せん断照査位置の選択" (dialog 678), the first position selected: the index chosen, -1 for none
    // or Cancel.
    virtual int SelectShearPosition(const CPierBeamShearRoot& root) = 0;
    // The shear results of one position in display mode.
    enum class ShearTable {
        Table739,      // editions before H8.12
        Table749,      // H8.12 and H14.3
        Horizontal,    // horizontal with the level-2 check, before H8.12
        HorizontalH8,  // the same from H8.12 on
    };
    struct ShearResults {
        ShearTable table = ShearTable::Table749;
        const CPierBeamInfo* beam = nullptr;
        const CPierBeamShearPosition* position = nullptr;
        const std::vector<std::string>* caseNames = nullptr;  // of the direction
        int deepBeam = 0;  // 739 and 749: the deep-beam rows apply
    };
    virtual void ShowShearResults(const ShearResults& request) = 0;
    // "スターラップの表示" (dialog 578) of a position's stirrups.
    virtual void ShowStirrups(const CRcShearStArrInfo& stirrups) = 0;
};

}  // namespace pier
