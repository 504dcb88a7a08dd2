// The map image: a zoomable, scrollable window over the world rectangle of a
// map, drawn into a cached picture. Hosts paint their content on the picture
// in OnAfterDraw; rubber bands, drag markers and flashes go on an overlay
// painted above the picture, so they never damage it.
#pragma once

#include "ImageZV.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include <QScrollBar>
class QSvgRenderer;

namespace meshview {

// A view window in normalised map coordinates (the whole map is the unit
// square, origin top-left, y downward): corner (x, y), Lado the fraction of
// the map one map extent covers, Aspecto the map's width-to-height ratio.
struct TJanela {
    double x = 0;
    double y = 0;
    double Lado = 1;
    double Aspecto = 1;
};
using TJanelas = std::vector<TJanela>;

class TImageMap : public TImageZV {
    Q_OBJECT
public:
    using TRegionEvent = std::function<void(TImageMap* sender, int x, int y, int region)>;
    using TZoomEvent = std::function<void(TImageMap* sender)>;
    using TProjecaoEvent = std::function<void(TImageMap* sender, int& X, int& Y, double XReal, double YReal)>;
    using TProjecaoInversaEvent = std::function<void(TImageMap* sender, int X, int Y, double& XReal, double& YReal)>;
    using TAfterDraw = std::function<void(TImageMap* sender)>;
    using TMouseEvent = std::function<void(TImageMap* sender, QMouseEvent* e)>;

    explicit TImageMap(QWidget* parent = nullptr);
    ~TImageMap() override;

    // After the window is laid out: records the designed box and places the
    // scroll bars beside the image (range 0..2000).
    void Loaded();

    // ---- world rectangle of the whole map and the visible world window
    double RealXI() const { return realXI_; }
    double RealYI() const { return realYI_; }
    double RealXF() const { return realXF_; }
    double RealYF() const { return realYF_; }
    void SetRealXI(double v) { realXI_ = v; }
    void SetRealYI(double v) { realYI_ = v; }
    void SetRealXF(double v) { realXF_ = v; }
    void SetRealYF(double v) { realYF_ = v; }
    double WindowXI() const { return windowXI_; }
    double WindowYI() const { return windowYI_; }
    double WindowXF() const { return windowXF_; }
    double WindowYF() const { return windowYF_; }

    // ---- look and behaviour
    QColor BackGroundColor() const { return backGround_; }
    void setBackGroundColor(const QColor& c) { backGround_ = c; }
    bool DeveLimparBckGrnd() const { return limpaFundo_; }
    void setDeveLimparBckGrnd(bool on) { limpaFundo_ = on; }
    Qt::CursorShape MapCursor() const { return mapCursor_; }
    void setMapCursor(Qt::CursorShape c) { mapCursor_ = c; }
    Qt::CursorShape NoMapCursor() const { return noMapCursor_; }
    void setNoMapCursor(Qt::CursorShape c) { noMapCursor_ = c; }
    const QStringList& Map() const { return map_; }
    QStringList& Map() { return map_; }
    void setMap(const QStringList& lines) { map_ = lines; }
    int WidthMap() const { return widthMap_; }
    int HeightMap() const { return heightMap_; }
    bool ShowMap() const { return showMap_; }
    void SetShowMap(bool on) { showMap_ = on; }
    bool ZoomIn() const { return zoom_; }
    void SetZoomIn(bool on) { zoom_ = on; }
    bool Arrasto() const { return arrasto_; }
    void SetArrasto(bool on) { arrasto_ = on; }
    bool ScrollBarHorizontal() const { return hasHBar_; }
    void setScrollBarHorizontal(bool on);
    bool ScrollBarVertical() const { return hasVBar_; }
    void setScrollBarVertical(bool on);
    QScrollBar* HorizontalBar() const { return hBar_; }
    QScrollBar* VerticalBar() const { return vBar_; }
    const TJanela& Janela() const { return janela_; }
    const TJanelas& Historico() const { return history_; }
    int ActiveRegion() const { return actRegion_; }

