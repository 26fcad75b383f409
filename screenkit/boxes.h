#pragma once
// Framed boxes: frames in five styles (or any character), shadows, titles on
// a border or under the top border, rules, and the exploding box. Corners
// are (x1, y1, x2, y2): column before row, as everywhere in the screen kit.

#include <cstdint>
#include <string_view>

namespace screenkit {

// Shadow settings: a blank ShadowChar only dims the cells under the shadow.
extern bool ShadowOn;
extern uint8_t ShadowFore;
extern uint8_t ShadowBack;
extern char ShadowChar;
// Pause setting of the exploding box.
extern uint32_t GrowDelay;

void StartBoxes();

struct FrameChars {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
// Style 0 blanks, 1 single, 2 double, 3 double sides, 4 double top and
// bottom; any other value is the character itself.
FrameChars FrameStyle(uint8_t style);
// Written before and after a title sitting on a border.
struct TitleConnectors {
  char before, after;
};
TitleConnectors TitleConnectorsOf(uint8_t style);
char HorizontalRuleChar(uint8_t style);
char VerticalRuleChar(uint8_t style);

void DrawFrame(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style);
void DrawShadowedFrame(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style);
// A shadowed frame with its interior cleared in the same colours.
void DrawPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style);
// title: a leading "_" puts it on the bottom border, "=" under the top border
// with a separator row below; then "<" aligns it left, ">" right, anything
// else centres it.
void DrawTitle(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style,
               std::string_view title);
void DrawTitledPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style,
                     std::string_view title);
// The panel grows from its middle to its full size.
void GrowPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style);
void GrowTitledPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style,
                     std::string_view title);

void HorizontalRule(int firstColumn, int lastColumn, int row, uint8_t fore, uint8_t back, uint8_t style);
// The rows may come in either order.
void VerticalRule(int column, int firstRow, int lastRow, uint8_t fore, uint8_t back, uint8_t style);

}  // namespace screenkit
