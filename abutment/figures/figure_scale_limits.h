#pragma once
// The stand-in scales of the abutment's figures. A figure's scale is the smaller of what its width
// and its height allow; a direction with nothing to draw (a length of 0) allows any scale and
// answers one of these, so that the other direction decides. A figure whose final scale reaches
// the stand-in has nothing to draw at all and is left out.

namespace abutment::figures {

// The stand-in of the load figures (reactions, arbitrary loads) and of the footing figure's
// position sketch, which leave a figure out from this scale on.
inline constexpr double kFreeScale = 1e10;
// The stand-in of the structure, footing, parapet and surcharge figures, which accept any scale
// below it.
inline constexpr double kUnboundedScale = 1e20;

}  // namespace abutment::figures
