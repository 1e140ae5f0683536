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

// Rounded up: sixty intervals then span a little more than a second, so no
// second holds more than sixty-one presents.
uint64_t PaceIntervalMicros() {
    const uint64_t rate = uint64_t(PaceRate());
    return (1000000u + rate - 1) / rate;
}

// Waits for the next 1/60 s deadline on the engine's clock. Deadlines, not
// gaps, so waits do not add up to a drift; one that was missed starts a new
// series from now rather than letting the frames catch up in a burst.
void WaitForDeadline() {
    const uint64_t interval = PaceIntervalMicros();
    const uint64_t now = NowMicros();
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
    if (changed && windowed.vsync) {
        // The present itself waits for the retrace; the frames that follow,
        // changed or not, keep its pace from here.
        ComposeFrame(frame);
        SDL_RenderPresent(engine.renderer.get());
        engine.nextPaceMicros = NowMicros() + PaceIntervalMicros();
        return;
    }
    // Composed before the wait, shown after it: the present lands on the
    // deadline whatever the drawing took.
    if (changed) {
        ComposeFrame(frame);
    }
    WaitForDeadline();
    if (changed) {
        SDL_RenderPresent(engine.renderer.get());
    }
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
