// Every window a button of a modal window opens can be reached: each window
// the program registers is shown modally, as its menu shows it, on a stored
// model of its own where it holds one; every button its user reaches is
// pressed, and every window that opens meanwhile, modal or not (the mesh
// view of "Visualizar Malha..."), takes a click given through the window
// system, where a modal window blocks what lies outside its family. A window
// added to the registry joins by itself.
#include "MainWindowTestSupport.h"

#include "DeclaredSchema.h"
#include "LinhaMinima.h"
#include "MeshEngines.h"
#include "MeshFormFixture.h"
#include "Navzv.h"
#include "ProgramStart.h"
#include "ProgramWindows.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TFormModelo.h"
#include "TdmKqz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <set>

using namespace maintest;
using corvane::schema::DeclaredSchema;

namespace {

// Registered windows the program shows without a modal loop of their own:
// the main window with its update notice, and the result and animation
// windows that stand for outside programs.
const std::set<QString> kNaoModais = {"TfrmPrincipal", "TfrmChecandoAtualizacao", "TfrmResultado", "TfrmAnimador"};

// Tells whether a mouse press reached a widget of `janela`.
class PressWatch : public QObject {
public:
    explicit PressWatch(const QWidget* janela) : janela_(janela) { qApp->installEventFilter(this); }
    ~PressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == janela_)
                chegou = true;
        return false;
    }
    bool chegou = false;

private:
    const QWidget* janela_;
};

// A click on a bare spot of `janela` (none of its controls, so that the
// click sets nothing off), given to its native window as the window system
// gives it: a window that a modal window blocks never sees it.
bool tomaClique(QWidget* janela)
{
    janela->winId();
    QWindow* h = janela->windowHandle();
    if (!h)
        return false;
    QPoint ponto(-1, -1);
    for (int y = 1; y < janela->height() && ponto.x() < 0; y += 3)
        for (int x = 1; x < janela->width(); x += 3)
            if (!janela->childAt(x, y)) {
                ponto = QPoint(x, y);
                break;
            }
    if (ponto.x() < 0)
        ponto = QPoint(1, 1);
    PressWatch p(janela);
    QTest::mouseClick(h, Qt::LeftButton, {}, ponto);
    return p.chegou;
}

QString nomeJanela(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName() + " \"" + w->windowTitle() + '"';
}

QString nomeBotao(const QAbstractButton* b)
{
    return b->objectName().isEmpty() ? '"' + b->text() + "\" (" + b->toolTip() + ')' : b->objectName();
}

// Brings `w` forward on the pages it lies on; false when a page is hidden.
bool mostra(QWidget* w)
{
    std::vector<std::pair<QTabWidget*, QWidget*>> abas;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            const int i = t->indexOf(p);
            if (i < 0)
                continue;
            if (!t->isTabVisible(i))
                return false;
            abas.emplace_back(t, p);
        }
    for (auto a = abas.rbegin(); a != abas.rend(); ++a)
        a->first->setCurrentWidget(a->second);
    QCoreApplication::processEvents();
    return w->isVisible() && w->isEnabled();
}

