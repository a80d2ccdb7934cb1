// with-data-dir COMMAND [ARGS...]: runs the command with HEARTS_DATA_DIR set to a fresh, empty
// directory and removes the directory afterwards, so every whole-program test plays on a profile
// of its own. HEARTS_FRESH_DATA_DIR names the same directory, so that a test script can tell it
// from a player's own HEARTS_DATA_DIR and start itself under this program when run by hand. Exits as the command did (128 + the signal when a signal ended it); a SIGTERM or
// SIGINT sent to it (a test's timeout, a Ctrl-C) goes on to the command.

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "support/FreshDataDir.h"

namespace {

volatile pid_t g_child = 0;

void forward(int signal) {
    if (g_child > 0) ::kill(g_child, signal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: with-data-dir COMMAND [ARGS...]\n");
        return 2;
    }
    const FreshDataDir dir;
    if (dir.path().empty()) {
        std::fprintf(stderr, "with-data-dir: cannot make a data directory\n");
        return 2;
    }
    ::setenv("HEARTS_DATA_DIR", dir.path().c_str(), 1);
    ::setenv("HEARTS_FRESH_DATA_DIR", dir.path().c_str(), 1);
    struct sigaction action {};
    action.sa_handler = forward;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("with-data-dir: fork");
        return 2;
    }
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "with-data-dir: cannot run %s\n", argv[1]);
        ::_exit(127);
    }
    g_child = child;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
