// Child processes of a window test: the X server, the program, xdotool and
// ImageMagick. Each owned process is killed and reaped when its owner goes,
// so a failing test leaves nothing running behind it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using Milliseconds = std::chrono::milliseconds;

// How a process ended: its exit code, or the signal that ended it.
struct ProcessEnd {
    bool exited = false;
    int code = -1;
    int signal = 0;
    std::string Describe() const;
};

struct ChildOptions {
    std::string workingDirectory;  // empty: the test's own
    std::string display;           // DISPLAY for the child, e.g. ":104"
    std::string outputFile;        // stdout and stderr; empty: /dev/null
    int stdoutFd = -1;             // if set, stdout goes here instead
    std::vector<int> inheritedFds; // kept open across exec
    // "NAME=value" entries added to the test's own environment.
    std::vector<std::string> extraEnvironment;
};

class ChildProcess {
  public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    // False with the reason in error when the process could not be started.
    bool Start(const std::vector<std::string>& argv, const ChildOptions& options,
               std::string& error);

    pid_t Pid() const { return pid; }
    bool Running();
    // The end of the process if it ends within timeout.
    std::optional<ProcessEnd> WaitForEnd(Milliseconds timeout);
    // SIGTERM, then SIGKILL if it does not end soon; reaps it.
    void Stop();

  private:
    void Reap(int status);

    pid_t pid = -1;
    std::optional<ProcessEnd> end;
};

// Runs a short command to its end and returns what it wrote to stdout;
// nullopt when it failed to start, timed out or exited with a non-zero code.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv,
                                        const std::string& display, Milliseconds timeout,
                                        std::string* error = nullptr);
