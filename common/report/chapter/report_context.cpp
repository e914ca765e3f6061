#include "common/report/chapter/report_context.h"

namespace report {

ReportContext::ReportContext() { page_.SetOutputModeSource([this] { return OutputMode(); }); }

}  // namespace report
