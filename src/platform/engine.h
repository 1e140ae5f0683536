// The engine operations the program is written against: window and display,
// images, numbered sprites, text, input, time and numbers. This header is the
// only way the rest of the program reaches SDL; it includes nothing of SDL.
//
// Frames: RefreshScreen presents the frame under construction, then begins the
// next one by drawing every sprite as it stands at that moment (layering:
// priority ascending, then image number, then sprite number) and pumps window
// messages. DrawTextAt draws into the frame under construction, so a text
// shows in one presented frame and a sprite change shows from the second
// presented frame after it.
#pragma once

#include <cstdint>
#include <string>

// Window and display.
bool StartEngine();
void SetDisplayMode(int width, int height, int depth);
void SetFullScreen();
void MaximizeWindow();
void SetManualRefresh();
void SetFrameRateLimit(int rate);
void DisableEscapeQuit();
bool CheckRunning();
void RefreshScreen();

// Images, each kept under its number until the program ends. A relative file
// name is looked for in the working directory, then in the program's own
// folder. A load that fails (missing, unreadable or damaged file) says so in
// one line on standard error and leaves the number empty; a sprite cannot be
// made with an empty number and shows nothing while its number is empty. The
// transparent colour, none until set, applies to the images loaded after it.
void LoadImage(const char* fileName, int image);
void SetTransparentColor(int red, int green, int blue);

// Sprites, numbered 1 to SpriteLimit.
constexpr int SpriteLimit = 10100;
void PlaceSprite(int sprite, int x, int y, int image);
void DeleteSprite(int sprite);
void SetSpritePriority(int sprite, int priority);
int CheckSpriteExists(int sprite);
void DrawSpritesFirst();

// Text, drawn in the default sans-serif font; numbers in its condensed face.
void DrawTextAt(int x, int y, const std::string& text);
std::string IntegerToString(int value);
void SetInkColors(uint32_t foreground, uint32_t background);
uint32_t MakeColor(int red, int green, int blue);

// Input. The pointer position changes only while messages are pumped
// (RefreshScreen, WaitMilliseconds); buttons and keys are read from the
// devices at every call.
constexpr int MouseLeft = 1;
constexpr int MouseRight = 2;
constexpr int MouseMiddle = 4;
constexpr int MouseFurther = 8;
int GetMouseX();
int GetMouseY();
int GetMouseButtons();
int GetScanCode();   // the lowest PC scan code held, 0 when none
int TestEscapeKey(); // 1 while Escape is held

// PC keyboard scan codes (set 1) that the program reads.
constexpr int ScanEscape = 1;
constexpr int ScanKey1 = 2;
constexpr int ScanKey2 = 3;
constexpr int ScanKey3 = 4;
constexpr int ScanKey4 = 5;
constexpr int ScanEnter = 28;

// Time and numbers.
uint32_t GetTimer(); // milliseconds, monotonic
void WaitMilliseconds(int milliseconds);
void SeedRandomGenerator(uint32_t seed);
int GetRandomNumber(int n); // 0 to n inclusive
float GetAbsoluteValue(float value);

// Why StartEngine last failed, for the one line the program prints.
const std::string& EngineStartError();
