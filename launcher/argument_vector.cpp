#include "launcher/argument_vector.h"

namespace launcher {

std::vector<std::string> BuildArgumentVector(const std::string& program, const std::string& document) {
    std::vector<std::string> argv{program, document};
    if (argv[1].starts_with('-')) argv[1].insert(0, "./");
    return argv;
}

}  // namespace launcher