class JanelasAlcancaveis : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The window under test stays modal for the whole case.
        modalPatienceMs = 3600000;
        QCoreApplication::setApplicationVersion("12.0.0");
        file = path("base.mdb");
        base = path("estudo") + QLatin1Char('/');
        shelltest::copyTemplate(file);
        QDir().mkpath(base + "Resultados");
        exec(file,
             QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1')").arg(base));
        // A mesh of fifteen nodes with a land boundary, and a 1D network with
        // one section.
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
        editortest::insereLinhaMinima("SECAO1D", {{"SE1ID", 1}, {"M1DID", 1}, {"SE1NOME", QStringLiteral("S1")}});
        module_->SetEstudoID(1);
        setDiretorioBase(base);
        ASSERT_NE(AppControl, nullptr);
        principal_ = corvane::createStartupWindows(corvane::installProgram());
        ASSERT_NE(principal_, nullptr) << boxes.join(" | ").toStdString();
        setDiretorioRascunho(path("Rascunho"));
        QDir().mkpath(DiretorioRascunho());
        // The mesh and smoothing engines the program loads, linked in.
        setMeshEngines(&meshformtest::linkedMarquel());
        setFiltroEngines(&meshformtest::linkedFiltro());
    }
    void TearDown() override
    {
        if (AppControl)
            AppControl->KillForms();
        // The map viewer a button showed lives until the program ends; the
        // test ends it.
        QList<QPointer<QWidget>> viewers;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("corvane::MapViewer"))
                viewers << w;
        for (const QPointer<QWidget>& w : viewers)
            delete w.data();
        setMeshEngines(nullptr);
        setFiltroEngines(nullptr);
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }

    // The stored model a model window opens on: its record's row on the
    // mesh or network of the study, not yet run.
    static void semeia(const TRegistroModelo& r)
    {
        const auto* t = DeclaredSchema::embedded().table(QLatin1String(r.tabela));
        ASSERT_NE(t, nullptr);
        if (ValorSql(ProjectConnection(),
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 7").arg(QLatin1String(r.tabela), r.chave), {})
                .toInt() > 0)
            return;
        std::vector<std::pair<QString, QVariant>> v = {{r.chave, 7}, {r.titulo, "alcance"}};
        if (t->column("ESTID"))
            v.emplace_back("ESTID", 1);
        if (r.malha)
            v.emplace_back(r.malha, 1);
        if (r.diretorio)
            v.emplace_back(r.diretorio, QStringLiteral("ALC7"));
        if (r.estado)
            v.emplace_back(r.estado, "NT");
        for (const char* tipo : {"MT2TIPOMODELO", "MT1TIPOMODELO"})
            if (t->column(tipo))
                v.emplace_back(tipo, 0);
        editortest::insereLinhaMinima(QLatin1String(r.tabela), v);
    }

    // The window `nome` made as the program makes it; a model window on a
    // stored model of its own.
    QPointer<QWidget> cria(const QString& nome)
    {
        QPointer<QWidget> w = AppControl->CriaForm(nome);
        if (auto* j = dynamic_cast<TFormModelo*>(w.data())) {
            semeia(j->registroModelo());
            AppControl->KillFormsExcept(principal_);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            w = AppControl->CriaForm(nome);
        }
        return w;
    }

    // Every window shown that was not there before `antes` was taken, and is
    // neither `modal` nor already seen: it takes a click, then goes.
    void confereNovas(QWidget* modal, const QString& botao)
    {
        if (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
            return;
        }
        for (QWidget* outra : QApplication::topLevelWidgets()) {
            if (outra == modal || !outra->isVisible() || antes_.count(outra) || outra->windowType() == Qt::ToolTip ||
                outra->windowType() == Qt::Popup || qobject_cast<QMenu*>(outra))
                continue;
            // The window a modal one opened last (a question over a dialog)
            // goes first.
            QWidget* ativa = QApplication::activeModalWidget();
            if (ativa && ativa != outra && ativa != modal && !antes_.count(ativa))
                continue;
            ++abertas_;
            EXPECT_TRUE(tomaClique(outra))
                << nomeJanela(outra).toStdString() << ", opened by " << botao.toStdString() << ", takes no click";
            antes_.insert(outra);
            fechadas_.push_back(outra);
            if (auto* d = qobject_cast<QDialog*>(outra); d && ativa == outra)
                d->reject();
            else
                outra->close();
            if (outra && outra->isVisible())
                outra->hide();
            return; // one a turn: closing may open the next
        }
    }

    QString file, base;
    QWidget* principal_ = nullptr;
    std::set<QWidget*> antes_;
    std::vector<QPointer<QWidget>> fechadas_;
    int abertas_ = 0;
};

TEST_F(JanelasAlcancaveis, EveryWindowAButtonOfAModalWindowOpensTakesAClick)
{
    int janelas = 0;
    for (const corvane::FormClass& c : corvane::programFormClasses()) {
        if (kNaoModais.count(c.name))
            continue;
        SCOPED_TRACE(c.name.toStdString());
        QPointer<QWidget> w = cria(c.name);
        ASSERT_NE(w, nullptr);
        if (!w->isWindow())
            continue;
        ++janelas;
        // Modal as its menu shows it.
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeModalWidget(), w.data());
        EXPECT_TRUE(tomaClique(w)) << "the modal window itself takes no click";

        QString botaoAtual;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (w)
                confereNovas(w, botaoAtual);
        });
        vigia.start(10);
        std::vector<QPointer<QAbstractButton>> botoes;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            botoes.emplace_back(b);
        for (const QPointer<QAbstractButton>& b : botoes) {
            if (!w)
                break;
            if (!w->isVisible())
                w->show();
            // The tab bars' own arrows turn pages; a navigator acts on the
            // record and opens no window.
            if (!b || qobject_cast<QTabBar*>(b->parentWidget()) || !mostra(b))
                continue;
            bool emNavegador = false;
            for (QWidget* p = b->parentWidget(); p && p != w; p = p->parentWidget())
                emNavegador = emNavegador || qobject_cast<TDBNavigatorZv*>(p);
            if (emNavegador)
                continue;
            botaoAtual = nomeBotao(b);
            antes_.clear();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible())
                    antes_.insert(t);
            QTest::mouseClick(b, Qt::LeftButton);
            QCoreApplication::processEvents();
            for (int i = 0; i < 20; ++i)
                if (w)
                    confereNovas(w, botaoAtual);
        }
        vigia.stop();
        if (w) {
            w->setWindowModality(Qt::NonModal);
            w->close();
        }
        AppControl->KillFormsExcept(principal_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(janelas, 10);
    // The mesh view of the model windows is among them.
    EXPECT_GE(abertas_, 1);
}

} // namespace
