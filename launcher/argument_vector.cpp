#include "launcher/argument_vector.h"

namespace launcher {

std::vector<std::string> BuildArgumentVector(const std::string& program, const std::string& document,
                                             const std::vector<std::string>& verb) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), verb.begin(), verb.end());
    argv.push_back(document);
    if (argv.back().starts_with('-')) argv.back().insert(0, "./");
    return argv;
}

}  // namespace launcher
