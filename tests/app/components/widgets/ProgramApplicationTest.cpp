// The program's last net: an exception that a slot or an event handler lets
// escape reaches the user as the program's error box and the program log,
// and the event loop, a modal loop included, goes on.
#include "DatabaseError.h"
#include "ProgramApplication.h"
#include "TAppControl.h"
#include "WidgetTestSupport.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class ProgramNet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dynamic_cast<corvane::ProgramApplication*>(QCoreApplication::instance()), nullptr)
            << "the test host runs on a plain application object";
        if (!AppControl)
            ownControl = std::make_unique<TAppControl>();
    }
    // The program log's lines that name `text`.
    static int logLines(const QString& text)
    {
        int n = 0;
        for (const QString& l : AppControl->GetLog())
            n += l.contains(text) ? 1 : 0;
        return n;
    }

    std::unique_ptr<TAppControl> ownControl;
    MessageBoxRecorder boxes;
};

// A dialog whose "falha" button runs `throws` (connected as `tipo`) and
// whose "fecha" button accepts it.
struct DialogoQueFalha {
    DialogoQueFalha(std::function<void()> throws, Qt::ConnectionType tipo)
    {
        auto* lay = new QVBoxLayout(&dialog);
        falha = new QPushButton(QStringLiteral("falha"), &dialog);
        fecha = new QPushButton(QStringLiteral("fecha"), &dialog);
        lay->addWidget(falha);
        lay->addWidget(fecha);
        QObject::connect(falha, &QPushButton::clicked, &dialog, std::move(throws), tipo);
        QObject::connect(fecha, &QPushButton::clicked, &dialog, &QDialog::accept);
    }
    QDialog dialog;
    QPushButton* falha = nullptr;
    QPushButton* fecha = nullptr;
};

class ProgramNetModal : public ProgramNet, public ::testing::WithParamInterface<Qt::ConnectionType> {};

TEST_P(ProgramNetModal, AThrowingSlotInsideAModalWindowIsShownAndTheWindowStaysUsable)
{
#if defined(__SANITIZE_ADDRESS__)
    // Qt's widget libraries are built without exceptions: what passes
    // through their frames skips their clean-ups, so a few bytes of Qt's own
    // stay behind. The sanitizer build checks the queued slot only.
    if (GetParam() == Qt::DirectConnection)
        GTEST_SKIP() << "Qt's widget frames keep what they hold when an exception passes through them";
#endif
    int chamadas = 0;
    DialogoQueFalha d(
        [&] {
            ++chamadas;
            throw std::runtime_error("O arquivo de ventos não pôde ser lido.");
        },
        GetParam());
    bool abertoDepois = false, modalDepois = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(d.falha, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The box was answered; the same window is still the modal one.
        abertoDepois = d.dialog.isVisible();
        modalDepois = QApplication::activeModalWidget() == &d.dialog;
        // It still works: the same button again, then the one that closes it.
        QTest::mouseClick(d.falha, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseClick(d.fecha, Qt::LeftButton);
    });
    // A dialog left stuck would hang the test: closed after a while.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, &d.dialog, &QDialog::reject);
    guarda.start(10000);
    EXPECT_EQ(d.dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(abertoDepois);
    EXPECT_TRUE(modalDepois);
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(boxes.texts, QStringList(2, QStringLiteral("O arquivo de ventos não pôde ser lido.")));
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests.front().type, mtError);
    EXPECT_EQ(boxes.requests.front().parent, &d.dialog) << "the box belongs to the window the error came from";
    EXPECT_EQ(logLines(QStringLiteral("O arquivo de ventos não pôde ser lido.")), 2);
}

INSTANTIATE_TEST_SUITE_P(Ligacoes, ProgramNetModal, ::testing::Values(Qt::DirectConnection, Qt::QueuedConnection),
                         [](const auto& info) {
                             return std::string(info.param == Qt::DirectConnection ? "Direct" : "Queued");
                         });

TEST_F(ProgramNet, WhatEscapesFromAnEventIsSaidOnceAndAnAbortNotAtAll)
{
    struct Caso {
        const char* nome;
        std::function<void()> lanca;
        QStringList caixas;
    };
    const std::vector<Caso> casos = {
        {"error of the database",
         [] { throw corvane::DatabaseError(QStringLiteral("database is locked"), 5); },
         {QStringLiteral("database is locked")}},
        {"abort", [] { throw corvane::EAbort(); }, {}},
        {"no std::exception", [] { throw 42; }, {corvane::unknownExceptionText()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        boxes.texts.clear();
        QObject alvo;
        bool depois = false;
        QTimer::singleShot(0, &alvo, c.lanca);
        QTimer::singleShot(0, &alvo, [&] { depois = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return depois; }, 5000)) << "the event loop stopped";
        EXPECT_EQ(boxes.texts, c.caixas);
    }
}

TEST_F(ProgramNet, AnErrorWhileTheNetsBoxIsUpIsLoggedWithoutASecondBox)
{
    QObject alvo;
    boxes.onBox = [&](const corvane::MessageRequest&) {
        // The box's own events reach a failing handler again.
        QTimer::singleShot(0, &alvo, [] { throw std::runtime_error("de novo"); });
        QCoreApplication::processEvents();
    };
    QTimer::singleShot(0, &alvo, [] { throw std::runtime_error("primeiro"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 5000));
    boxes.onBox = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("primeiro")});
    EXPECT_EQ(logLines(QStringLiteral("de novo")), 1);
}

} // namespace
