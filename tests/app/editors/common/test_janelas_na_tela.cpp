// Every model window the program registers, opened as the main window's menu
// opens it on a stored model of a small study, at the screen size the test
// runs at (CTest runs it at 1366x768 and 1920x1080): the window lies whole on
// the screen, title bar and right and bottom edges included, every control is
// visible at a usable size, the window opens with room for its tallest page
// (a page scrolls only where the screen has no room for the window to grow),
// and it keeps its size and place while each of its pages is chosen. A
// window added to the registry joins by itself.
#include "MainWindowTestSupport.h"

#include "ConstrutorForm.h"
#include "DeclaredSchema.h"
#include "LayoutCheck.h"
#include "LinhaMinima.h"
#include "ProgramStart.h"
#include "ProgramWindows.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TFormModelo.h"
#include "TdmKqz.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <set>

using namespace maintest;
using corvane::schema::DeclaredSchema;

namespace {

// The registered windows that hold no model record.
const std::set<QString> kSemModelo = {
    "TfrmPrincipal",
    "TfrmChecandoAtualizacao",
    "TfrmProjeto",
    "TfrmLogUsoSis",
    "TfrmMalha",
    "TfrmAnimador",
    "TfrmCopiaMalhasModelos",
    "TdlgImportaCondInicialEuleriano",
    "TdlgFiltragem",
    "TfrmResultado",
    "TfrmExtraiValFrontDeResult",
};

class JanelasNaTela : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::setApplicationVersion("12.0.0");
        file = path("base.mdb");
        base = path("estudo") + QLatin1Char('/');
        shelltest::copyTemplate(file);
        QDir().mkpath(base + "Resultados");
        exec(file,
             QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1')").arg(base));
        // A mesh of two 9-node quadrilaterals with a land boundary, and a 1D
        // network with one section.
        exec(file, "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'duas')");
        exec(file, "INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)");
        QStringList nos, fronteira;
        for (int n = 1; n <= 15; ++n)
            nos << QStringLiteral("(1,%1,%2,%3,2)").arg(n).arg((n - 1) % 5 * 10).arg((n - 1) / 5 * 10);
        for (int n = 1; n <= 5; ++n)
            fronteira << QStringLiteral("(1,%1,1,%1,'TE')").arg(n);
        exec(file,
             "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES " + nos.join(','));
        exec(file, "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) VALUES " +
                       fronteira.join(','));
        exec(file, "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO, M1DFOIVERIFICADA) VALUES (1, 1, 'rede', 1)");
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        insere("SECAO1D", {{"SE1ID", 1}, {"M1DID", 1}, {"SE1NOME", QStringLiteral("S1")}});
        module_->SetEstudoID(1);
        setDiretorioBase(base);
        ASSERT_NE(AppControl, nullptr);
        principal_ = corvane::createStartupWindows(corvane::installProgram());
        ASSERT_NE(principal_, nullptr) << boxes.join(" | ").toStdString();
        setDiretorioRascunho(path("Rascunho"));
        QDir().mkpath(DiretorioRascunho());
    }
    void TearDown() override
    {
        if (AppControl)
            AppControl->KillForms();
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }

    static void insere(const QString& tabela, std::vector<std::pair<QString, QVariant>> valores)
    {
        editortest::insereLinhaMinima(tabela, std::move(valores));
    }

