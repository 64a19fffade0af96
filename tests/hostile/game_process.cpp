/*
 * Runs the built game as a separate headless process under time and memory limits, and collects
 * its exit status, standard error and JSON report. A crash or hang therefore ends the child and
 * not the test binary. Helpers prepare an asset folder with some entries left out, and find out
 * whether the game can be started as an unprivileged user. That check belongs before a launch that
 * sets asNobody.
 */
#include "hostile/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this macro, while Clang answers through __has_feature, which
// needs its own nested test because other compilers cannot parse the call.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr long kMemoryLimitMb = 2048;

}  // namespace

fs::path gameExecutable() { return fs::path(ZUB_BINARY_DIR) / "zub"; }

// Links every shipped asset into a fresh root except the names in own, which the caller supplies.
// With own = {"levels"}, the root gets no "levels" entry. Whatever root held before is deleted.
fs::path assetsWith(const fs::path& root, const std::vector<std::string>& own) {
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path shipped = fs::path(ZUB_SOURCE_DIR) / "assets";
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        if (std::find(own.begin(), own.end(), name) != own.end()) continue;
        fs::create_symlink(entry.path(), root / name);
    }
    return root;
}

bool nobodyCanRunTheGame() {
    // Without root there is no user switch in runGameProcess either, so there is nothing to check.
    if (geteuid() != 0) return true;
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
        const fs::path assets = fs::path(ZUB_SOURCE_DIR) / "assets" / "levels";
        // access() tests the real user id, which setuid has changed too. _exit skips the exit
        // handlers and stream buffers copied from the parent.
        _exit(access(gameExecutable().c_str(), X_OK) == 0 && access(assets.c_str(), R_OK | X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string GameRun::describe() const {
    std::ostringstream out;
    if (exited)
        out << "exit " << status;
    else
        out << "signal " << status << (status == SIGALRM ? " (hung: ended by the time limit)" : "");
    out << "; standard error (" << errorLines.size() << " lines):";
    // Keeps the last six lines, so ten lines start at index 4. The test avoids unsigned
    // wrap-around when there are fewer.
    const std::size_t from = errorLines.size() > 6 ? errorLines.size() - 6 : 0;
    for (std::size_t i = from; i < errorLines.size(); ++i) out << "\n  " << errorLines[i].substr(0, 300);
    return out.str();
}

GameRun runGameProcess(const GameLaunch& launch) {
    static int runs = 0;
    // The process id and the counter together give each run its own folder, even with several test
    // binaries at once.
    const fs::path scratch = fs::temp_directory_path() / ("zub-hostile-run-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(runs++));
    fs::create_directories(scratch);
    const fs::path errFile = scratch / "stderr.txt", reportFile = scratch / "report.json";
    std::vector<std::string> args = {gameExecutable().string(), "--headless", "--report", reportFile.string()};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    // The game creates its report after the user switch, so the other user must be able to write
    // here.
    if (launch.asNobody) fs::permissions(scratch, fs::perms::all);

    const pid_t child = fork();
    if (child == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int null = ::open("/dev/null", O_WRONLY);
        if (err >= 0) dup2(err, 2);
        if (null >= 0) dup2(null, 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Set after the SDL defaults so that a launch can replace them; ASAN_OPTIONS comes later
        // and overrides the launch's value.
        for (const auto& [k, v] : launch.env) setenv(k.c_str(), v.c_str(), 1);
        // AddressSanitizer reserves a huge range of addresses, which an address space limit would
        // refuse, so resident memory is capped instead.
        if (kAddressSanitizer) {
            const std::string asan = "hard_rss_limit_mb=" + std::to_string(kMemoryLimitMb) + ":detect_leaks=0";
            setenv("ASAN_OPTIONS", asan.c_str(), 1);
        } else {
            const rlim_t bytes = static_cast<rlim_t>(kMemoryLimitMb) * 1024 * 1024;
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        }
        if (launch.asNobody && geteuid() == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
        }
        // A pending alarm survives execv, so SIGALRM ends a hung game. Zero seconds would set no
        // limit.
        alarm(static_cast<unsigned>(launch.seconds));
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Returns only on failure, which the parent then sees as exit 127; 126 means the user
        // switch failed.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    GameRun run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    std::ifstream err(errFile);
    for (std::string line; std::getline(err, line);) run.errorLines.push_back(line);
    std::ifstream report(reportFile);
    // Parses without exceptions: a report cut short by a crash gives a discarded value, which
    // becomes null below.
    if (report) run.report = nlohmann::json::parse(report, nullptr, false);
    if (run.report.is_discarded()) run.report = nullptr;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return run;
}

}  // namespace testing_support
