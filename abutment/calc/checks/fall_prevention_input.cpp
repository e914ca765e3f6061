/*
 * Guards the parapet's bending and shear calculations against missing device values. Both checks
 * pass at once without a device, then share one test of HF and go on to the values of their own;
 * the first gap ends the check with RefuseInput's 0, so a user sees one message at a time.
 */
#include "abutment/calc/checks/fall_prevention_input.h"

#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"

namespace abutment::calc {

namespace {

bool DeviceCase(const CTarvoACalc& model) { return model.GetParapetInfo().HasDevice() != 0; }

bool Given(double value) { return value > 0.0; }  // false for a value that is not a number

// HF as the bending check takes it (CalcFallingBridgeForce): the message when it is not above 0.
const char* MissingDesignForce(const CTarvoACalc& model) {
    CFallingBridgeResult device;
    CalcFallingBridgeForce(model, device);
    if (Given(device.m_dHF)) return nullptr;
    // Mode 0 derives HF from the dead-load reaction, so the message names that reaction, not the
    // force.
    return model.GetParapetInfo().m_nDeviceForceMode == 0 ? "落橋防止構造の設計に用いる上部構造の死荷重反力が設定されていません"
                                                          : "落橋防止構造の設計に用いる地震力が設定されていません";
}

}  // namespace

int CheckFallPreventionBendingInput(const CTarvoACalc& model) {
    if (!DeviceCase(model)) return 1;
    if (const char* missing = MissingDesignForce(model)) return RefuseInput(missing);
    if (!Given(model.GetParapetInfo().m_dY)) return RefuseInput("落橋防止構造の橋座面からの作用位置が設定されていません");
    return 1;
}

int CheckFallPreventionShearInput(const CTarvoACalc& model) {
    if (!DeviceCase(model)) return 1;
    const CParapetInfo& p = model.GetParapetInfo();
    if (const char* missing = MissingDesignForce(model)) return RefuseInput(missing);
    // Only mode 0 divides HF by the count, so an entered Sp passes even with a count of 0.
    if (p.m_nPunchingForceMode == 0 && p.m_nDeviceCount < 1) return RefuseInput("落橋防止構造の設置数が設定されていません");
    if (p.m_nPunchingForceMode != 0 && !Given(p.m_dSp)) return RefuseInput("落橋防止構造の設計押抜きせん断力が設定されていません");
    // m_dBufferH serves both shapes: the diameter for shape 0, else the height. With H = 200 and B
    // = 0, shape 0 passes and shape 1 is refused for its width.
    if (p.m_nBufferShape == 0) {
        if (!Given(p.m_dBufferH)) return RefuseInput("落橋防止構造の緩衝材の直径が設定されていません");
    } else {
        if (!Given(p.m_dBufferH)) return RefuseInput("落橋防止構造の緩衝材の縦幅が設定されていません");
        if (!Given(p.m_dBufferB)) return RefuseInput("落橋防止構造の緩衝材の横幅が設定されていません");
    }
    return 1;
}

}  // namespace abutment::calc
