// Input as the program reads it: the pointer as of the last message pump,
// buttons and keys from the devices at each call.
#include "platform/engine_state.h"

int GetMouseX() {
    return engine.mouseX;
}

int GetMouseY() {
    return engine.mouseY;
}

int GetMouseButtons() {
    return engine.started ? engine.backend->readMouseButtons() : 0;
}

int GetScanCode() {
    return engine.started ? engine.backend->readScanCode() : 0;
}

int TestEscapeKey() {
    return engine.started && engine.backend->readEscape() ? 1 : 0;
}
