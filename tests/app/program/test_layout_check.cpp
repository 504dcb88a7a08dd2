// Every window the program can open, opened on a small project at the screen
// size the test runs at (CTest runs it at 1366x768 and 1920x1080): the window
// fits the available screen, every visible control has at least its minimum
// size and lies inside its window, no button box is cut off and no text is
// cut. The windows are the application control's classes and whatever the
// registered entry points open (each modal window met on the way is checked
// and then closed). The windows of the application control and the output
// dialogs are also grabbed whole, as the user sees them on opening, and
// compared with their golden images in golden/<screen size>/ (see
// tests/support/GoldenImage.h). Every window checked is kept as a picture in
// screenshots/<screen size>/ of the test's working folder.
#include "MainWindowTestSupport.h"

#include "ColorMap.h"
#include "DialogZv.h"
#include "DialogoGrapherPerfil.h"
#include "EntryPoints.h"
#include "GoldenImage.h"
#include "GraphProgram.h"
#include "GraphViewer.h"
#include "LayoutCheck.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "ProgramWindows.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "dlgSurferMapa.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <map>
#include <set>

using namespace maintest;

namespace {

// Windows (by object name, else class) whose layout still fails the check,
// each with a comment saying what is wrong; the check guards all the others.
const std::set<QString> kKnownFailures = {};

// Windows whose picture changes from run to run, not compared with a golden
// image: the log window shows the time of each line.
const std::set<QString> kNoGolden = {QStringLiteral("frmLogUsoSis")};

QString windowName(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The clocks of the status bars (start time, date and time) set to one moment,
// so that a picture does not depend on when the test runs.
void stopClocks(QWidget* window)
{
    static const QRegularExpression seconds(QStringLiteral("\\b\\d{1,2}:\\d{2}:\\d{2}\\b"));
    static const QRegularExpression minutes(QStringLiteral("\\b\\d{1,2}:\\d{2}\\b"));
    static const QRegularExpression day(
        QStringLiteral("\\b\\d{1,2} [A-Z][a-z]{2} \\d{4}\\b|\\b\\d{2}/\\d{2}/\\d{4}\\b"));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QString text = label->text();
        text.replace(seconds, QStringLiteral("12:00:00"));
        text.replace(minutes, QStringLiteral("12:00"));
        text.replace(day, QStringLiteral("01/01/2026"));
        if (text != label->text())
            label->setText(text);
    }
}

class LayoutCheckTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::setApplicationVersion("12.0.0");
        // The project lies in a folder named after the test and the screen,
        // not a random one, since the windows show its path.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        projeto_.setPath(QDir::temp().filePath(QStringLiteral("corvane-janelas-%1-%2x%3")
                                                   .arg(QString::fromLatin1(test->name()))
                                                   .arg(screen.width())
                                                   .arg(screen.height())));
        projeto_.removeRecursively();
        QDir().mkpath(projeto_.path());
        const QString file = projeto_.filePath(QStringLiteral("base.mdb"));
        shelltest::copyTemplate(file);
        const QString base = projeto_.filePath(QStringLiteral("estudo")) + QLatin1Char('/');
        QDir().mkpath(base + QStringLiteral("Resultados"));
        exec(file,
             QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1')").arg(base));
        exec(file, QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'duas')"));
        exec(file, QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)"));
        QStringList nos, fronteira;
        int pos = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                const int n = j * 5 + i + 1;
                nos << QStringLiteral("(1,%1,%2,%3,%4)").arg(n).arg(i * 10).arg(j * 10).arg(2.0 + n * 0.5);
                if (i == 0 || i == 4 || j == 0 || j == 2)
                    fronteira << QStringLiteral("(1,1,%1,'%2',%3)").arg(n).arg(i == 4 ? "AB" : "TE").arg(++pos);
            }
        exec(file, QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, "
                                  "NOCOORDENADAZ) VALUES ") +
                       nos.join(QLatin1Char(',')));
        exec(file, QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) "
                                  "VALUES ") +
                       fronteira.join(QLatin1Char(',')));
        exec(file, QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                                  "MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (12, 1, 1, 'dois', 'MH12', 'NT')"));
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        setDiretorioBase(base);
        // Each modal window is checked as it opens, then closed.
        watch_.setInterval(20);
        QObject::connect(&watch_, &QTimer::timeout, [this] { checkModal(); });
        watch_.start();
    }
    void TearDown() override
    {
        watch_.stop();
        WindowTest::TearDown();
        projeto_.removeRecursively();
        QCoreApplication::setApplicationVersion(QString());
    }

    void record(QWidget* w)
    {
        const QString name = windowName(w);
        // The pictures are of the window as it opens, before the check visits
        // its pages.
        if (!w->isVisible())
            w->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        keepScreenshot(w->window(), name);
        QString mismatch;
        if (compareGolden_ && !kNoGolden.count(name)) {
            // A window met again (the map dialog in another mode) has a
            // golden image of its own.
            const qsizetype seen = checked_.count(name);
            const QString golden = goldenFile(seen ? name + QStringLiteral("_%1").arg(seen + 1) : name);
            stopClocks(w->window());
            mismatch = testsupport::goldenMismatch(w->window()->grab().toImage(), golden);
        }
        QStringList problems = testsupport::showAndCheckLayout(w, true);
        if (!mismatch.isEmpty())
            problems << mismatch;
        // A known window is spared its scroll bars only: every other rule
        // still holds for it.
        if (kKnownFailures.count(name))
            problems.removeIf([](const QString& p) { return p.contains(QLatin1String("scroll bar")); });
        if (!problems.isEmpty())
            found_[name + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"')] = problems;
        checked_ << name;
    }

    // Every window checked is kept as it opened, as a test artefact in
    // screenshots/<screen size>/ of the test's build folder.
    static void keepScreenshot(QWidget* window, const QString& name)
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QString folder = QStringLiteral("screenshots/%1x%2").arg(screen.width()).arg(screen.height());
        QDir().mkpath(folder);
        QString file = name;
        file.replace(QStringLiteral("::"), QStringLiteral("_"));
        window->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
    }

    // The golden image of a window on the screen the test runs at.
    static QString goldenFile(const QString& name)
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QString file = name;
        file.replace(QStringLiteral("::"), QStringLiteral("_"));
        return QStringLiteral(CORVANE_GOLDEN_DIR "/%1x%2/%3.png").arg(screen.width()).arg(screen.height()).arg(file);
    }

    // Closed as the user closes it; a window that refuses (its record cannot
    // be saved) is hidden, which ends its modal loop too.
    static void closeWindow(QWidget* w)
    {
        if (!w)
            return;
        w->close();
        if (w->isVisible())
            w->hide();
    }

    void checkModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || checking_)
            return;
        checking_ = true;
        QPointer<QWidget> target = modal;
        record(modal);
        closeWindow(target);
        checking_ = false;
    }

    // The failures found, one window a paragraph.
    std::string report() const
    {
        QStringList lines;
        for (const auto& [window, problems] : found_)
            lines << window + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "));
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    QTimer watch_;
    bool checking_ = false;
    bool compareGolden_ = false; // grab each window checked and compare it with its golden image
    QDir projeto_;
    std::map<QString, QStringList> found_;
    QStringList checked_;
};

} // namespace

