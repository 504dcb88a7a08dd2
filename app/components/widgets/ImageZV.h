// The picture control: a picture laid out in a fixed box unscaled, stretched
// to fill it, or scaled with its proportions kept (and centred). Vector
// pictures (SVG) take the place of metafiles and are drawn at the new size.
#pragma once

#include "ZvCommon.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class QSvgRenderer;

enum TStretchType { stNone, stProportional, stFullStretch };

class TImageZV : public QWidget {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TImageZV(QWidget* parent = nullptr);
    ~TImageZV() override;

    TStretchType Stretch() const { return stretchType_; }
    void setStretch(TStretchType t);
    bool Center() const { return center_; }
    void setCenter(bool c) { center_ = c; }
    // The box the picture is laid out in (the control's bounds at creation).
    int OriginalLeft() const { return box_.x(); }
    void setOriginalLeft(int v) { box_.moveLeft(v); }
    int OriginalTop() const { return box_.y(); }
    void setOriginalTop(int v) { box_.moveTop(v); }
    int OriginalWidth() const { return box_.width(); }
    void setOriginalWidth(int v) { box_.setWidth(v); }
    int OriginalHeight() const { return box_.height(); }
    void setOriginalHeight(int v) { box_.setHeight(v); }
    // The box takes the control's current bounds.
    void Loaded() { box_ = geometry(); }

    // Loads a picture (SVG or any image kind Qt reads) and lays it out.
    bool LoadFromFile(const QString& fileName);
    bool LoadFromData(const QByteArray& data);
    // Size of the picture; for a vector picture, the size it is drawn at.
    QSize PictureSize() const { return pictureSize_; }
    bool IsVector() const { return svg_ != nullptr; }
    bool Stretched() const { return stretched_; }

    void Layout();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TStretchType stretchType_ = stNone;
    bool center_ = false;
    bool stretched_ = false;
    QRect box_;
    QPixmap pixmap_;
    std::unique_ptr<QSvgRenderer> svg_;
    QSize pictureSize_;
};
