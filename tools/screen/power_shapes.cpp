#include "tools/screen/power_shapes.h"

namespace tools::screen {

const std::array<std::string_view, PowerShapeCount> PowerShapeNames = {
    "Rectangle", "Parallelogram", "Trapezoid", "Diamond", "Rounded Rectangle", "Octagon", "Isosceles Triangle",
    "Right Triangle", "Oval", "Hexagon", "Cross", "Regular Pentagon", "Can", "Cube", "Bevel", "Folded Corner",
    "Smiley Face", "Donut", "No Symbol", "Block Arc", "Heart", "Lightning Bolt", "Sun", "Moon", "Arc",
    "Double Bracket", "Double Brace", "Plaque", "Left Bracket", "Right Bracket", "Left Brace", "Right Brace",
    "Right Arrow", "Left Arrow", "Up Arrow", "Down Arrow", "Left-Right Arrow", "Up-Down Arrow", "Quad Arrow",
    "Left-Right-Up Arrow", "Bent Arrow", "UTurn Arrow", "Left-Up Arrow", "Bent-Up Arrow", "Curved-Right Arrow",
    "Curved-Left Arrow", "Curved-Up Arrow", "Curved-Down Arrow", "Striped Right Arrow", "Notched Right Arrow",
    "Pentagon", "Chevron", "Right-Arrow Callout", "Left-Arrow Callout", "Up-Arrow Callout", "Down-Arrow Callout",
    "Left-Right Arrow Callout", "Up-Down Arrow Callout", "Quad-Arrow Callout", "Circular Arrow", "Flowchart Process",
    "Flowchart Alternate Process", "Flowchart Decision", "Flowchart Data", "Flowchart Predefined Process",
    "Flowchart Internal Storage", "Flowchart Document", "Flowchart Multidocument", "Flowchart Terminator",
    "Flowchart Preparation", "Flowchart Manual Input", "Flowchart Manual Operation", "Flowchart Connector",
    "Flowchart Offpage Connector", "Flowchart Card", "Flowchart Punched Tape", "Flowchart Summing Junction",
    "Flowchart Or", "Flowchart Collate", "Flowchart Sort", "Flowchart Extract", "Flowchart Merge",
    "Flowchart Stored Data", "Flowchart Delay", "Flowchart Sequential Access Storage", "Flowchart MagneticDisk",
    "Flowchart Direct Access Storage", "Flowchart Display", "Explosion1", "Explosion2", "4 point Star",
    "5 point Star", "8 point Star", "16 point Star", "24 point Star", "32 point Star", "Up Ribbon", "Down Ribbon",
    "Curved-Up Ribbon", "Curved-Down Ribbon", "Vertical Scroll", "Horizontal Scroll", "Wave", "Double Wave",
    "Rectangular Callout", "Rounded-Rectangular Callout", "Oval Callout", "Cloud Callout", "Line Callout1",
    "Line Callout2", "Line Callout3", "Line Callout4", "Line Callout1 Accent Bar", "Line Callout2 Accent Bar",
    "Line Callout3 Accent Bar", "Line Callout4 Accent Bar", "Line Callout1 No Border", "Line Callout2 No Border",
    "Line Callout3 No Border", "Line Callout4 No Border", "Line Callout1 Border and Accent Bar",
    "Line Callout2 Border and Accent Bar", "Line Callout3 Border and Accent Bar",
    "Line Callout4 Border and Accent Bar", "Action Button Custom", "Action Button Home", "Action Button Help",
    "Action Button Information", "Action Button Back or Previous", "Action Button Forward or Next",
    "Action Button Beginning", "Action Button End", "Action Button Return", "Action Button Document",
    "Action Button Sound", "Action Button Movie"};

std::string_view PowerShapeName(int index) {
  return index >= 0 && index < PowerShapeCount ? PowerShapeNames[static_cast<std::size_t>(index)] : PowerShapeNames[0];
}

}  // namespace tools::screen
