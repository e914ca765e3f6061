#pragma once
// The RC core of the wall's shear check: the shear input of a wall section for one face, the check
// of the section by the RC library's shear calculation (the concrete's share, the diagonal bars of
// a shear-bar range or of the section's own arrangement, the capacity), and the mean shear stress
// with its allowables at one height for the cut-off rules of a section change.

#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/calc/wall/wall_shear_check.h"

#include <functional>
#include <string>
#include <vector>

class CForceList;
class CRcBase;
class CRcShearRebarData;
class CRcShearStArrInfo;
class CRcStressCheckValues;

namespace abutment::calc {

// What the wall gives every shear input besides its record: the wall height up to the bridge seat
// (HW - HP, m) and the foundation type (0 direct, 1 piles).
struct WallShearSettings {
    double wallHeight = 0.0;
    int foundationType = 0;
};

// The settings of the model's wall: HW - HP and its foundation type.
WallShearSettings GetWallShearSettings(const CTarvoACalc& model);

// The bar layout of a wall section that holds the tension bars of a wall face: face 1 (moments ≥ 0,
// tension side 1) the section's layout 0, face 0 (tension side 2) its layout 1.
inline int GetWallSectionBarFace(int face) { return 1 - face; }

// The largest diameter of the tension bars of a wall face (0, 1) in the section, read from the
// steel-bar table by the bar names under the grade (mm in SI, cm otherwise); -1.0 when the face has
// no layout, a bar is not in the table or the face has no layer.
double GetWallFaceBarDiameter(const CRcBase& section, const std::string& grade, int face);

// The shear input of the section for face f (the other face 1 - f): the gross section values under
// the wall member into values, and into input the rectangular form, the τa2 factor below edition 3,
// the axial-compression correction and the d/1.15 option of the wall, no additional Cc factor, the
// smaller outer dimension, the face's largest bar diameter (must be positive), its bar centroid
// (d = H - centroid) and bar area, the wall height as shear span (cm or mm) and the foundation type;
// its results reset. 0 on failure (no section values, no bar diameter).
int PrepareWallShearInput(const CAbutTWallInfo& wall, int face, CRcBase& section, const WallShearSettings& settings,
                          CRcShearRebarData& input, CRcStressCheckValues& values);

// The shear check of the prepared input into answer, whose M, axial force V, S, case words and
// increase factor are already set; sigmaSa: the allowable steel stress of the diagonal bars (the
// shear case's value). With a shear-bar range its bars are checked (the section lent to it when it
// has none); without one the section's own arrangement (none: no diagonal bars) on a working copy
// gives the requirement. 0 when the RC check fails.
int CalcWallShearRebar(const CAbutTWallInfo& wall, int face, CRcShearRebarData& input,
                       const CRcStressCheckValues& values, const CRcBase& section, const CRcShearStArrInfo* range,
                       double sigmaSa, CRcShearAnswerInfo& answer);

// Input and check of one position's answer (forces already in it) for the face. 0 on failure.
int CalcWallShearAtPosition(const CAbutTWallInfo& wall, int face, CRcBase& section, const CRcShearStArrInfo* range,
                            const WallShearSettings& settings, double sigmaSa, CRcShearAnswerInfo& answer);

// The mean shear stress τm and the allowables of the concrete alone (τa1 corrected) and with shear
// reinforcement (τa2) of a section under the forces at one height.
struct WallShearStresses {
    double tauM = 0.0;
    double tauA1 = 0.0;
    double tauA2 = 0.0;
};

// The shear answer of the section (no shear-bar range) under the forces (M, V, H as S, case factor)
// for the face; the stresses into out. 0 on failure.
int CalcWallSectionShearStress(const CAbutTWallInfo& wall, int face, CRcBase& section,
                               const WallShearSettings& settings, const CForceList& forces, double sigmaSa,
                               WallShearStresses& out);

// The shear answer of every position of the model's wall through the RC library: the position's
// check section (m_nSegment) and shear-bar range (m_nBarRange, none when negative), the case's value
// as the diagonal bars' allowable; the face by the case's base moment (≥ 0: 1, else 0).
WallShearAnswerHook MakeWallShearAnswer(CTarvoACalc& model);

// The shear check of the model's wall (UpdateWallShearRecords) with the answers of the RC library.
int UpdateWallShearRecords(CTarvoACalc& model, const WallForceTerms& terms,
                           std::vector<WallBaseEarthPressure>& baseRecords);

// The RC queries of a section change of check section sectionIndex with the section after the
// change: per face the larger bar diameter of the face in that section and in the check section
// below (steel-bar table by bar names, the member's grade), the effective depth after the change in
// metres, and position 1-1 by the shear condition τm < 2/3 τa (τa1 or τa2) of the section under the
// face's governing case (CalcWallCutoffByShear from h1 with la, up to the list's top). The cut mode
// per face is the caller's (cutMode). The model, terms, section and records must outlive the inputs.
WallSectionChangeInputs MakeWallSectionChangeInputs(CTarvoACalc& model, const WallForceTerms& terms, int sectionIndex,
                                                    CRcBase& section, std::vector<WallBaseEarthPressure>& baseRecords,
                                                    std::function<int(int face)> cutMode);

}  // namespace abutment::calc
