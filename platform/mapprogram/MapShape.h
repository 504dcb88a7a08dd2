// Shapes on the page of a plot document: the common part, text and the
// colour scale of a contour layer. Map frames are in MapFrame.h.
#pragma once

#include <memory>
#include <string>

#include "MapTextStyle.h"

namespace corvane {

// Shape kinds (the numbers the shape type reports).
enum class ShapeType : int { Text = 6, MapFrame = 11, ColorScale = 18 };

class ContourLayer;

class Shape {
public:
    virtual ~Shape() = default;
    virtual ShapeType Type() const = 0;
    virtual std::unique_ptr<Shape> clone() const = 0;
    std::string Name;
    // Page position (cm, y upwards from the bottom of the page).
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Selected = false;
};

class TextShape : public Shape {
public:
    ShapeType Type() const override { return ShapeType::Text; }
    std::unique_ptr<Shape> clone() const override { return std::make_unique<TextShape>(*this); }
    std::string Text;
    FontProps Font;
    double x = 0, y = 0; // page position of the text's lower-left corner
};

// The colour scale of a contour layer, standing on the page as its own shape.
class ColorScaleShape : public Shape {
public:
    ShapeType Type() const override { return ShapeType::ColorScale; }
    std::unique_ptr<Shape> clone() const override { return std::make_unique<ColorScaleShape>(*this); }
    std::weak_ptr<ContourLayer> layer;
};

} // namespace corvane
