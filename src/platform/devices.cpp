// The engine's buttons and keys, in the core. A press that comes and goes
// between two reads would never be seen, so each press is latched: it counts
// as held until the present that ends the first frame whose reads of its
// kind all came after it, and no longer than a frame interval of reads with
// no present (a busy wait for the release must still see it end).
#include "platform/devices.h"

#include "platform/backend.h"
#include "platform/engine_state.h"

#include <algorithm>
#include <array>

namespace {

struct Latch {
    bool active = false;
    bool seen = false; // a read of its kind has reported it
    int presentsLeft = 0;
    uint64_t seenMicros = 0;
};

struct DeviceSet {
    std::array<bool, KeyCodeLimit> held{};
    std::array<Latch, KeyCodeLimit> latches{};
    bool readThisFrame = false;
};

enum ReadKind { ReadButtons, ReadScanCode, ReadEscape };

struct Devices {
    std::array<DeviceSet, 2> sets;
    uint64_t lastPresentMicros = 0;
    // Reads since the last present or pump that gave the same answer as the
    // one before.
    int repeats = 0;
    int lastRead = -1;
    int lastAnswer = 0;
};

Devices devices;

// Past this many identical reads the program is waiting, not building a
// frame: a frame reads each device a handful of times.
constexpr int IdleAfterRepeats = 32;

bool ValidCode(int code) {
    return code > 0 && code < KeyCodeLimit;
}

uint64_t IntervalMicros() {
    return 1000000u / uint64_t(PaceRate());
}

// One read of a kind: the latches it reports are seen from now, and those
// seen a frame interval ago with no present since have had their frame.
DeviceSet& Read(DeviceKind kind) {
    DeviceSet& set = devices.sets[kind];
    if (devices.repeats >= IdleAfterRepeats) {
        BackendYield(); // until the devices change, or for a moment
    }
    BackendReadDevices();
    const uint64_t now = BackendClockMicros();
    for (Latch& latch : set.latches) {
        if (!latch.active) {
            continue;
        }
        if (!latch.seen) {
            latch.seen = true;
            latch.seenMicros = now;
        } else if (now >=
                   std::max(latch.seenMicros, devices.lastPresentMicros) + IntervalMicros()) {
            latch.active = false;
        }
    }
    set.readThisFrame = true;
    return set;
}

bool Down(const DeviceSet& set, int code) {
    return set.held[code] || set.latches[code].active;
}

int Answered(int read, int answer) {
    if (read == devices.lastRead && answer == devices.lastAnswer) {
        ++devices.repeats;
    } else {
        devices.repeats = 0;
    }
    devices.lastRead = read;
    devices.lastAnswer = answer;
    return answer;
}

void ForgetRepeats() {
    devices.repeats = 0;
    devices.lastRead = -1;
}

} // namespace

void DevicePress(DeviceKind kind, int code, bool latched) {
    if (!ValidCode(code)) {
        return;
    }
    DeviceSet& set = devices.sets[kind];
    set.held[code] = true;
    if (latched) {
        // Arriving after this frame's reads of its kind, it is kept for the
        // whole of the next frame too.
        set.latches[code] = Latch{true, false, set.readThisFrame ? 2 : 1, 0};
    }
}

void DeviceRelease(DeviceKind kind, int code) {
    if (ValidCode(code)) {
        devices.sets[kind].held[code] = false;
    }
}

void DeviceReleaseAll() {
    for (DeviceSet& set : devices.sets) {
        set.held.fill(false);
    }
}

int DeviceButtonMask() {
    const DeviceSet& set = Read(DeviceButtons);
    int mask = 0;
    for (int bit : {MouseLeft, MouseRight, MouseMiddle, MouseFurther}) {
        mask |= Down(set, bit) ? bit : 0;
    }
    return Answered(ReadButtons, mask);
}

int DeviceLowestKey() {
    const DeviceSet& set = Read(DeviceKeys);
    for (int code = 1; code < KeyCodeLimit; ++code) {
        if (Down(set, code)) {
            return Answered(ReadScanCode, code);
        }
    }
    return Answered(ReadScanCode, 0);
}

bool DeviceKeyDown(int code) {
    const DeviceSet& set = Read(DeviceKeys);
    return Answered(ReadEscape, ValidCode(code) && Down(set, code)) != 0;
}

void DevicesAtPresent(uint64_t nowMicros) {
    for (DeviceSet& set : devices.sets) {
        for (Latch& latch : set.latches) {
            if (latch.active && --latch.presentsLeft <= 0) {
                latch.active = false;
            }
        }
        set.readThisFrame = false;
    }
    devices.lastPresentMicros = nowMicros;
    ForgetRepeats();
}

void DevicesAtPump() {
    ForgetRepeats();
}

void ResetDevices() {
    devices = Devices{};
}
