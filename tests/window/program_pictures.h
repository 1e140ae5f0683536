// The program's own pictures, by image number, read from the Images folder
// beside the program through its image table, so the tests follow the
// pictures whatever they look like.
#pragma once

#include "layout/image_numbers.h"

#include "picture.h"

#include <string>

// The folder of the program and its Images folder.
const std::string& ProgramDirectory();
std::string ProgramPath();

// The picture of an image number; fails the test (and gives an empty
// picture) when it cannot be read.
const Picture& ProgramPicture(int image);

// Image numbers, as the image table names them.
// The program's own numbers: which picture a number names is not a place on
// screen, so the tests take it from the program.
namespace Image {
constexpr int TitleBackground = ImageTitleBackground;
constexpr int ShowUp = ImageShowButton;
constexpr int ShowLit = ImageShowButtonLit;
constexpr int ExitUp = ImageTitleExitButton;
constexpr int ExitLit = ImageTitleExitButtonLit;
constexpr int MapSmall = ImageMapSmall;
constexpr int MapBig = ImageMapBig;
constexpr int GridSmall = ImageGridSmall;
constexpr int GridBig = ImageGridBig;
constexpr int StepByStepOff = ImageStepByStepOff;
constexpr int StepByStepOn = ImageStepByStepOn;
constexpr int ChoiceUp = ImageChoiceOff;
constexpr int ChoiceDown = ImageChoiceOn;
constexpr int InfoPanel = ImageInfoPanel;
constexpr int AlertStart = ImageMissingStartAlert;
constexpr int AlertFinish = ImageMissingFinishAlert;
constexpr int AlertNoPath = ImageNoPathAlert;
constexpr int DetailedOff = ImageDetailedOff;
constexpr int DetailedOn = ImageDetailedOn;
// Cell pictures: cell size (1 small, 2 big) x 10 + one of these.
constexpr int EmptyCell = CellImageEmpty;
constexpr int WallCell = CellImageWall;
constexpr int StartCell = CellImageStart;
constexpr int FinishCell = CellImageFinish;
constexpr int RoadCell = CellImageRoad;
constexpr int ClosedCell = CellImageClosed;
constexpr int CurrentCell = CellImageCurrent;
constexpr int OpenCell = CellImageOpen;
} // namespace Image
