// The numbers that name the pictures and the sprites of both screens. The
// engine keeps images and sprites under these numbers; the picture table
// ties each image number to its file.
#pragma once

#include <cstdint>

// Title screen pictures.
constexpr int ImageTitleBackground = 1;
constexpr int ImageShowButton = 2;
constexpr int ImageShowButtonLit = 3;
constexpr int ImageTitleExitButton = 4;
constexpr int ImageTitleExitButtonLit = 5;

// Grid screen pictures. Numbers 6, 7, 43 and 44 are never used.
constexpr int ImageMapSmall = 8;
constexpr int ImageMapBig = 9;
constexpr int ImageGridSmall = 10;
constexpr int ImageGridBig = 11;
constexpr int ImageStepByStepOff = 12;
constexpr int ImageStepByStepOn = 13;
constexpr int ImageChoiceOff = 14;
constexpr int ImageChoiceOn = 15;
constexpr int ImageWallTool = 16;
constexpr int ImageWallToolOn = 17;
constexpr int ImageStartTool = 18;
constexpr int ImageStartToolOn = 19;
constexpr int ImageFinishTool = 20;
constexpr int ImageFinishToolOn = 21;
constexpr int ImageSearchSpeedCaption = 22;
constexpr int ImagePathSpeedCaption = 23;
constexpr int ImageSearchButton = 24;
constexpr int ImageDeleteSearch = 25;
constexpr int ImageDeletePath = 26;
constexpr int ImageDeleteWalls = 27;
constexpr int ImageDeleteAllButWalls = 28;
constexpr int ImageDeleteAll = 29;
constexpr int ImageGridLinesOn = 30;
constexpr int ImageGridLinesOff = 31;
constexpr int ImageInfoButton = 32;
constexpr int ImageGridExitButton = 33;
constexpr int ImageInfoPanel = 34;
constexpr int ImageMissingStartAlert = 53;
constexpr int ImageMissingFinishAlert = 54;
constexpr int ImageNoPathAlert = 55;
constexpr int ImageDetailedOff = 56;
constexpr int ImageDetailedOn = 57;

// Cell pictures are cellSizeMode x 10 + one of these: 35 to 42 for small
// cells, 45 to 52 for big ones.
constexpr int CellImageEmpty = 25;
constexpr int CellImageWall = 26;
constexpr int CellImageStart = 27;
constexpr int CellImageFinish = 28;
constexpr int CellImageRoad = 29;
constexpr int CellImageClosed = 30;
constexpr int CellImageCurrent = 31;
constexpr int CellImageOpen = 32;

constexpr int CellImage(int32_t cellSizeMode, int kind) {
    return cellSizeMode * 10 + kind;
}

// Title screen sprites.
constexpr int SpriteTitleBackground = 1;
constexpr int SpriteShowButton = 2;
constexpr int SpriteTitleExitButton = 4;

// Grid screen sprites: the fixed ones are numbered below
// GridScreenSpriteEnd, the cells column x 100 + row.
constexpr int SpriteGridBackground = 1;
constexpr int SpriteSmallButton = 2;
constexpr int SpriteBigButton = 3;
constexpr int SpriteWallTool = 4;
constexpr int SpriteStartTool = 5;
constexpr int SpriteFinishTool = 6;
constexpr int SpriteSearchSpeedFirst = 7; // 7 to 10
constexpr int SpritePathSpeedFirst = 11;  // 11 to 14
constexpr int SpriteSearchSpeedCaption = 15;
constexpr int SpritePathSpeedCaption = 16;
constexpr int SpriteSearchButton = 17;
constexpr int SpriteDeleteSearch = 18;
constexpr int SpriteDeletePath = 19;
constexpr int SpriteDeleteWalls = 20;
constexpr int SpriteDeleteAllButWalls = 21;
constexpr int SpriteDeleteAll = 22;
constexpr int SpriteInfoButton = 23;
constexpr int SpriteGridExitButton = 24;
constexpr int SpriteGridLinesSwitch = 25;
constexpr int SpriteGridLines = 26;
constexpr int SpriteInfoPanel = 27;
constexpr int SpriteStartMarker = 28;
constexpr int SpriteFinishMarker = 29;
constexpr int SpriteMissingStartAlert = 30;
constexpr int SpriteMissingFinishAlert = 31;
constexpr int SpriteStepByStepSwitch = 32;
constexpr int SpriteNoPathAlert = 35;
constexpr int SpriteDetailedSwitch = 56;
constexpr int GridScreenSpriteEnd = 60;

// The current cell's marker shares its number with its picture: 41 or 51.
constexpr int CurrentMarker(int32_t cellSizeMode) {
    return CellImage(cellSizeMode, CellImageCurrent);
}

constexpr int CellSprite(int column, int row) {
    return column * 100 + row;
}
