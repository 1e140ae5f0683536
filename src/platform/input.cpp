// Input as the program reads it: the pointer as of the last message pump,
// buttons and keys from the devices at each call.
#include "platform/devices.h"
#include "platform/engine_state.h"

int GetMouseX() {
    return engine.mouseX;
}

int GetMouseY() {
    return engine.mouseY;
}

int GetMouseButtons() {
    return engine.started ? DeviceButtonMask() : 0;
}

int GetScanCode() {
    return engine.started ? DeviceLowestKey() : 0;
}

int TestEscapeKey() {
    return engine.started && DeviceKeyDown(ScanEscape) ? 1 : 0;
}
