// The wait window, the time gauge, the base model window and the question
// centred on a window.
#include "Aguarde.h"
#include "FormZv.h"
#include "WidgetTestSupport.h"
#include "formCorvane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <functional>

TEST(WaitWindow, ProgressClosesExactlyAtTheMaximum)
{
    TfrmAguarde* w = TfrmAguarde::Configura(10, false);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->height(), 75);
    EXPECT_TRUE(w->btnCancela()->isHidden());
    EXPECT_EQ(w->gauAnima()->y(), 5);
    w->passo("Lendo", 4);
    EXPECT_EQ(w->txtMsg()->text(), "Lendo");
    EXPECT_TRUE(w->isVisible());
    w->passo("Gravando", 6);
    EXPECT_FALSE(w->isVisible());

    TfrmAguarde* again = TfrmAguarde::Configura(5, true);
    EXPECT_EQ(again, w); // one window, reused
    EXPECT_EQ(again->height(), 124);
    EXPECT_FALSE(again->btnCancela()->isHidden());
    EXPECT_EQ(again->gauAnima()->value(), 0);
    again->passo("", 7); // passing over the maximum does not close it
    EXPECT_TRUE(again->isVisible());
    again->close();
}

TEST(WaitWindow, CancelAsksFirst)
{
    MessageBoxRecorder boxes;
    TfrmAguarde* w = TfrmAguarde::Configura(10, true);
    boxes.answers = {mrNo, mrYes};
    w->btnCancela()->click();
    EXPECT_FALSE(w->Cancelado());
    EXPECT_TRUE(w->isVisible());
    w->btnCancela()->click();
    EXPECT_TRUE(w->Cancelado());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(boxes.texts.value(0), "Deseja realmente cancelar a execução?");
    TfrmAguarde::Configura(10, true);
    EXPECT_FALSE(w->Cancelado());
    w->close();
}

