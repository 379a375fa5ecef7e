// The slide-show application's AutoShapes a Powershape can place: entry i is
// the AutoShape whose type number is i + 1, and icon i of the autoshape list.
// The names are shown as they are, never translated.
#pragma once
#include <array>
#include <string_view>

namespace tools::screen {

inline constexpr int PowerShapeCount = 136;
extern const std::array<std::string_view, PowerShapeCount> PowerShapeNames;

// The name of an index, the first one for an index out of range.
std::string_view PowerShapeName(int index);

}  // namespace tools::screen