    // The stored model a window opens on: its record's row on the mesh or
    // network of the study, not yet run.
    static void semeia(const TRegistroModelo& r)
    {
        const auto* t = DeclaredSchema::embedded().table(QLatin1String(r.tabela));
        ASSERT_NE(t, nullptr);
        // Two windows on one table (the transport kinds) share its model.
        if (ValorSql(ProjectConnection(),
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 7").arg(QLatin1String(r.tabela), r.chave), {})
                .toInt() > 0)
            return;
        std::vector<std::pair<QString, QVariant>> v = {{r.chave, 7}, {r.titulo, "na tela"}};
        if (t->column("ESTID"))
            v.emplace_back("ESTID", 1);
        if (r.malha)
            v.emplace_back(r.malha, 1);
        if (r.diretorio)
            v.emplace_back(r.diretorio, QStringLiteral("TELA7"));
        if (r.estado)
            v.emplace_back(r.estado, "NT");
        for (const char* tipo : {"MT2TIPOMODELO", "MT1TIPOMODELO"})
            if (t->column(tipo))
                v.emplace_back(tipo, 0);
        insere(QLatin1String(r.tabela), v);
    }

    // The registered windows that hold a model record.
    static QStringList janelasModelo()
    {
        QStringList r;
        for (const corvane::FormClass& c : corvane::programFormClasses())
            if (!kSemModelo.count(c.name))
                r << c.name;
        return r;
    }

    // The window `nome` opened as the main window's menu opens it, on a
    // stored model of its own, while the main window is shown and active.
    QPointer<QWidget> abreComoMenu(const QString& nome)
    {
        principal_->show();
        principal_->activateWindow();
        QApplication::setActiveWindow(principal_);
        // Made once to learn its record, then again on the model stored
        // meanwhile.
        {
            QPointer<QWidget> w = AppControl->CriaForm(nome);
            auto* j = dynamic_cast<TFormModelo*>(w.data());
            EXPECT_NE(j, nullptr);
            if (!j)
                return nullptr;
            semeia(j->registroModelo());
            AppControl->KillFormsExcept(principal_);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QPointer<QWidget> w = AppControl->CriaForm(nome);
        if (w) {
            w->show();
            w->raise();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        return w;
    }

    QString file, base;
    QWidget* principal_ = nullptr;
};

// The pages of the model window `w` that scroll at the size it opened at
// although the screen had room for the window to be taller (or wider): the
// window did not open with room for its tallest page. The page shown first
// is put back.
QStringList paginasSemEspaco(TFormModelo& w)
{
    QStringList r;
    auto* area = w.findChild<QScrollArea*>(QStringLiteral("rolModelo"));
    if (!area) {
        r << QStringLiteral("no scrolling box around the pages");
        return r;
    }
    const QRect tela = w.screen()->availableGeometry();
    const QRect janela = w.frameGeometry();
    // A few pixels of the frame the platform may not report.
    const bool semAltura = janela.height() + 40 >= tela.height();
    const bool semLargura = janela.width() + 20 >= tela.width();
    QTabWidget* abas = w.bokModelo;
    const int primeira = abas->currentIndex();
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabVisible(i))
            continue;
        abas->setCurrentIndex(i);
        for (int k = 0; k < 5; ++k)
            QCoreApplication::processEvents();
        if (area->verticalScrollBar()->isVisible() && !semAltura)
            r << QStringLiteral("\"%1\" scrolls down in a window %2 high").arg(abas->tabText(i)).arg(janela.height());
        if (area->horizontalScrollBar()->isVisible() && !semLargura)
            r << QStringLiteral("\"%1\" scrolls across in a window %2 wide").arg(abas->tabText(i)).arg(janela.width());
    }
    abas->setCurrentIndex(primeira);
    return r;
}

TEST_F(JanelasNaTela, EveryModelWindowOpensWholeOnTheScreenAndKeepsItsPlaceAcrossItsPages)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    int abertas = 0;
    for (const QString& nome : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        QPointer<QWidget> w = abreComoMenu(nome);
        ASSERT_NE(w, nullptr);
        ++abertas;
        EXPECT_TRUE(tela.contains(w->frameGeometry()))
            << "opens at " << w->frameGeometry().x() << ',' << w->frameGeometry().y() << ' '
            << w->frameGeometry().width() << 'x' << w->frameGeometry().height() << " on a screen of " << tela.width()
            << 'x' << tela.height();
        const QStringList problemas = testsupport::layoutProblems(w);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        auto* modelo = dynamic_cast<TFormModelo*>(w.data());
        ASSERT_NE(modelo, nullptr);
        const QStringList semEspaco = paginasSemEspaco(*modelo);
        EXPECT_TRUE(semEspaco.isEmpty()) << semEspaco.join(QLatin1Char('\n')).toStdString();
        // Closed by its user, then freed, as the program frees a window it
        // no longer shows.
        w->close();
        AppControl->KillFormsExcept(principal_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
    EXPECT_GE(abertas, 10);
}

// "Verificar" on every model window, its refusal answered: the window keeps
// its place on the screen and every caption, title and column header whole
// across its pages.
TEST_F(JanelasNaTela, EveryModelWindowKeepsItsCaptionsWholeAfterItsCheck)
{
    for (const QString& nome : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        QPointer<QWidget> w = abreComoMenu(nome);
        ASSERT_NE(w, nullptr);
        auto* j = qobject_cast<TFormModelo*>(w.data());
        ASSERT_NE(j, nullptr);
        const QRect antes = w->frameGeometry();
        if (j->btnVerificar && j->btnVerificar->isEnabled()) {
            j->btnVerificar->click();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        EXPECT_EQ(w->frameGeometry(), antes) << "the check moved or resized the window";
        const QStringList problemas = testsupport::layoutProblems(w);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        w->close();
        AppControl->KillFormsExcept(principal_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// At the program's end the application control frees the windows still
// shown, their pages and lists open: each lets go of its data without a
// fault.
TEST_F(JanelasNaTela, EveryModelWindowStillShownIsFreedCleanly)
{
    for (const QString& nome : janelasModelo()) {
        SCOPED_TRACE(nome.toStdString());
        QPointer<QWidget> w = abreComoMenu(nome);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        delete w.data();
        EXPECT_TRUE(w.isNull());
        QCoreApplication::processEvents();
    }
}

} // namespace
