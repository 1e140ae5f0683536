/*
 * Runs the probe as a child process and takes its results from the text in its output file. Start
 * returns once that text says it is watching; Finish stops the probe and picks two labelled
 * figures from the same file, so it needs a Start before it.
 */
#include "present_counter.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr Milliseconds ListenTimeout(10000);

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after label on its own line, or -1.
int Figure(const std::string& text, const std::string& label) {
    // The match begins at the newline before the label, so the number starts two characters past
    // the label's length: in "\npresents 42" that is offset 10.
    const size_t at = text.find("\n" + label + " ");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + label.size() + 2));
}

} // namespace

bool PresentCounter::Start(const std::string& display, const std::string& outputFile,
                           std::string& error) {
    output = outputFile;
    ChildOptions options;
    options.display = display;
    options.outputFile = output;
    if (!probe.Start({PRESENT_COUNTER_PATH}, options, error)) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + ListenTimeout;
    while (FileText(output).find("watching") == std::string::npos) {
        // A probe that has died ends the wait at once instead of using up the timeout.
        if (!probe.Running() || std::chrono::steady_clock::now() >= deadline) {
            error = "the present counter did not start listening: " + FileText(output);
            return false;
        }
        std::this_thread::sleep_for(Milliseconds(20));
    }
    return true;
}

std::optional<PresentCount> PresentCounter::Finish(std::string& error) {
    probe.Stop();
    const std::string text = FileText(output);
    PresentCount count{Figure(text, "presents"), Figure(text, "most in one second")};
    // Zero is a valid count; only a missing label gives -1.
    if (count.presents < 0 || count.mostInOneSecond < 0) {
        error = "the present counter said: " + text;
        return std::nullopt;
    }
    return count;
}
