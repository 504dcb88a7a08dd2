/*
 * Draws the two previews and turns pointer positions into the text handed to onInfo. In
 * PaletteBox, setMap and resizing recompute one cell layout, and painting, hover text and double
 * clicks all read it, so what is drawn and what is hit agree. A picked colour goes out through
 * onCor; the box does not write it into the map. FrameBox builds a picture and a pixel index
 * buffer in setFrame, then paints from the first and answers hover queries from the second. Both
 * keep plain pointers, so the map, image and frame must outlive their display.
 */
#include "AnimadorViews.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <stdexcept>

#include "GIFOptimizer.h"
#include "ProgramApplication.h"

namespace animador {

QString TextoCor(int indice, QRgb cor)
{
    return QString("  Indice: %1  Vermelho: %2  Verde: %3  Azul: %4  Hex: %5")
        .arg(indice)
        .arg(qRed(cor))
        .arg(qGreen(cor))
        .arg(qBlue(cor))
        .arg(QString::asprintf("%.2X%.2X%.2X", qRed(cor), qGreen(cor), qBlue(cor)));
}

PaletteBox::PaletteBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    pedeCor = [this](QRgb& cor) {
        QColorDialog d(QColor(cor), this);
        d.setOption(QColorDialog::DontUseNativeDialog, false);
        QColorDialog::setCustomColor(0, QColor(cor));
        // A cancelled dialog returns before cor is written, so the caller's colour stays as it
        // was.
        if (d.exec() != QDialog::Accepted)
            return false;
        cor = d.selectedColor().rgb();
        return true;
    };
}

void PaletteBox::setMap(gif::TGIFColorMap* map)
{
    map_ = map;
    // Arms the missing map report again, so a later paint without a map is reported once more.
    semMapaInformado_ = false;
    relayout();
}

void PaletteBox::relayout()
{
    layout_ = gif::LayoutPaleta(map_ ? map_->Count() : 0, width(), height());
    update();
}

void PaletteBox::resizeEvent(QResizeEvent*)
{
    relayout();
}

QString PaletteBox::info(int x, int y) const
{
    if (!map_)
        return {};
    const int i = layout_.indice(x, y, map_->Count());
    return i < 0 ? QString() : TextoCor(i, map_->cores[size_t(i)]);
}

void PaletteBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (!map_) {
        // Shown without a colour map: the program's error, reported once the
        // paint is over (never from inside it), once until a map is given.
        p.fillRect(e->rect(), palette().window());
        if (!semMapaInformado_) {
            semMapaInformado_ = true;
            // Bound to this, so the report is dropped if the box is destroyed before the event
            // loop runs it.
            QTimer::singleShot(0, this, [this] {
                const std::logic_error erro(kSemMapa);
                corvane::reportEscapedException(this, &erro);
            });
        }
        return;
    }
    const auto& l = layout_;
    if (l.alturaCelula <= 1 || l.larguraCelula <= 1) {
        p.fillRect(e->rect(), palette().window());
        return;
    }
    for (int r = 0; r < l.linhas; ++r)
        for (int c = 0; c < l.colunas; ++c) {
            const QRect cell(l.xOffset + c * l.larguraCelula, l.yOffset + r * l.alturaCelula, l.larguraCelula,
                             l.alturaCelula);
            if (!cell.intersects(e->rect()))
                continue;
            const int i = c + r * l.colunas;
            // The last row may be incomplete: with 10 entries in 4 columns, cells 10 and 11 of the
            // third row get the window background.
            if (i >= map_->Count()) {
                p.fillRect(cell, palette().window());
                continue;
            }
            p.fillRect(cell, QColor(map_->cores[size_t(i)]));
            if (l.alturaCelula > 6 && l.larguraCelula > 3) { // a sunken inner edge
                p.setPen(palette().dark().color());
                p.drawLine(cell.topLeft(), cell.topRight());
                p.drawLine(cell.topLeft(), cell.bottomLeft());
                p.setPen(palette().light().color());
                p.drawLine(cell.bottomLeft(), cell.bottomRight());
                p.drawLine(cell.topRight(), cell.bottomRight());
            }
        }
}

void PaletteBox::mouseMoveEvent(QMouseEvent* e)
{
    if (onInfo)
        onInfo(info(int(e->position().x()), int(e->position().y())));
}

void PaletteBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!map_)
        return;
    const int i = layout_.indice(int(e->position().x()), int(e->position().y()), map_->Count());
    QRgb cor = i >= 0 ? map_->cores[size_t(i)] : 0;
    // The order matters: the dialog opens only for a hit on an entry, and onCor runs only after a
    // colour was accepted.
    if (i >= 0 && pedeCor && pedeCor(cor) && onCor)
        onCor(i, cor);
}

FrameBox::FrameBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void FrameBox::setFrame(const gif::TGIFImage* img, const gif::TGIFFrame* frame)
{
    img_ = img;
    frame_ = frame;
    // Both buffers are taken here, so a frame changed later needs another setFrame before the new
    // pixels show.
    picture_ = img && frame ? gif::FramePicture(*img, *frame) : QImage();
    pixels_ = img && frame ? img->Pixels(*frame) : std::vector<uint8_t>();
    if (img)
        setFixedSize(img->Width + 8, img->Height + 8);
    update();
}

void FrameBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), palette().window());
    if (!img_ || !frame_)
        return;
    p.setPen(Qt::black);
    // A one pixel pen draws this outline from 3 to Width + 4, leaving exactly Width pixels inside,
    // starting at 4.
    p.drawRect(3, 3, img_->Width + 1, img_->Height + 1);
    p.drawImage(4 + frame_->Left, 4 + frame_->Top, picture_);
    if (frame_->Left != 0 || frame_->Top != 0 || frame_->Width != img_->Width || frame_->Height != img_->Height)
        p.drawRect(3 + frame_->Left, 3 + frame_->Top, frame_->Width + 1, frame_->Height + 1);
}

QString FrameBox::info(int x, int y) const
{
    if (!img_ || !frame_)
        return {};
    // Undoes the margin and the frame's offset: with Left 10, widget x 20 is frame column 6.
    const int fx = x - 4 - frame_->Left, fy = y - 4 - frame_->Top;
    if (fx < 0 || fy < 0 || fx >= frame_->Width || fy >= frame_->Height)
        return {};
    const int i = pixels_[size_t(fy) * frame_->Width + fx];
    const auto& map = img_->ActiveColorMap(*frame_);
    return i < map.Count() ? TextoCor(i, map.cores[size_t(i)]) : QString();
}

void FrameBox::mouseMoveEvent(QMouseEvent* e)
{
    if (onInfo)
        onInfo(info(int(e->position().x()), int(e->position().y())));
}

} // namespace animador
