#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/persistent_files.h"

namespace eng {

bool isSafeRelativePath(const std::string& relative) {
    if (relative.empty()) return false;
    const std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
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
    return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> Files::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Files::writeFileAtomic(const std::filesystem::path& path, const std::string& data) {
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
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
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok) ok = ::fsync(fd) == 0;
    fchmod(fd, 0644);
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    commitPersistentFiles();
    return true;
}

std::filesystem::path Files::defaultDocumentsDir(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::path(".") / appName;
}

}  // namespace eng
