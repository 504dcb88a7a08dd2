// Layout of the legend of a classed post layer on the page: its box, the
// title and one line per class made of symbol and text runs.
#pragma once

#include <string>
#include <vector>

namespace corvane {

class ClassedPostLayer;
class MapFrame;

struct ClassLegendRun {
    bool symbol = false; // the class symbol, or a text
    std::string text;
    double x = 0; // offset (cm) from the left edge of the contents
};

struct ClassLegendLayout {
    double width = 0, height = 0; // the box, cm
    double margin = 0, symbolSize = 0;
    double titleHeight = 0, lineHeight = 0;         // cm
    std::vector<std::vector<ClassLegendRun>> lines; // one per class, first class on top
};

// Text sizes measured with the layer's fonts (points on the page).
ClassLegendLayout layoutClassLegend(const ClassedPostLayer& layer);

// Upper-left corner (cm) of the legend of a layer of the frame.
void classLegendCorner(const ClassedPostLayer& layer, const MapFrame& frame, const ClassLegendLayout& box, double& left,
                       double& top);

} // namespace corvane
