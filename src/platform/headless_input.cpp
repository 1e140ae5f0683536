// The headless backend's input (platform_headless): window messages and the
// devices as the script says, the pointer at pumps, buttons and keys at reads.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/headless_state.h"

#include <algorithm>

namespace {

bool Holds(const Script::Input& input, int scanCode) {
    return std::find(input.keys.begin(), input.keys.end(), scanCode) != input.keys.end();
}

} // namespace

void BackendPumpMessages() {
    const Script::Input* input = ScriptInputNow();
    if (input == nullptr) {
        return;
    }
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

int BackendMouseButtons() {
    const int buttons = RequireScriptInput().buttons;
    ++headless.deviceReads;
    UseScript(true);
    return buttons;
}

int BackendScanCode() {
    const Script::Input& input = RequireScriptInput();
    int lowest = 0;
    for (int key : input.keys) {
        if (key > 0 && (lowest == 0 || key < lowest)) {
            lowest = key;
        }
    }
    ++headless.deviceReads;
    UseScript(true);
    return lowest;
}

bool BackendEscapeHeld() {
    const bool held = Holds(RequireScriptInput(), ScanEscape);
    ++headless.deviceReads;
    UseScript(true);
    return held;
}
