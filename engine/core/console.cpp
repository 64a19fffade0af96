/*
 * Writes game lines to standard output and diagnostics to standard error, flushing after each, and
 * escapes text for display. The free print() goes through the engine's console, stamped with its
 * clock, when an engine exists; otherwise the line is written directly and not kept.
 */
#include "core/console.h"

#include <cstdio>

#include "core/engine.h"

namespace eng {

void Console::print(const std::string& line, double timeMs) {
    lines_.push_back({timeMs, line});
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void print(const std::string& line) {
    if (hasEngine()) {
        engine().console.print(line, engine().clock.nowMs());
    } else {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void diag(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

namespace {

/// The length of the well-formed UTF-8 sequence of a letter beyond ASCII at `i`, or 0.
std::size_t utf8Length(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    // The lead byte sets the length: C3 gives 2, E2 gives 3. C0 and C1 could only start overlong
    // forms, and F5 upward would pass U+10FFFF, so they give 0.
    std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) > 0x9F) || (c == 0xF0 && b(i + 1) < 0x90) ||
        (c == 0xF4 && b(i + 1) > 0x8F))
        return 0;
    return n;
}

}  // namespace

std::string printableBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out += text[i++];
        } else if (const std::size_t n = utf8Length(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Room for the backslash, the x, two digits and the terminator.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
            // Skips just one byte, so text after a broken sequence survives: E2 followed by A
            // comes out as \xE2A.
            ++i;
        }
    }
    return out;
}

}  // namespace eng
