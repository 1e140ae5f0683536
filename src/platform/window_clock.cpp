// The window backend's time (platform_window): the machine's clock, presents
// held to the display's pace, and waits that keep pumping window messages.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/window_state.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

uint64_t NowMicros() {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
            .count());
}

void SleepUntilMicros(uint64_t when) {
    std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(when)));
}

// Holds the presents to the pace: by the clock where the renderer did not
// wait for the retrace, and always for frames that needed no drawing. A
// present that did wait is still held to three quarters of a frame, against
// drivers that only say they wait.
void KeepPace(bool waitedForRetrace) {
    const int rate = PaceRate();
    const uint64_t interval = 1000000u / uint64_t(rate);
    uint64_t now = NowMicros();
    if (waitedForRetrace && rate == 60) {
        const uint64_t earliest = engine.nextPaceMicros - interval / 4;
        if (now < earliest) {
            SleepUntilMicros(earliest);
            now = earliest;
        }
        engine.nextPaceMicros = now + interval;
        return;
    }
    if (now < engine.nextPaceMicros) {
        SleepUntilMicros(engine.nextPaceMicros);
        engine.nextPaceMicros += interval;
    } else {
        engine.nextPaceMicros = now + interval;
    }
}

} // namespace

uint64_t BackendClockMicros() {
    return NowMicros();
}

void BackendPresent(const Frame& frame, bool changed) {
    if (changed) {
        ComposeFrame(frame);
        SDL_RenderPresent(engine.renderer.get());
    }
    KeepPace(changed && windowed.vsync);
}

void BackendWait(int milliseconds) {
    const uint64_t end = NowMicros() + uint64_t(std::max(milliseconds, 0)) * 1000u;
    PumpMessages();
    // Short sleeps between pumps: the pointer keeps following the mouse and
    // a close request ends the wait at once.
    for (uint64_t now = NowMicros(); !engine.closed && now <= end; now = NowMicros()) {
        SleepUntilMicros(std::min(end + 1, now + 1000));
        PumpMessages();
    }
}
