// The program's own pictures, by image number, read from the Images folder
// beside the program through its image table, so the tests follow the
// pictures whatever they look like.
#pragma once

#include "picture.h"

#include <string>

// The folder of the program and its Images folder.
const std::string& ProgramDirectory();
std::string ProgramPath();

// The picture of an image number; fails the test (and gives an empty
// picture) when it cannot be read.
const Picture& ProgramPicture(int image);

// Image numbers, as the image table names them.
namespace Image {
constexpr int TitleBackground = 1;
constexpr int ShowUp = 2;
constexpr int ShowLit = 3;
constexpr int ExitUp = 4;
constexpr int ExitLit = 5;
constexpr int MapSmall = 8;
constexpr int MapBig = 9;
constexpr int GridSmall = 10;
constexpr int GridBig = 11;
constexpr int StepByStepOff = 12;
constexpr int StepByStepOn = 13;
constexpr int ChoiceUp = 14;
constexpr int ChoiceDown = 15;
constexpr int InfoPanel = 34;
constexpr int AlertStart = 53;
constexpr int AlertFinish = 54;
constexpr int AlertNoPath = 55;
constexpr int DetailedOff = 56;
constexpr int DetailedOn = 57;
// Cell pictures: cell size (1 small, 2 big) x 10 + one of these.
constexpr int EmptyCell = 25;
constexpr int WallCell = 26;
constexpr int StartCell = 27;
constexpr int FinishCell = 28;
constexpr int RoadCell = 29;
constexpr int ClosedCell = 30;
constexpr int CurrentCell = 31;
constexpr int OpenCell = 32;
} // namespace Image
