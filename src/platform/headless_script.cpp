// The headless backend's script (platform_headless): the Script a test
// writes, and where the engine stands in it as presents and reads use it up.
#include "platform/headless_state.h"

Script& Script::MoveTo(int x, int y) {
    pending.x = x;
    pending.y = y;
    return *this;
}

Script& Script::Buttons(int mask) {
    pending.buttons = mask;
    return *this;
}

Script& Script::Keys(std::vector<int> scanCodes) {
    pending.keys = std::move(scanCodes);
    return *this;
}

Script& Script::Close() {
    pending.close = true;
    return *this;
}

Script& Script::TapButtons(int mask) {
    pending.tapButtons = mask;
    return *this;
}

Script& Script::TapKeys(std::vector<int> scanCodes) {
    pending.tapKeys = std::move(scanCodes);
    return *this;
}

Script& Script::Frames(int count) {
    return Hold(false, count);
}

Script& Script::Reads(int count) {
    return Hold(true, count);
}

Script& Script::Hold(bool countsReads, int count) {
    segments.push_back({pending, countsReads, count});
    // One request and one tap each, not one per segment.
    pending.close = false;
    pending.tapButtons = 0;
    pending.tapKeys.clear();
    return *this;
}

const Script::Input* ScriptInputNow() {
    const auto& segments = headless.script.Segments();
    return headless.segment < segments.size() ? &segments[headless.segment].input : nullptr;
}

// Every present, wait and device read needs the script to say what the user
// does; past its end the test has seen what it wanted.
const Script::Input& RequireScriptInput() {
    const Script::Input* input = ScriptInputNow();
    if (input == nullptr) {
        throw ScriptEnded{};
    }
    return *input;
}

void SkipEmptySegments() {
    const auto& segments = headless.script.Segments();
    while (headless.segment < segments.size() && segments[headless.segment].count <= 0) {
        ++headless.segment;
    }
}

// One present or one device read of the segment's length is used up.
void UseScript(bool isRead) {
    const auto& segments = headless.script.Segments();
    if (headless.segment >= segments.size() || segments[headless.segment].countsReads != isRead) {
        return;
    }
    if (++headless.used >= segments[headless.segment].count) {
        ++headless.segment;
        headless.used = 0;
        SkipEmptySegments();
    }
}
