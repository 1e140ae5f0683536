/*
 * Runs other programs for the window tests and makes sure that they end. Start prepares everything
 * in the parent, forks, and learns through a pipe whether the exec succeeded. From then on the
 * process id and the stored end are the whole state: Running collects the exit status once it is
 * there, and WaitForEnd and Stop are built on it. RunForOutput puts these together for a command
 * whose output is wanted, with a time limit.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The test's environment with DISPLAY replaced; a Wayland socket would lure
// SDL away from the X server under test.
std::vector<std::string> ChildEnvironment(const std::string& display) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=")) {
            continue;
        }
        variables.push_back(variable);
    }
    // With no display given, the child has no DISPLAY at all rather than the test's own.
    if (!display.empty()) {
        variables.push_back("DISPLAY=" + display);
    }
    return variables;
}

// The pointers lead into the strings themselves, so these must stay alive and unchanged until the
// exec. The null at the end is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChild(char* const* argv, char* const* envp, const char* directory,
                            int outputFd, int stdoutFd, int readyFd, const std::vector<int>& keep,
                            pid_t parent) {
    // A test that crashes or is killed by its timeout takes its X server and
    // its program with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before prctl took effect, and then no signal would come. A changed
    // parent id shows this.
    if (getppid() != parent) {
        _exit(126);
    }
    // In a process group of its own, the child is not reached by signals to the test's group, such
    // as Ctrl-C in the terminal.
    setpgid(0, 0);
    const int devNull = open("/dev/null", O_RDWR);
    // Errors go to the output file or nowhere; standard output goes to stdoutFd if given and
    // otherwise joins the errors. RunForOutput sets only stdoutFd, so its result holds no error
    // text.
    const int errorFd = outputFd >= 0 ? outputFd : devNull;
    dup2(devNull, STDIN_FILENO);
    dup2(stdoutFd >= 0 ? stdoutFd : errorFd, STDOUT_FILENO);
    dup2(errorFd, STDERR_FILENO);
    for (int fd : keep) {
        // Clears the close-on-exec flag, so that the new program inherits the descriptor.
        fcntl(fd, F_SETFD, 0);
    }
    if (directory[0] != '\0' && chdir(directory) != 0) {
        _exit(126);
    }
    execve(argv[0], argv, envp);
    // Report the failure through the pipe that closes on a successful exec.
    const int failure = errno;
    [[maybe_unused]] ssize_t written = write(readyFd, &failure, sizeof failure);
    _exit(127);
}

// execve wants a path: look the program up in PATH as a shell would.
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* path = getenv("PATH");
    std::string paths = path != nullptr ? path : "/usr/bin:/bin";
    size_t begin = 0;
    while (begin <= paths.size()) {
        // The last entry has no colon after it and ends with the string. In "/usr/bin:/bin" the
        // entries are 0 to 8 and 9 to 13; begin then becomes 14, past the size of 13, and the loop
        // ends.
        const size_t end = std::min(paths.find(':', begin), paths.size());
        const std::string candidate = paths.substr(begin, end - begin) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        begin = end + 1;
    }
    return name;
}

} // namespace

std::string ProcessEnd::Describe() const {
    if (exited) {
        return "exit code " + std::to_string(code);
    }
    return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid(other.pid), end(other.end) {
    // Ownership moves with the id: otherwise the destructor of the source would stop the child.
    other.pid = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        Stop();
        pid = other.pid;
        end = other.end;
        other.pid = -1;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const ChildOptions& options,
                         std::string& error) {
    std::vector<std::string> args = argv;
    args[0] = FindProgram(args[0]);
    std::vector<std::string> variables = ChildEnvironment(options.display);
    variables.insert(variables.end(), options.extraEnvironment.begin(),
                     options.extraEnvironment.end());
    // Built before the fork, since allocating memory in the child is not async-signal-safe.
    std::vector<char*> argPointers = Pointers(args);
    std::vector<char*> envPointers = Pointers(variables);

    int outputFd = -1;
    if (!options.outputFile.empty()) {
        outputFd = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (outputFd < 0) {
            error = "cannot open " + options.outputFile + ": " + strerror(errno);
            return false;
        }
    }
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + strerror(errno);
        return false;
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        ExecChild(argPointers.data(), envPointers.data(), options.workingDirectory.c_str(),
                  outputFd, options.stdoutFd, ready[1], options.inheritedFds, parent);
    }
    // The parent's copy of the write end must go first, or the read below would never see the pipe
    // close.
    close(ready[1]);
    if (outputFd >= 0) {
        close(outputFd);
    }
    if (child < 0) {
        close(ready[0]);
        error = std::string("fork: ") + strerror(errno);
        return false;
    }
    int failure = 0;
    // Blocks until the child has run exec or ended. A successful exec closes the pipe and gives 0
    // bytes; a failed one sends its errno.
    const ssize_t got = read(ready[0], &failure, sizeof failure);
    close(ready[0]);
    pid = child;
    // An end left from an earlier child would make Running report the new one as finished.
    end.reset();
    if (got == sizeof failure) {
        error = "cannot run " + args[0] + ": " + strerror(failure);
        WaitForEnd(Milliseconds(1000));
        pid = -1;
        return false;
    }
    return true;
}

// waitpid is called without the flags for stopped or continued children, so the status is either
// an exit or a death by signal.
void ChildProcess::Reap(int status) {
    ProcessEnd ended;
    ended.exited = WIFEXITED(status);
    ended.code = ended.exited ? WEXITSTATUS(status) : -1;
    ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    end = ended;
}

bool ChildProcess::Running() {
    // Once the end is stored, waitpid is not called again: the system may have given the id to
    // another process.
    if (pid <= 0 || end) {
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        Reap(status);
        return false;
    }
    return true;
}

// On a timeout the result is empty and the child runs on; stopping it is up to the caller.
std::optional<ProcessEnd> ChildProcess::WaitForEnd(Milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Running()) {
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(Milliseconds(2));
    }
    return end;
}

// Asks with SIGTERM, then forces with SIGKILL after two seconds. The stored end is kept and can
// still be read, while the cleared id makes a second call, such as the destructor's, do nothing.
void ChildProcess::Stop() {
    if (pid <= 0) {
        return;
    }
    if (Running()) {
        kill(pid, SIGTERM);
        if (!WaitForEnd(Milliseconds(2000))) {
            kill(pid, SIGKILL);
            WaitForEnd(Milliseconds(5000));
        }
    }
    pid = -1;
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& argv,
                                        const std::string& display, Milliseconds timeout,
                                        std::string* error) {
    std::string ignored;
    std::string& why = error != nullptr ? *error : ignored;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        why = std::string("pipe: ") + strerror(errno);
        return std::nullopt;
    }
    ChildOptions options;
    options.display = display;
    options.stdoutFd = out[1];
    ChildProcess child;
    const bool started = child.Start(argv, options, why);
    // With this copy left open, the reading below would never reach the end of the output.
    close(out[1]);
    if (!started) {
        close(out[0]);
        return std::nullopt;
    }
    std::string output;
    const auto deadline = Clock::now() + timeout;
    char buffer[1 << 16];
    for (;;) {
        // Worked out anew in each round, so that the limit covers the reading as a whole and not
        // each piece.
        const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            close(out[0]);
            why = argv[0] + " took longer than " + std::to_string(timeout.count()) + " ms";
            return std::nullopt;
        }
        pollfd pfd{out[0], POLLIN, 0};
        if (poll(&pfd, 1, int(left.count())) <= 0) {
            continue;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        output.append(buffer, size_t(got));
    }
    close(out[0]);
    // The output is read to its end before this wait, because a child facing a full pipe would
    // block and never exit. The wait has the full timeout again: with 1000 ms, the call can take
    // about two seconds.
    const std::optional<ProcessEnd> ended = child.WaitForEnd(timeout);
    if (!ended || !ended->exited || ended->code != 0) {
        why = argv[0] + " failed: " + (ended ? ended->Describe() : std::string("no end"));
        return std::nullopt;
    }
    return output;
}
