// The pictures held over the grid until Enter: the information panel and the
// three alerts. They are shown over cells of any colour, so they are plain
// rectangles with a firm frame, no rounded corners to show through.
#include "info_text.h"
#include "pictures.h"
#include "widgets.h"

#include <algorithm>
#include <string>

namespace {

// Widths and line heights are measured with the same styles that draw the text, so a size changed
// here shifts what follows it in the layout.
constexpr TextStyle StyleBody{14, Weight::Regular, ColorInk};
constexpr TextStyle StyleSection{15, Weight::Bold, ColorAccent};
constexpr TextStyle StyleKeyCap{12, Weight::Bold, ColorInk};

// Takes its size from the canvas and paints over what lies on the four edges. Callers run it after
// the fills that reach an edge, which would otherwise cover the frame.
void DrawFrame(Canvas& canvas) {
    const int w = canvas.width;
    const int h = canvas.height;
    FillRect(canvas, 0, 0, w, 1, ColorFrame);
    FillRect(canvas, 0, h - 1, w, 1, ColorFrame);
    FillRect(canvas, 0, 0, 1, h, ColorFrame);
    FillRect(canvas, w - 1, 0, 1, h, ColorFrame);
}

// A key drawn as a key cap; returns its width.
int DrawKeyCap(Canvas& canvas, const std::string& key, int x, int middle) {
    // A single digit gets at least 22 pixels, which makes its cap about square; longer words get 7
    // pixels of room on each side.
    const int width = std::max(22, TextWidth(StyleKeyCap, key) + 14);
    const float top = middle - 11.0f;
    FillRoundedRect(canvas, x, top, width, 22, 4, ColorControlBorder);
    // The face starts 1 pixel in but is only 19 high in a cap of 22, so 2 pixels of border remain
    // below it and the key looks raised.
    FillRoundedRect(canvas, x + 1, top + 1, width - 2, 19, 3, ColorControl);
    DrawTextMiddle(canvas, StyleKeyCap, key, x + width / 2, middle, Align::Centre);
    return width;
}

// "Press [Enter] to close", centred on centre.
void DrawEnterHint(Canvas& canvas, int centre, int middle) {
    // The three parts are measured first to find the left edge that centres them, then x walks to
    // the right past each part and its gap of 8.
    const TextStyle style{14, Weight::Regular, ColorInkMuted};
    const int press = TextWidth(style, "Press");
    const int close = TextWidth(style, "to close");
    // Repeats the padding of 14 from DrawKeyCap, so that total agrees with the width the cap is
    // drawn at. Change both together, or the hint drifts off centre.
    const int cap = TextWidth(StyleKeyCap, "Enter") + 14;
    const int total = press + 8 + cap + 8 + close;
    int x = centre - total / 2;
    DrawTextMiddle(canvas, style, "Press", x, middle);
    x += press + 8;
    x += DrawKeyCap(canvas, "Enter", x, middle) + 8;
    DrawTextMiddle(canvas, style, "to close", x, middle);
}

// Wrapped paragraph; returns the top of the next line. A short lead ending
// in a colon ("Right button:") is set in bold, so the eye finds the names.
int DrawParagraph(Canvas& canvas, const TextStyle& style, const std::string& text, int x, int top,
                  int width) {
    const size_t colon = text.find(':');
    std::string lead;
    std::string rest = text;
    // A colon counts as the end of a lead only among the first 30 characters and with no full stop
    // before it. "Right button: erases" has it at 12 and gets a bold lead; "Place the start with
    // the Start position tool: choose it" has it past 30 and stays plain.
    if (colon != std::string::npos && colon < 30 &&
        text.substr(0, colon).find('.') == std::string::npos) {
        lead = text.substr(0, colon + 1);
        rest = text.substr(colon + 1);
    }
    const TextStyle bold{style.size, Weight::Bold, style.color};
    // The first line begins after the bold lead and one space, so it has only width - indent to
    // fill; later lines go back to x and the full width. With no lead, indent is 0 and both widths
    // are equal.
    const int indent = lead.empty() ? 0 : TextWidth(bold, lead) + TextWidth(style, " ");
    bool first = true;
    for (const std::string& line : WrapText(style, rest, width, width - indent)) {
        if (first && !lead.empty()) {
            DrawText(canvas, bold, lead, x, top);
        }
        DrawText(canvas, style, line, first ? x + indent : x, top);
        // Since top moves on with each line, the returned value already includes the 2 pixels of
        // spacing after the last one.
        top += LineHeight(style) + 2;
        first = false;
    }
    return top;
}

} // namespace

