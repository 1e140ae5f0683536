// Every picture the program shows, loaded once under its number before the
// title screen's first frame.
#include "app/main_loop.h"
#include "layout/picture_table.h"
#include "platform/engine.h"

void LoadAllImages() {
    for (const ImageFile& file : ImageTable) {
        LoadImage(file.path, file.image);
    }
}
