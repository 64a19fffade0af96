/*
 * Checks the size, then the nesting, and only then lets the recursive work of decoding begin; each
 * refusal leaves its reason in the caller's error string.
 */
#include "core/json_text.h"

namespace eng {

int jsonNestingDepth(std::string_view text, int stopAbove) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped character is skipped whole, so \" does not end the string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // The result is then stopAbove + 1, enough for the caller's comparison.
            if (deepest > stopAbove) break;
        } else if (c == ']' || c == '}') {
            // Stray closers cannot push the depth below zero and hide later nesting. Whether
            // brackets match is left to the parser.
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> parseJsonText(std::string_view text, const JsonLimits& limits, std::string& error) {
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (jsonNestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng
