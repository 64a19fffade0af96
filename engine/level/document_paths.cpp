#include "level/document_paths.h"

#include <vector>

namespace eng::level {

std::optional<std::string> resolveReference(const std::string& documentPath, const std::string& reference) {
    if (reference.empty() || reference.front() == '/' || reference.front() == '\\') return std::nullopt;
    if (reference.find(':') != std::string::npos) return std::nullopt;  // drive letters, URLs
    if (reference.find('\\') != std::string::npos) return std::nullopt;
    std::vector<std::string> parts;
    auto push = [&](const std::string& text) -> bool {
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('/', start), text.size());
            const std::string part = text.substr(start, end - start);
            if (part == "..") {
                if (parts.empty()) return false;
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            start = end + 1;
        }
        return true;
    };
    const auto slash = documentPath.find_last_of('/');
    if (slash != std::string::npos && !push(documentPath.substr(0, slash))) return std::nullopt;
    if (!push(reference) || parts.empty()) return std::nullopt;
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

}  // namespace eng::level
