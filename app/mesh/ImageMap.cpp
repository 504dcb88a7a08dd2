/*
 * Shows a background picture in a view that can be zoomed and panned, and converts between world
 * coordinates, image pixels and fractions of the whole map. The visible part is janela_: a corner
 * and a side Lado, as fractions of the map, with earlier states in history_. Zooming and panning
 * change janela_ and pass it through the scroll bars to onScroll, which clears picture_, redraws
 * it and renews the world window used by the conversions. paintEvent then stacks picture_,
 * overlay_ and the rubber band.
 */
#include "ImageMap.h"

#include "DelphiFormat.h"
#include "MapRegions.h"
#include "MessageDlg.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QWheelEvent>
#include <cmath>
#include <stdexcept>

namespace meshview {

namespace {
const char* const kMaxResolution = "Resolução máxima atingida!";
constexpr int kBarRange = 2000;
constexpr int kBarThickness = 16;

// Window coordinates as integers; a map without a scale yet (NaN) or a
// point far outside it gives a position clamped to the integer range.
int nearest(double v)
{
    // An infinity also gives 0, not the limit; the limit of 1e9 applies to finite values and fits
    // a 32-bit int.
    if (!std::isfinite(v))
        return 0;
    constexpr double kLimit = 1e9;
    return static_cast<int>(Round(std::clamp(v, -kLimit, kLimit)));
}
} // namespace

TImageMap::TImageMap(QWidget* parent) : TImageZV(parent)
{
    // The history holds at least the current view, which ZoomClear relies on when it restores
    // entry 0.
    history_.push_back(janela_);
    setMouseTracking(true);
    // The bars are siblings of the image, owned by its parent.
    for (QPointer<QScrollBar>* bar : {&hBar_, &vBar_}) {
        *bar = new QScrollBar(bar == &hBar_ ? Qt::Horizontal : Qt::Vertical, parent);
        (*bar)->setRange(0, kBarRange);
        (*bar)->setSingleStep(1);
        (*bar)->setPageStep(10);
        (*bar)->setVisible(false);
        connect(bar->data(), &QScrollBar::valueChanged, this, [this] { onScroll(); });
    }
}

TImageMap::~TImageMap()
{
    // A bar with a parent is deleted by that parent, possibly before this object, in which case
    // its QPointer reads null. Only a bar without a parent is deleted here.
    for (QScrollBar* bar : {hBar_.data(), vBar_.data()})
        if (bar && !bar->parent())
            delete bar;
}

void TImageMap::setScrollBarHorizontal(bool on)
{
    hasHBar_ = on;
    if (hBar_)
        hBar_->setVisible(on);
}

void TImageMap::setScrollBarVertical(bool on)
{
    hasVBar_ = on;
    if (vBar_)
        vBar_->setVisible(on);
}

void TImageMap::Loaded()
{
    TImageZV::Loaded();
    setScrollBarHorizontal(hasHBar_);
    setScrollBarVertical(hasVBar_);
    // User scrolling has no effect until the first positioning.
    scrollProgrammatic_ = true;
    hBar_->setParent(parentWidget());
    hBar_->setGeometry(x(), y() + height(), width(), kBarThickness);
    vBar_->setParent(parentWidget());
    vBar_->setGeometry(x() + width(), y(), kBarThickness, height());
    for (QScrollBar* bar : {hBar_.data(), vBar_.data()}) {
        bar->setRange(0, kBarRange);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setValue(0);
        bar->setVisible(bar == hBar_ ? hasHBar_ : hasVBar_);
    }
    resize(width() - (hasVBar_ ? vBar_->width() : 0), height() - (hasHBar_ ? hBar_->height() : 0));
}

void TImageMap::ClearOverlay()
{
    if (!overlay_.isNull())
        overlay_.fill(Qt::transparent);
    update();
}

// ---------------------------------------------------------------- background

QSizeF TImageMap::metafileSize() const
{
    if (mapSvg_)
        return mapSvg_->defaultSize();
    return mapImage_.size();
}

// Finds the largest size with the proportions mw:mh that fits the original box. A 200x100 map in a
// 300x300 box becomes 300x150; in a 400x100 box it becomes 200x100. A picture without size takes
// the whole box.
void TImageMap::fitMap(double mw, double mh)
{
    const double ow = OriginalWidth(), oh = OriginalHeight();
    if (mw <= 0 || mh <= 0) {
        widthMap_ = static_cast<int>(ow);
        heightMap_ = static_cast<int>(oh);
    } else if (oh > 0 && ow / oh > mw / mh) {
        heightMap_ = static_cast<int>(oh);
        widthMap_ = static_cast<int>(std::trunc(mw * oh / mh));
    } else {
        widthMap_ = static_cast<int>(ow);
        heightMap_ = static_cast<int>(std::trunc(mh * ow / mw));
    }
}

void TImageMap::LoadWMF(const QImage& picture)
{
    map_.clear();
    mapSvg_.reset();
    mapImage_ = picture;
    fitMap(mapImage_.width(), mapImage_.height());
    ClearTransformation();
}

// The data is tried as SVG first and then as a raster image. The fit and the reset run before the
// exception, so after a failure the view is consistent, with no background and the size of the
// box.
void TImageMap::LoadWMFFromBlob(const QByteArray& data)
{
    map_.clear();
    mapImage_ = QImage();
    mapSvg_ = std::make_unique<QSvgRenderer>(data);
    bool ok = mapSvg_->isValid();
    if (!ok) {
        mapSvg_.reset();
        ok = mapImage_.loadFromData(data);
    }
    const QSizeF s = metafileSize();
    fitMap(s.width(), s.height());
    ClearTransformation();
    if (!ok)
        throw std::runtime_error("Imagem de fundo inválida.");
}

// With semTransf the current window, zoom history and image size are kept, and only the background
// and its fitted size are replaced. As with the blob, a failure is raised after the state has been
// settled.
void TImageMap::LoadWMFFromFile(const QString& nomeArq, bool semTransf)
{
    map_.clear();
    QFile f(nomeArq);
    QByteArray data;
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok)
        data = f.readAll();
    mapImage_ = QImage();
    mapSvg_.reset();
    if (ok) {
        mapSvg_ = std::make_unique<QSvgRenderer>(data);
        if (!mapSvg_->isValid()) {
            mapSvg_.reset();
            ok = mapImage_.loadFromData(data);
        }
    }
    const QSizeF s = metafileSize();
    fitMap(s.width(), s.height());
    if (!semTransf)
        ClearTransformation();
    if (!ok)
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1.").arg(nomeArq).toStdString());
}