    // ---- events
    void setOnOverRegion(TRegionEvent f) { onOverRegion_ = std::move(f); }
    void setOnClickRegion(TRegionEvent f) { onClickRegion_ = std::move(f); }
    void setOnEndZoom(TZoomEvent f) { onEndZoom_ = std::move(f); }
    void setOnCallProjecao(TProjecaoEvent f) { projecao_ = std::move(f); }
    void setOnCallProjecaoInversa(TProjecaoInversaEvent f) { projecaoInversa_ = std::move(f); }
    void setOnAfterDraw(TAfterDraw f) { afterDraw_ = std::move(f); }
    void setOnMouseDown(TMouseEvent f) { onMouseDown_ = std::move(f); }
    void setOnMouseMove(TMouseEvent f) { onMouseMove_ = std::move(f); }
    void setOnMouseUp(TMouseEvent f) { onMouseUp_ = std::move(f); }
    // A left press and release inside the image (before the release's own
    // event); with panning on, a press that moved further than the drag
    // distance is a pan, not a click. The double click comes before the
    // press it also delivers, and the release after it makes no click.
    void setOnClick(TMouseEvent f) { onClick_ = std::move(f); }
    void setOnDblClick(TMouseEvent f) { onDblClick_ = std::move(f); }
    void setOnMouseLeave(TZoomEvent f) { onMouseLeave_ = std::move(f); }

    // ---- the picture hosts draw on, and the overlay above it
    QImage& Picture() { return picture_; }
    QImage& Overlay() { return overlay_; }
    void ClearOverlay();

    // ---- background map (SVG or any picture Qt reads); loading clears the
    // region lines. A failed load still fits and resets, then throws.
    void LoadWMF(const QImage& picture);
    void LoadWMFFromFile(const QString& nomeArq, bool semTransf = false);
    void LoadWMFFromBlob(const QByteArray& data);
    void ClearMap();
    void ClearTransformation();

    // ---- drawing and size
    void Resize(int newWidth, int newHeight);
    void Refresh();
    void LimpaFundo();

    // ---- coordinates
    void RealToWindow(double xReal, double yReal, int& posX, int& posY) const;
    void WindowToReal(int posX, int posY, double& realX, double& realY) const;
    void JanelaToWindow(double xJanela, double yJanela, int& posX, int& posY) const;
    void WindowToJanela(int posX, int posY, double& xJanela, double& yJanela) const;
    void PegaDadosJanelaVista(double& jx, double& jy, double& jwidth, double& jheight) const;
    void PosicionaJanelaVista(double x, double y);
    void Arrasta(int dX, int dY);
    void MoveJanela(double dx, double dy);

    // ---- zoom
    void ZoomTo(double x0, double y0, double xf, double yf);
    void ZoomOut();
    void ZoomClear();
    void SalvaZoom(TJanelas& zooms) const { zooms = history_; }
    void RecuperaZoom(const TJanelas& zooms);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void extent(double& w, double& h) const;
    void redraw(bool withAfterDraw);
    void setSize(int newWidth, int newHeight);
    void updateScrollBars();
    void onScroll();
    bool zoomRect(double px, double py, double pw, double ph);
    void restoreHistory(size_t k);
    void fitMap(double mapWidth, double mapHeight);
    void clampCorner();
    void resizeToBox();
    QSizeF metafileSize() const;

    QStringList map_;
    int actRegion_ = -1;
    QColor backGround_ = Qt::black;
    bool mouseDown_ = false;
    bool mouseMoveDown_ = false;
    QPoint dragStart_, dragEnd_;
    Qt::CursorShape mapCursor_ = Qt::PointingHandCursor;
    Qt::CursorShape noMapCursor_ = Qt::ArrowCursor;
    QImage mapImage_;
    std::unique_ptr<QSvgRenderer> mapSvg_;
    QImage picture_;
    QImage overlay_;
    double windowXI_ = 0, windowXF_ = 0, windowYI_ = 0, windowYF_ = 0;
    double realXI_ = 0, realYI_ = 0, realXF_ = 0, realYF_ = 0;
    int widthMap_ = 0, heightMap_ = 0;
    bool zoom_ = false;
    bool arrasto_ = true;
    bool showMap_ = false;
    bool limpaFundo_ = false;
    TJanela janela_;
    TJanelas history_;
    QPointer<QScrollBar> hBar_, vBar_;
    bool hasHBar_ = false, hasVBar_ = false;
    bool scrollProgrammatic_ = false;
    bool redimensionando_ = false; // the image's own resize: its caller redraws
    QRect rubberBand_;
    TRegionEvent onOverRegion_, onClickRegion_;
    TZoomEvent onEndZoom_;
    TProjecaoEvent projecao_;
    TProjecaoInversaEvent projecaoInversa_;
    TAfterDraw afterDraw_;
    TMouseEvent onMouseDown_, onMouseMove_, onMouseUp_;
    TMouseEvent onClick_, onDblClick_;
    TZoomEvent onMouseLeave_;
    bool clicado_ = false; // the press may end in a click
};

} // namespace meshview