Canvas MakeAlert(Alert alert) {
    constexpr int Width = 630;
    constexpr int Height = 170;
    constexpr int FooterTop = 118;
    constexpr int TextLeft = 104;
    struct Message {
        const char* title;
        const char* text;
        Color color;
    };
    // Indexed by the value of Alert, so the entries must keep the order NoStart, NoFinish, NoPath.
    constexpr Message Messages[] = {
        {"No start cell",
         "Place the start with the Start position tool: choose it on the side panel, then "
         "click an empty cell.",
         ColorWarning},
        {"No finish cell",
         "Place the finish with the Finish position tool: choose it on the side panel, then "
         "click an empty cell.",
         ColorWarning},
        {"No path found",
         "No path joins the start and the finish: walls cut them apart. Delete some walls, "
         "then search again.",
         ColorDanger}};
    const Message& message = Messages[static_cast<int>(alert)];

    Canvas canvas = MakeCanvas(Width, Height, ColorControl);
    // The coloured stripe runs the full height; the footer starts at x 6 to leave it visible.
    FillRect(canvas, 0, 0, 6, Height, message.color);
    FillRect(canvas, 6, FooterTop, Width - 6, Height - FooterTop, ColorCard);
    FillRect(canvas, 6, FooterTop, Width - 6, 1, ColorCardBorder);
    DrawFrame(canvas);

    // The sign: "!" for something missing, a cross for a search that failed.
    const float cx = 56;
    const float cy = 59;
    // With radius 26 around x 56 the disc spans 30 to 82, which leaves 22 pixels before the text
    // at 104.
    FillCircle(canvas, cx, cy, 26, message.color);
    if (alert == Alert::NoPath) {
        DrawLine(canvas, cx - 9, cy - 9, cx + 9, cy + 9, 4.5f, ColorControl);
        DrawLine(canvas, cx - 9, cy + 9, cx + 9, cy - 9, 4.5f, ColorControl);
    } else {
        // The stem of the "!" runs from y 44 to 63 and the dot below starts near 66, so a small
        // gap keeps them apart.
        FillRoundedRect(canvas, cx - 2.5f, cy - 15, 5, 19, 2.5f, ColorControl);
        FillCircle(canvas, cx, cy + 10, 3.2f, ColorControl);
    }

    DrawTextMiddle(canvas, TextStyle{20, Weight::Bold, ColorInk}, message.title, TextLeft, 36);
    DrawParagraph(canvas, TextStyle{15, Weight::Regular, ColorInk}, message.text, TextLeft, 54,
                  Width - TextLeft - 28);
    // Centred on the footer without the stripe: x (630 + 6) / 2 = 318, y (118 + 170) / 2 = 144.
    DrawEnterHint(canvas, (Width + 6) / 2, (FooterTop + Height) / 2);
    return canvas;
}

