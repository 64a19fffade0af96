/*
 * Turns Tiled property arrays into a typed map and reads values back from it by key and type. The
 * lookups do not convert: a key that is missing and a key holding another type both give nothing,
 * so callers can supply one default for both. The list and colour parsers work on plain strings.
 */
#include "level/properties.h"

#include <cctype>

namespace eng::level {

Properties parseProperties(const nlohmann::json& array) {
    Properties out;
    if (!array.is_array()) return out;
    for (const auto& p : array) {
        // Malformed entries are skipped one by one, so a bad one does not cost the rest.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) continue;
        const auto& v = p["value"];
        const std::string name = p["name"].get<std::string>();
        // Integers become doubles too, so number() finds them. A name given twice keeps its last
        // usable value.
        if (v.is_boolean()) out[name] = v.get<bool>();
        else if (v.is_number()) out[name] = v.get<double>();
        else if (v.is_string()) out[name] = v.get<std::string>();
    }
    return out;
}

Properties merged(const Properties& base, const Properties& over) {
    Properties out = base;
    for (const auto& [k, v] : over) out[k] = v;
    return out;
}

std::optional<double> number(const Properties& p, const std::string& key) {
    auto it = p.find(key);
    if (it != p.end() && std::holds_alternative<double>(it->second)) return std::get<double>(it->second);
    return std::nullopt;
}

std::optional<std::string> text(const Properties& p, const std::string& key) {
    auto it = p.find(key);
    if (it != p.end() && std::holds_alternative<std::string>(it->second)) return std::get<std::string>(it->second);
    return std::nullopt;
}

std::optional<bool> flag(const Properties& p, const std::string& key) {
    auto it = p.find(key);
    if (it != p.end() && std::holds_alternative<bool>(it->second)) return std::get<bool>(it->second);
    return std::nullopt;
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The bound is inclusive so that the last item, which ends at size(), still moves start past
    // it and stops the loop. For "a, b", start goes 0, 2, 5.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        std::size_t a = start, b = end;
        while (a < b && std::isspace(static_cast<unsigned char>(list[a]))) ++a;
        while (b > a && std::isspace(static_cast<unsigned char>(list[b - 1]))) --b;
        if (b > a) out.push_back(list.substr(a, b - a));
        start = end + 1;
    }
    return out;
}

std::optional<Color> parseColor(const std::string& t) {
    if (t.size() != 7 && t.size() != 9) return std::nullopt;
    if (t[0] != '#') return std::nullopt;
    // Held as alpha, red, green, blue, with alpha opaque by default. Six digits fill slots 1 to 3
    // and eight fill all four: "#80ff0000" gives 128, 255, 0, 0, a red with alpha of about 0.5.
    unsigned v[4] = {255, 0, 0, 0};
    const std::size_t n = (t.size() - 1) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[1 + 2 * i + k])));
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[n == 4 ? i : i + 1] = byte;
    }
    return Color{v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f, v[0] / 255.0f};
}

}  // namespace eng::level
