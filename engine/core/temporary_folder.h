// TemporaryFolder: a folder of this process's own for scratch files (a throwaway save, a
// replay's script), made empty when it is created and removed with everything in it when
// it goes. Its name carries the process id, so runs side by side never share one.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

class TemporaryFolder {
public:
    /// "<base>/<stem>-<pid>"; the base is the system's temporary folder unless given.
    explicit TemporaryFolder(const std::string& stem, std::filesystem::path base = {});
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace eng
