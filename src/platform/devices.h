// The buttons and keys as the engine reports them, in the core: what the
// backends say the devices hold, plus the short presses kept for a frame.
// Only platform files include this header.
#pragma once

#include <cstdint>

enum DeviceKind { DeviceButtons, DeviceKeys };

constexpr int KeyCodeLimit = 256; // PC scan codes run below this

// code: a button bit of the engine's mask, or a PC scan code. A latched
// press counts as held for a whole frame however soon it is released; the
// window latches every press, the headless script only its taps.
void DevicePress(DeviceKind kind, int code, bool latched);
void DeviceRelease(DeviceKind kind, int code);
void DeviceReleaseAll();

// The reads, each after the backend has brought the devices up to date.
int DeviceButtonMask();
int DeviceLowestKey();
bool DeviceKeyDown(int code);

// A present ends the frame the latches were kept for.
void DevicesAtPresent(uint64_t nowMicros);
// Reads that keep giving the same answer with no present or pump between
// them are a wait for the devices to change: from a few dozen on, each read
// first yields the processor (BackendYield). A pump starts the count again.
void DevicesAtPump();
void ResetDevices();