// Drops the picture alone: regions, window and history stay. With metafileSize then zero, redraw
// skips the background.
void TImageMap::ClearMap()
{
    mapImage_ = QImage();
    mapSvg_.reset();
}

// Returns to the whole map (corner 0, side 1) at the fitted size, with new surfaces and a history
// of one entry.
void TImageMap::ClearTransformation()
{
    janela_.Aspecto = heightMap_ > 0 ? static_cast<double>(widthMap_) / heightMap_ : 1.0;
    janela_.Lado = 1;
    janela_.x = janela_.y = 0;
    if (widthMap_ > 0 && heightMap_ > 0) {
        // The flag makes resizeEvent return at once, since the surfaces are rebuilt just below.
        redimensionando_ = true;
        resize(widthMap_, heightMap_);
        redimensionando_ = false;
    }
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(backGround_);
    overlay_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
    history_.assign(1, janela_);
    updateScrollBars();
    // updateScrollBars ends in a redraw that writes these same four fields, so the full world
    // extent has to be assigned after it.
    windowXI_ = realXI_;
    windowYI_ = realYI_;
    windowXF_ = realXF_;
    windowYF_ = realYF_;
}

// ---------------------------------------------------------------- drawing

void TImageMap::extent(double& w, double& h) const
{
    // The whole map fits the image with its proportions kept: an image
    // taller than the map leaves room below it, a wider one beside it, and
    // one scale serves both directions.
    const double largura = width(), altura = height();
    // The result is the size in pixels of the whole map at Lado 1: an aspect of 2 in a 300x300
    // image gives w = 300 and h = 150.
    if (altura > 0 && largura / altura > janela_.Aspecto) {
        w = altura * janela_.Aspecto;
        h = altura;
    } else {
        w = largura;
        h = largura / janela_.Aspecto;
    }
}

