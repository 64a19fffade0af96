// zub-kill-save: kills the store in the middle of its saves, again and again, and checks
// what a player would find afterwards. Each trial starts a child process that loads the
// store from a folder (as the game does at start) and then assigns a counter in a loop;
// the parent kills it with SIGKILL after a seeded random delay. After every kill:
//   - "databox.json" decodes to a table and holds the counter from before the assignment
//     that was cut short, or from after it, and every other member unchanged;
//   - besides "databox.json" the folder holds at most the one temporary file of the save
//     that was cut short (a start must clear away what earlier kills left).
// After the last trial a fresh start must leave nothing but "databox.json".
//
//   zub-kill-save [--trials N] [--seed S] [--max-delay-us US] [--size BYTES] [--folder DIR]
//
// Exit status 0 when every trial held, 1 (with the trial, the seed and the command that
// replays it on standard error) when one did not, 2 for a bad command line.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/damaged_file.h"
#include "core/engine.h"
#include "core/temporary_folder.h"
#include "libs/databox.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    long trials = 300;
    std::uint64_t seed = 1;
    long maxDelayUs = 20000;
    long size = 65536;
    fs::path folder;
};

bool readLong(const std::string& text, long& out) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        long n = 0;
        if (a == "--folder") {
            o.folder = v;
            continue;
        }
        if (!readLong(v, n)) return false;
        if (a == "--trials") o.trials = n;
        else if (a == "--seed") o.seed = static_cast<std::uint64_t>(n);
        else if (a == "--max-delay-us") o.maxDelayUs = n;
        else if (a == "--size") o.size = n;
        else return false;
    }
    return o.trials > 0;
}

eng::EngineConfig configFor(const fs::path& folder) {
    eng::EngineConfig c;
    c.resourceRoot = folder;
    c.documentsDir = folder;
    c.echoConsole = false;
    return c;
}

/// The child: start the store, say so, then assign the counter for ever, saying each
/// value just before its assignment begins.
[[noreturn]] void assignForever(const fs::path& folder, int out) {
    eng::Engine engine(configFor(folder));
    zub::Databox box;
    box.call(zub::storeDefaults());
    std::int64_t next = static_cast<std::int64_t>(box.getNumber("counter", 0)) + 1;
    const char ready = 'r';
    if (write(out, &ready, 1) != 1) _exit(3);
    for (;; ++next) {
        if (write(out, &next, sizeof next) != static_cast<ssize_t>(sizeof next)) _exit(3);
        box.set("counter", static_cast<double>(next));
    }
}

std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "databox.json") out.push_back(entry.path().filename().string());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: zub-kill-save [--trials N] [--seed S] [--max-delay-us US] [--size BYTES] [--folder DIR]\n");
        return 2;
    }
    std::optional<eng::TemporaryFolder> own;
    const fs::path folder = o.folder.empty() ? own.emplace("zub-kill-save").path() : o.folder;
    fs::create_directories(folder);
    fs::remove(folder / "databox.json");
    const std::string padding(static_cast<std::size_t>(o.size), 'p');
    {
        eng::Engine engine(configFor(folder));
        zub::Databox box;
        box.call(zub::storeDefaults());
        box.set("padding", padding);
        box.set("counter", 0);
    }

    std::mt19937_64 random(o.seed);
    std::uniform_int_distribution<long> delay(0, o.maxDelayUs);
    std::int64_t saved = 0;  // the counter the file held after the last trial
    long kills = 0;
    auto failed = [&](long trial, const std::string& why) {
        std::fprintf(stderr, "zub-kill-save: trial %ld of %ld (seed %llu): %s\n  replay: %s --seed %llu --trials %ld --max-delay-us %ld --size %ld\n",
                     trial + 1, o.trials, static_cast<unsigned long long>(o.seed), why.c_str(), argv[0],
                     static_cast<unsigned long long>(o.seed), o.trials, o.maxDelayUs, o.size);
        return 1;
    };
    for (long trial = 0; trial < o.trials; ++trial) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return failed(trial, "no pipe");
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return failed(trial, "cannot fork");
        if (child == 0) {
            close(pipeFds[0]);
            assignForever(folder, pipeFds[1]);
        }
        close(pipeFds[1]);
        char ready = 0;
        if (read(pipeFds[0], &ready, 1) != 1) return failed(trial, "the child did not start its store");
        const long us = delay(random);
        const timespec pause{us / 1000000, (us % 1000000) * 1000};
        nanosleep(&pause, nullptr);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;
        std::int64_t announced = saved, value = 0;
        while (read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) announced = value;
        close(pipeFds[0]);

        const zub::JsonFileRead file = zub::readJsonObjectFile(folder / "databox.json");
        if (!file.object) return failed(trial, "\"databox.json\" does not decode to a table after the kill");
        const nlohmann::json& table = *file.object;
        if (table.value("padding", std::string()) != padding) return failed(trial, "the member \"padding\" changed");
        if (!table.contains("counter") || !table["counter"].is_number_integer())
            return failed(trial, "the counter is gone");
        const std::int64_t counter = table["counter"].get<std::int64_t>();
        if (counter != announced && counter != announced - 1 && !(announced == saved && counter == saved))
            return failed(trial, "the file holds the counter " + std::to_string(counter) + ", neither the old " +
                                     std::to_string(announced - 1) + " nor the new " + std::to_string(announced));
        saved = counter;
        const std::vector<std::string> left = leftovers(folder);
        if (left.size() > 1)
            return failed(trial, std::to_string(left.size()) + " files beside \"databox.json\" (one is \"" + left[0] +
                                     "\"): earlier kills' temporary files were not cleared away");
    }
    {
        eng::Engine engine(configFor(folder));
        zub::Databox box;
        box.call(zub::storeDefaults());
        const std::vector<std::string> left = leftovers(folder);
        if (!left.empty())
            return failed(o.trials - 1, "after a last start \"" + left[0] + "\" is still beside \"databox.json\"");
        if (box.getNumber("counter", -1) != static_cast<double>(saved)) return failed(o.trials - 1, "the last start lost the counter");
    }
    std::printf("zub-kill-save: %ld trials, %ld killed during their saves loop, counter at %lld, seed %llu: held\n", o.trials,
                kills, static_cast<long long>(saved), static_cast<unsigned long long>(o.seed));
    return 0;
}
