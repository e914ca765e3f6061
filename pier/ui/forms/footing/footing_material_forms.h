#pragma once
// The footing's material forms under "材質／許容応力度" of "フーチングの設計(レベル１地震時)": the
// material forms of the members (../materials/material_forms.h) on the footing's RC member, whose
// change clears every footing result (0x3E0) and leaves the stability results valid.
//
//   CFDataFootingConcrete  387  "コンクリートの許容応力度"
//   CFDataFootingSteelBar  388  "鉄筋の許容応力度"
//   CFDataFootingMaterial  389  "断面定数"

#include "pier/ui/forms/materials/material_forms.h"

namespace pier::ui {

const MaterialMember& FootingMaterialMember();

using CFDataFootingConcrete = CMemberMaterialForm<387, CMaterialForm::Kind::Concrete, FootingMaterialMember>;
using CFDataFootingSteelBar = CMemberMaterialForm<388, CMaterialForm::Kind::SteelBar, FootingMaterialMember>;
using CFDataFootingMaterial = CMemberMaterialForm<389, CMaterialForm::Kind::SectionConstant, FootingMaterialMember>;

}  // namespace pier::ui
