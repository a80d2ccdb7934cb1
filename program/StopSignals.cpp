/*
 * The handler only sets a process-wide flag, which the main loop polls through raised().
 */
#include "StopSignals.h"

#include <csignal>

namespace desktop {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
void onStopSignal(int) { g_stopSignal = 1; }

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a stop noted under an earlier object does not count.
    g_stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &old_[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &old_[i], nullptr);
}

bool StopSignals::raised() const { return g_stopSignal != 0; }

}  // namespace desktop
