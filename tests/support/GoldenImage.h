// Comparison of a picture with its golden image, made on grey copies averaged
// to half size so that anti-aliasing noise does not count but one changed
// number in a cell does. Set CORVANE_UPDATE_GOLDEN=1 to write the golden
// image instead, after a wanted change (and look at it).
#pragma once

#include <QImage>
#include <QString>

namespace testsupport {

struct ImageDifference {
    double meanLevel = 0;    // mean absolute grey difference, 0..255
    double changedShare = 0; // share of pixels differing by more than 32 levels
};

ImageDifference compareImages(const QImage& a, const QImage& b);

// Empty when `image` matches the golden file (or the golden file was just
// written), else what differs. A missing golden file is a difference.
QString goldenMismatch(const QImage& image, const QString& goldenFile);

} // namespace testsupport