namespace {

// Returns the top below the section.
int DrawSection(Canvas& canvas, const InfoSection& section, int x, int top, int width) {
    DrawText(canvas, StyleSection, section.heading, x, top);
    top += LineHeight(StyleSection) + 5;
    // Each paragraph starts where the one before ended, plus 5, so a paragraph that wraps to more
    // lines pushes the rest down. The last one is followed by 5 + 12 = 17 pixels before the next
    // section.
    for (const char* paragraph : section.paragraphs) {
        top = DrawParagraph(canvas, StyleBody, paragraph, x, top, width) + 5;
    }
    return top + 12;
}

int DrawKeys(Canvas& canvas, int x, int top, int width) {
    DrawText(canvas, StyleSection, "Keys", x, top);
    top += LineHeight(StyleSection) + 6;
    for (const InfoKeyLine& line : InfoKeys) {
        // The cap is centred on the first line of its text, not on the whole paragraph, so the key
        // stays beside the opening words when the text wraps. The text starts 34 in: a cap of 22
        // and a gap of 12.
        DrawKeyCap(canvas, line.key, x, top + LineHeight(StyleBody) / 2);
        top = DrawParagraph(canvas, StyleBody, line.text, x + 34, top, width - 34) + 7;
    }
    return top + 12;
}

// Lays all the cell kinds out in one row, each placed after the measured width of the name before
// it. The row neither wraps nor checks the panel's width, so a new kind or a longer name needs
// room to the right.
void DrawCellKey(Canvas& canvas, int x, int middle) {
    constexpr struct {
        CellKind cell;
        const char* name;
    } Cells[] = {{CellKind::Empty, "Empty"},   {CellKind::Wall, "Wall"},
                 {CellKind::Start, "Start"},   {CellKind::Finish, "Finish"},
                 {CellKind::Open, "Open"},     {CellKind::Current, "Current"},
                 {CellKind::Closed, "Closed"}, {CellKind::Road, "Path"}};
    DrawTextMiddle(canvas, StyleSection, "Cells", x, middle);
    x += TextWidth(StyleSection, "Cells") + 22;
    for (const auto& entry : Cells) {
        // A square 1 pixel larger on each side, painted before the cell, leaves a thin outline
        // that keeps the pale Empty cell visible on the white panel.
        FillRect(canvas, x - 1, middle - CellSmall / 2 - 1, CellSmall + 2, CellSmall + 2,
                 ColorControlBorder);
        const Canvas cell = MakeCell(entry.cell, CellSmall);
        Paste(canvas, cell, x, middle - CellSmall / 2);
        x += CellSmall + 8;
        DrawTextMiddle(canvas, StyleBody, entry.name, x, middle);
        x += TextWidth(StyleBody, entry.name) + 26;
    }
}

} // namespace

Canvas MakeInfoPanel() {
    constexpr int Width = 1000;
    constexpr int Height = 640;
    constexpr int HeaderHeight = 56;
    constexpr int FooterTop = Height - 52;
    constexpr int ColumnWidth = 440;
    constexpr int LeftColumn = 36;
    // The columns cover x 36 to 476 and 524 to 964, so both outer margins are 36 and the divider
    // at 500 has 24 pixels on either side.
    constexpr int RightColumn = Width / 2 + 24;

    Canvas canvas = MakeCanvas(Width, Height, ColorControl);
    FillRect(canvas, 0, 0, Width, HeaderHeight, ColorAccent);
    DrawTextMiddle(canvas, TextStyle{20, Weight::Bold, ColorControl}, InfoTitle, LeftColumn,
                   HeaderHeight / 2);
    DrawTextMiddle(canvas, TextStyle{14, Weight::Regular, ColorAccentLight}, InfoSummary,
                   Width - LeftColumn, HeaderHeight / 2, Align::Right);

    int top = HeaderHeight + 22;
    // Sections flow down with no check of the height. Text added to either column moves towards
    // the row of cells, whose outlines start at y 545, so look at the finished panel after
    // changing the words.
    for (const InfoSection& section : InfoLeftSections) {
        top = DrawSection(canvas, section, LeftColumn, top, ColumnWidth);
    }
    DrawKeys(canvas, LeftColumn, top, ColumnWidth);
    // The right column starts again at the height of the left one.
    top = HeaderHeight + 22;
    for (const InfoSection& section : InfoRightSections) {
        top = DrawSection(canvas, section, RightColumn, top, ColumnWidth);
    }

    // Runs from y 76 to 516 and so stops above the row of cells, which crosses the middle of the
    // panel.
    FillRect(canvas, Width / 2, HeaderHeight + 20, 1, FooterTop - HeaderHeight - 92,
             ColorCardBorder);
    DrawCellKey(canvas, LeftColumn, FooterTop - 32);

    FillRect(canvas, 0, FooterTop, Width, Height - FooterTop, ColorCard);
    FillRect(canvas, 0, FooterTop, Width, 1, ColorCardBorder);
    DrawEnterHint(canvas, Width / 2, (FooterTop + Height) / 2);
    DrawFrame(canvas);
    return canvas;
}