void TImageMap::redraw(bool withAfterDraw)
{
    double w, h;
    extent(w, h);
    if (showMap_ && metafileSize().width() > 0 && !picture_.isNull()) {
        QPainter p(&picture_);
        // The whole map is drawn enlarged by 1/Lado and shifted so that the corner falls at pixel
        // 0. With w = 400, x = 0.25 and Lado = 0.5 the target starts at -200 and is 800 wide,
        // which leaves 0.25 to 0.75 of the map in view.
        const QRectF target(-std::trunc(w * janela_.x / janela_.Lado), -std::trunc(h * janela_.y / janela_.Lado),
                            std::trunc(w / janela_.Lado), std::trunc(h / janela_.Lado));
        if (mapSvg_)
            mapSvg_->render(&p, target);
        else
            p.drawImage(target, mapImage_);
    }
    if (projecaoInversa_) {
        projecaoInversa_(this, 0, 0, windowXI_, windowYI_);
        projecaoInversa_(this, width(), height(), windowXF_, windowYF_);
    } else if (w > 0 && h > 0) {
        windowXI_ = janela_.x * (realXF_ - realXI_) + realXI_;
        windowYI_ = janela_.y * (realYF_ - realYI_) + realYI_;
        // The image can be wider or taller than the map, so the world window grows by width()/w: a
        // 600-pixel image with w = 300 at Lado 1 spans twice the real width.
        windowXF_ = windowXI_ + (width() / w) * janela_.Lado * (realXF_ - realXI_);
        windowYF_ = windowYI_ + (height() / h) * janela_.Lado * (realYF_ - realYI_);
    }
    // The callback runs once the world window is current, so that RealToWindow places its drawing
    // on the new view.
    if (withAfterDraw && afterDraw_)
        afterDraw_(this);
    update();
}

void TImageMap::setSize(int newWidth, int newHeight)
{
    // Until the view is zoomed, the aspect is rounded to a whole number of pixels over the new
    // side: 1.334 at a width of 300 becomes 400/300. A zoomed view keeps its aspect.
    if ((history_.size() == 1 || janela_.Lado >= 1) && newWidth > 0 && newHeight > 0) {
        if (janela_.Aspecto > 1)
            janela_.Aspecto = nearest(newWidth * janela_.Aspecto) / static_cast<double>(newWidth);
        else
            janela_.Aspecto = nearest(newHeight * janela_.Aspecto) / static_cast<double>(newHeight);
    }
    redimensionando_ = true;
    resize(std::max(newWidth, 0), std::max(newHeight, 0));
    redimensionando_ = false;
    picture_ = QImage(size(), QImage::Format_RGB32);
    overlay_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
    // The new picture holds only the background colour, so callers must follow with a redraw.
    LimpaFundo();
}

void TImageMap::Resize(int newWidth, int newHeight)
{
    if (hasHBar_)
        newHeight -= hBar_->height() + 4;
    if (hasVBar_)
        newWidth -= vBar_->width() + 4;
    setSize(newWidth, newHeight);
    hBar_->setGeometry(x(), y() + newHeight, newWidth, hBar_->height());
    vBar_->setGeometry(x() + newWidth, y(), vBar_->width(), newHeight);
    redraw(true);
    update();
}

// Redraws the background without calling afterDraw_. Unless limpaFundo_ is set, earlier pixels
// remain wherever the map does not cover them.
void TImageMap::Refresh()
{
    if (limpaFundo_)
        LimpaFundo();
    redraw(false);
    update();
}

void TImageMap::LimpaFundo()
{
    if (!picture_.isNull())
        picture_.fill(backGround_);
}

void TImageMap::resizeEvent(QResizeEvent* e)
{
    TImageZV::resizeEvent(e);
    // A layout that gives the image another size: the picture, the overlay
    // and the visible world window follow it, and the hosts draw again, so
    // what is drawn and what the mouse hits keep one scale.
    if (redimensionando_ || picture_.isNull() || picture_.size() == size() || width() <= 0 || height() <= 0)
        return;
    picture_ = QImage(size(), QImage::Format_RGB32);
    overlay_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
    LimpaFundo();
    redraw(true);
}

void TImageMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    if (!overlay_.isNull())
        p.drawImage(0, 0, overlay_);
    // The band is painted on the widget only, so it leaves no trace in the picture. It is
    // normalized because a drag up or left gives a negative size.
    if (!rubberBand_.isNull()) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rubberBand_.normalized());
    }
}

