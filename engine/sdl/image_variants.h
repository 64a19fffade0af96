// Image variants: the resolution suffixes ("@2x", "@4x") of picture files. A display whose
// content scale reaches a suffix's minimum uses that variant when the file exists; the
// smaller variants and finally the plain file stand in for a variant that is absent.
#pragma once

#include <string>
#include <vector>

namespace eng::sdl {

struct ImageSuffix {
    std::string suffix;  ///< inserted before the file extension ("@2x")
    double minScale = 1; ///< the content scale from which it is chosen
};

/// `path` with `suffix` inserted before the extension of its last component:
/// ("images/zub@2x.png", "@2x") -> "images/zub@2x@2x.png"; no extension: appended.
std::string withSuffix(const std::string& path, const std::string& suffix);

/// The files to try for `path` at a content scale, best first, ending with `path` itself.
/// `suffixes` may come in any order; larger minimums are tried first.
std::vector<std::string> imageCandidates(const std::string& path, double contentScale,
                                         const std::vector<ImageSuffix>& suffixes);

}  // namespace eng::sdl
