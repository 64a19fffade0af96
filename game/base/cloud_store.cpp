/*
 * Keeps a key-value store in one JSON file, read afresh on each fetch and set, so no copy stays in
 * memory between calls.
 */
#include "base/cloud_store.h"

#include <utility>

#include "base/damaged_file.h"

namespace zub {

bool platformHasCloudStore(const std::string& platform) {
    return platform == "iPhone OS" || platform == "tvOS" || platform == "Mac OS X";
}

FileCloudStore::FileCloudStore(std::filesystem::path file, FileWriter writer)
    : file_(std::move(file)), writer_(std::move(writer)) {}

std::filesystem::path FileCloudStore::pathFor(const std::filesystem::path& documentsDir) {
    std::filesystem::path dir = documentsDir.lexically_normal();
    // A trailing separator leaves an empty filename: "save/" is cut to "save" and gives
    // "save.cloud.json" beside the folder, not "save/.cloud.json" inside it.
    if (dir.filename().empty()) dir = dir.parent_path();
    dir += ".cloud.json";
    return dir;
}

nlohmann::json FileCloudStore::readAll() {
    JsonFileRead read = readJsonObjectFile(file_);
    if (read.object) return std::move(*read.object);
    // The unusable file is renamed first, because the next set writes to this same path.
    if (read.exists) moveDamagedAside(file_);
    return nlohmann::json::object();
}

std::optional<nlohmann::json> FileCloudStore::fetch(const std::string& key) {
    nlohmann::json all = readAll();
    auto it = all.find(key);
    if (it == all.end()) return std::nullopt;
    return std::move(*it);
}

void FileCloudStore::set(const std::string& key, const nlohmann::json& value) {
    nlohmann::json all = readAll();
    all[key] = value;
    writer_(file_, all.dump());
}

}  // namespace zub
