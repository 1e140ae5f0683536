// Every picture the program shows, loaded once under its number before the
// title screen's first frame. Numbers 6, 7, 43 and 44 are never used.
#include "app/image_table.h"

#include "app/main_loop.h"
#include "platform/engine.h"

const ImageFile ImageTable[ImageCount] = {
    {1, "Images\\Background.bmp"},
    {2, "Images\\Buttons\\ShowUnPress.bmp"},
    {3, "Images\\Buttons\\ShowPress.bmp"},
    {4, "Images\\Buttons\\ExitUnPress.bmp"},
    {5, "Images\\Buttons\\ExitPress.bmp"},
    {8, "Images\\MapSmall.bmp"},
    {9, "Images\\MapBig.bmp"},
    {10, "Images\\GridSmall.bmp"},
    {11, "Images\\GridBig.bmp"},
    {12, "Images\\Buttons\\StepbyStep.bmp"},
    {13, "Images\\Buttons\\SelectStepbyStep.bmp"},
    {14, "Images\\Buttons\\UnPressButton.bmp"},
    {15, "Images\\Buttons\\PressButton.bmp"},
    {16, "Images\\Buttons\\Wall.bmp"},
    {17, "Images\\Buttons\\SelectWall.bmp"},
    {18, "Images\\Buttons\\PozStart.bmp"},
    {19, "Images\\Buttons\\SelectPozStart.bmp"},
    {20, "Images\\Buttons\\PozFinish.bmp"},
    {21, "Images\\Buttons\\SelectPozFinish.bmp"},
    {22, "Images\\Buttons\\SetSpeedSearch.bmp"},
    {23, "Images\\Buttons\\SetPathSearch.bmp"},
    {24, "Images\\Buttons\\SearchPath.bmp"},
    {25, "Images\\Buttons\\DeleteSearch.bmp"},
    {26, "Images\\Buttons\\DeletePath.bmp"},
    {27, "Images\\Buttons\\DeleteWall.bmp"},
    {28, "Images\\Buttons\\DeleteAll-Wall.bmp"},
    {29, "Images\\Buttons\\DeleteAll.bmp"},
    {30, "Images\\Buttons\\GridOn.bmp"},
    {31, "Images\\Buttons\\GridOff.bmp"},
    {32, "Images\\Buttons\\Info.bmp"},
    {33, "Images\\Buttons\\Exit.bmp"},
    {34, "Images\\Info.bmp"},
    {35, "Images\\Cells\\Small\\EmptyCell.bmp"},
    {36, "Images\\Cells\\Small\\WallCell.bmp"},
    {37, "Images\\Cells\\Small\\StartCell.bmp"},
    {38, "Images\\Cells\\Small\\FinishCell.bmp"},
    {39, "Images\\Cells\\Small\\RoadCell.bmp"},
    {40, "Images\\Cells\\Small\\SxyPastCell.bmp"},
    {41, "Images\\Cells\\Small\\SxyCurentCell.bmp"},
    {42, "Images\\Cells\\Small\\SxyAnalyzedCell.bmp"},
    {45, "Images\\Cells\\Big\\EmptyCell.bmp"},
    {46, "Images\\Cells\\Big\\WallCell.bmp"},
    {47, "Images\\Cells\\Big\\StartCell.bmp"},
    {48, "Images\\Cells\\Big\\FinishCell.bmp"},
    {49, "Images\\Cells\\Big\\RoadCell.bmp"},
    {50, "Images\\Cells\\Big\\SxyPastCell.bmp"},
    {51, "Images\\Cells\\Big\\SxyCurentCell.bmp"},
    {52, "Images\\Cells\\Big\\SxyAnalyzedCell.bmp"},
    {53, "Images\\Alert S.bmp"},
    {54, "Images\\Alert F.bmp"},
    {55, "Images\\Alert No Path Found.bmp"},
    {56, "Images\\Buttons\\Detailed.bmp"},
    {57, "Images\\Buttons\\SelectDetailed.bmp"},
};

void LoadAllImages() {
    for (const ImageFile& file : ImageTable) {
        LoadImage(file.path, file.image);
    }
}
