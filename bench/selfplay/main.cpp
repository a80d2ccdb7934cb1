// hearts-selfplay: plays whole matches headless through the real turn loop and reports how the
// seats did, how fast the search decides and whether any invariant of a deal was ever broken.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "selfplay/ScratchDirectory.h"
#include "selfplay/SelfPlayOptions.h"
#include "selfplay/SelfPlayStats.h"
#include "selfplay/SelfPlayWorker.h"
#include "selfplay/TerminationWatch.h"

namespace {

// Linux reports ru_maxrss in kilobytes, so 51200 becomes 50.0 MB.
double peakRssMb(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Runs the matches in `jobs` child processes, each with its own seed range, and merges what they
// report through pipes.
bool runInWorkers(const SelfPlayOptions& options, const ScratchDirectory& scratch, TerminationWatch& watch,
                  SelfPlayStats& total) {
    struct Child {
        pid_t pid;
        int fd;
    };
    std::vector<Child> children;
    for (int job = 0; job < options.jobs; ++job) {
        // The first workers take the remainder: 10 matches over 4 jobs are split 3, 3, 2, 2. With
        // more jobs than matches, some workers play none and still report.
        const int share = options.matches / options.jobs + (job < options.matches % options.jobs ? 1 : 0);
        int fds[2];
        if (pipe(fds) != 0) return false;
        // Taken before the fork, so that the child can tell whether its parent has already gone.
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            TerminationWatch::enterWorker(parent);
            close(fds[0]);
            SelfPlayStats stats =
                SelfPlayWorker(options, options.seed + 1000003ull * job, scratch.workerPath(job)).run(share);
            stats.peakRssMb = peakRssMb(RUSAGE_SELF);
            const std::string line = stats.toLine() + "\n";
            const bool ok = write(fds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
            // Leaves without running exit handlers or flushing stream buffers copied from the
            // parent.
            _exit(ok ? 0 : 1);
        }
        watch.addWorker(pid);
        // Closed before the next fork, so that no later worker inherits this write end; otherwise
        // the read below would not see the end of the data when this worker exits.
        close(fds[1]);
        children.push_back({pid, fds[0]});
    }
    bool ok = true;
    for (const Child& child : children) {
        std::string line;
        char buffer[4096];
        // Reads to the end before waiting: a worker with a report larger than the pipe's buffer
        // blocks in write until it is drained, and waiting first would then hang both.
        for (ssize_t n; (n = read(child.fd, buffer, sizeof buffer)) > 0;) line.append(buffer, static_cast<size_t>(n));
        close(child.fd);
        int status = 0;
        waitpid(child.pid, &status, 0);
        watch.holdIfEnding();
        SelfPlayStats stats;
        // The exit code means something only after a normal exit, hence the order. A failed
        // worker's figures are dropped, the others are still merged, and the run ends with status
        // 1.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !SelfPlayStats::fromLine(line, stats)) {
            std::cerr << "hearts-selfplay: a worker failed\n";
            ok = false;
            continue;
        }
        total.merge(stats);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = SelfPlayOptions::parse(argc, argv, error);
    if (!options) {
        if (!error.empty()) std::cerr << "hearts-selfplay: " << error << "\n";
        std::cerr << SelfPlayOptions::usage();
        // No options and no message means that just the usage text is due, which counts as
        // success; a bad command line ends with 2.
        return error.empty() ? 0 : 2;
    }

    ScratchDirectory::sweepAbandoned();
    ScratchDirectory scratch;
    if (options->saveRestore && !scratch.create(options->jobs, error)) {
        std::cerr << "hearts-selfplay: " << error << "\n";
        return 1;
    }
    TerminationWatch watch(&scratch);

    const auto start = std::chrono::steady_clock::now();
    SelfPlayStats stats;
    bool ok = true;
    if (options->jobs == 1) {
        stats = SelfPlayWorker(*options, options->seed, scratch.workerPath(0)).run(options->matches);
        stats.peakRssMb = peakRssMb(RUSAGE_SELF);
    } else {
        ok = runInWorkers(*options, scratch, watch, stats);
    }
    // If a signal has come, the watching thread does the removal and ends the process, so no
    // report is printed.
    watch.holdIfEnding();
    scratch.remove();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << stats.summary(seconds, options->policyName());
    if (options->json) std::cout << stats.json(seconds) << std::endl;
    // A single broken invariant is enough for a failing status, even when all workers finished.
    return ok && stats.invariantViolations == 0 ? 0 : 1;
}
