/*
 * Compares a picture with its golden file in two steps: goldenMismatch settles what needs no
 * pixels (a null picture, update mode, an unreadable file, another size), then compareImages
 * measures the grey difference on half-size copies. Two limits on that measure decide, and a
 * picture that fails them is saved for the eye.
 */
#include "GoldenImage.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace testsupport {
namespace {

// Scaled in colour first and turned grey last, which leaves one byte per pixel for the loop in
// compareImages to read.
QImage thumbnail(const QImage& image, QSize size)
{
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

// Both pictures are scaled to half the size of `a`, so a `b` of another size would be stretched to
// fit; goldenMismatch turns those away first.
ImageDifference compareImages(const QImage& a, const QImage& b)
{
    // At least 1x1, so the divisions by n below hold even for a picture one pixel wide.
    const QSize small(std::max(1, a.width() / 2), std::max(1, a.height() / 2));
    const QImage x = thumbnail(a, small);
    const QImage y = thumbnail(b, small);
    ImageDifference d;
    const qint64 n = qint64(small.width()) * small.height();
    qint64 changed = 0;
    double sum = 0;
    for (int row = 0; row < small.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int col = 0; col < small.width(); ++col) {
            const int diff = std::abs(int(p[col]) - int(q[col]));
            sum += diff;
            changed += diff > 32;
        }
    }
    d.meanLevel = sum / double(n);
    d.changedShare = double(changed) / double(n);
    return d;
}

QString goldenMismatch(const QImage& image, const QString& goldenFile)
{
    if (image.isNull())
        return QStringLiteral("no picture to compare with %1").arg(goldenFile);
    // Being set is enough, whatever the value: the file is overwritten and nothing is compared.
    if (qEnvironmentVariableIsSet("CORVANE_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(goldenFile).absolutePath());
        return image.save(goldenFile) ? QString() : QStringLiteral("cannot write %1").arg(goldenFile);
    }
    const QImage golden(goldenFile);
    if (golden.isNull())
        return QStringLiteral("no golden image %1 (write it with CORVANE_UPDATE_GOLDEN=1)").arg(goldenFile);
    if (golden.size() != image.size())
        return QStringLiteral("%1: %2x%3, golden %4x%5")
            .arg(goldenFile)
            .arg(image.width())
            .arg(image.height())
            .arg(golden.width())
            .arg(golden.height());
    // Both limits must hold. An 800x600 picture is compared at 400x300, 120000 pixels, so 12
    // changed ones still pass and 13 do not.
    const ImageDifference d = compareImages(image, golden);
    // One changed number in a cell of a small window moves about 0.02 % of
    // its pixels; a hidden button about 1 %.
    if (d.meanLevel <= 0.5 && d.changedShare <= 0.0001)
        return {};
    // The picture taken is left in the working folder to compare by eye.
    const QString taken = QDir::current().filePath(QFileInfo(goldenFile).completeBaseName() + QStringLiteral(".png"));
    image.save(taken);
    return QStringLiteral("%1 (taken: %2): mean grey difference %3, %4 % of the pixels changed")
        .arg(goldenFile, taken)
        .arg(d.meanLevel, 0, 'f', 3)
        .arg(d.changedShare * 100, 0, 'f', 3);
}

} // namespace testsupport
