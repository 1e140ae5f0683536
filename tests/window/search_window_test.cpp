// A search run in a real window on the worked example: start (1, 1),
// finish (4, 3) and one wall at (2, 2), all placed with the mouse. The first
// expansion gives (1, 2) and (2, 1) the same total and the lower column
// wins, so the path runs (1, 2), (2, 3), (3, 3) although the route over
// (2, 1) and (3, 2) would be cheaper.
#include "window_fixture.h"

namespace {

struct SearchCase {
    const char* name;
    CellSize size;
};

void PrintTo(const SearchCase& search, std::ostream* out) {
    *out << search.name;
}

class SearchWindowTest : public WindowTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchWindowTest, WorkedExampleDrawsItsPath) {
    const CellSize size = GetParam().size;
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    if (size == CellSize::Big) {
        ASSERT_NO_FATAL_FAILURE(SwitchToBigCells());
    }
    CellMap expected = CellMap::Filled(size, Look::Empty);
    ClickCell(size, {2, 2});
    expected.Set(2, 2, Look::Wall);
    PlaceStart(size, {1, 1});
    expected.Set(1, 1, Look::Start);
    PlaceFinish(size, {4, 3});
    expected.Set(4, 3, Look::Finish);
    ASSERT_TRUE(WaitForCells(expected)) << "the example was not set up as clicked";

    ClickButton(SearchSpeedButtons[3]);
    EXPECT_TRUE(session.WaitForScreen(
        [](const Picture& shot) { return ChoiceShown(shot, SearchSpeedButtons[3], true); },
        ScreenTimeout))
        << "search speed 4 does not show as chosen";

    const auto start = std::chrono::steady_clock::now();
    ClickButton(SearchButton);
    for (const Cell& road : {Cell{1, 2}, Cell{2, 3}, Cell{3, 3}}) {
        expected.Set(road.first, road.second, Look::Road);
    }
    // The cells the search opened and did not pass stay open.
    for (const Cell& open : {Cell{2, 1}, Cell{1, 3}, Cell{1, 4}, Cell{2, 4}, Cell{3, 2}, Cell{3, 4},
                             Cell{4, 2}, Cell{4, 4}}) {
        expected.Set(open.first, open.second, Look::Open);
    }
    ASSERT_TRUE(WaitForCells(expected)) << "the search did not end with the expected path";
    std::cout << "search and path drawing seen in " << SecondsSince(start) << " s\n";

    const CellMap settled = SettledCells(size);
    EXPECT_TRUE(Matches(expected, settled, true)) << Differences(expected, settled);
}

const SearchCase SearchCases[] = {
    {"SmallCells", CellSize::Small},
    {"BigCells", CellSize::Big},
};

INSTANTIATE_TEST_SUITE_P(CellSizes, SearchWindowTest, testing::ValuesIn(SearchCases),
                         [](const testing::TestParamInfo<SearchCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

} // namespace
