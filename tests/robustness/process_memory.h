// The test process's own resident memory, read from /proc/self/status: now,
// at its peak, and the peak set back to now so that one stretch of a test
// can be measured on its own.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

// The value of a "VmRSS:"-style line of /proc/self/status, in KiB; -1 when
// the line is missing.
inline int64_t StatusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            int64_t kib = -1;
            value >> kib;
            return kib;
        }
    }
    return -1;
}

inline int64_t ResidentKib() {
    return StatusKib("VmRSS");
}

inline int64_t PeakResidentKib() {
    return StatusKib("VmHWM");
}

// Linux sets the peak back to the present resident size on "5"; false when
// this kernel does not.
inline bool ResetPeakResident() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.close();
    return clearRefs.good();
}
