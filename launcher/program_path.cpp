#include "launcher/program_path.h"

namespace launcher {

std::string ProgramPathFromSetting(std::string_view value) {
    if (!value.starts_with('"')) return std::string(value);
    value.remove_prefix(1);
    return std::string(value.substr(0, value.find('"')));
}

bool IsStartableProgramPath(std::string_view path) {
    return path.starts_with('/') && path.find('\0') == std::string_view::npos;
}

}  // namespace launcher
