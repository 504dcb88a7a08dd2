/*
 * Writes a label's number in fixed, exponential or general notation and puts the prefix and
 * postfix around it.
 */
#include "MapTextStyle.h"

#include <algorithm>

#include <fmt/format.h>

namespace corvane {

std::string LabelFormatProps::format(double v) const
{
    const int d = std::clamp(NumDigits, 0, 15);
    std::string s;
    switch (type) {
    case 1:
        s = fmt::format("{:.{}f}", v, d);
        break;
    case 2:
        s = fmt::format("{:.{}E}", v, d);
        break;
    default:
        // General notation counts significant digits, so 0 is raised to 1.
        s = fmt::format("{:.{}g}", v, std::max(1, d));
        break;
    }
    return prefix + s + postFix;
}

} // namespace corvane
