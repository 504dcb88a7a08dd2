/*
 * Checks the two faces of one window class: the bare splash, and the about box with version line
 * and button. The constructor consults PrimeiraCriacao and clears it, so the cases build one
 * splash before they look at an about box. The version line comes from the application's version
 * text, which therefore has to be set before the window is created.
 */
#include "StartTestSupport.h"
#include "TfrmSplash.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The first window of a case is the splash; the version comes from the
// application's version text.
class Splash : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedVersion_ = QCoreApplication::applicationVersion();
        TfrmSplash::PrimeiraCriacao = true;
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(savedVersion_); }
    QString savedVersion_;
};

} // namespace

TEST_F(Splash, FirstCreationShowsOnlyThePictureLaterOnesTheVersionAndTheButton)
{
    QCoreApplication::setApplicationVersion("12.3.1.9");
    TfrmSplash splash;
    EXPECT_FALSE(TfrmSplash::PrimeiraCriacao);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.height(), TfrmSplash::kPictureHeight + 4);
    EXPECT_EQ(splash.width(), TfrmSplash::kClientWidth);
    splash.show();
    EXPECT_TRUE(splash.pnlImagem->isVisible());
    EXPECT_FALSE(splash.lblVersao->isVisible());
    EXPECT_FALSE(splash.btnLogin->isVisible());
    // Label and button lie below what the splash shows.
    EXPECT_GE(splash.lblVersao->geometry().top(), splash.height());
    // The controls exist in the splash too but start below its bottom edge, out of sight even if
    // they were shown.
    EXPECT_GE(splash.btnLogin->geometry().top(), splash.height());

    TfrmSplash about;
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.height(), TfrmSplash::kClientHeight);
    about.show();
    EXPECT_TRUE(about.lblVersao->isVisible());
    EXPECT_TRUE(about.btnLogin->isVisible());
    EXPECT_EQ(about.lblVersao->text(), "Versão 12c-QX (64-Bits) build 9");
    EXPECT_EQ(about.btnLogin->toolTip(), "Confirma");
    EXPECT_LE(about.btnLogin->geometry().bottom(), about.height());
}

TEST_F(Splash, VersionLetterIsTheCharacterOfTheMinorNumberPlus96)
{
    struct Case {
        const char* version;
        const char* line;
    };
    const Case cases[] = {
        {"12.3.1.9", "Versão 12c-QX (64-Bits) build 9"},
        {"12.1.0.5", "Versão 12a-QX (64-Bits) build 5"},
        {"7.0.0.140", "Versão 7`-QX (64-Bits) build 140"},
        // Three parts: the last one is the build.
        {"0.1.3", "Versão 0a-QX (64-Bits) build 3"},
    };
    // Uses up the first creation, so that every window in the loop is an about box.
    TfrmSplash first; // the splash proper
    for (const Case& c : cases) {
        QCoreApplication::setApplicationVersion(c.version);
        TfrmSplash about;
        EXPECT_EQ(about.lblVersao->text(), QString::fromUtf8(c.line)) << c.version;
    }
    EXPECT_EQ(TfrmSplash::VersionLine(12, 0, 9), "Versão 12`-QX (64-Bits) build 9");
}

TEST_F(Splash, WithoutAVersionTheAboutBoxStillOffersItsButton)
{
    QCoreApplication::setApplicationVersion("");
    TfrmSplash first;
    TfrmSplash about;
    about.show();
    EXPECT_TRUE(about.lblVersao->text().isEmpty());
    EXPECT_TRUE(about.btnLogin->isVisible());
}

TEST_F(Splash, AboutBoxIsModalAndClosesWithOk)
{
    QCoreApplication::setApplicationVersion("12.3.1.9");
    TfrmSplash first;
    QString shown;
    bool sawButton = false;
    bool modal = false;
    // Queued before ShowAbout(), which returns only after the box closes: the timer fires in the
    // box's own event loop, reads it and clicks the button.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<TfrmSplash*>(w);
            if (box && box != &first && box->isVisible()) {
                modal = box == QApplication::activeModalWidget();
                shown = box->lblVersao->text();
                sawButton = box->btnLogin->isVisible();
                box->btnLogin->click();
            }
        }
    });
    TfrmSplash::ShowAbout();
    EXPECT_EQ(shown, "Versão 12c-QX (64-Bits) build 9");
    EXPECT_TRUE(sawButton);
    EXPECT_TRUE(modal);
    // The box is freed when it closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the splash built by this case may remain among the top-level windows; a second one
    // would be a box that was not freed.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(!qobject_cast<TfrmSplash*>(w) || w == &first);
}
