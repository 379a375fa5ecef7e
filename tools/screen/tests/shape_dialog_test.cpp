// The shape and spotlight tools' properties dialog: what each kind offers and
// how the choices come back into the settings.
#include <gtest/gtest.h>

#include "test_support/sim_fixture.h"
#include "tools/screen/power_shapes.h"
#include "tools/screen/shape_geometry.h"
#include "tools/screen/t_shapewindow.h"
#include "triggers/a_trigger.h"

namespace {

using namespace tools::screen;

class ShapeDialogTest : public test_support::SimTest {
 protected:
  void SetUp() override { StartProgram(); }
  void Answer(std::string control, std::string text = "") {
    desktop().QueueAnswer({"ShapeWConfig", std::move(control), std::move(text)});
  }
};

TEST_F(ShapeDialogTest, EachKindMapsItsStylesAndShapes) {
  struct Case {
    int variant, modeBefore;
    const char* style;  // the style button chosen
    int modeAfter;
    const char* shape;  // the row chosen in the shape list
    int typeAfter;
  } cases[] = {
      {VariantSpotlight, FillTranslucent, "FillStyle1", FillOpaque, "Ellipse", ShapeEllipse},
      {VariantSpotlight, FillOpaque, "FillStyle0", FillSemiTransparent, "Fast Arrow", ShapeFastArrow},
      {VariantPointer, FillOpaque, "FillStyle2", FillTranslucent, "Up Arrowhead", ShapeUpHead},
      {VariantPowerpointer, FillTransparent, "FillStyle2", FillOpaque, "Down Arrow", ShapeDownArrow},
      // The slide's pointer has no translucent fill nor arrowheads to offer.
      {VariantPowerpointer, FillOpaque, "FillStyle3", FillOpaque, "Fast Arrow", ShapeRightArrow},
  };
  for (const Case& c : cases) {
    tool::ToolPtr t = MakeShapeTool(c.variant);
    auto& s = static_cast<TShapeWindowTool&>(*t);
    s.ShapeFillMode = static_cast<std::uint8_t>(c.modeBefore);
    s.ShapeType = ShapeRightArrow;
    Answer(c.style);
    Answer("lbShape", c.shape);
    Answer("ok");
    t->EditProperties();
    EXPECT_EQ(s.ShapeFillMode, c.modeAfter) << c.variant << " " << c.style;
    EXPECT_EQ(s.ShapeType, c.typeAfter) << c.variant << " " << c.shape;
  }
}

TEST_F(ShapeDialogTest, ColoursWidthsAndOptionsComeBack) {
  tool::ToolPtr t = MakeShapeTool(VariantPointer);
  auto& s = static_cast<TShapeWindowTool&>(*t);
  s.ShapeFillColor = 0x123456;  // no name: kept as the custom row
  triggers::State().ProfileModified = false;
  Answer("BorderColor", "Lime");
  Answer("Edit1", "7");
  Answer("LeaveImage");
  Answer("ok");
  t->EditProperties();
  EXPECT_EQ(s.ShapeFillColor, 0x123456u);
  EXPECT_EQ(s.ShapeBorderColor, 0x00FF00u);
  EXPECT_EQ(s.ShapeBorderWidth, 7);
  EXPECT_TRUE(s.KeepImage);
  EXPECT_EQ(s.CloseMode, 0);  // stamps stay
  EXPECT_TRUE(triggers::State().ProfileModified);

  // Transparent with no border would show nothing: the border comes back.
  Answer("FillStyle0");
  Answer("Edit1", "0");
  Answer("ok");
  t->EditProperties();
  EXPECT_EQ(s.ShapeFillMode, FillTransparent);
  EXPECT_EQ(s.ShapeBorderWidth, 1);

  // Cancel changes nothing.
  Answer("FillStyle3");
  Answer("cancel");
  t->EditProperties();
  EXPECT_EQ(s.ShapeFillMode, FillTransparent);
}

TEST_F(ShapeDialogTest, APowershapeChoosesFromTheSlideShapes) {
  tool::ToolPtr t = MakeShapeTool(VariantPowershape);
  auto& s = static_cast<TShapeWindowTool&>(*t);
  s.KeepImage = true;
  Answer("lvPowerShape", "Heart");
  Answer("ok");
  t->EditProperties();
  EXPECT_EQ(PowerShapeName(s.PowerShapeIndex), "Heart");
  EXPECT_FALSE(s.KeepImage);
  EXPECT_EQ(s.Description, "Powershape - Heart");
}

}  // namespace
