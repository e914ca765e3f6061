#include "launcher/spawn_program.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>

extern char** environ;

namespace launcher {

namespace {

class SpawnAttributes {
public:
    SpawnAttributes() { status_ = posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() {
        if (status_ == 0) posix_spawnattr_destroy(&attributes_);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    // New session, empty signal mask, default action for every signal the caller may have set.
    int Configure() {
        if (status_ != 0) return status_;
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        if (int e = posix_spawnattr_setsigmask(&attributes_, &none)) return e;
        if (int e = posix_spawnattr_setsigdefault(&attributes_, &all)) return e;
        return posix_spawnattr_setflags(&attributes_,
                                        POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
    int status_;
};

class SpawnFileActions {
public:
    SpawnFileActions() { status_ = posix_spawn_file_actions_init(&actions_); }
    ~SpawnFileActions() {
        if (status_ == 0) posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    // Descriptors the launcher's toolkit left open without close-on-exec stay behind.
    int Configure() {
        if (status_ != 0) return status_;
        return posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    int status_;
};

}  // namespace

SpawnResult SpawnProgram(const std::vector<std::string>& argument_vector) {
    if (argument_vector.empty() || argument_vector.front().empty()) return {-1, ENOENT};

    std::vector<char*> argv;
    argv.reserve(argument_vector.size() + 1);
    for (const std::string& argument : argument_vector) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnAttributes attributes;
    if (int e = attributes.Configure()) return {-1, e};
    SpawnFileActions actions;
    if (int e = actions.Configure()) return {-1, e};

    pid_t pid = -1;
    // posix_spawn, not posix_spawnp: the path is used as it stands; glibc reports a failed exec here.
    const int e = posix_spawn(&pid, argv.front(), actions.get(), attributes.get(), argv.data(), environ);
    if (e != 0) return {-1, e};
    return {pid, 0};
}

}  // namespace launcher