// ---------------------------------------------------------------- coordinates

void TImageMap::RealToWindow(double xReal, double yReal, int& posX, int& posY) const
{
    if (projecao_) {
        projecao_(const_cast<TImageMap*>(this), posX, posY, xReal, yReal);
        return;
    }
    // With an empty image the outputs keep the caller's values. Otherwise a world window of 100 to
    // 300 on 400 pixels puts 150 at pixel 100.
    if (width() > 0 && height() > 0) {
        posX = nearest((xReal - windowXI_) / (windowXF_ - windowXI_) * width());
        posY = nearest((yReal - windowYI_) / (windowYF_ - windowYI_) * height());
    }
}

void TImageMap::WindowToReal(int posX, int posY, double& realX, double& realY) const
{
    if (projecaoInversa_) {
        projecaoInversa_(const_cast<TImageMap*>(this), posX, posY, realX, realY);
        return;
    }
    realX = posX * (windowXF_ - windowXI_) / width() + windowXI_;
    realY = posY * (windowYF_ - windowYI_) / height() + windowYI_;
}

void TImageMap::JanelaToWindow(double xJanela, double yJanela, int& posX, int& posY) const
{
    double w, h;
    extent(w, h);
    // Fractions refer to the map, so they scale by its fitted size and not by the widget's: with w
    // = 400, x = 0.25 and Lado = 0.5, fraction 0.5 lands on pixel 200.
    posX = nearest((xJanela - janela_.x) / janela_.Lado * w);
    posY = nearest((yJanela - janela_.y) / janela_.Lado * h);
}

void TImageMap::WindowToJanela(int posX, int posY, double& xJanela, double& yJanela) const
{
    double w, h;
    extent(w, h);
    xJanela = posX / w * janela_.Lado + janela_.x;
    yJanela = posY / h * janela_.Lado + janela_.y;
}

void TImageMap::PegaDadosJanelaVista(double& jx, double& jy, double& jwidth, double& jheight) const
{
    double w, h;
    extent(w, h);
    jx = janela_.x;
    jy = janela_.y;
    // This exceeds Lado when the image is wider than the fitted map.
    jwidth = width() / w * janela_.Lado;
    jheight = height() / h * janela_.Lado;
}

void TImageMap::PosicionaJanelaVista(double x, double y)
{
    // Both bars are set silently and onScroll is then called once, so the view is redrawn a single
    // time, even when neither value changed. The position is rounded to 1/2000 of the map. Leaving
    // the flag false is also what enables user scrolling after Loaded.
    scrollProgrammatic_ = true;
    hBar_->setValue(nearest(kBarRange * x));
    vBar_->setValue(nearest(kBarRange * y));
    scrollProgrammatic_ = false;
    onScroll();
}

// Limits the far edge only: with Lado 0.5, a corner at 0.7 goes back to 0.5. A negative corner is
// raised to 0 later, when it passes through the scroll bars, whose range starts at 0.
void TImageMap::clampCorner()
{
    if (janela_.x + janela_.Lado > 1)
        janela_.x = 1 - janela_.Lado;
    if (janela_.y + janela_.Lado > 1)
        janela_.y = 1 - janela_.Lado;
}

// Takes pixels: 40 of w = 400 at Lado 0.5 move the corner by 0.05. Nothing is redrawn here.
void TImageMap::MoveJanela(double dx, double dy)
{
    double w, h;
    extent(w, h);
    janela_.x += dx * janela_.Lado / w;
    janela_.y += dy * janela_.Lado / h;
    clampCorner();
}

void TImageMap::Arrasta(int dX, int dY)
{
    MoveJanela(dX, dY);
    PosicionaJanelaVista(janela_.x, janela_.y);
}

void TImageMap::updateScrollBars()
{
    scrollProgrammatic_ = true;
    hBar_->setValue(nearest(janela_.x * kBarRange));
    // The visible side spans Lado * 2000 bar units, so a page is half of it and a single step an
    // eighth, never less than 1.
    hBar_->setPageStep(std::max(1, nearest(janela_.Lado * 1000)));
    hBar_->setSingleStep(std::max(1, nearest(janela_.Lado * 250)));
    vBar_->setValue(nearest(janela_.y * kBarRange));
    vBar_->setPageStep(std::max(1, nearest(janela_.Lado * 1000)));
    vBar_->setSingleStep(std::max(1, nearest(janela_.Lado * 250)));
    scrollProgrammatic_ = false;
    // This redraws the view, so callers need no redraw of their own.
    PosicionaJanelaVista(janela_.x, janela_.y);
}

