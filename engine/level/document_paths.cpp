#include "level/document_paths.h"

#include <algorithm>
#include <string_view>

namespace eng::level {

std::optional<std::string> resolveReference(const std::string& documentPath, const std::string& reference) {
    if (reference.empty() || reference.front() == '/' || reference.front() == '\\') return std::nullopt;
    if (reference.find(':') != std::string::npos) return std::nullopt;  // drive letters, URLs
    if (reference.find('\\') != std::string::npos) return std::nullopt;
    // The normalized path is built in place: a ".." takes the last part off again, and
    // one that would climb above the root refuses the reference.
    std::string out;
    auto push = [&](std::string_view text) -> bool {
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('/', start), text.size());
            const std::string_view part = text.substr(start, end - start);
            if (part == "..") {
                if (out.empty()) return false;
                const auto last = out.find_last_of('/');
                out.erase(last == std::string::npos ? 0 : last);
            } else if (!part.empty() && part != ".") {
                if (!out.empty()) out += '/';
                out += part;
            }
            start = end + 1;
        }
        return true;
    };
    const auto slash = documentPath.find_last_of('/');
    if (slash != std::string::npos && !push(std::string_view(documentPath).substr(0, slash))) return std::nullopt;
    if (!push(reference) || out.empty()) return std::nullopt;
    return out;
}

}  // namespace eng::level
