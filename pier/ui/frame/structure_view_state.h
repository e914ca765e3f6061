#pragma once
// The pier's structure overview (CBodyStructView) keeps its extent and zoom with the state both
// programs share (common/ui/frame/structure_view_state.h); the swap flag is the pier document's
// m_nStructViewCreating and the zoom request its m_nStructViewRequest.

#include "common/ui/frame/structure_view_state.h"

namespace pier::ui {

using overview::ApplyStructZoom;
using overview::kStructExtentInitial;
using overview::kStructExtentMax;
using overview::kStructExtentMin;
using overview::kStructZoomEnlarge;
using overview::kStructZoomFit;
using overview::kStructZoomNone;
using overview::kStructZoomReduce;
using overview::StructExtent;
using overview::StructureViewState;

}  // namespace pier::ui
