/*
 * Registers CTamsoloApp and hands the unmodified command line to platform::RunProgram.
 */
#include "abutment/app/tamsolo_app.h"
#include "platform/ui/start/program_start.h"

wxIMPLEMENT_APP_NO_MAIN(abutment::CTamsoloApp);

int main(int argc, char** argv) { return platform::RunProgram(argc, argv); }
