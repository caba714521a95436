// Runs the quiz and a bare window with one push button, each time in a fresh process, and
// reports the quiz's start-up, hand-overs and peak memory against the bare window's.
//
//   quizbench [--runs N]
//
// The processes run on the platform that QT_QPA_PLATFORM names, offscreen when it is unset.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

// Handed to posix_spawn whole, so each probe inherits the environment, including the
// QT_QPA_PLATFORM that main fills in.
extern char **environ;

namespace {

// The start-up and memory targets are met at the limit itself; the hand-over target is met only
// below it.
constexpr double startupRatioTarget = 1.2;
constexpr double handOverTargetMs = 16;
constexpr double memoryTargetMiB = 10;
constexpr int defaultRuns = 20;

// The counts from the "windows W pictures P" tail of a probe's line, as readMade parses them.
struct Made
{
    int windows = 0;
    int pictures = 0;
};

// One "handover" line. The counts are those before the click, so the first hand-over of the quiz
// should show one window and one picture.
struct HandOver
{
    long long nanoseconds = 0;
    Made before;
};

// What one process reported, and its peak resident set as the kernel kept it.
struct Run
{
    // From just before the spawn to the exposure that the child reported, so it takes in process
    // creation and library loading.
    long long startupNanoseconds = 0;
    Made atStartup;
    // In the order the probe printed them; empty after a "startup" run.
    std::vector<HandOver> handOvers;
    long maxRssKiB = 0;
};

// CLOCK_MONOTONIC is one clock for the whole system, which is what lets a time taken here be
// subtracted from one printed by the child.
long long monotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "quizbench: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

std::string ownDirectory()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so one byte is kept back for the one added below.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length < 0)
        fail("cannot find its own directory");
    path[length] = '\0';
    std::string directory(path);
    // Cut before the last slash: /opt/bench/quizbench gives /opt/bench, and main adds the slash
    // again with each probe's name.
    return directory.substr(0, directory.rfind('/'));
}

// Goes on where the caller stopped reading the line. The two labels are read into a word and
// dropped; a line that ends early leaves the remaining counts at 0.
Made readMade(std::istringstream &line)
{
    Made made;
    std::string word;
    line >> word >> made.windows >> word >> made.pictures;
    return made;
}

