#include "base/damaged_file.h"

#include <system_error>

#include "core/console.h"
#include "core/files.h"
#include "core/json_text.h"

namespace zub {

JsonFileRead readJsonObjectFile(const std::filesystem::path& file) {
    JsonFileRead result;
    const eng::Files::FileContent content = eng::Files::readRegularFile(file, kMaxGameFileBytes);
    if (content.problem == eng::Files::ReadProblem::Missing) return result;
    // Whatever else stands there (a folder, a FIFO, a device, a huge or unreadable file)
    // is not a save: it is damaged, and kept aside rather than written over.
    result.exists = true;
    if (!content.data) return result;
    std::string error;
    std::optional<nlohmann::json> decoded = eng::parseJsonText(*content.data, {kMaxGameFileBytes, kMaxGameFileDepth}, error);
    if (decoded && decoded->is_object()) result.object = std::move(*decoded);
    return result;
}

std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file) {
    constexpr int kMaxKept = 1000;
    std::error_code ec;
    for (int n = 1; n <= kMaxKept; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) break;
        eng::diag("zub: \"" + file.filename().string() + "\" could not be read as a table; kept as \"" +
                  aside.filename().string() + "\"");
        return aside;
    }
    eng::diag("zub: \"" + file.string() + "\" could not be read as a table and could not be moved aside");
    return std::nullopt;
}

}  // namespace zub
