// Writes the program's 53 pictures under the Images folder given on the
// command line, in the sub-folders and under the names the program loads.
//
//   make-pictures <build>/bin/Images
#include "pictures.h"
#include "platform/font_lookup.h"
#include "text.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

struct PictureFile {
    const char* path; // under Images
    Canvas (*make)();
};

constexpr PictureFile Pictures[] = {
    {"Background.bmp", MakeTitleBackground},
    {"Buttons/ShowUnPress.bmp", [] { return MakeTitleButton(false, false); }},
    {"Buttons/ShowPress.bmp", [] { return MakeTitleButton(false, true); }},
    {"Buttons/ExitUnPress.bmp", [] { return MakeTitleButton(true, false); }},
    {"Buttons/ExitPress.bmp", [] { return MakeTitleButton(true, true); }},
    {"MapSmall.bmp", [] { return MakeGridBackground(CellSmall); }},
    {"MapBig.bmp", [] { return MakeGridBackground(CellBig); }},
    {"GridSmall.bmp", [] { return MakeGridLines(CellSmall); }},
    {"GridBig.bmp", [] { return MakeGridLines(CellBig); }},
    {"Buttons/StepbyStep.bmp", [] { return MakeStepButton(false); }},
    {"Buttons/SelectStepbyStep.bmp", [] { return MakeStepButton(true); }},
    {"Buttons/UnPressButton.bmp", [] { return MakeChoiceButton(false); }},
    {"Buttons/PressButton.bmp", [] { return MakeChoiceButton(true); }},
    {"Buttons/Wall.bmp", [] { return MakeToolButton(Tool::Wall, false); }},
    {"Buttons/SelectWall.bmp", [] { return MakeToolButton(Tool::Wall, true); }},
    {"Buttons/PozStart.bmp", [] { return MakeToolButton(Tool::Start, false); }},
    {"Buttons/SelectPozStart.bmp", [] { return MakeToolButton(Tool::Start, true); }},
    {"Buttons/PozFinish.bmp", [] { return MakeToolButton(Tool::Finish, false); }},
    {"Buttons/SelectPozFinish.bmp", [] { return MakeToolButton(Tool::Finish, true); }},
    {"Buttons/SetSpeedSearch.bmp", [] { return MakeSpeedCaption(false); }},
    {"Buttons/SetPathSearch.bmp", [] { return MakeSpeedCaption(true); }},
    {"Buttons/SearchPath.bmp", MakeSearchButton},
    {"Buttons/DeleteSearch.bmp", [] { return MakeDeleteButton(Clears::Search); }},
    {"Buttons/DeletePath.bmp", [] { return MakeDeleteButton(Clears::Path); }},
    {"Buttons/DeleteWall.bmp", [] { return MakeDeleteButton(Clears::Walls); }},
    {"Buttons/DeleteAll-Wall.bmp", [] { return MakeDeleteButton(Clears::AllButWalls); }},
    {"Buttons/DeleteAll.bmp", [] { return MakeDeleteButton(Clears::All); }},
    {"Buttons/GridOn.bmp", [] { return MakeGridSwitch(true); }},
    {"Buttons/GridOff.bmp", [] { return MakeGridSwitch(false); }},
    {"Buttons/Info.bmp", MakeInfoButton},
    {"Buttons/Exit.bmp", MakeExitButton},
    {"Info.bmp", MakeInfoPanel},
    {"Cells/Small/EmptyCell.bmp", [] { return MakeCell(CellKind::Empty, CellSmall); }},
    {"Cells/Small/WallCell.bmp", [] { return MakeCell(CellKind::Wall, CellSmall); }},
    {"Cells/Small/StartCell.bmp", [] { return MakeCell(CellKind::Start, CellSmall); }},
    {"Cells/Small/FinishCell.bmp", [] { return MakeCell(CellKind::Finish, CellSmall); }},
    {"Cells/Small/RoadCell.bmp", [] { return MakeCell(CellKind::Road, CellSmall); }},
    {"Cells/Small/SxyPastCell.bmp", [] { return MakeCell(CellKind::Closed, CellSmall); }},
    {"Cells/Small/SxyCurentCell.bmp", [] { return MakeCell(CellKind::Current, CellSmall); }},
    {"Cells/Small/SxyAnalyzedCell.bmp", [] { return MakeCell(CellKind::Open, CellSmall); }},
    {"Cells/Big/EmptyCell.bmp", [] { return MakeCell(CellKind::Empty, CellBig); }},
    {"Cells/Big/WallCell.bmp", [] { return MakeCell(CellKind::Wall, CellBig); }},
    {"Cells/Big/StartCell.bmp", [] { return MakeCell(CellKind::Start, CellBig); }},
    {"Cells/Big/FinishCell.bmp", [] { return MakeCell(CellKind::Finish, CellBig); }},
    {"Cells/Big/RoadCell.bmp", [] { return MakeCell(CellKind::Road, CellBig); }},
    {"Cells/Big/SxyPastCell.bmp", [] { return MakeCell(CellKind::Closed, CellBig); }},
    {"Cells/Big/SxyCurentCell.bmp", [] { return MakeCell(CellKind::Current, CellBig); }},
    {"Cells/Big/SxyAnalyzedCell.bmp", [] { return MakeCell(CellKind::Open, CellBig); }},
    {"Alert S.bmp", [] { return MakeAlert(Alert::NoStart); }},
    {"Alert F.bmp", [] { return MakeAlert(Alert::NoFinish); }},
    {"Alert No Path Found.bmp", [] { return MakeAlert(Alert::NoPath); }},
    {"Buttons/Detailed.bmp", [] { return MakeDetailedSwitch(false); }},
    {"Buttons/SelectDetailed.bmp", [] { return MakeDetailedSwitch(true); }},
};
static_assert(std::size(Pictures) == 53);

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s IMAGES_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string font = FindSansSerifFont();
    if (font.empty() || !OpenFontFile(font)) {
        std::fprintf(stderr, "make-pictures: no sans-serif font (fontconfig found '%s')\n",
                     font.c_str());
        return 1;
    }
    int failures = 0;
    for (const PictureFile& picture : Pictures) {
        const std::string path = folder + "/" + picture.path;
        if (!SaveBmp(picture.make(), path)) {
            std::fprintf(stderr, "make-pictures: cannot write %s: %s\n", path.c_str(),
                         SDL_GetError());
            ++failures;
        }
    }
    CloseFonts();
    return failures == 0 ? 0 : 1;
}
