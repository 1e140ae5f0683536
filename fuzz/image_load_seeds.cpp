// Writes the fuzzer's seed corpus: the small files of the bad-picture corpus
// that the tests use, sound pictures in every depth and coding and damaged
// ones, one file each, into the folder named on the command line.
#include "robustness/bmp_corpus.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const CorpusFile& file : BadPictureCorpus()) {
        // Large inputs slow every run of the fuzzer and teach it nothing new.
        if (file.bytes.size() > 16384) {
            continue;
        }
        std::ofstream out(folder / ("seed-" + std::to_string(written++) + ".bmp"),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  std::streamsize(file.bytes.size()));
    }
    std::printf("%d seeds in %s\n", written, folder.c_str());
    return 0;
}
