// Captions in the program's own sans-serif face. Fonts are opened once per
// size and style and kept for the run of the generator.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

enum class Weight { Regular, Bold };
enum class Align { Left, Centre, Right };

bool OpenFontFile(const std::string& path);
void CloseFonts();

struct TextStyle {
    int size;
    Weight weight;
    Color color;
};

int TextWidth(const TextStyle& style, const std::string& text);
// Distance from a line's top to its baseline, as the font lays it out.
int TextAscent(const TextStyle& style);
int TextHeight(const TextStyle& style);
int LineHeight(const TextStyle& style);

// Top-left of the text's line box at (x, top), as SDL_ttf renders it.
void DrawText(Canvas& canvas, const TextStyle& style, const std::string& text, int x, int top,
              Align align = Align::Left);
// The capital letters centred on middle (vertically), x as given by align.
void DrawTextMiddle(Canvas& canvas, const TextStyle& style, const std::string& text, int x,
                    int middle, Align align = Align::Left);

// Breaks text into lines no wider than width at spaces, the first line no
// wider than firstWidth.
std::vector<std::string> WrapText(const TextStyle& style, const std::string& text, int width,
                                  int firstWidth);
