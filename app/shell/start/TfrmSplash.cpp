/*
 * Builds one window that takes either of two forms, chosen in FormCreate by a static flag that the
 * first construction clears. The constructor lays out the picture, version label and button, with
 * the last two hidden, and FormCreate then either trims the window to the picture or reveals them.
 * The picture is painted in code, so no image file is needed. Both forms end by centring
 * themselves, which relies on their final size.
 */
#include "TfrmSplash.h"

#include "DelphiFormat.h"
#include "ProgramaCorvane.h"
#include "globalzv.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <cmath>

bool TfrmSplash::PrimeiraCriacao = true;

// FormCreate comes last because it uses the label and button made here.
TfrmSplash::TfrmSplash(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Corvane"));
    setFixedSize(kClientWidth, kClientHeight);

    pnlImagem = new QWidget(this);
    pnlImagem->setObjectName(QStringLiteral("pnlImagem"));
    pnlImagem->setGeometry(0, 0, kClientWidth, kPictureHeight);
    imgSplash = new QLabel(pnlImagem);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(pnlImagem->rect());
    imgSplash->setPixmap(SplashPicture(pnlImagem->size()));

    lblVersao = new QLabel(this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    lblVersao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersao->setGeometry(8, kPictureHeight + 6, 400, 22);
    lblVersao->hide();

    btnLogin = new QPushButton(QStringLiteral("OK"), this);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setToolTip(QStringLiteral("Confirma"));
    btnLogin->setGeometry(kClientWidth - 87, kPictureHeight + 4, 80, 26);
    btnLogin->hide();
    // Closes the dialog with mrOk as its modal result.
    connect(btnLogin, &QPushButton::clicked, this, [this] { done(mrOk); });

    FormCreate();
}

void TfrmSplash::FormCreate()
{
    // No border and no border icons.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (PrimeiraCriacao) {
        // The splash proper: the version line and the button lie below the
        // visible area.
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        // The height becomes 424, while the button starts at 424 and the label at 426, so both
        // fall outside the window.
        setFixedSize(kClientWidth, kPictureHeight + 4);
        PrimeiraCriacao = false;
        centreOnMainWindow();
        return;
    }
    // The version text is set only when GetExeVersion returns 0; otherwise the label is shown
    // empty.
    quint16 major = 0, minor = 0, build = 0;
    if (GetExeVersion(major, minor, build) == 0)
        lblVersao->setText(VersionLine(major, minor, build));
    lblVersao->show();
    btnLogin->show();
    btnLogin->setDefault(true);
    centreOnMainWindow();
}

void TfrmSplash::centreOnMainWindow()
{
    // Uses the main window only while it is visible, else the primary screen without its reserved
    // areas. With neither, the rectangle stays invalid and the window is not moved.
    QRect area;
    if (QWidget* main = corvane::programMainWindow(); main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void TfrmSplash::ShowAbout()
{
    // Expects the splash to have been created earlier, because the first window of the process
    // takes the form without a button. The local object lives until ShowModal returns.
    TfrmSplash about;
    about.ShowModal();
}

QString TfrmSplash::VersionLine(int major, int minor, int build)
{
    // Minor versions 1 to 26 give the letters a to z; 0 would give the character before "a".
    return Format(QStringLiteral("%s%d%s-QX (64-Bits) build %d"),
                  {QStringLiteral("Versão "), major, QString(QChar(minor + 96)), build});
}

QPixmap TfrmSplash::SplashPicture(QSize size)
{
    // A new pixmap has undefined contents, so the gradient must fill all of it before anything
    // else is drawn.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();

    // Sky into deep water.
    QLinearGradient water(0, 0, 0, h);
    water.setColorAt(0.0, QColor(0xd8, 0xee, 0xf4));
    water.setColorAt(0.38, QColor(0x6f, 0xb7, 0xcf));
    water.setColorAt(1.0, QColor(0x0b, 0x3a, 0x62));
    p.fillRect(pixmap.rect(), water);

    // Swell lines, longer and fainter towards the horizon.
    for (int k = 0; k < 7; ++k) {
        const double y0 = h * (0.42 + 0.08 * k);
        const double amplitude = 3.0 + 1.6 * k;
        const double wavelength = 70.0 + 22.0 * k;
        QPainterPath crest;
        crest.moveTo(0, y0);
        for (double x = 0; x <= w; x += 4)
            crest.lineTo(x, y0 + amplitude * std::sin(2 * M_PI * x / wavelength + k));
        p.setPen(QPen(QColor(255, 255, 255, 40 + 12 * k), 1.2 + 0.3 * k));
        p.drawPath(crest);
    }

    // A shoreline on the right.
    QPainterPath shore;
    // The outline drops from the right edge at 30% of the height to a point at 40%, then returns
    // along that level, leaving a wedge of land.
    shore.moveTo(w, h * 0.30);
    shore.cubicTo(w * 0.86, h * 0.34, w * 0.80, h * 0.40, w * 0.74, h * 0.40);
    shore.lineTo(w, h * 0.40);
    shore.closeSubpath();
    p.fillPath(shore, QColor(0xc9, 0xb0, 0x7a));

    p.setPen(QColor(0x0b, 0x2e, 0x4f));
    QFont title(QStringLiteral("Sans Serif"), 40, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(0, h * 0.07, w, h * 0.18), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Corvane"));
    QFont subtitle(QStringLiteral("Sans Serif"), 12);
    p.setFont(subtitle);
    p.drawText(QRectF(0, h * 0.24, w, h * 0.08), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Modelagem hidrodinâmica de regiões costeiras e estuarinas"));
    // Painting must end before the pixmap is returned, as it may not be copied while a painter is
    // active on it.
    p.end();
    return pixmap;
}
