// Time and numbers: the millisecond clock of the backend, waits that pump
// messages, and the C runtime's random generator.
#include "platform/backend.h"
#include "platform/engine_state.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

uint32_t GetTimer() {
    if (engine.started) {
        return uint32_t(BackendClockMicros() / 1000);
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void WaitMilliseconds(int milliseconds) {
    if (engine.started) {
        BackendWait(milliseconds);
    }
}

void SeedRandomGenerator(uint32_t seed) {
    std::srand(seed);
}

int GetRandomNumber(int n) {
    if (n <= 0) {
        return 0;
    }
    if (n >= RAND_MAX) {
        return std::rand(); // already within 0 to n
    }
    return std::rand() % (n + 1);
}

float GetAbsoluteValue(float value) {
    return std::fabs(value);
}
