#include "XvfbDisplay.h"

#include <SDL.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace test {
namespace {

bool DisplayAnswers() {
    // SDL's own probe: the same path the game will take.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

}  // namespace

const XvfbDisplay& XvfbDisplay::Shared() {
    static const XvfbDisplay display;
    return display;
}

XvfbDisplay::XvfbDisplay() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (std::getenv("DISPLAY") != nullptr && DisplayAnswers()) return;

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        _problem = "no pipe for Xvfb";
        return;
    }
    _server = fork();
    if (_server == 0) {
        // The server goes with the test even when the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               // Without -noreset the server resets when the probe disconnects and refuses the next client.
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (_server < 0) {
        close(pipeFds[0]);
        _problem = "could not fork for Xvfb";
        return;
    }
    // Xvfb writes the display number it chose once it accepts connections.
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    while (poll(&readable, 1, 10000) > 0) {
        char c = 0;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) {
        _problem = "Xvfb could not be started (is the xvfb package installed?)";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    if (!DisplayAnswers()) _problem = "Xvfb started on :" + number + " but SDL cannot open it";
}

XvfbDisplay::~XvfbDisplay() {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    int status = 0;
    while (waitpid(_server, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace test
