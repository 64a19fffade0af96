// Files: the resource root (where the shipped assets live), the documents folder (the
// player's own data), safe path resolution, and whole-file reads and crash-safe writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class Files {
public:
    std::filesystem::path resourceRoot = ".";
    std::filesystem::path documentsDir = ".";

    /// A path below the resource root; refuses absolute paths and any ".." component.
    std::optional<std::filesystem::path> resolveResource(const std::string& relative) const;
    /// A path below the documents folder, with the same refusals.
    std::optional<std::filesystem::path> resolveDocument(const std::string& relative) const;
    std::optional<std::string> readResource(const std::string& relative) const;
    bool resourceExists(const std::string& relative) const;

    /// Why a whole-file read gave nothing.
    enum class ReadProblem { None, Missing, NotAFile, TooLarge, Unreadable };
    struct FileContent {
        std::optional<std::string> data;
        ReadProblem problem = ReadProblem::None;
    };
    /// Reads a whole regular file (a link to one is followed) of at most `maxBytes`. A
    /// folder, a FIFO or a device is refused without waiting on it.
    static FileContent readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);
    /// A whole regular file, or nothing.
    static std::optional<std::string> readFile(const std::filesystem::path& path);
    /// Writes a whole file so that a crash leaves either the old or the new content:
    /// a temporary file in the same folder, flushed and synced, renamed over the target,
    /// then the folder synced, then committed where the platform keeps files elsewhere
    /// (core/persistent_files.h).
    /// On failure errno tells why.
    static bool writeFileAtomic(const std::filesystem::path& path, const std::string& data);
    /// Removes the temporary files that writeFileAtomic leaves beside `path` when a write
    /// is cut short (the process killed before the rename); returns how many went.
    static int removeStaleTemporaries(const std::filesystem::path& path);
    /// The default documents folder: $XDG_DATA_HOME/zub, else ~/.local/share/zub.
    static std::filesystem::path defaultDocumentsDir(const std::string& appName);
};

/// Whether a relative path stays inside its root (no absolute path, no "..").
bool isSafeRelativePath(const std::string& relative);

}  // namespace eng
