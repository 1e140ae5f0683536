// Where the program finds its pictures: its working directory first, then
// its own folder, so it shows them however it was started; a picture it
// cannot load is named on standard error, and the program goes on.
#include "window_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class StartedElsewhereTest : public WindowTest {
  protected:
    StartedElsewhereTest() { sessionOptions.workingDirectory = "/"; }
};

// The fixture has already waited for the whole title, every picture of it.
TEST_F(StartedElsewhereTest, StartedFromTheRootFolderItShowsItsTitle) {
    EXPECT_TRUE(TitleShown(session.LastShot()));
}

// The program and its pictures copied to a folder of their own, one picture
// taken away and one cut short: nowhere to find them.
class DamagedCopyTest : public WindowTest {
  protected:
    DamagedCopyTest() {
        std::string pattern = (fs::temp_directory_path() / "picture-lookup-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::copy_file(ProgramPath(), folder / "path-search-visualiser");
        fs::copy(fs::path(ProgramDirectory()) / "Images", folder / "Images",
                 fs::copy_options::recursive);
        fs::remove(folder / MissingPicture);
        fs::resize_file(folder / CutPicture, 10);
        sessionOptions.program = (folder / "path-search-visualiser").string();
        sessionOptions.workingDirectory = folder.string();
    }
    ~DamagedCopyTest() override { fs::remove_all(folder); }

    static constexpr const char* MissingPicture = "Images/MapBig.bmp";
    static constexpr const char* CutPicture = "Images/GridBig.bmp";
    fs::path folder;
};

std::string LineNaming(const std::string& log, const std::string& path) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(path) != std::string::npos) {
            return line;
        }
    }
    return {};
}

TEST_F(DamagedCopyTest, EachPictureThatCannotBeLoadedIsNamedWithItsReason) {
    // The title is up, so every picture has been loaded or given up.
    std::ifstream in(logFile);
    std::stringstream log;
    log << in.rdbuf();
    const std::string missing = LineNaming(log.str(), MissingPicture);
    EXPECT_NE(missing.find("No such file or directory"), std::string::npos) << log.str();
    const std::string cut = LineNaming(log.str(), CutPicture);
    ASSERT_FALSE(cut.empty()) << log.str();
    // The path, then the reason after it.
    const std::string afterPath = cut.substr(cut.find(CutPicture) + std::string(CutPicture).size());
    EXPECT_GT(afterPath.size(), 3u) << cut;
    // The rest of the program goes on: the grid screen opens.
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
}

} // namespace
