// The preview boxes of the animation manager: the palette grid and the
// frame on its logical screen, with what the pointer is over.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "GIFImage.h"
#include "GIFTree.h"

namespace animador {

// The cells of a colour map; a double click picks a new colour. Painted
// without a map it reports kSemMapa as the program's error.
class PaletteBox : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kSemMapa = "Internal error: TPaintBox.Tag = 0";
    explicit PaletteBox(QWidget* parent = nullptr);
    void setMap(gif::TGIFColorMap* map);
    gif::TGIFColorMap* map() const { return map_; }
    const gif::TLayoutPaleta& layout() const { return layout_; }
    void relayout();
    // Text of the information bar for a point ("  Indice: ..."), empty outside.
    QString info(int x, int y) const;
    std::function<void(const QString&)> onInfo;
    // Asked for the new colour of an entry (the colour dialog by default).
    std::function<bool(QRgb& cor)> pedeCor;
    std::function<void(int indice, QRgb cor)> onCor;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    gif::TGIFColorMap* map_ = nullptr;
    gif::TLayoutPaleta layout_;
    bool semMapaInformado_ = false;
};

// A frame drawn at its place on the image's logical screen, 4 pixels in.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);
    void setFrame(const gif::TGIFImage* img, const gif::TGIFFrame* frame);
    QString info(int x, int y) const;
    std::function<void(const QString&)> onInfo;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    const gif::TGIFImage* img_ = nullptr;
    const gif::TGIFFrame* frame_ = nullptr;
    QImage picture_;
    std::vector<uint8_t> pixels_; // the frame's, decoded while it is shown
};

// The information bar text of a colour.
QString TextoCor(int indice, QRgb cor);

} // namespace animador
