#pragma once
// LogCapture: while it lives, every SDL_Log line is kept in lines() instead of printed.
//
//   testsupport::LogCapture log;
//   doSomething();
//   EXPECT_EQ(log.count("picture not found: a.png"), 1);
#include <SDL_log.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        SDL_LogGetOutputFunction(&oldFn_, &oldData_);
        SDL_LogSetOutputFunction(&LogCapture::keep, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(oldFn_, oldData_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    int count(const std::string& line) const { return int(std::count(lines_.begin(), lines_.end(), line)); }
    void clear() { lines_.clear(); }

private:
    static void keep(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogCapture*>(self)->lines_.push_back(message);
    }
    std::vector<std::string> lines_;
    SDL_LogOutputFunction oldFn_ = nullptr;
    void* oldData_ = nullptr;
};

}  // namespace testsupport
