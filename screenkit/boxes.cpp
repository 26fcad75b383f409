/*
 * Draws frames, shadows, titles and rules as character cells, with line-drawing codes of the PC
 * character set chosen by a style number. The drawing calls build on each other: a titled panel is
 * a panel plus a title, a panel is a shadowed frame plus a cleared interior. Later steps overwrite
 * earlier ones, so a title must come after its frame. The shadow settings are shared globals, read
 * at each drawing.
 */
#include "boxes.h"

#include <string>

#include "screen_write.h"
#include "text_fields.h"

namespace screenkit {

bool ShadowOn = true;
uint8_t ShadowFore = 7;
uint8_t ShadowBack = 0;
char ShadowChar = ' ';
uint32_t GrowDelay = 200;

namespace {

constexpr char C(int code) { return static_cast<char>(code); }

// Below and to the left of the box.
void DrawShadow(int x1, int y1, int x2, int y2) {
  // Two strips make the shadow: the column left of the box from one row below its top, and the row
  // under the box, ending one column short of its right edge. They share the corner cell (x1 - 1,
  // y2 + 1).
  if (ShadowChar == ' ') {
    PaintArea(x1 - 1, y1 + 1, x1 - 1, y2 + 1, ShadowFore, ShadowBack);
    PaintArea(x1 - 1, y2 + 1, x2 - 1, y2 + 1, ShadowFore, ShadowBack);
  } else {
    FillArea(x1 - 1, y1 + 1, x1 - 1, y2 + 1, ShadowFore, ShadowBack, ShadowChar);
    FillArea(x1 - 1, y2 + 1, x2 - 1, y2 + 1, ShadowFore, ShadowBack, ShadowChar);
  }
}

}  // namespace

// Repeats the initial values above, so that settings changed by a caller are undone; keep the two
// lists in step.
void StartBoxes() {
  ShadowOn = true;
  ShadowFore = 7;
  ShadowBack = 0;
  ShadowChar = ' ';
  GrowDelay = 200;
}

// The initialisers follow the field order of FrameChars: the four corners, then horizontal, then
// vertical.
FrameChars FrameStyle(uint8_t style) {
  switch (style) {
    case 0: return {' ', ' ', ' ', ' ', ' ', ' '};
    case 1: return {C(218), C(191), C(192), C(217), C(196), C(179)};
    case 2: return {C(201), C(187), C(200), C(188), C(205), C(186)};
    case 3: return {C(214), C(183), C(211), C(189), C(196), C(186)};
    case 4: return {C(213), C(184), C(212), C(190), C(205), C(179)};
    default: {
      char c = C(style);
      return {c, c, c, c, c, c};
    }
  }
}

// The code before a title joins the border on its left and the one after joins it on its right, as
// in ┤ Title ├. Styles without line characters get blanks.
TitleConnectors TitleConnectorsOf(uint8_t style) {
  switch (style) {
    case 1: return {C(180), C(195)};
    case 2: return {C(185), C(204)};
    case 3: return {C(182), C(199)};
    case 4: return {C(181), C(198)};
    default: return {' ', ' '};
  }
}

char HorizontalRuleChar(uint8_t style) {
  switch (style) {
    case 0: return ' ';
    case 1: case 3: return C(196);
    case 2: case 4: return C(205);
    default: return C(style);
  }
}

// Styles 3 and 4 differ from the sides FrameStyle gives: a rule of style 3 is single (179) though
// that frame's sides are double (186), and style 4 is the reverse.
char VerticalRuleChar(uint8_t style) {
  switch (style) {
    case 0: return ' ';
    case 1: case 3: return C(179);
    case 2: case 4: return C(186);
    default: return C(style);
  }
}

void DrawFrame(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style) {
  FrameChars f = FrameStyle(style);
  uint8_t attribute = MakeAttribute(fore, back);
  // The run excludes both corners: columns 10 to 14 need 3 characters, and columns 10 to 11 none.
  std::string run = RunOf(static_cast<uint8_t>(x2 - x1 - 1), f.horizontal);
  PutText(x1, y1, attribute, std::string(1, f.topLeft) + run + f.topRight);
  PutText(x1, y2, attribute, std::string(1, f.bottomLeft) + run + f.bottomRight);
  std::string side(1, f.vertical);
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    PutText(x1, row, attribute, side);
    PutText(x2, row, attribute, side);
  }
}

void DrawShadowedFrame(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style) {
  DrawFrame(x1, y1, x2, y2, fore, back, style);
  if (ShadowOn) DrawShadow(x1, y1, x2, y2);
}

void DrawPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style) {
  DrawShadowedFrame(x1, y1, x2, y2, fore, back, style);
  ClearArea(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fore, back);
}

void DrawTitle(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style,
               std::string_view title) {
  // The markers are taken off in a fixed order, position first and then alignment, so "_<Left" is
  // a left-aligned title on the bottom border.
  int row = y1;
  bool underTop = false;
  if (!title.empty() && (title[0] == '_' || title[0] == '=')) {
    underTop = title[0] == '=';
    row = underTop ? y1 + 1 : y2;
    title.remove_prefix(1);
  }
  // Zero stands for a title with nothing left after its position marker; it falls through to
  // centring.
  char align = title.empty() ? 0 : title[0];
  if (align == '<' || align == '>') title.remove_prefix(1);

  TitleConnectors connectors = TitleConnectorsOf(style);
  // Connectors belong only to a title that interrupts a border line; under the top border there is
  // none to join.
  std::string text = underTop ? std::string(title) : connectors.before + std::string(title) + connectors.after;
  if (align == '<') {
    PutTextColours(x1 + 2, row, fore, back, text);
  } else if (align == '>') {
    PutRightAligned(x2 - 2, row, fore, back, text);
  } else {
    PutCentred(x1, x2, row, fore, back, text);
  }
  // The separator's ends swap the connectors: the left border needs the piece that opens to the
  // right, which is the one written after a title. Style 2 puts 204 at x1 and 185 at x2.
  if (underTop) {
    PutTextColours(x1, y1 + 2, fore, back, std::string(1, connectors.after));
    PutTextColours(x2, y1 + 2, fore, back, std::string(1, connectors.before));
    HorizontalRule(x1 + 1, x2 - 1, y1 + 2, fore, back, style);
  }
}

void DrawTitledPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style,
                     std::string_view title) {
  DrawPanel(x1, y1, x2, y2, fore, back, style);
  // Without this test an empty title would still leave its two connectors in the middle of the top
  // border.
  if (!title.empty()) DrawTitle(x1, y1, x2, y2, fore, back, style, title);
}

void HorizontalRule(int firstColumn, int lastColumn, int row, uint8_t fore, uint8_t back, uint8_t style) {
  // Both end columns are included, so 5 to 9 gives 5 characters. Unlike VerticalRule, the ends are
  // not put in order.
  PutTextColours(firstColumn, row, fore, back,
                 RunOf(static_cast<uint8_t>(lastColumn - firstColumn + 1), HorizontalRuleChar(style)));
}

void VerticalRule(int column, int firstRow, int lastRow, uint8_t fore, uint8_t back, uint8_t style) {
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  std::string cell(1, VerticalRuleChar(style));
  for (int row = firstRow; row <= lastRow; ++row) PutTextColours(column, row, fore, back, cell);
}

}  // namespace screenkit
