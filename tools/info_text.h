// The words of the information panel, apart from its drawing, so that what
// the panel tells the user can be read and checked without drawing it.
#pragma once

#include <span>

struct InfoSection {
    const char* heading;
    std::span<const char* const> paragraphs;
};

struct InfoKeyLine {
    const char* key;
    const char* text;
};

inline constexpr const char* InfoTitle = "How to use Path Search Visualiser";
// The search costs a cell again only when its cost so far exceeds the
// current cell's by more than 14, so it does not always find the cheapest.
inline constexpr const char* InfoSummary =
    "Steps cost 10 straight, 14 diagonal; the path found is not always the cheapest";

inline constexpr const char* InfoToolsText[] = {
    "Choose Wall, Start position or Finish position on the side panel; the chosen one is "
    "tinted blue. The left button places it on an empty cell. There is one start and one "
    "finish: placing one again moves it."};
inline constexpr const char* InfoMouseText[] = {
    "Left button: places with the chosen tool; drag it to paint walls.",
    "Right button: erases a wall, the start or the finish."};
inline constexpr InfoSection InfoLeftSections[] = {{"Tools", InfoToolsText},
                                                   {"Mouse", InfoMouseText}};

inline constexpr InfoKeyLine InfoKeys[] = {
    {"1", "Next step in step-by-step mode. Held during a running search, it pauses the search "
          "until it is let go."},
    {"2", "Serpentine wall pattern."},
    {"3", "Nested rectangles of walls."},
    {"4", "Random walls; hold the key to add more."}};

inline constexpr const char* InfoSpeedText[] = {
    "Search speed and Path speed: the wait added to each step, from 100 ms at 1, the "
    "slowest, to 5 ms at 4, the fastest."};
inline constexpr const char* InfoSearchText[] = {
    "Search path: runs A* from the start to the finish, then draws the path cell by cell.",
    "Step by step: when on, the search waits for key 1 at every step.",
    "Delete search, Delete path, Delete walls, Delete all but walls and Delete all clear what "
    "they name."};
inline constexpr const char* InfoBarText[] = {
    "Set Cell Size: 1 small cells (50 x 30), 2 big cells (20 x 12); a new size clears the grid.",
    "Detailed: with big cells, the search writes its costs into each open cell (G top left, H "
    "top right, F bottom right) and the direction code of each reached cell (bottom left).",
    "Grid: grid lines on or off.", "Info: this panel.", "Exit: back to the title screen."};
inline constexpr InfoSection InfoRightSections[] = {
    {"Speed", InfoSpeedText}, {"Search and delete", InfoSearchText}, {"Bottom bar", InfoBarText}};
