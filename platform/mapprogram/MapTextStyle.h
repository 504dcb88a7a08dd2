// Text of map documents: fonts and the number format of labels.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct FontProps {
    std::string Face = "Arial";
    double Size = 10;  // points
    int32_t Color = 0; // red + 256 green + 65536 blue
    bool Bold = false;
};

// Number format of labels: type 1 fixed with NumDigits decimals, 2
// exponential with NumDigits decimals, 3 general with NumDigits significant digits.
struct LabelFormatProps {
    int type = 3;
    int NumDigits = 6;
    std::string prefix, postFix;
    std::string format(double v) const;
};

} // namespace corvane
