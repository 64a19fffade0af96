// Captures what the process writes on standard error while it lives (the store's lines
// about damaged or unwritable files), so a test can count and read them.
#pragma once

#include <stdio.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        char name[] = "/tmp/zub-stderr-XXXXXX";
        fd_ = mkstemp(name);
        path_ = name;
        saved_ = dup(2);
        dup2(fd_, 2);
    }
    ~StderrCapture() {
        restore();
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    /// Ends the capture and returns the lines written.
    std::vector<std::string> lines() {
        restore();
        std::vector<std::string> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    int fd_ = -1, saved_ = -1;
    std::string path_;
};

}  // namespace testing_support
