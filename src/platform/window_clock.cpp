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

// How late a wake-up may come and still count as on time: about what the
// system's timers add to a sleep.
constexpr uint64_t PaceSlackMicros = 2000;

// Waits for the next 1/60 s deadline on the engine's clock. On time, the
// next deadline follows this one, so the pace does not drift. Late (a long
// frame, a busy machine), a new series starts from now: frames never catch
// up in a burst, and no two presents come closer than an interval less the
// slack.
void WaitForDeadline() {
    if (NowMicros() < engine.nextPaceMicros) {
        SleepUntilMicros(engine.nextPaceMicros);
    }
    const uint64_t now = NowMicros();
    if (now <= engine.nextPaceMicros + PaceSlackMicros) {
        engine.nextPaceMicros += PaceIntervalMicros();
    } else {
        engine.nextPaceMicros = now + PaceIntervalMicros();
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
