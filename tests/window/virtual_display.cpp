#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr int DisplayBase = 100;
constexpr int DisplaySpread = 800;
constexpr int StartAttempts = 40;

// Reads the display number that Xvfb writes once it accepts connections;
// false when the server gave up first (its display was taken).
bool AwaitReady(int fd, ChildProcess& server, Milliseconds timeout) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (text.find('\n') == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline || !server.Running()) {
            return false;
        }
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 50) <= 0) {
            continue;
        }
        char buffer[32];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        text.append(buffer, size_t(got));
    }
    return true;
}

} // namespace

bool VirtualDisplay::Start(std::string& error, int width, int height) {
    // Spread the first guess by process, then walk on past taken numbers;
    // Xvfb's own lock settles a race between two tests on one number.
    const int first = DisplayBase + int(getpid() % DisplaySpread);
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        const int number = DisplayBase + (first - DisplayBase + attempt * 7) % DisplaySpread;
        // Appended rather than added to a literal: GCC 12 at -O3 warns
        // falsely about `"literal" + std::string`.
        const std::string digits = std::to_string(number);
        const std::string candidate = std::string(":").append(digits);
        if (std::filesystem::exists(std::string("/tmp/.X").append(digits).append("-lock")) ||
            std::filesystem::exists(std::string("/tmp/.X11-unix/X").append(digits))) {
            continue;
        }
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) {
            error = std::string("pipe: ") + strerror(errno);
            return false;
        }
        ChildOptions options;
        options.inheritedFds = {ready[1]};
        const bool started =
            server.Start({"Xvfb", candidate, "-screen", "0",
                          std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                          "tcp", "-noreset", "-displayfd", std::to_string(ready[1])},
                         options, error);
        close(ready[1]);
        if (!started) {
            close(ready[0]);
            return false;
        }
        const bool up = AwaitReady(ready[0], server, Milliseconds(10000));
        close(ready[0]);
        if (up) {
            name = candidate;
            return true;
        }
        server.Stop();
    }
    error = "no free display number for Xvfb after " + std::to_string(StartAttempts) + " tries";
    return false;
}
