// TShapeWConfig: the properties dialog the spotlight and the shape pointers
// share: the shape (or, for a Powershape, the slide-show AutoShape), the fill
// colour and style, the border's colour and width, and for the geometric
// pointer whether its stamps stay on the screen. Each kind offers only the
// fill styles it can draw.
#pragma once
#include <array>
#include <span>

namespace tools::screen {

class TShapeWindowTool;

// Shows the dialog with the tool's settings; on OK they take the user's and
// the result is true.
bool EditShapeSettings(TShapeWindowTool& tool);

// The fill modes a kind's style buttons stand for, in their order.
std::span<const int> FillStylesOf(int variant);
// The style button of a fill mode, and the fill mode of a style button.
int StyleIndexOf(int variant, int fillMode);
int FillModeOfStyle(int variant, int styleIndex);

}  // namespace tools::screen
