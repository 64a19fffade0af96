// Console: the game's console lines go to standard output through print(), one line each,
// and are kept with the engine time at which they were printed (for tests and run reports).
// Diagnostics go to standard error through diag() and are never part of the game's output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ConsoleLine {
    double timeMs = 0;
    std::string text;
};

class Console {
public:
    void print(const std::string& line, double timeMs);
    const std::vector<ConsoleLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    /// Whether print() also writes to standard output (tests turn it off).
    bool echo = true;

private:
    std::vector<ConsoleLine> lines_;
};

/// Prints a console line of the game (standard output).
void print(const std::string& line);
/// Prints a diagnostic line (standard error).
void diag(const std::string& line);

/// `text` with control characters and bytes outside well-formed UTF-8 written as \xNN
/// (and "\" as "\\"), so that it can go to a terminal as it is.
std::string printableBytes(std::string_view text);

}  // namespace eng
