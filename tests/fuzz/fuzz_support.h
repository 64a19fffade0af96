// What the fuzz targets share: a scratch folder of their own per process, writing an
// input to a file, and stopping loudly when a reader breaks its promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zub_fuzz {

/// A folder under the temporary directory for this target and process, made empty.
std::filesystem::path scratchDir(const std::string& name);
/// Removes everything inside a folder, keeping the folder.
void emptyDir(const std::filesystem::path& dir);
void writeBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
/// The source tree's shipped assets.
std::filesystem::path assetsDir();
/// Reports a broken promise on standard error and aborts, which libFuzzer (and the test
/// that replays the findings) records as a failure.
[[noreturn]] void fail(const std::string& what);

}  // namespace zub_fuzz
