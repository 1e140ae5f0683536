// The one line the program prints when it cannot start says what is
// missing: the display it could not reach, or the font it could not find.
#include "program_pictures.h"
#include "virtual_display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr Milliseconds EndTimeout(20000);

class StartMessageTest : public testing::Test {
  protected:
    StartMessageTest() {
        std::string pattern = (fs::temp_directory_path() / "start-message-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~StartMessageTest() override { fs::remove_all(folder); }

    // What the program printed, once it has ended with code 1.
    std::string RunToFailure(ChildOptions options) {
        options.outputFile = (folder / "output").string();
        options.workingDirectory = ProgramDirectory();
        ChildProcess program;
        std::string error;
        EXPECT_TRUE(program.Start({ProgramPath()}, options, error)) << error;
        const std::optional<ProcessEnd> end = program.WaitForEnd(EndTimeout);
        EXPECT_TRUE(end && end->exited && end->code == 1) << (end ? end->Describe() : "runs on");
        std::ifstream in(options.outputFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(StartMessageTest, ADisplayThatCannotBeReachedIsNamed) {
    // A display number that no server holds.
    int number = 6100;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    const std::string display = ":" + std::to_string(number);
    ChildOptions options;
    options.display = display;
    const std::string output = RunToFailure(options);
    EXPECT_NE(output.find("display " + display), std::string::npos) << output;
    EXPECT_EQ(output.find("is DISPLAY set"), std::string::npos) << output;
}

TEST_F(StartMessageTest, AMissingFontIsNamedAndNotTakenForTheWindow) {
    VirtualDisplay screen;
    std::string error;
    ASSERT_TRUE(screen.Start(error)) << error;
    // A fontconfig that knows no fonts at all.
    const fs::path config = folder / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    ChildOptions options;
    options.display = screen.Name();
    options.extraEnvironment = {"FONTCONFIG_FILE=" + config.string()};
    const std::string output = RunToFailure(options);
    EXPECT_NE(output.find("font"), std::string::npos) << output;
    EXPECT_NE(output.find("sans-serif"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot open the window"), std::string::npos) << output;
}

} // namespace
