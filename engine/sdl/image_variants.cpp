/*
 * Builds the list of picture files to try for a display scale, by slipping resolution suffixes
 * into the plain path; whether a file exists is left to the caller.
 */
#include "sdl/image_variants.h"

#include <algorithm>

namespace eng::sdl {

std::string withSuffix(const std::string& path, const std::string& suffix) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot that opens the name (".hidden") or lies in a folder name is no extension.
    if (dot == std::string::npos || dot <= nameStart) return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::vector<std::string> imageCandidates(const std::string& path, double contentScale,
                                         const std::vector<ImageSuffix>& suffixes) {
    std::vector<const ImageSuffix*> chosen;
    // With minimums 1.5 for "@2x" and 3 for "@4x", scale 2 picks just "@2x", scale 4 both.
    for (const ImageSuffix& s : suffixes)
        if (!s.suffix.empty() && contentScale >= s.minScale) chosen.push_back(&s);
    // Stable, so suffixes with equal minimums keep the caller's order.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const ImageSuffix* a, const ImageSuffix* b) { return a->minScale > b->minScale; });
    std::vector<std::string> out;
    out.reserve(chosen.size() + 1);
    for (const ImageSuffix* s : chosen) out.push_back(withSuffix(path, s->suffix));
    out.push_back(path);
    return out;
}

}  // namespace eng::sdl
