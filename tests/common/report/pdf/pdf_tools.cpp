/*
 * Runs a command-line tool found on the PATH, collects its standard output through a pipe and
 * returns its exit code, or -1 if it could not be started or did not exit normally.
 */
#include "pdf_tools.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int RunPdfTool(const std::vector<std::string>& arguments, std::string& output) {
    output.clear();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop would never see end of file.
    close(pipeEnds[1]);
    if (started != 0) {
        close(pipeEnds[0]);
        return -1;
    }
    char buffer[4096];
    // Reading comes before waitpid because a child facing a full pipe would block and never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HavePdfTools() {
    std::string output;
    return RunPdfTool({"pdftoppm", "-v"}, output) == 0;
}
