// A temporary copy of the program's Images folder to damage at will: the
// test's working directory moves into the copy's parent for its lifetime, so
// the program opens the copy by its usual relative paths.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ImagesCopy {
  public:
    // source: the folder holding Images/, by default the working directory
    // (tests run in the program's own folder).
    explicit ImagesCopy(std::filesystem::path source = std::filesystem::current_path())
        : original(source / "Images"), previous(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bad-pictures-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::copy(original, root / "Images", std::filesystem::copy_options::recursive);
        std::filesystem::current_path(root);
    }
    ~ImagesCopy() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    ImagesCopy(const ImagesCopy&) = delete;
    ImagesCopy& operator=(const ImagesCopy&) = delete;

    // path relative to Images' parent, with forward slashes.
    void Replace(const std::string& path, const std::vector<uint8_t>& bytes) const {
        Remove(path);
        std::ofstream out(root / path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Whatever stands under the name goes: file, folder, link or pipe.
    void Remove(const std::string& path) const { std::filesystem::remove_all(root / path); }
    void Restore(const std::string& path) const {
        Remove(path);
        std::filesystem::copy_file(original.parent_path() / path, root / path);
    }
    std::filesystem::path At(const std::string& path) const { return root / path; }
    std::vector<uint8_t> Original(const std::string& path) const {
        std::ifstream in(original.parent_path() / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path original, previous, root;
};
