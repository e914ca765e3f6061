#include "pier/app/velquin_app.h"

wxIMPLEMENT_APP(pier::CVelquinApp);