// Starts the probe in the given mode, timed from just before the spawn, and reads its report.
Run runProbe(const std::string &program, const char *mode)
{
    int output[2];
    if (pipe(output) != 0)
        fail(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // stderr joins stdout in the pipe, so that a failing probe's own message is in the report that
    // fail() prints.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // posix_spawn wants pointers to non-const characters but leaves the strings alone. The mode
    // becomes the child's first argument, which the probe's runProbe reads.
    char *const arguments[] = {const_cast<char *>(program.c_str()), const_cast<char *>(mode), nullptr};

    Run run;
    const long long spawnedAt = monotonicNanoseconds();
    pid_t child;
    // The error comes back as the return value, not in errno, so it is kept until the cleanup is
    // done.
    const int spawnError = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end: while that is open, the read loop below would
    // never see the end of the pipe.
    close(output[1]);
    if (spawnError != 0)
        fail(program + ": " + std::strerror(spawnError));

    std::string report;
    char buffer[4096];
    // Reads to the end of the pipe before waiting for the child; in the other order a child with
    // more output than the pipe holds would block, and both would wait for ever. An interrupted
    // read passes both tests and is tried again.
    for (ssize_t length; (length = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (length < 0 && errno != EINTR)
            fail(std::strerror(errno));
        if (length > 0)
            report.append(buffer, std::size_t(length));
    }
    close(output[0]);

    int status;
    rusage usage;
    // wait4 rather than waitpid, because it also gives the resource usage of this one child;
    // RUSAGE_CHILDREN would give the largest peak among all children so far.
    if (wait4(child, &status, 0, &usage) != child)
        fail(std::strerror(errno));
    // Death by a signal counts as failure as well as a non-zero status, and either ends the whole
    // benchmark rather than leaving a gap in the medians.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program + " " + mode + " failed:\n" + report);
    run.maxRssKiB = usage.ru_maxrss;

    // Qt's own messages on the same pipe, such as about the runtime directory, are passed over.
    std::istringstream lines(report);
    bool exposed = false;
    for (std::string text; std::getline(lines, text);) {
        std::istringstream line(text);
        std::string word;
        line >> word;
        if (word == "exposed") {
            long long exposedAt;
            line >> exposedAt;
            // The child prints a point in time, not a duration: exposed at 5,300,000,000 after a
            // spawn at 5,000,000,000 is a start-up of 300 ms.
            run.startupNanoseconds = exposedAt - spawnedAt;
            run.atStartup = readMade(line);
            exposed = true;
        } else if (word == "handover") {
            int number;
            HandOver handOver;
            // The number is read only to get past it; a hand-over's place in the vector is what
            // main goes by.
            line >> number >> handOver.nanoseconds;
            handOver.before = readMade(line);
            run.handOvers.push_back(handOver);
        }
    }
    // Without this check, a probe that exits with 0 but prints no such line would enter the median
    // as a start-up of 0 ns.
    if (!exposed)
        fail(program + " " + mode + " reported no exposure:\n" + report);
    return run;
}

// Sorts its own copy, so the caller's values keep their order. An even count gives the mean of the
// middle two, cut to a whole number for integer types: 10, 13, 20, 4 sorts to 4, 10, 13, 20 and
// gives 11. The values must not be empty, which main ensures by refusing fewer than one run.
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(long long nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

double mebibytes(long kibibytes)
{
    return double(kibibytes) / 1024;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// With a count of 10, number 3 gives "3 -> 4" and number 10 gives "10 -> result".
std::string handOverName(int number, int count)
{
    return std::to_string(number) + " -> " + (number < count ? std::to_string(number + 1) : "result");
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = defaultRuns;
    for (int index = 1; index < argc; ++index) {
        // A "--runs" with nothing after it falls through to the usage message. Text that is no
        // number becomes 0 in atoi and is refused below.
        if (std::strcmp(argv[index], "--runs") == 0 && index + 1 < argc)
            runs = std::atoi(argv[++index]);
        else
            fail("usage: quizbench [--runs N]");
    }
    if (runs < 1)
        fail("--runs needs a count of 1 or more");
    // The final 0 keeps a platform that the caller has already chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const std::string directory = ownDirectory();
    const std::string quiz = directory + "/quizprobe";
    const std::string bare = directory + "/barewindow";

    // A first run of each, not counted, so that every counted one finds the files cached.
    runProbe(quiz, "handover");
    runProbe(bare, "handover");

    // Interleaved, so that a slow spell of the machine falls on both alike.
    std::vector<Run> quizStartups, bareStartups, quizRuns, bareRuns;
    // Each pass starts four processes. Start-up times come from the "startup" runs alone,
    // hand-over times from the "handover" runs.
    for (int run = 0; run < runs; ++run) {
        quizStartups.push_back(runProbe(quiz, "startup"));
        bareStartups.push_back(runProbe(bare, "startup"));
        quizRuns.push_back(runProbe(quiz, "handover"));
        bareRuns.push_back(runProbe(bare, "handover"));
    }

    std::printf("The quiz against a bare window with one push button, %d runs each, platform %s\n\n",
                runs, std::getenv("QT_QPA_PLATFORM"));

    auto startups = [](const std::vector<Run> &from) {
        std::vector<long long> values;
        for (const Run &run : from)
            values.push_back(run.startupNanoseconds);
        return median(values);
    };
    const double bareStartup = milliseconds(startups(bareStartups));
    const double quizStartup = milliseconds(startups(quizStartups));
    const double startupRatio = quizStartup / bareStartup;
    std::printf("Start-up, from exec to the first window exposed and painted (median)\n");
    std::printf("  bare window  %8.2f ms\n", bareStartup);
    std::printf("  quiz         %8.2f ms\n", quizStartup);
    std::printf("  ratio        %8.2fx   target at most %.1fx: %s\n\n", startupRatio, startupRatioTarget,
                verdict(startupRatio <= startupRatioTarget));

    // The quiz's first run sets the number of rows. Every other run, the bare window's too, must
    // have reported at least as many hand-overs, or at() below throws.
    const int handOverCount = int(quizRuns.front().handOvers.size());
    std::printf("Hand-over, from the keyed click to the next window exposed and painted\n");
    std::printf("  %-12s %12s %10s %12s %8s\n", "", "quiz median", "worst", "bare median", "ratio");
    bool handOversMet = true;
    double worstOfAll = 0;
    for (int index = 0; index < handOverCount; ++index) {
        std::vector<long long> quizTimes, bareTimes;
        for (const Run &run : quizRuns)
            quizTimes.push_back(run.handOvers.at(std::size_t(index)).nanoseconds);
        for (const Run &run : bareRuns)
            bareTimes.push_back(run.handOvers.at(std::size_t(index)).nanoseconds);
        const double quizMedian = milliseconds(median(quizTimes));
        const double worst = milliseconds(*std::max_element(quizTimes.begin(), quizTimes.end()));
        const double bareMedian = milliseconds(median(bareTimes));
        // Only the median is held to the target; the worst time is printed but decides nothing.
        // One median at or over 16 ms turns the verdict for good.
        handOversMet = handOversMet && quizMedian < handOverTargetMs;
        worstOfAll = std::max(worstOfAll, worst);
        std::printf("  %-12s %9.2f ms %7.2f ms %9.2f ms %7.2fx\n", handOverName(index + 1, handOverCount).c_str(),
                    quizMedian, worst, bareMedian, quizMedian / bareMedian);
    }
    std::printf("  target every median under %.0f ms: %s (worst single hand-over %.2f ms)\n\n", handOverTargetMs,
                verdict(handOversMet), worstOfAll);

    auto peaks = [](const std::vector<Run> &from) {
        std::vector<long> values;
        for (const Run &run : from)
            values.push_back(run.maxRssKiB);
        return median(values);
    };
    // The bare figure comes from the start-up runs, with one window made, and the quiz's from the
    // hand-over runs, with all of its windows made. The difference therefore charges the quiz for
    // every window it keeps.
    const double barePeak = mebibytes(peaks(bareStartups));
    const double quizPeak = mebibytes(peaks(quizRuns));
    std::printf("Peak resident memory, ru_maxrss (median)\n");
    std::printf("  bare window  %8.1f MiB   its one window shown\n", barePeak);
    std::printf("               %8.1f MiB   after as many hand-overs as the quiz, for comparison\n",
                mebibytes(peaks(bareRuns)));
    std::printf("  quiz         %8.1f MiB   after the whole quiz\n", quizPeak);
    std::printf("  difference   %8.1f MiB   target at most %.0f MiB: %s\n\n", quizPeak - barePeak, memoryTargetMiB,
                verdict(quizPeak - barePeak <= memoryTargetMiB));

    // Each window loads its picture when it is made, so a run has made exactly as many
    // pictures as windows: one at start-up, and one more at each hand-over.
    bool lazy = true;
    for (const Run &run : quizRuns) {
        lazy = lazy && run.atStartup.windows == 1 && run.atStartup.pictures == 1;
        for (int index = 0; index < handOverCount; ++index) {
            const Made &made = run.handOvers.at(std::size_t(index)).before;
            // Before the click at index 0 one window and one picture exist, before the one at
            // index 9 ten of each. A picture loaded early, or a window made early, breaks the
            // equality.
            lazy = lazy && made.windows == index + 1 && made.pictures == index + 1;
        }
    }
    // The printed figures are the first run's, while the yes or no covers all runs.
    const Made &atStartup = quizRuns.front().atStartup;
    std::printf("Pictures load with their windows: %s (at start-up %d window, %d picture; before hand-over n, "
                "n of each)\n",
                lazy ? "yes" : "NO", atStartup.windows, atStartup.pictures);
    // A missed target shows only in the printed verdicts; the failure status is kept for runs that
    // could not be measured.
    return EXIT_SUCCESS;
}
