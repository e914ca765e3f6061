#include "pier/app/velquin_view.h"

namespace pier {

wxIMPLEMENT_DYNAMIC_CLASS(CVelquinView, platform::SdiView);

}  // namespace pier
