#include "abutment/app/tamsolo_app.h"

wxIMPLEMENT_APP(abutment::CTamsoloApp);
