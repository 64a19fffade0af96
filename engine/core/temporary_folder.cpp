/*
 * Owns a scratch directory for the object's lifetime; filesystem errors are collected in an
 * error_code instead of thrown.
 */
#include "core/temporary_folder.h"

#include <unistd.h>

#include <system_error>

namespace eng {

TemporaryFolder::TemporaryFolder(const std::string& stem, std::filesystem::path base) {
    std::error_code ec;
    if (base.empty()) base = std::filesystem::temp_directory_path(ec);
    path_ = base / (stem + "-" + std::to_string(::getpid()));
    // Process ids get reused, so an earlier run may have left files here.
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace eng
