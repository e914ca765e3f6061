#include "pier/app/velquin_app.h"
#include "platform/ui/start/program_start.h"

wxIMPLEMENT_APP_NO_MAIN(pier::CVelquinApp);

int main(int argc, char** argv) { return platform::RunProgram(argc, argv); }
