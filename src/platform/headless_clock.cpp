// The headless backend's virtual clock (platform_headless): presents and
// waits move it, by a display period and by exactly the wait's length, and
// the yields of a long busy wait by a millisecond each.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/headless_state.h"

#include <algorithm>

uint64_t BackendClockMicros() {
    return headless.clockMicros;
}

uint32_t ClockMilliseconds() {
    return uint32_t(headless.clockMicros / 1000);
}

void AdvanceToRetrace() {
    const int rate = PaceRate();
    headless.clockRemainder += 1000000u;
    headless.clockMicros += headless.clockRemainder / uint64_t(rate);
    headless.clockRemainder %= uint64_t(rate);
}

void BackendYield() {
    headless.clockMicros += 1000u;
}

void BackendWait(int milliseconds) {
    RequireScriptInput();
    Wait wait{headless.framesPresented, ClockMilliseconds(), milliseconds, false};
    PumpMessages();
    if (engine.closed) {
        wait.returnedAtOnce = true;
    } else {
        headless.clockMicros += uint64_t(std::max(milliseconds, 0)) * 1000u;
    }
    headless.waits.push_back(wait);
}
