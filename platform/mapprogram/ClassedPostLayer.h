// Classed post layer: the points of a data table drawn with the symbol of
// the class their value falls in. Members are named as the map program's
// automation names them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LevelFile.h"
#include "PostLayer.h"

namespace corvane {

// The legend of a classed post layer: a title over one line per class, each
// line written from Template, where "\sym" stands for the class symbol and
// "\lower" and "\upper" for its limits. Margins and symbol size are in
// ten-thousandths of a centimetre, as the automation passes them.
struct ClassLegendProps {
    std::string Title;
    std::string Template = "\\sym \\lower - \\upper";
    LineProps FrameLine;
    double margins = 1000;
    FontProps Titlefont, LabelFont;
    double SymbolSize = 2000;
    // Page position (cm) of the upper-left corner; unset: inside the
    // upper-right corner of the map frame holding the layer.
    std::optional<double> Left, top;
};

class ClassedPostLayer : public PostLayer {
public:
    std::shared_ptr<Layer> clone() const override { return std::make_shared<ClassedPostLayer>(*this); }

    // The number of classes (at least 1); new classes take the default symbol.
    int NumClasses() const { return int(symbols_.size()); }
    void SetNumClasses(int n);
    // The symbol of class k (1-based); throws outside 1..NumClasses.
    SymbolProps& BinSymbol(int k);
    const SymbolProps& BinSymbol(int k) const;
    // Binning: 1 equal number of points per class, 2 equal intervals over
    // the values' range, 3 the limits given by SetBinLimits.
    int BinningMethod = 2;
    void setBinningMethod(int method);
    // Lower and upper limit of each class in turn (2 per class); a value
    // belongs to the first class with lower <= value < upper (the last
    // class also holds its upper limit).
    void SetBinLimits(const std::vector<double>& limits) { limits_ = limits; }
    const std::vector<double>& binLimits() const { return limits_; }
    // Reads the points from a data file: X, Y and class columns (1-based).
    void SetInputData(const std::string& dataFile, int xColumn, int yColumn, int classColumn, int unused = 0);
    int classCol = 3;

    // The class (1-based) of each point of points(), 0 when it falls in none.
    std::vector<int> classes() const;
    // Lower and upper limit of each class: the given limits (binning 3), the
    // equal intervals (2), or the smallest and largest value of the class (1);
    // NaN for a limit not given or a class without points.
    std::vector<std::pair<double, double>> binRanges() const;

    bool ShowLegend = false;
    ClassLegendProps Legend;
    // Size (cm) of the legend on the page (ClassLegend.h lays it out).
    double legendWidth() const;
    double legendHeight() const;

private:
    std::vector<SymbolProps> symbols_{SymbolProps{}};
    std::vector<double> limits_;
};

} // namespace corvane
