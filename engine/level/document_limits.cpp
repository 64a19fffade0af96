/*
 * Walks a decoded JSON document depth first and reports the first limit it breaks. The object
 * count adds up over the whole walk, and once a problem is set nothing further is checked.
 */
#include "level/document_limits.h"

#include <cmath>
#include <sstream>

namespace eng::level {

namespace {

struct Walk {
    std::size_t objects = 0;
    std::optional<std::string> problem;

    void visit(const nlohmann::json& v, const std::string& key) {
        if (problem) return;
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end() && !problem; ++it) visit(*it, it.key());
        } else if (v.is_array()) {
            if (key == "objects") objects += v.size();
            // Exactly 20000 objects pass. Layers of 15000 and 5001 are refused together, before
            // the second list is walked.
            if (objects > kMaxObjects) {
                problem = "more than " + std::to_string(kMaxObjects) + " objects";
                return;
            }
            // Elements are visited under the key of their array, so a number in a list is judged
            // and reported by the list's name.
            for (const auto& e : v) visit(e, key);
        } else if (v.is_number()) {
            checkNumber(v, key);
        }
    }

    void checkNumber(const nlohmann::json& v, const std::string& key) {
        const double d = v.get<double>();
        const bool ok = key == "gid" ? (v.is_number_unsigned() || (v.is_number_integer() && d >= 0)) && d <= 4294967295.0
                                     : std::isfinite(d) && std::abs(d) <= kMaxNumber;
        if (ok) return;
        std::ostringstream s;
        s << "the number " << d << " of \"" << key << "\" is outside the range a level can use";
        // As a double the bound would print as 1e+06.
        const auto bound = static_cast<long long>(kMaxNumber);
        if (key != "gid") s << " (-" << bound << " to " << bound << ")";
        problem = s.str();
    }
};

}  // namespace

std::optional<std::string> checkDocumentLimits(const nlohmann::json& document) {
    Walk w;
    w.visit(document, "");
    return w.problem;
}

}  // namespace eng::level
