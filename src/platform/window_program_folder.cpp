// The window backend's second place for the program's pictures
// (platform_window): the folder the program itself lies in, so that it
// finds them wherever it was started from.
#include "platform/backend.h"
#include "platform/sdl_handles.h"

std::string BackendProgramFolder() {
    // Where /proc/self/exe points; it does not change while the process runs.
    static const std::string folder = [] {
        std::string path;
        if (char* base = SDL_GetBasePath()) {
            path = base;
            SDL_free(base);
        }
        return path;
    }();
    return folder;
}
