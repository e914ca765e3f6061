#pragma once
// Starts a program as a process of its own, never through a shell.

#include <string>
#include <sys/types.h>
#include <vector>

namespace launcher {

struct SpawnResult {
    pid_t pid = -1;
    int error = 0;  // errno of the failed start; 0 when the program runs
    bool Started() const { return error == 0; }
};

// Executes argument_vector[0] (a path, not searched in PATH) with the whole vector as its argv and
// the caller's environment and folder. The program gets a session of its own, so it outlives the
// launcher and the terminal it was started from, default signal handling, and no descriptors but
// 0 to 2. A program that cannot be executed (missing, not executable, not a program) fails here.
// The caller may wait for the pid; the launcher does not.
SpawnResult SpawnProgram(const std::vector<std::string>& argument_vector);

}  // namespace launcher
