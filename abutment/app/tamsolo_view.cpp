#include "abutment/app/tamsolo_view.h"

namespace abutment {

wxIMPLEMENT_DYNAMIC_CLASS(CTamsoloView, platform::SdiView);

}  // namespace abutment
