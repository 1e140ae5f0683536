// The headless backend's input (platform_headless): window messages and the
// devices as the script says, the pointer at pumps, buttons and keys at reads.
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/engine_state.h"
#include "platform/headless_state.h"

#include <algorithm>

namespace {

// Feeds the script's segment in force to the engine by two routes. A message pump sets the pointer
// and the closed flag; a device read sets the held buttons and keys, then uses up one read. Both
// deliver the segment's taps first and share the mark that stops a second delivery.
constexpr int ButtonBits[] = {MouseLeft, MouseRight, MouseMiddle, MouseFurther};

bool Holds(const Script::Input& input, int scanCode) {
    return std::find(input.keys.begin(), input.keys.end(), scanCode) != input.keys.end();
}

void DeliverTaps(const Script::Input& input) {
    // In a Reads(2) segment the first read delivers the taps; the second finds the mark equal and
    // returns.
    if (headless.tapsDeliveredIn == headless.segment) {
        return;
    }
    headless.tapsDeliveredIn = headless.segment;
    for (int bit : ButtonBits) {
        if ((input.tapButtons & bit) != 0) {
            DevicePress(DeviceButtons, bit, true);
            DeviceRelease(DeviceButtons, bit);
        }
    }
    for (int key : input.tapKeys) {
        DevicePress(DeviceKeys, key, true);
        DeviceRelease(DeviceKeys, key);
    }
}

// What the segment holds is exactly what a read finds held.
void HoldAsScripted(const Script::Input& input) {
    for (int bit : ButtonBits) {
        if ((input.buttons & bit) != 0) {
            DevicePress(DeviceButtons, bit, false);
        } else {
            DeviceRelease(DeviceButtons, bit);
        }
    }
    // Releasing comes first: done after the presses, it would drop the keys the segment holds.
    for (int code = 1; code < KeyCodeLimit; ++code) {
        DeviceRelease(DeviceKeys, code);
    }
    for (int key : input.keys) {
        DevicePress(DeviceKeys, key, false);
    }
}

} // namespace

void BackendPumpMessages() {
    const Script::Input* input = ScriptInputNow();
    // Past the script's end a pump leaves the pointer and the closed flag as they were.
    if (input == nullptr) {
        return;
    }
    DeliverTaps(*input);
    engine.mouseX = input->x;
    engine.mouseY = input->y;
    if (input->close && headless.closeDeliveredIn != headless.segment) {
        headless.closeDeliveredIn = headless.segment;
        engine.closed = true;
    }
    if (engine.escapeQuits && Holds(*input, ScanEscape)) {
        engine.closed = true;
    }
}

void BackendReadDevices() {
    const Script::Input& input = RequireScriptInput();
    DeliverTaps(input);
    HoldAsScripted(input);
    ++headless.deviceReads;
    // Comes last because it can move to the next segment, while the taps are marked under this
    // one.
    UseScript(true);
}
