#include "launcher/argument_vector.h"

namespace launcher {

std::vector<std::string> BuildArgumentVector(const std::string& program,
                                             std::span<const std::string> launcher_arguments) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), launcher_arguments.begin(), launcher_arguments.end());
    if (argv.size() > 1 && argv[1].starts_with('-')) argv[1].insert(0, "./");
    return argv;
}

}  // namespace launcher
