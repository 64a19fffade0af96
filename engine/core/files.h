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

    static std::optional<std::string> readFile(const std::filesystem::path& path);
    /// Writes a whole file so that a crash leaves either the old or the new content:
    /// a temporary file in the same folder, flushed and synced, renamed over the target,
    /// then the folder synced, then committed where the platform keeps files elsewhere
    /// (core/persistent_files.h).
    static bool writeFileAtomic(const std::filesystem::path& path, const std::string& data);
    /// The default documents folder: $XDG_DATA_HOME/zub, else ~/.local/share/zub.
    static std::filesystem::path defaultDocumentsDir(const std::string& appName);
};

/// Whether a relative path stays inside its root (no absolute path, no "..").
bool isSafeRelativePath(const std::string& relative);

}  // namespace eng
