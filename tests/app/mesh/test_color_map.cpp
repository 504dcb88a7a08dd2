/*
 * Spreads colours between two ends over a list of values and checks the legend window drawn from
 * them. SpreadColours gives one colour for each value, and CriaJanela turns these into bands and
 * labels. The window tests read back sizes, label texts and single pixels.
 */
#include "ColorMap.h"
#include "EditNum.h"

#include <gtest/gtest.h>

using meshview::SpreadColours;
using meshview::TColorMap;
using meshview::TfrmColorMap;

TEST(ColorMap, SpreadStopsOneStepShortOfTheLastColour)
{
    struct Case {
        const char* name;
        meshview::TColor first, last;
        int n;
        TColorMap expected;
    };
    // Each step is the difference divided by n, not n - 1. For four values blue rises by 255 / 4 =
    // 63.75, giving 00, 40, 80, BF, so pure blue is not reached.
    const Case cases[] = {
        {"red to blue, four values", 0x0000FF, 0xFF0000, 4, {0x0000FF, 0x4000BF, 0x800080, 0xBF0040}},
        {"one value is its first colour", 0x0000FF, 0x550000, 1, {0x0000FF}},
        {"no value", 0x0000FF, 0x550000, 0, {}},
        {"equal ends", 0x123456, 0x123456, 3, {0x123456, 0x123456, 0x123456}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadColours(c.first, c.last, c.n), c.expected) << c.name;
}

TEST(ColorMap, WindowSizesAndBands)
{
    std::vector<double> values;
    for (int i = 0; i < 21; ++i)
        values.push_back(i * 0.5);
    TfrmColorMap probe;
    EXPECT_TRUE(probe.GetColorMap().empty()) << "empty before the window shows";

    // 21 values at 18 pixels give an image 378 high, and 500 is the window's right edge. The last
    // argument is the number of decimals, hence "10.000".
    TfrmColorMap* w = TfrmColorMap::CriaJanela(100, 500, values, "h = -Z do fundo (m)", 0x0000FF, 0x550000, false, 3);
    EXPECT_EQ(w->PapelHeight(), 378);
    EXPECT_EQ(w->height(), 441);
    EXPECT_EQ(w->geometry().x() + w->width(), 500) << w->geometry().x() << " " << w->width();
    ASSERT_EQ(w->GetColorMap().size(), 21u);
    EXPECT_EQ(w->Escala().size(), 21u);
    EXPECT_EQ(w->Escala()[20]->text(), "10.000");
    // Band i starts at 18 i: the last band's colour shows at the image's bottom.
    EXPECT_EQ(w->Papel().pixelColor(10, 377), meshview::ToQColor(w->GetColorMap()[20]));

    // A single value: one band over the whole image, no division by zero.
    w = TfrmColorMap::CriaJanela(100, 500, {3.5}, "Rugosidade", 0x0000FF, 0x550000, false, 4);
    ASSERT_EQ(w->GetColorMap().size(), 1u);
    EXPECT_EQ(w->Papel().pixelColor(10, 17), meshview::ToQColor(0x0000FF));
    w->close();
    delete w;
}
