// Hand-made GIF bytes for the readers' tests: a screen and one frame of the
// sizes given, two colours, and a pixel stream of one pixel. A reader that
// bounds the sizes refuses an oversized one before it decodes any pixel.
#pragma once

#include <string>

namespace giftest {

inline std::string le16(int v)
{
    return {char(v & 0xff), char((v >> 8) & 0xff)};
}

inline std::string gifWithSizes(int screenWidth, int screenHeight, int frameWidth, int frameHeight)
{
    std::string g = "GIF89a" + le16(screenWidth) + le16(screenHeight);
    g += std::string("\x80\x00\x00", 3);             // a global map of two colours
    g += std::string("\x00\x00\x00\xff\xff\xff", 6); // black, white
    g += "," + le16(0) + le16(0) + le16(frameWidth) + le16(frameHeight) + std::string(1, '\0');
    g += std::string("\x02\x02\x44\x01\x00", 5); // clear, pixel 0, end
    return g + ";";
}

} // namespace giftest