void TImageMap::onScroll()
{
    if (scrollProgrammatic_)
        return;
    janela_.x = hBar_->value() / static_cast<double>(kBarRange);
    janela_.y = vBar_->value() / static_cast<double>(kBarRange);
    LimpaFundo();
    redraw(true);
}

// ---------------------------------------------------------------- zoom

void TImageMap::resizeToBox()
{
    if (hasHBar_ || hasVBar_)
        setSize(OriginalWidth() - kBarThickness, OriginalHeight() - kBarThickness);
    else
        setSize(OriginalWidth(), OriginalHeight());
}

bool TImageMap::zoomRect(double px, double py, double pw, double ph)
{
    if (picture_.isNull() || ph == 0)
        return false;
    double w, h;
    extent(w, h);
    // The smaller of the two magnifications is taken, so that the whole rectangle stays visible.
    // With w = 400, h = 200 and a 100x100 rectangle, f is 2 and not 4.
    const double f = janela_.Aspecto > pw / ph ? h / ph : w / pw;
    // Tests the new side times 250: 0.003 gives 0.75, rounded to 1 and accepted; 0.0015 gives
    // 0.375, rounded to 0 and refused.
    if (nearest(janela_.Lado * kBarRange / f / 8) < 1) {
        corvane::showMessageBox(this, mtInformation, QString::fromUtf8(kMaxResolution));
        return false;
    }
    // The corner moves by the old Lado, so these two lines must come before the division.
    janela_.x += px * janela_.Lado / w;
    janela_.y += py * janela_.Lado / h;
    janela_.Lado /= f;
    clampCorner();
    // Pushed before resizeToBox, because setSize rounds the aspect again while the history has a
    // single entry.
    history_.push_back(janela_);
    resizeToBox();
    updateScrollBars();
    return true;
}

void TImageMap::ZoomTo(double x0, double y0, double xf, double yf)
{
    int px0 = 0, py0 = 0, pxf = 0, pyf = 0;
    RealToWindow(x0, y0, px0, py0);
    RealToWindow(xf, yf, pxf, pyf);
    zoomRect(px0, py0, pxf - px0, pyf - py0);
}

// Makes entry k the current view and drops the later ones; k must be an existing index.
void TImageMap::restoreHistory(size_t k)
{
    janela_ = history_[k];
    history_.resize(k + 1);
    setSize(width(), height());
    updateScrollBars();
    update();
}

void TImageMap::ZoomOut()
{
    // The last entry is the current view, so the one before it is restored; the first is never
    // removed.
    if (history_.size() > 1)
        restoreHistory(history_.size() - 2);
}

void TImageMap::ZoomClear()
{
    restoreHistory(0);
}

void TImageMap::RecuperaZoom(const TJanelas& zooms)
{
    if (zooms.empty())
        return;
    // The last entry given becomes the current view.
    history_ = zooms;
    janela_ = history_.back();
    resizeToBox();
    updateScrollBars();
    update();
}

// ---------------------------------------------------------------- mouse

void TImageMap::mousePressEvent(QMouseEvent* e)
{
    mouseDown_ = true;
    mouseMoveDown_ = false;
    clicado_ = e->button() == Qt::LeftButton;
    dragStart_ = dragEnd_ = e->position().toPoint();
    if (!zoom_ && arrasto_)
        setCursor(Qt::ClosedHandCursor);
    if (onMouseDown_)
        onMouseDown_(this, e);
}

void TImageMap::mouseMoveEvent(QMouseEvent* e)
{
    setCursor(noMapCursor_);
    const QPoint pos = e->position().toPoint();
    if (mouseDown_) {
        mouseMoveDown_ = true;
        dragEnd_ = pos;
        if (zoom_) {
            rubberBand_ = QRect(dragStart_, dragEnd_);
            update();
        }
    } else {
        mouseMoveDown_ = false;
        // The region is looked up only while no button is held, so a release reports the region
        // found before the press.
        actRegion_ = RegionAt(map_, pos.x(), pos.y());
        if (actRegion_ != -1 && !zoom_)
            setCursor(mapCursor_);
        if (onOverRegion_)
            onOverRegion_(this, pos.x(), pos.y(), actRegion_);
    }
    if (onMouseMove_)
        onMouseMove_(this, e);
}

