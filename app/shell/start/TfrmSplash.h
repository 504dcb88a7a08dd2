// The splash window of the program's start, which also serves as the About
// box: its first creation shows only the picture; every later one shows the
// picture, the version line and the OK button.
#pragma once

#include "FormZv.h"

#include <QPixmap>

class QLabel;
class QPushButton;

class TfrmSplash : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    // A new About box, shown modally and freed when it closes.
    static void ShowAbout();

    // True until the first window is created: that one is the splash.
    static bool PrimeiraCriacao;

    // "Versão 12c-QX (64-Bits) build 9" for major 12, minor 3, build 9; the
    // letter is the character of code minor + 96.
    static QString VersionLine(int major, int minor, int build);

    // The picture of the window, drawn for the given size.
    static QPixmap SplashPicture(QSize size);

    QWidget* pnlImagem = nullptr;
    QLabel* imgSplash = nullptr;
    QLabel* lblVersao = nullptr;
    QPushButton* btnLogin = nullptr;

    static constexpr int kClientWidth = 503;
    static constexpr int kClientHeight = 453;
    static constexpr int kPictureHeight = 420;

private:
    void FormCreate();
    void centreOnMainWindow();
};
