// cloud_store: the cloud key-value store the save is mirrored to on Apple platforms
// ("iPhone OS", "tvOS", "Mac OS X"). The store needs only two operations of it: fetch the
// whole value under a key (or nothing) and set a whole value under a key.
//
// This build reaches no real cloud service. On the Apple platform names (a run can take
// one with --platform) the store is a stand-in kept in one JSON file beside the documents
// folder ("<documents folder>.cloud.json", an object of key -> value), so that the cloud
// rules of the save ("cloud copy wins", no file on tvOS) act on real data.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zub {

class CloudStore {
public:
    virtual ~CloudStore() = default;
    /// The value under `key`, or nothing when the store holds none.
    virtual std::optional<nlohmann::json> fetch(const std::string& key) = 0;
    /// Replaces the value under `key`.
    virtual void set(const std::string& key, const nlohmann::json& value) = 0;
};

/// Whether the platform of that name has a cloud copy of the save.
bool platformHasCloudStore(const std::string& platform);

/// Writes a whole file crash-safely; returns false when it could not be written.
using FileWriter = std::function<bool(const std::filesystem::path&, const std::string&)>;

/// The stand-in: all keys in one JSON object in one file, rewritten whole (crash-safe) on
/// every set. A file that does not decode to an object is moved aside like a damaged save.
class FileCloudStore : public CloudStore {
public:
    FileCloudStore(std::filesystem::path file, FileWriter writer);
    std::optional<nlohmann::json> fetch(const std::string& key) override;
    void set(const std::string& key, const nlohmann::json& value) override;

    /// "<documents folder>.cloud.json": beside the folder, not in it.
    static std::filesystem::path pathFor(const std::filesystem::path& documentsDir);

private:
    nlohmann::json readAll();
    std::filesystem::path file_;
    FileWriter writer_;
};

}  // namespace zub
