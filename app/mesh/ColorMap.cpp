/*
 * Shows a colour scale in a small tool window: a column of painted bands beside read-only values.
 * CriaJanela reuses one window, and setUp stores the colours and rebuilds the value edits.
 * FormShow then spreads the colours and paints them into an image, which paintEvent merely copies
 * to the screen. setUp must therefore come before FormShow, which runs from showEvent or directly
 * when the window is already visible.
 */
#include "ColorMap.h"

#include "ScreenFit.h"

#include "DelphiFormat.h"
#include "EditNum.h"
#include "Extensions.h"
#include "SecurityZV.h"
#include "TAppControl.h"

#include <QPainter>
#include <QPointer>

namespace meshview {

namespace {
constexpr int kPapelLeft = 4, kPapelTop = 19, kPapelWidth = 37;
constexpr int kEditHeight = 18;
} // namespace

// Each channel moves by a fixed step of (last - first) / n, counted from the first colour. From 0
// to 255 with n = 5 the step is 51, giving 0, 51, 102, 153 and 204; the last colour is approached
// but not reached. Zero or negative n gives an empty map, which also avoids the division by zero.
TColorMap SpreadColours(TColor first, TColor last, int n)
{
    TColorMap out;
    if (n <= 0)
        return out;
    auto channels = [](TColor c) {
        return std::array<double, 3>{double(c / 65536), double((c & 0xFF00) / 256), double(c & 0xFF)};
    };
    const auto a = channels(first), b = channels(last);
    for (int i = 0; i < n; ++i) {
        TColor c = 0;
        for (int k = 0; k < 3; ++k) {
            const double step = (b[k] - a[k]) / n;
            // Channels are taken from the highest byte down, and each pass shifts the earlier ones
            // up by 8 bits, so the bytes return to the order in which they were split.
            c = c * 256 + static_cast<TColor>(Round(a[k] + step * i));
        }
        out.push_back(c);
    }
    return out;
}

QColor ToQColor(TColor c)
{
    // TColor keeps red in the lowest byte, the reverse of the usual RGB order: 0x0000FF is pure
    // red.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TfrmColorMap::TfrmColorMap(QWidget* owner) : TFormZv(owner)
{
    setWindowTitle(QString::fromUtf8("Escala de Cores"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(136, 139);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    lblUnidade_ = new QLabel(this);
    lblUnidade_->setAlignment(Qt::AlignCenter);
    lblUnidade_->setGeometry(52, 4, 50, 13);
    lblCor_ = new QLabel(QStringLiteral("Cor"), this);
    lblCor_->setAlignment(Qt::AlignCenter);
    lblCor_->setGeometry(4, 4, 37, 13);
}

TfrmColorMap* TfrmColorMap::CriaJanela(int originalTop, int originalLeft, const std::vector<double>& esc,
                                       const QString& unidade, TColor primeiraCor, TColor ultimaCor, bool viewAsModal,
                                       int numCasasDecimais)
{
    // The QPointer turns null by itself when the window is destroyed, so the next call makes a new
    // one and does not touch a dead pointer.
    static QPointer<TfrmColorMap> single;
    TfrmColorMap* w = single.data();
    if (AppControl)
        AppControl->CriaForm(w);
    else if (!w)
        w = new TfrmColorMap();
    single = w;
    w->setUp(esc, unidade, primeiraCor, ultimaCor, numCasasDecimais);
    // The width is also the shift to the left that puts the window against the host's left edge.
    // With the label at 52 and 50 wide it is 122, so a host at 500 gets the scale at 378.
    const int width = w->lblUnidade_->x() + w->lblUnidade_->width() + 20;
    const int height = 2 * kPapelTop + w->papelHeight_ + 25;
    w->setGeometry(originalLeft - width, originalTop, width, height);
    // Beside a host at the screen's left edge the scale would open off the
    // screen: it is moved onto it.
    corvane::fitToScreen(w);
    // A visible window gets no new showEvent from show(), so the bands of the new scale must be
    // painted from here.
    if (w->isVisible())
        w->FormShow(); // already shown: a new scale repaints at once
    if (viewAsModal)
        w->exec();
    else
        w->show();
    return w;
}

void TfrmColorMap::setUp(const std::vector<double>& esc, const QString& unidade, TColor first, TColor last,
                         int decimals)
{
    // The number of values can differ between calls, so the old edits are deleted and made anew.
    for (TEditNum* e : escala_)
        delete e;
    escala_.clear();
    map_.clear();
    lblUnidade_->setText(unidade);
    numCores_ = static_cast<int>(esc.size());
    corInicial_ = first;
    corFinal_ = last;
    for (int i = 0; i < numCores_; ++i) {
        auto* e = new TEditNum(this);
        // One band of the paper each: the edits meet and never cover one another.
        e->setFixedHeight(kEditHeight);
        e->setGeometry(lblUnidade_->x(), i * kEditHeight + kPapelTop, lblUnidade_->width(), kEditHeight);
        e->setDecimalPlaces(decimals);
        e->setValue(esc[i]);
        e->S()->setAccessLevel(alReadOnly);
        e->setReadOnly(true);
        escala_.push_back(e);
    }
    papelHeight_ = kEditHeight * numCores_;
}

void TfrmColorMap::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    FormShow();
}

void TfrmColorMap::FormShow()
{
    map_ = SpreadColours(corInicial_, corFinal_, numCores_);
    paintBands();
}

void TfrmColorMap::paintBands()
{
    // The height is kept at 1 or more because an image of height 0 is null and cannot be painted
    // on. An empty scale gives one white row.
    papel_ = QImage(kPapelWidth, std::max(papelHeight_, 1), QImage::Format_RGB32);
    papel_.fill(Qt::white);
    QPainter p(&papel_);
    // A single value fills the whole image with its one band.
    const int a = numCores_ > 1 ? papelHeight_ / (numCores_ - 1) : papelHeight_;
    for (int i = 0; i < numCores_; ++i) {
        const QColor c = ToQColor(map_[i]);
        p.setPen(c);
        p.setBrush(c);
        p.drawRect(0, a * i, kPapelWidth, a);
    }
    update();
}

void TfrmColorMap::paintEvent(QPaintEvent* e)
{
    TFormZv::paintEvent(e);
    QPainter p(this);
    // Before the first FormShow there is no image yet, and only the form itself is painted.
    if (!papel_.isNull())
        p.drawImage(kPapelLeft, kPapelTop, papel_);
}

} // namespace meshview
