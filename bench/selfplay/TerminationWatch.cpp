#include "selfplay/TerminationWatch.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "selfplay/ScratchDirectory.h"

namespace {

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

TerminationWatch::TerminationWatch(const ScratchDirectory* scratch) : scratch_(scratch) {
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // The watch lives as long as the process: the thread ends with it.
    std::thread([this] {
        started_ = true;
        waitForSignal();
    }).detach();
    while (!started_) std::this_thread::yield();
}

void TerminationWatch::addWorker(pid_t pid) {
    std::lock_guard lock(mutex_);
    workers_.push_back(pid);
}

void TerminationWatch::holdIfEnding() const {
    while (ending_) pause();
}

void TerminationWatch::enterWorker(pid_t parent) {
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have ended before the line above took effect.
    if (getppid() != parent) _exit(1);
}

void TerminationWatch::waitForSignal() {
    const sigset_t set = endingSignals();
    int signal = 0;
    if (sigwait(&set, &signal) != 0) return;
    ending_ = true;
    {
        std::lock_guard lock(mutex_);
        for (pid_t pid : workers_) kill(pid, SIGTERM);
        // Stopped before their folders go, so that none writes into a directory being removed.
        for (pid_t pid : workers_) waitpid(pid, nullptr, 0);
    }
    if (scratch_) scratch_->remove();
    ::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
}
