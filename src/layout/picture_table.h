// The picture table: each picture's image number, its file and the call of
// the picture generator that draws it. The program loads the files by these
// paths, relative to its working directory and with the backslash as
// separator; the generator writes them, and the build reads the paths from
// this file to know what the generator makes.
#pragma once

#include "layout/image_numbers.h"
#include "search/grid.h"

// PICTURE(image, path, make) for every picture, in loading order.
#define PICTURE_TABLE(PICTURE)                                                                     \
    PICTURE(ImageTitleBackground, "Images\\Background.bmp", MakeTitleBackground())                 \
    PICTURE(ImageShowButton, "Images\\Buttons\\ShowUnPress.bmp", MakeTitleButton(false, false))    \
    PICTURE(ImageShowButtonLit, "Images\\Buttons\\ShowPress.bmp", MakeTitleButton(false, true))    \
    PICTURE(ImageTitleExitButton, "Images\\Buttons\\ExitUnPress.bmp",                              \
            MakeTitleButton(true, false))                                                          \
    PICTURE(ImageTitleExitButtonLit, "Images\\Buttons\\ExitPress.bmp",                             \
            MakeTitleButton(true, true))                                                           \
    PICTURE(ImageMapSmall, "Images\\MapSmall.bmp", MakeGridBackground(CellSmall))                  \
    PICTURE(ImageMapBig, "Images\\MapBig.bmp", MakeGridBackground(CellBig))                        \
    PICTURE(ImageGridSmall, "Images\\GridSmall.bmp", MakeGridLines(CellSmall))                     \
    PICTURE(ImageGridBig, "Images\\GridBig.bmp", MakeGridLines(CellBig))                           \
    PICTURE(ImageStepByStepOff, "Images\\Buttons\\StepbyStep.bmp", MakeStepButton(false))          \
    PICTURE(ImageStepByStepOn, "Images\\Buttons\\SelectStepbyStep.bmp", MakeStepButton(true))      \
    PICTURE(ImageChoiceOff, "Images\\Buttons\\UnPressButton.bmp", MakeChoiceButton(false))         \
    PICTURE(ImageChoiceOn, "Images\\Buttons\\PressButton.bmp", MakeChoiceButton(true))             \
    PICTURE(ImageWallTool, "Images\\Buttons\\Wall.bmp", MakeToolButton(Tool::Wall, false))         \
    PICTURE(ImageWallToolOn, "Images\\Buttons\\SelectWall.bmp", MakeToolButton(Tool::Wall, true))  \
    PICTURE(ImageStartTool, "Images\\Buttons\\PozStart.bmp", MakeToolButton(Tool::Start, false))   \
    PICTURE(ImageStartToolOn, "Images\\Buttons\\SelectPozStart.bmp",                               \
            MakeToolButton(Tool::Start, true))                                                     \
    PICTURE(ImageFinishTool, "Images\\Buttons\\PozFinish.bmp",                                     \
            MakeToolButton(Tool::Finish, false))                                                   \
    PICTURE(ImageFinishToolOn, "Images\\Buttons\\SelectPozFinish.bmp",                             \
            MakeToolButton(Tool::Finish, true))                                                    \
    PICTURE(ImageSearchSpeedCaption, "Images\\Buttons\\SetSpeedSearch.bmp",                        \
            MakeSpeedCaption(false))                                                               \
    PICTURE(ImagePathSpeedCaption, "Images\\Buttons\\SetPathSearch.bmp", MakeSpeedCaption(true))   \
    PICTURE(ImageSearchButton, "Images\\Buttons\\SearchPath.bmp", MakeSearchButton())              \
    PICTURE(ImageDeleteSearch, "Images\\Buttons\\DeleteSearch.bmp",                                \
            MakeDeleteButton(Clears::Search))                                                      \
    PICTURE(ImageDeletePath, "Images\\Buttons\\DeletePath.bmp", MakeDeleteButton(Clears::Path))    \
    PICTURE(ImageDeleteWalls, "Images\\Buttons\\DeleteWall.bmp", MakeDeleteButton(Clears::Walls))  \
    PICTURE(ImageDeleteAllButWalls, "Images\\Buttons\\DeleteAll-Wall.bmp",                         \
            MakeDeleteButton(Clears::AllButWalls))                                                 \
    PICTURE(ImageDeleteAll, "Images\\Buttons\\DeleteAll.bmp", MakeDeleteButton(Clears::All))       \
    PICTURE(ImageGridLinesOn, "Images\\Buttons\\GridOn.bmp", MakeGridSwitch(true))                 \
    PICTURE(ImageGridLinesOff, "Images\\Buttons\\GridOff.bmp", MakeGridSwitch(false))              \
    PICTURE(ImageInfoButton, "Images\\Buttons\\Info.bmp", MakeInfoButton())                        \
    PICTURE(ImageGridExitButton, "Images\\Buttons\\Exit.bmp", MakeExitButton())                    \
    PICTURE(ImageInfoPanel, "Images\\Info.bmp", MakeInfoPanel())                                   \
    PICTURE(CellImage(CellSizeSmall, CellImageEmpty), "Images\\Cells\\Small\\EmptyCell.bmp",       \
            MakeCell(CellKind::Empty, CellSmall))                                                  \
    PICTURE(CellImage(CellSizeSmall, CellImageWall), "Images\\Cells\\Small\\WallCell.bmp",         \
            MakeCell(CellKind::Wall, CellSmall))                                                   \
    PICTURE(CellImage(CellSizeSmall, CellImageStart), "Images\\Cells\\Small\\StartCell.bmp",       \
            MakeCell(CellKind::Start, CellSmall))                                                  \
    PICTURE(CellImage(CellSizeSmall, CellImageFinish), "Images\\Cells\\Small\\FinishCell.bmp",     \
            MakeCell(CellKind::Finish, CellSmall))                                                 \
    PICTURE(CellImage(CellSizeSmall, CellImageRoad), "Images\\Cells\\Small\\RoadCell.bmp",         \
            MakeCell(CellKind::Road, CellSmall))                                                   \
    PICTURE(CellImage(CellSizeSmall, CellImageClosed), "Images\\Cells\\Small\\SxyPastCell.bmp",    \
            MakeCell(CellKind::Closed, CellSmall))                                                 \
    PICTURE(CellImage(CellSizeSmall, CellImageCurrent), "Images\\Cells\\Small\\SxyCurentCell.bmp", \
            MakeCell(CellKind::Current, CellSmall))                                                \
    PICTURE(CellImage(CellSizeSmall, CellImageOpen), "Images\\Cells\\Small\\SxyAnalyzedCell.bmp",  \
            MakeCell(CellKind::Open, CellSmall))                                                   \
    PICTURE(CellImage(CellSizeBig, CellImageEmpty), "Images\\Cells\\Big\\EmptyCell.bmp",           \
            MakeCell(CellKind::Empty, CellBig))                                                    \
    PICTURE(CellImage(CellSizeBig, CellImageWall), "Images\\Cells\\Big\\WallCell.bmp",             \
            MakeCell(CellKind::Wall, CellBig))                                                     \
    PICTURE(CellImage(CellSizeBig, CellImageStart), "Images\\Cells\\Big\\StartCell.bmp",           \
            MakeCell(CellKind::Start, CellBig))                                                    \
    PICTURE(CellImage(CellSizeBig, CellImageFinish), "Images\\Cells\\Big\\FinishCell.bmp",         \
            MakeCell(CellKind::Finish, CellBig))                                                   \
    PICTURE(CellImage(CellSizeBig, CellImageRoad), "Images\\Cells\\Big\\RoadCell.bmp",             \
            MakeCell(CellKind::Road, CellBig))                                                     \
    PICTURE(CellImage(CellSizeBig, CellImageClosed), "Images\\Cells\\Big\\SxyPastCell.bmp",        \
            MakeCell(CellKind::Closed, CellBig))                                                   \
    PICTURE(CellImage(CellSizeBig, CellImageCurrent), "Images\\Cells\\Big\\SxyCurentCell.bmp",     \
            MakeCell(CellKind::Current, CellBig))                                                  \
    PICTURE(CellImage(CellSizeBig, CellImageOpen), "Images\\Cells\\Big\\SxyAnalyzedCell.bmp",      \
            MakeCell(CellKind::Open, CellBig))                                                     \
    PICTURE(ImageMissingStartAlert, "Images\\Alert S.bmp", MakeAlert(Alert::NoStart))              \
    PICTURE(ImageMissingFinishAlert, "Images\\Alert F.bmp", MakeAlert(Alert::NoFinish))            \
    PICTURE(ImageNoPathAlert, "Images\\Alert No Path Found.bmp", MakeAlert(Alert::NoPath))         \
    PICTURE(ImageDetailedOff, "Images\\Buttons\\Detailed.bmp", MakeDetailedSwitch(false))          \
    PICTURE(ImageDetailedOn, "Images\\Buttons\\SelectDetailed.bmp", MakeDetailedSwitch(true))