void TImageMap::mouseReleaseEvent(QMouseEvent* e)
{
    // In drag mode, a release farther from the press than the system's drag distance is a pan and
    // not a click.
    const bool pan =
        arrasto_ && (e->position().toPoint() - dragStart_).manhattanLength() > QApplication::startDragDistance();
    if (clicado_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && !pan && onClick_)
        onClick_(this, e);
    clicado_ = false;
    if (onMouseUp_)
        onMouseUp_(this, e);
    const QPoint pos = e->position().toPoint();
    if (!mouseDown_ || !mouseMoveDown_ || e->button() != Qt::LeftButton) {
        if (actRegion_ != -1 && onClickRegion_)
            onClickRegion_(this, pos.x(), pos.y(), actRegion_);
    } else if (zoom_) {
        rubberBand_ = QRect();
        // Ordering the corners lets the drag go in any direction: (200,150) to (50,40) gives a
        // 150x110 rectangle at (50,40).
        const QPoint a(std::min(dragStart_.x(), dragEnd_.x()), std::min(dragStart_.y(), dragEnd_.y()));
        const QPoint b(std::max(dragStart_.x(), dragEnd_.x()), std::max(dragStart_.y(), dragEnd_.y()));
        zoomRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
        // Zoom mode serves one drag and ends even when zoomRect refuses the rectangle.
        zoom_ = false;
        if (onEndZoom_)
            onEndZoom_(this);
    } else if (arrasto_) {
        double w, h;
        extent(w, h);
        // The map follows the pointer, so dragging right lowers the corner's x.
        janela_.x += (dragStart_.x() - dragEnd_.x()) * janela_.Lado / w;
        janela_.y += (dragStart_.y() - dragEnd_.y()) * janela_.Lado / h;
        clampCorner();
        PosicionaJanelaVista(janela_.x, janela_.y);
    }
    mouseDown_ = mouseMoveDown_ = false;
    setCursor(noMapCursor_);
    update();
}

void TImageMap::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && onDblClick_)
        onDblClick_(this, e);
    // Qt sends this event in place of the second press, so the press state is set here. Clearing
    // clicado_ afterwards keeps the coming release from firing onClick_ again.
    mousePressEvent(e);
    clicado_ = false;
}

void TImageMap::leaveEvent(QEvent* e)
{
    TImageZV::leaveEvent(e);
    if (onMouseLeave_)
        onMouseLeave_(this);
}

void TImageMap::wheelEvent(QWheelEvent* e)
{
    e->accept();
    const double delta = e->angleDelta().y();
    // A usual wheel notch of 120 multiplies Lado by 0.982, and one of -120 by 1.018.
    const double factor = 1 / (1 - 0.00015 * delta);
    double w, h;
    extent(w, h);
    const QPointF pos = e->position();
    const double fx = pos.x() / w;
    const double fy = pos.y() / h;
    if (nearest(std::abs(janela_.Lado * kBarRange / factor / 8)) < 1) {
        corvane::showMessageBox(this, mtInformation, QString::fromUtf8(kMaxResolution));
        return;
    }
    const double newLado = janela_.Lado / factor;
    const double d = std::abs(janela_.Lado - newLado);
    janela_.Lado = newLado;
    // Shifting the corner by d * fx keeps the map point under the pointer still: from Lado 1 to
    // 0.982 at fx = 0.5 it moves 0.009. When zooming in, a corner at 0 stays there; when zooming
    // out, it stops at 0.
    if (delta > 0) {
        if (janela_.x != 0)
            janela_.x += d * fx;
        if (janela_.y != 0)
            janela_.y += d * fy;
    } else {
        janela_.x = std::max(0.0, janela_.x - d * fx);
        janela_.y = std::max(0.0, janela_.y - d * fy);
    }
    clampCorner();
    // Each wheel step is an entry of its own, so ZoomOut takes them back one at a time.
    history_.push_back(janela_);
    updateScrollBars();
}

} // namespace meshview
