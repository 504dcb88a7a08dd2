/*
 * Loads a picture as SVG or pixmap and fits it into box_ by resizing the widget itself. Layout
 * sets the geometry and stretched_, which paintEvent reads to choose its target; a changed box
 * counts only from the next Layout.
 */
#include "ImageZV.h"

#include "DelphiFormat.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

TImageZV::TImageZV(QWidget* parent) : QWidget(parent)
{
    box_ = geometry();
}

// Defined here, where QSvgRenderer is complete, as the unique_ptr needs to delete it.
TImageZV::~TImageZV() = default;

void TImageZV::setStretch(TStretchType t)
{
    stretchType_ = t;
    Layout();
}

bool TImageZV::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return LoadFromData(f.readAll());
}

bool TImageZV::LoadFromData(const QByteArray& data)
{
    svg_.reset();
    pixmap_ = QPixmap();
    auto svg = std::make_unique<QSvgRenderer>(data);
    if (svg->isValid()) {
        pictureSize_ = svg->defaultSize();
        svg_ = std::move(svg);
    } else if (pixmap_.loadFromData(data)) {
        pictureSize_ = pixmap_.size();
    } else {
        pictureSize_ = QSize();
        return false;
    }
    Layout();
    return true;
}

void TImageZV::Layout()
{
    // Starts from the full box again, since an earlier proportional layout may have shrunk the
    // widget.
    setGeometry(box_);
    stretched_ = stretchType_ == stFullStretch;
    if (stretchType_ != stProportional) {
        update();
        return;
    }
    const int pw = pictureSize_.width(), ph = pictureSize_.height();
    if (pw > 0 && ph > 0 && box_.height() > 0 && box_.width() > 0) {
        const double boxRatio = double(box_.width()) / box_.height();
        const double picRatio = double(pw) / ph;
        if (boxRatio > picRatio) {
            // The box is wider than the picture, so height limits: a 50x50 picture in a 200x100
            // box gets w = 100 and, centred, moves 50 to the right.
            const int w = static_cast<int>(Round(double(pw) * box_.height() / ph));
            if (svg_)
                pictureSize_.setWidth(w);
            int left = box_.x();
            if (center_)
                left += (box_.width() - w) / 2;
            setGeometry(left, box_.y(), w, box_.height());
        } else {
            const int h = static_cast<int>(Round(double(ph) * box_.width() / pw));
            if (svg_)
                pictureSize_.setHeight(h);
            int top = box_.y();
            if (center_)
                top += (box_.height() - h) / 2;
            setGeometry(box_.x(), top, box_.width(), h);
        }
    }
    // The widget now has the picture's proportions, so filling rect() does not distort it.
    stretched_ = true;
    update();
}

void TImageZV::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect target = stretched_ ? rect() : QRect(QPoint(0, 0), pictureSize_);
    if (!stretched_ && center_)
        target.moveCenter(rect().center());
    if (svg_)
        svg_->render(&p, target);
    else if (!pixmap_.isNull())
        p.drawPixmap(target, pixmap_);
}
