/*
 * Tries the largest minimum first: 1.7 gives "@2x", 1.2 an empty suffix.
 */
#include "config.h"

namespace zub::config {

std::string imageSuffixFor(double contentScale) {
    for (const auto& s : kImageSuffixes)
        if (contentScale >= s.minScale) return s.suffix;
    return "";
}

}  // namespace zub::config
