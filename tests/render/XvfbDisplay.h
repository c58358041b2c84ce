#pragma once

#include <sys/types.h>
#include <string>

namespace test {

// An X display for windowed tests: the one in DISPLAY when it answers, otherwise a private
// Xvfb (1280x720x24) started here and stopped when this object goes. Available() is false,
// with the reason in Problem(), only when no server could be reached or started.
class XvfbDisplay {
public:
    // One server per test program: X servers are slow to start and SDL keeps its X connection.
    static const XvfbDisplay& Shared();

    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Available() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }

private:
    pid_t _server = -1;
    std::string _problem;
};

}  // namespace test
