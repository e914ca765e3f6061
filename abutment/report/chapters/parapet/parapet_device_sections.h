#pragma once
// The group "落橋防止構造に対する照査" of the parapet chapter: the parapet checked under the design
// seismic force HF of the fall-prevention device, in three parts, each a writer of numbered blocks
// (surface or null, y, block, first on page) → height, -1 for a block outside the part:
//   (1) bending of the parapet base, blocks 0..6 (0 the group heading and the device figure,
//       3 and 4 the legends, detailed print only; 5 the device's bars; 6 Mu ≧ Mo);
//   (2) punching shear, blocks 0..3 (2 the legend, detailed print only; 3 τ ≦ τa3);
//   (3) shear capacity, blocks 0..5 (1..3 the legends, detailed print only; 4 the diagonal bars;
//       5 Ps ≧ HF).
// Every block but the bending legend of Mu and the capacity legends 2 and 3 (which continue the
// legend above them) opens with one line pitch unless it is first on its page. Values are printed as
// the device calculation stored them (CFallingBridgeResult); only the unit conversions are done here.

#include "abutment/report/chapters/parapet/parapet_layout.h"
#include "abutment/report/tables/rc/rc_check_tables.h"

namespace abutment {

class AbutmentReportContext;
class CParapetInfo;

class ParapetDeviceSections : public ParapetLayout {
public:
    explicit ParapetDeviceSections(AbutmentReportContext& context);

    static constexpr int kBendingBlocks = 7;
    static constexpr int kPunchingBlocks = 4;
    static constexpr int kCapacityBlocks = 6;

    int PrintBendingCheck(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int block,
                          bool first);
    int PrintPunchingCheck(graphics::DrawingSurface* surface, int y, int block, bool first);
    int PrintShearCapacityCheck(graphics::DrawingSurface* surface, int y, int block, bool first);

    RcShearWriteUp& WriteUp() { return writeUp_; }

private:
    const CParapetInfo& Parapet() const;
    bool Detailed() const;
    int Leading(bool first) const { return first ? 0 : Pitch(); }
    const char* ForceFormat() const { return IsSi() ? "%10.1f" : "%10.2f"; }

    AbutmentReportContext& abutment_;
    RcShearWriteUp writeUp_;
};

}  // namespace abutment