// One row as a loader needs it: the image number and the file, without the generator call. The
// struct is a plain aggregate, so the braces built by the helper macro fill its fields in the
// order they are declared here; reordering the fields means reordering those braces with them.
struct ImageFile {
    // The number the engine keeps the picture under. Nothing here ties it to the row's place in
    // the table, so find a row by comparing this field rather than by indexing with it. Each row
    // needs a number of its own, and the count at the end compares rows, not numbers. Because the
    // table is constexpr, an entry such as CellImage(CellSizeBig, CellImageOpen) has to be
    // computable at compile time.
    int image;
    // Points at a string literal, which lives as long as the program, so rows can be copied freely
    // and nobody frees the text. The doubled backslash of the source is one character in memory:
    // "Images\\Info.bmp" holds 15 characters. Spaces, as in the alerts' names, belong to the path.
    const char* path;
};

// Turns a row into an initializer and drops its third argument, so the Make calls and their Tool,
// Clears and Alert arguments vanish before compilation and need no declaration here. The commas
// inside CellImage(...) or MakeCell(...) do not split a row, because parentheses shield them from
// the preprocessor. The MapBig row, for instance, becomes {ImageMapBig, "Images\\MapBig.bmp"}, and
// the comma left after the last row is allowed in a braced list.
#define IMAGE_FILE(image, path, make) {image, path},
// PICTURE_TABLE receives the helper's name and applies it to every row, so the array keeps the
// rows' order and takes its length from them. A new picture therefore needs a row in the macro and
// no edit here; each macro line but the last must end in its backslash, or the table is cut short
// there. Being constexpr at namespace scope, the array has internal linkage, so several sources
// can include this header without clashing definitions. The helper is undefined straight
// afterwards, its work done.
constexpr ImageFile ImageTable[] = {PICTURE_TABLE(IMAGE_FILE)};
#undef IMAGE_FILE

// The array's bytes divided by one row's bytes; padding inside ImageFile is in both sizes and
// cancels out. This is the number of rows, so valid indexes run from 0 to ImageCount - 1, and it
// says nothing about the highest image number.
constexpr int ImageCount = sizeof ImageTable / sizeof ImageTable[0];
// Stops the build when a row is added or lost without this number being changed too. The 53 are 32
// pictures from the title background to the info panel, 16 cells (eight kinds in two sizes), three
// alerts and the two states of the detailed switch.
static_assert(ImageCount == 53);