// A box of the task (a message while an animation is made) opens above the
// window: the window leaves the top while any modal box is up, a window that
// is not modal leaves it on top, and it is on top again once the boxes close.
TEST(WaitWindow, EveryModalBoxOfTheTaskIsAboveIt)
{
    TfrmAguarde* w = TfrmAguarde::Configura(10, true);
    ASSERT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QWidget solta;
    solta.show();
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "a window that is not modal";
    std::vector<bool> noTopo, visivel;
    QMessageBox caixa(QMessageBox::Information, "Informação",
                      "Não será gerado os vetores pois o campo é constante e igual a 0.");
    QTimer::singleShot(0, [&] {
        noTopo.push_back(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        visivel.push_back(w->isVisible());
        // A question over the box: still below both.
        QMessageBox pergunta(QMessageBox::Question, "Confirmação", "Continua?");
        QTimer::singleShot(0, [&] {
            noTopo.push_back(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            pergunta.done(0);
        });
        pergunta.exec();
        noTopo.push_back(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        caixa.done(0);
    });
    caixa.exec();
    EXPECT_EQ(noTopo, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(visivel, (std::vector<bool>{true}));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->isVisible());
    w->close();
}

TEST(WaitWindow, TheProgramsPointerIsClearedWhenTheWindowIsFreed)
{
    // Made by the application control (or any owner) and freed there, the
    // next Configura must not reach the freed window.
    auto* w = new TfrmAguarde();
    TfrmAguarde* antes = frmAguarde;
    frmAguarde = w;
    delete w;
    EXPECT_EQ(frmAguarde, nullptr);
    frmAguarde = antes;
    auto* outra = new TfrmAguarde();
    delete outra; // another window's end leaves the program's one alone
    EXPECT_EQ(frmAguarde, antes);
}

TEST(BaseWindow, SizeIsKeptUnderItsKeyAndRecalledOnShow)
{
    QTemporaryDir home; // the settings of this test stay in a scratch folder
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const QString key = "Teste\\Janelas" + QUuid::createUuid().toString(QUuid::Id128);
    TFormZv::SetPropertiesKey(key);
    {
        TFormZv w;
        w.setObjectName("frmMedidas");
        w.setRecalledProperties(rpSize);
        w.resize(432, 321);
    } // closing writes the size
    QSettings s("Corvane", "Corvane");
    EXPECT_EQ(s.value(QString(key).replace('\\', '/') + "/frmMedidas/FormWidth").toInt(), 432);
    TFormZv again;
    again.setObjectName("frmMedidas");
    again.setRecalledProperties(rpSize);
    again.show();
    EXPECT_EQ(again.size(), QSize(432, 321));
    again.hide();
    TFormZv::SetPropertiesKey(QString());
}

TEST(CentredQuestion, AYesNoBoxSitsInTheMiddleOfItsWindow)
{
    MessageBoxRecorder boxes;
    QWidget janela;
    janela.setGeometry(100, 120, 600, 400);
    janela.show();
    boxes.answers = {mrYes, mrNo, mrNo};
    EXPECT_TRUE(corvane::askYesNoCentred(&janela, "Aceita?"));
    EXPECT_FALSE(corvane::askYesNoCentred(&janela, "Aceita?"));
    EXPECT_FALSE(corvane::askYesNoCentred(nullptr, "Aceita?"));
    ASSERT_EQ(boxes.requests.size(), 3u);
    const corvane::MessageRequest& r = boxes.requests[0];
    EXPECT_EQ(r.parent, &janela);
    EXPECT_EQ(r.type, mtConfirmation);
    EXPECT_EQ(r.buttons, mbYes | mbNo);
    EXPECT_EQ(r.text, "Aceita?");
    // A 200 x 100 box centred on the window's frame.
    const QRect f = janela.frameGeometry();
    EXPECT_EQ(r.position, QPoint(f.left() + f.width() / 2 - 100, f.top() + f.height() / 2 - 50));
    // Over no window the box takes its own place.
    EXPECT_EQ(boxes.requests[2].parent, nullptr);
    EXPECT_EQ(boxes.requests[2].position, QPoint(-1, -1));
}

// A box with a short message keeps its whole caption on the title bar: it
// is at least as wide as the caption with room for the frame's buttons, and
// the caption is the box's own, with nothing appended.
TEST(MessageBoxes, AShortMessageKeepsItsWholeCaption)
{
    const std::pair<TMsgDlgType, const char*> tipos[] = {
        {mtError, "Erro"}, {mtWarning, "Aviso"}, {mtInformation, "Informação"}, {mtConfirmation, "Confirmação"}};
    for (const auto& [tipo, titulo] : tipos) {
        SCOPED_TRACE(titulo);
        int largura = 0, espaco = 0;
        QString legenda;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QCoreApplication::processEvents();
            largura = box->width();
            legenda = box->windowTitle();
            espaco = corvane::messageBoxCaptionRoom(*box);
            box->accept();
        });
        corvane::showMessageBox(nullptr, tipo, QStringLiteral("Ok"), mbOK);
        EXPECT_EQ(legenda, QString::fromUtf8(titulo));
        QFont negrito = QApplication::font();
        negrito.setBold(true);
        EXPECT_GT(espaco, QFontMetrics(negrito).horizontalAdvance(legenda) + 60);
        EXPECT_GE(largura, espaco);
    }
}

TEST(TimeGauge, RecordIsRewrittenOnlyBeyondTenPercent)
{
    QTemporaryDir home; // the settings of this test stay in a scratch folder
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const QString key = "Teste\\Gauge" + QUuid::createUuid().toString(QUuid::Id128);
    struct Case {
        qint64 recorded, now;
        bool rewritten;
    } cases[] = {{91000, 100000, false}, {89000, 100000, true}};
    for (const auto& c : cases) {
        {
            QSettings s("Corvane", "Corvane");
            s.beginGroup(QString(key).replace('\\', '/'));
            s.setValue("NSteps", 1);
            s.setValue("TotalTime", c.recorded);
            s.setValue("Time0", 500);
        }
        TTimeGauge g;
        g.setRegistryKey(key);
        qint64 t = 0;
        g.Clock = [&] { return t; };
        g.Start();
        EXPECT_EQ(g.maximum(), c.recorded);
        t = 600;
        g.Inc();
        EXPECT_EQ(g.value(), 500); // progress by the recorded step time
        t = c.now;
        g.Stop();
        QSettings s("Corvane", "Corvane");
        s.beginGroup(QString(key).replace('\\', '/'));
        EXPECT_EQ(s.value("TotalTime").toLongLong(), c.rewritten ? c.now : c.recorded) << c.recorded;
        if (c.rewritten) {
            EXPECT_EQ(s.value("Time0").toInt(), 600);
        }
        s.remove(QString());
    }
}

class ModelWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName("Corvane");
        QCoreApplication::setApplicationVersion("11.2.0");
        main.show();
        TformCorvane::setMainWindow(&main);
    }
    void TearDown() override
    {
        TformCorvane::setMainWindow(nullptr);
        QCoreApplication::setApplicationVersion(QString());
    }
    QWidget main;
};

TEST_F(ModelWindowTest, MainWindowHiddenWhileAnyModelWindowShows)
{
    TformCorvane a("Modelo Hidrodinâmico"), b("Malha");
    EXPECT_EQ(a.windowTitle(), "Corvane 11 Modelo Hidrodinâmico");
    a.show();
    EXPECT_FALSE(main.isVisible());
    b.show();
    a.hide();
    EXPECT_FALSE(main.isVisible()); // b is still shown
    b.hide();
    EXPECT_TRUE(main.isVisible());
}

// However the last shown model window goes (hidden, Escape, its close box,
// destroyed while shown), the main window it hid comes back: the program is
// never left running without a window.
TEST_F(ModelWindowTest, EveryWayTheLastModelWindowGoesBringsTheMainWindowBack)
{
    const std::pair<const char*, std::function<void(TformCorvane*&)>> modos[] = {
        {"hidden", [](TformCorvane*& w) { w->hide(); }},
        {"Escape", [](TformCorvane*& w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](TformCorvane*& w) { w->close(); }},
        {"destroyed", [](TformCorvane*& w) { delete w, w = nullptr; }},
    };
    for (const auto& [nome, sai] : modos) {
        SCOPED_TRACE(nome);
        auto* w = new TformCorvane("Modelo");
        w->show();
        ASSERT_FALSE(main.isVisible());
        sai(w);
        QApplication::processEvents();
        EXPECT_TRUE(main.isVisible());
        delete w;
    }
}

