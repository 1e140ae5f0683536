// One presented frame of the grid screen's weight: a 1280 x 768 background
// and 1,500 cells of 20 x 20, composed by the headless engine, beside a bare
// SDL loop that draws the same pictures with the same software renderer, in
// the same order. Every engine frame moves the cells, so each present
// composes in full; the idle case shows what an unchanged frame costs.
#include "platform/engine.h"
#include "platform/headless.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Columns = 50;
constexpr int Rows = 30;
constexpr int CellPixels = 20;
constexpr int CellImages = 4;

// The pictures as bitmap files in a folder of their own, made once.
struct Pictures {
    std::filesystem::path folder;
    std::string background;
    std::vector<std::string> cells;

    Pictures() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "engine-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        background = (folder / "background.bmp").string();
        Save(DisplayWidth, DisplayHeight, 0, background);
        for (int k = 0; k < CellImages; ++k) {
            cells.push_back((folder / ("cell" + std::to_string(k) + ".bmp")).string());
            Save(CellPixels, CellPixels, k + 1, cells.back());
        }
    }
    ~Pictures() { std::filesystem::remove_all(folder); }

    static void Save(int width, int height, int tint, const std::string& path) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                row[x * 3 + 0] = uint8_t(x * 7 + tint * 50);
                row[x * 3 + 1] = uint8_t(y * 5 + tint * 30);
                row[x * 3 + 2] = uint8_t(tint * 60);
            }
        }
        SDL_SaveBMP(surface, path.c_str());
        SDL_FreeSurface(surface);
    }
};

const Pictures& ThePictures() {
    static const Pictures pictures;
    return pictures;
}

int CellImage(int column, int row) {
    return (column * 7 + row * 3) % CellImages;
}

// The cells shift by a pixel every other frame so that no two frames in a
// row are the same.
int Shift(int64_t frame) {
    return int(frame & 1);
}

void PlaceCells(int64_t frame) {
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= Rows; ++row) {
            PlaceSprite(column * 100 + row, (column - 1) * CellPixels + 50 + Shift(frame),
                        (row - 1) * CellPixels + 50, 2 + CellImage(column, row));
        }
    }
}

void StartWithCells() {
    const Pictures& pictures = ThePictures();
    StartEngine();
    LoadImage(pictures.background.c_str(), 1);
    for (int k = 0; k < CellImages; ++k) {
        LoadImage(pictures.cells[size_t(k)].c_str(), 2 + k);
    }
    PlaceSprite(1, 0, 0, 1);
    PlaceCells(0);
    RefreshScreen();
}

void EngineFrame(benchmark::State& state) {
    HeadlessSession session(Script().Frames(INT_MAX), {.keepFrames = 0});
    StartWithCells();
    int64_t frame = 0;
    for (auto _ : state) {
        PlaceCells(++frame);
        RefreshScreen();
    }
    state.counters["sprites"] = double(session.SpriteCount());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void EngineIdleFrame(benchmark::State& state) {
    HeadlessSession session(Script().Frames(INT_MAX), {.keepFrames = 0});
    StartWithCells();
    for (auto _ : state) {
        PlaceCells(0); // every cell placed again where it was
        RefreshScreen();
    }
}
BENCHMARK(EngineIdleFrame)->Unit(benchmark::kMicrosecond);

struct Cell {
    int column, row, image;
};

// The cells in the order the engine must draw them: all at one priority, so
// by image number, then by sprite number (column x 100 + row).
std::vector<Cell> CellsInLayerOrder() {
    std::vector<Cell> cells;
    for (int k = 0; k < CellImages; ++k) {
        for (int column = 1; column <= Columns; ++column) {
            for (int row = 1; row <= Rows; ++row) {
                if (CellImage(column, row) == k) {
                    cells.push_back({column, row, k});
                }
            }
        }
    }
    return cells;
}

// Column by column, as a grid is naturally walked. Cheaper to draw than the
// layering order when the images are mixed: neighbouring blits share cache.
std::vector<Cell> CellsByColumn() {
    std::vector<Cell> cells;
    for (int column = 1; column <= Columns; ++column) {
        for (int row = 1; row <= Rows; ++row) {
            cells.push_back({column, row, CellImage(column, row)});
        }
    }
    return cells;
}

// The floor: SDL alone drawing the same textures in a given order, opaque
// ones unblended as the engine draws them.
void BareSdlFrame(benchmark::State& state, const std::vector<Cell>& order) {
    const Pictures& pictures = ThePictures();
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, DisplayWidth, DisplayHeight, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    auto load = [&](const std::string& path) {
        SDL_Surface* decoded = SDL_LoadBMP(path.c_str());
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(decoded);
        return texture;
    };
    SDL_Texture* background = load(pictures.background);
    std::vector<SDL_Texture*> cells;
    for (const std::string& path : pictures.cells) {
        cells.push_back(load(path));
    }
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect whole{0, 0, DisplayWidth, DisplayHeight};
        SDL_RenderCopy(renderer, background, nullptr, &whole);
        for (const Cell& cell : order) {
            const SDL_Rect where{(cell.column - 1) * CellPixels + 50 + Shift(frame),
                                 (cell.row - 1) * CellPixels + 50, CellPixels, CellPixels};
            SDL_RenderCopy(renderer, cells[size_t(cell.image)], nullptr, &where);
        }
        SDL_RenderPresent(renderer);
    }
    for (SDL_Texture* texture : cells) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}
BENCHMARK_CAPTURE(BareSdlFrame, LayerOrder, CellsInLayerOrder())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareSdlFrame, ColumnOrder, CellsByColumn())->Unit(benchmark::kMicrosecond);

} // namespace
