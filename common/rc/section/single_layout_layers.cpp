// The per-layer values without a face: the layer of the shape's single layout (SingleLayoutLayer),
// through the layer's own accessors, so that a layer kind that keeps no real count or no standard
// pitch answers for itself. A shape without a single layout, or a layer outside 0..4, reads 0, 0.0
// or null and takes nothing.

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

void CRcBase::SetLayerCover(int layer, double value) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetCover(value);
}
double CRcBase::GetLayerCover(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetCover() : 0.0;
}

void CRcBase::SetLayerBarName(int layer, const std::string& name) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetBarName(name);
}
const char* CRcBase::GetLayerBarName(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetBarName().c_str() : nullptr;
}

void CRcBase::SetLayerBarArea(int layer, double value) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetBarArea(value);
}
double CRcBase::GetLayerBarArea(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetBarArea() : 0.0;
}

void CRcBase::SetLayerBarCount(int layer, int count) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetBarCount(count);
}
int CRcBase::GetLayerBarCount(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetBarCount() : 0;
}

void CRcBase::SetLayerRealCount(int layer, double value) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetRealCount(value);
}
double CRcBase::GetLayerRealCount(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetRealCount() : 0.0;
}

void CRcBase::SetLayerSpacing(int layer, double value) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetSpacing(value);
}
double CRcBase::GetLayerSpacing(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetSpacing() : 0.0;
}

void CRcBase::SetLayerStandardSpacing(int layer, double value) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetStandardSpacing(value);
}
double CRcBase::GetLayerStandardSpacing(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetStandardSpacing() : 0.0;
}

void CRcBase::SetLayerArea(int layer, double value) {
    if (CRcSteelBarInfo* l = SingleLayoutLayer(layer)) l->SetLayerArea(value);
}
double CRcBase::GetLayerArea(int layer) const {
    const CRcSteelBarInfo* l = SingleLayoutLayer(layer);
    return l != nullptr ? l->GetLayerArea() : 0.0;
}
