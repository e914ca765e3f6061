#pragma once
// Which bending check position supplies the reinforcement of a footing check at a distance x from
// the body centre (the pier's column, the abutment's wall): the position governing there in the
// check's own level, or a position of the other level where the footing options let one level use
// the other's positions ("せん断照査時のﾚﾍﾞﾙ2地震時の配筋" for level-1 checks, "せん断照査時の震度法の配筋"
// for level-2 checks). Depths are in mm (SI) or cm. Each program hands over its lists, options and
// thickness through a FootingBendingSource.

#include <cstddef>

class CCheckPositionRoot;
class CRcBase;

// The bending position chosen for a check.
struct FootingBendingReference {
    std::ptrdiff_t index = -1;    // in its list; -1 none
    int isLevel1 = 1;             // which list it came from
    CRcBase* section = nullptr;   // its section with the bars
};

class FootingBendingSource {
public:
    virtual ~FootingBendingSource() = default;
    // The bending list of the section and bar side at the level; null where the level has none.
    virtual const CCheckPositionRoot* BendingRoot(int section, int side, bool level1) const = 0;
    // Whether a check of the level may take the other level's bending positions.
    virtual bool MayUseOtherLevel(bool checkLevel1) const = 0;
    // The section's thickness at the body face, in mm or cm.
    virtual double FaceThickness(int section) const = 0;

    // How the shear checks pick the position at x. The pier compares a position exactly at x like
    // one before x and starts its level-2 checks from the level-2 position governing at x; the
    // abutment keeps an own-level position exactly at x and starts its level-2 checks from the first
    // level-2 position, which the level-1 position governing at x may replace.
    bool shearKeepsPositionAtX = false;
    bool level2ShearFromFirst = false;
};

// height less the face-0 bar depth of the governing bending position's section (level1Check: for a
// level-1 check, else a level-2 one); height unchanged with index -1 when no position can be found.
double ChooseFootingMomentDepth(const FootingBendingSource& source, int section, int side, double height, double x,
                                FootingBendingReference& reference, int level1Check);

// The bending positions that supply the reinforcement of a shear check at x (level1Check: a level-1
// check). Unless skipOtherSide is set, the returned depth is taken from the first bending position
// of otherSide: the thickness at the body face less its bar depth, or, for a position at the face,
// its section's own effective depth; with skipOtherSide it is 0. On side, the position governing at
// x goes to reference. -1 when either side has no bending position to offer.
double ChooseFootingShearBending(const FootingBendingSource& source, int section, int side, int otherSide, double x,
                                 FootingBendingReference& reference, int skipOtherSide, int level1Check);
