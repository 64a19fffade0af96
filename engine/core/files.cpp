/*
 * Resolves relative names below the two root folders and reads and writes whole files. Names go
 * through isSafeRelativePath() before they are joined to a root, while the static read and write
 * functions take paths as given. Reads share readRegularFile(), which reports a reason for each
 * refusal. Writes go to a temporary file renamed over the target, and removeStaleTemporaries()
 * depends on the exact name pattern used there.
 */
#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/persistent_files.h"

namespace eng {

bool isSafeRelativePath(const std::string& relative) {
    if (relative.empty()) return false;
    const std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole components of the text without consulting the disk: "a..b" passes, while
    // "a/../b" is refused even though it would stay inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> Files::resolveResource(const std::string& relative) const {
    if (!isSafeRelativePath(relative)) return std::nullopt;
    return resourceRoot / relative;
}

std::optional<std::filesystem::path> Files::resolveDocument(const std::string& relative) const {
    if (!isSafeRelativePath(relative)) return std::nullopt;
    return documentsDir / relative;
}

std::optional<std::string> Files::readResource(const std::string& relative) const {
    auto p = resolveResource(relative);
    if (!p) return std::nullopt;
    return readFile(*p);
}

bool Files::resourceExists(const std::string& relative) const {
    auto p = resolveResource(relative);
    std::error_code ec;
    // The error_code overload makes a failed lookup read as false instead of throwing.
    return p && std::filesystem::is_regular_file(*p, ec);
}

Files::FileContent Files::readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileContent out;
    // Non-blocking, so that opening a FIFO does not wait for a writer; checked after the
    // open, on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that something used as a folder in the path is not one, so the file cannot
        // exist there and counts as missing.
        out.problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.problem = ReadProblem::NotAFile;
        return out;
    }
    // Refuses an oversized file before reading anything; a file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        out.problem = ReadProblem::TooLarge;
        return out;
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data arrived, so it is retried rather than
        // reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.problem = ReadProblem::Unreadable;
            return out;
        }
        if (n == 0) break;
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {  // it grew while being read
            ::close(fd);
            out.problem = ReadProblem::TooLarge;
            return out;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out.data = std::move(data);
    return out;
}

std::optional<std::string> Files::readFile(const std::filesystem::path& path) {
    // An empty file yields an empty string, not nullopt; only a failed read yields nullopt.
    return readRegularFile(path, std::numeric_limits<std::size_t>::max()).data;
}

bool Files::writeFileAtomic(const std::filesystem::path& path, const std::string& data) {
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Sharing the target's folder keeps the rename within one file system, where it can replace
    // the target atomically. For "save.json" the template is ".save.json.XXXXXX", and mkstemp
    // overwrites the X's in place, so tmpl then holds the real name.
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    const char* p = data.data();
    std::size_t left = data.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ok = false;
            break;
        }
        // write() may accept only part of the data, so the loop continues from where it stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the target name on
    // incomplete content.
    if (ok) ok = ::fsync(fd) == 0;
    // mkstemp creates the file readable by its owner alone; this lets others read the finished
    // file.
    fchmod(fd, 0644);
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink() may overwrite errno, which the caller reads to learn why the write failed.
        const int why = errno;
        ::unlink(tmpl.c_str());
        errno = why;
        return false;
    }
    // Syncing the folder makes the rename itself durable. Failure here is not reported, as the new
    // content is already in place.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    commitPersistentFiles();
    return true;
}

int Files::removeStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + path.filename().string() + ".";
    constexpr std::size_t kUniquePart = 6;  // mkstemp's XXXXXX
    std::error_code ec;
    // Names are gathered first, so that the folder is not changed while it is being iterated.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save" the prefix ".save." has 6 characters, so a match has 12: ".save.a1B2c3"
        // qualifies and ".save.bak" does not.
        if (name.size() != prefix.size() + kUniquePart || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code kind;
        if (it->is_regular_file(kind)) stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& p : stale) removed += std::filesystem::remove(p, ec) ? 1 : 0;
    return removed;
}

std::filesystem::path Files::defaultDocumentsDir(const std::string& appName) {
    // A variable that is set but empty is treated like an unset one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::path(".") / appName;
}

}  // namespace eng
