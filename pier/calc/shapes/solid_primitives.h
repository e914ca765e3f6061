#pragma once
// The simple solids a part of the pier is cut into: the shared primitives (kinds, volumes, weights,
// lever arms) under the pier's names.

#include "common/model/forces/solid_primitives.h"

namespace pier {

namespace ShapeKind = ::ShapeKind;
using ::CircleBandLevers;
using ::CircleBandWeight;
using ::ConeFrustumCentroidHeight;
using ::ConeFrustumWeight;
using ::PrismoidCentroidHeight;
using ::PrismoidWeight;
using ::ShapeVolumeWeight;
using ::SlopedBandLevers;
using ::SlopedBandWeight;

}  // namespace pier