TEST_F(LayoutCheckTest, ScreenIsTheSizeTheTestRunsAt)
{
    // The screen file of each run is named after its size.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const qsizetype at = platform.indexOf(QStringLiteral("screen_"));
    if (at < 0)
        GTEST_SKIP() << "run on the platform's own screen";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(platform.mid(at + 7).section(QLatin1Char('.'), 0, 0),
              QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
}

TEST_F(LayoutCheckTest, EveryRegisteredWindowClassFits)
{
    compareGolden_ = true;
    qsizetype opened = 0;
    for (const corvane::FormClass& c : corvane::programFormClasses()) {
        if (c.name == QLatin1String("TfrmChecandoAtualizacao"))
            continue; // a child of the main window, checked with it
        ++opened;
        QPointer<QWidget> w = c.create();
        ASSERT_TRUE(w) << c.name.toStdString();
        record(w);
        if (w) {
            w->close();
            delete w.data();
        }
    }
    EXPECT_GE(checked_.size(), opened);
    EXPECT_TRUE(found_.empty()) << report();
}

TEST_F(LayoutCheckTest, EveryWindowAnEntryPointOpensFits)
{
    corvane::registerProgramEntryPoints();
    for (const corvane::FormClass& c : corvane::programFormClasses())
        AppControl->RegisterFormClass(c.name, c.create);
    const QStringList names = corvane::entryPointNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        std::printf("entry point %s\n", qPrintable(name));
        std::fflush(stdout);
        try {
            corvane::callEntryPoint(name, 0);
        } catch (const std::exception& e) {
            ADD_FAILURE() << name.toStdString() << ": " << e.what();
        }
        // A window left open (not modal) is checked here.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->inherits("QMenu")) {
                record(top);
                closeWindow(top);
            }
    }
    EXPECT_TRUE(found_.empty()) << report();
}

// The dialogs the model windows open for their output: the station graphs,
// the map of one or several times and the GIF animation, and the colour
// scale beside a window at the left edge of the screen.
TEST_F(LayoutCheckTest, OutputDialogsFit)
{
    compareGolden_ = true;
    QWidget janela;
    janela.resize(800, 600);
    janela.show();
    TDialogoGrapherPerfil grapher(&janela);
    grapher.dlgGrapherPerfil->Execute();
    for (int modo : {1, 2}) {
        TdlgSurferMapa mapa(&janela);
        mapa.defineFrameAnimacao(std::make_unique<TFrameAnimacaoDialogo>());
        mapa.defineModo(modo, 1.0);
        mapa.dlgSurferMapa->Execute();
    }
    QPointer<meshview::TfrmColorMap> escala = meshview::TfrmColorMap::CriaJanela(
        100, 0, {0.0, 1.0, 2.0, 3.0}, QStringLiteral("m"), 0xFF0000, 0x0000FF, false, 2);
    ASSERT_TRUE(escala);
    record(escala);
    delete escala.data();
    EXPECT_GE(checked_.size(), 4);
    EXPECT_TRUE(found_.empty()) << report();
}

// The windows of the graph and map programs the model windows draw in: on
// the screen whole, title bar included, at the size they open at.
TEST_F(LayoutCheckTest, GraphAndMapProgramWindowsFit)
{
    auto grafico = corvane::GraphProgram::CreateObject(QStringLiteral("Grapher.Application"));
    grafico->Documents().add(0);
    grafico->setVisible(true);
    QPointer<QWidget> graficos = grafico->viewer();
    ASSERT_TRUE(graficos);
    record(graficos);
    auto mapas = corvane::MapApplication::create();
    mapas->Add(corvane::DocumentType::Plot);
    mapas->setVisible(true);
    QPointer<QWidget> mapa = corvane::MapViewer::forApplication(mapas);
    ASSERT_TRUE(mapa && mapa->isVisible());
    record(mapa);
    EXPECT_EQ(checked_.size(), 2);
    EXPECT_TRUE(found_.empty()) << report();
    corvane::closeGraphViewers();
    mapas->setVisible(false);
}