// The main window comes back where it stood, as a place the program gives
// it: a window shown again without one is placed anew by the window
// manager (at the screen's left edge), however far the user had moved it.
TEST_F(ModelWindowTest, TheMainWindowComesBackWhereItStood)
{
    main.hide();
    main.setAttribute(Qt::WA_Moved, false);
    main.show();
    main.move(main.pos() + QPoint(137, 61));
    QApplication::processEvents();
    const QPoint antes = main.pos();
    for (const bool destroi : {false, true}) {
        SCOPED_TRACE(destroi ? "destroyed" : "closed");
        main.setAttribute(Qt::WA_Moved, false);
        auto* w = new TformCorvane("Modelo");
        w->show();
        ASSERT_FALSE(main.isVisible());
        if (destroi)
            delete w, w = nullptr;
        else
            w->close();
        QApplication::processEvents();
        ASSERT_TRUE(main.isVisible());
        EXPECT_EQ(main.pos(), antes);
        EXPECT_TRUE(main.testAttribute(Qt::WA_Moved)) << "shown again without a place of its own";
        delete w;
    }
}

TEST_F(ModelWindowTest, StatusBarAndMessagePlace)
{
    MessageBoxRecorder boxes;
    TformCorvane::setActiveStudyName("Baía de Guanabara");
    TformCorvane w("Maré");
    w.setGeometry(100, 100, 800, 600);
    w.show();
    EXPECT_EQ(w.panel(1)->text(), "  Projeto: Baía de Guanabara");
    EXPECT_TRUE(w.panel(0)->text().startsWith("  Início: "));
    w.resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(w.panel(0)->width() + w.panel(1)->width() + w.panel(2)->width(), w.width());
    w.MessageDlg("Erro no campo", mtError, mbOK);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].position.x(), w.x() + w.width() / 2 - 100);
    EXPECT_EQ(boxes.requests[0].position.y(), w.y() + w.height() / 2 - 50);
    w.hide();
}

// A tool window that lays out its own rows: its last row (the "Fecha" or
// "Gera Arquivo" button) sits above the status bar, not under it, and the
// window opens at the size its rows ask for.
TEST_F(ModelWindowTest, TheLastRowStaysAboveTheStatusBar)
{
    TformCorvane w("Filtro");
    auto* lay = new QVBoxLayout(&w);
    auto* texto = new QPlainTextEdit(&w);
    texto->setMinimumHeight(300);
    lay->addWidget(texto, 1);
    auto* fecha = new QPushButton(QStringLiteral("Fecha"), &w);
    lay->addWidget(fecha);
    w.show();
    QApplication::processEvents();
    EXPECT_LE(fecha->geometry().bottom(), w.statusBar()->geometry().top());
    EXPECT_GE(w.height(), lay->sizeHint().height()) << "opened smaller than its rows";
    w.hide();
}

TEST_F(ModelWindowTest, MissingVersionIsRefused)
{
    QCoreApplication::setApplicationVersion(QString());
    try {
        TformCorvane w("X");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Não foi possível obter informações de versão.");
    }
}

TEST_F(ModelWindowTest, SetCtrlFocusShowsPagesAndSkipsDisabled)
{
    TformCorvane w("X");
    auto* book = new QTabWidget(&w);
    auto* p1 = new QWidget;
    auto* p2 = new QWidget;
    book->addTab(p1, "Um");
    book->addTab(p2, "Dois");
    auto* edit = new QLineEdit(p2);
    w.show();
    edit->setEnabled(false);
    TformCorvane::SetCtrlFocus(book, p2, edit);
    EXPECT_EQ(book->currentWidget(), p2);
    EXPECT_FALSE(edit->hasFocus());
    edit->setEnabled(true);
    book->setCurrentIndex(0);
    TformCorvane::SetCtrlFocus(book, p2, edit);
    QApplication::processEvents();
    EXPECT_EQ(book->currentWidget(), p2);
    EXPECT_TRUE(edit->hasFocus());
    w.hide();
}

namespace {

// A model window whose close handling asks, answered by the case.
class AskingWindow : public TformCorvane {
public:
    AskingWindow() : TformCorvane("X") {}
    bool allow = false;
    int asked = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++asked;
        if (!allow) {
            e->ignore();
            return;
        }
        TformCorvane::closeEvent(e);
    }
};

} // namespace

TEST_F(ModelWindowTest, EscapeAsksAsTheCloseBoxDoes)
{
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        AskingWindow w;
        w.allow = allow;
        w.show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &escape);
        EXPECT_EQ(w.asked, 1);
        EXPECT_EQ(w.isVisible(), !allow);
        w.allow = true;
        w.close();
        EXPECT_FALSE(w.isVisible());
    }
}
