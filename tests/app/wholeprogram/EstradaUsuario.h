// The road a new user takes through the program, as one offscreen session
// on the program's own start-up and its real engines, in steps the roads of
// this folder share: a study registered at the first start, a mesh made and
// imported from an Argus file with its open boundary and a tide station, and
// a hydrodynamic model on it verified and run. Every step goes through the
// windows' controls, found by the names the windows give them: menus,
// buttons, tabs, editors and grid cells; questions are answered through the
// message-box hook, modal windows as they open.
#pragma once

#include "GridZv.h"

#include "MainWindowTestSupport.h"

#include "ContourLayer.h"
#include "EngineBindings.h"
#include "GraphViewer.h"
#include "MapFrame.h"
#include "MapViewer.h"
#include "MessageDlg.h"
#include "PlotDocument.h"

#include "ProgramStart.h"
#include "SharedRoutines.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmMalha.h"
#include "TfrmResultado.h"
#include "formCorvane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace roadtest {

using namespace maintest;

// Two 10 m x 10 m nine-node quadrilaterals side by side (corners, mid-sides
// in the corners' order, centre), 5 m deep, roughness 0.02.
inline constexpr const char* kMalha =
    "2 15\n\n1 1 2 5 6 7 8 9 10 11\n2 2 3 4 5 12 13 14 8 15\n"
    "1 0 0 5 0.02\n"
    "2 10 0 5 0.02\n"
    "3 20 0 5 0.02\n"
    "4 20 10 5 0.02\n"
    "5 10 10 5 0.02\n"
    "6 0 10 5 0.02\n"
    "7 5 0 5 0.02\n"
    "8 10 5 5 0.02\n"
    "9 5 10 5 0.02\n"
    "10 0 5 5 0.02\n"
    "11 5 5 5 0.02\n"
    "12 15 0 5 0.02\n"
    "13 20 5 5 0.02\n"
    "14 15 10 5 0.02\n"
    "15 15 5 5 0.02\n";

template <class W = QWidget>
inline W* achado(QWidget* dentro, const char* nome)
{
    W* w = dentro ? dentro->findChild<W*>(QString::fromLatin1(nome)) : nullptr;
    EXPECT_NE(w, nullptr) << nome << " not found in " << (dentro ? dentro->objectName().toStdString() : "(none)");
    return w;
}

// The visible button of `dentro` whose tooltip is `dica` (the navigator's
// buttons are known by their hints).
inline QAbstractButton* comDica(QWidget* dentro, const QString& dica)
{
    if (!dentro)
        return nullptr;
    for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
        if (b->toolTip() == dica && b->isVisible())
            return b;
    return nullptr;
}

inline QAbstractButton* botaoDica(QWidget* dentro, const QString& dica)
{
    QAbstractButton* b = comDica(dentro, dica);
    if (!b)
        ADD_FAILURE() << "no visible button with the hint " << dica.toStdString();
    return b;
}

inline void clica(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    // A window busy with a run's end (a loaded machine, a sanitizer build)
    // enables its buttons a moment after the page shows.
    const bool pronto = QTest::qWaitFor([b] { return b->isVisible() && b->isEnabled(); }, 10000);
    ASSERT_TRUE(pronto) << b->objectName().toStdString() << " cannot be clicked";
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

inline void digita(QWidget* editor, const QString& texto)
{
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->selectAll();
    // Qt's key table knows ASCII only: other letters go as typed text.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(editor, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Opens the page `pagina` of `abas` by a click on its tab.
inline void abreAba(QTabWidget* abas, const char* pagina)
{
    ASSERT_NE(abas, nullptr);
    QWidget* p = abas->findChild<QWidget*>(QString::fromLatin1(pagina));
    const int i = abas->indexOf(p);
    ASSERT_GE(i, 0) << pagina;
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    QApplication::processEvents();
    ASSERT_EQ(abas->currentIndex(), i) << pagina;
}

// Types `texto` into the cell (current row, `coluna`) of a grid: a click on
// the cell, F2 for its editor (a drop-down list on a lookup column), the
// text, and Enter.
inline void digitaCelula(QAbstractItemView* grade, int coluna, const QString& texto)
{
    ASSERT_NE(grade, nullptr);
    const QModelIndex i = grade->model()->index(std::max(grade->currentIndex().row(), 0), coluna);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(i).center());
    ASSERT_EQ(grade->currentIndex().column(), coluna);
    QTest::keyClick(grade, Qt::Key_F2);
    QWidget* editor = grade->viewport()->findChild<QComboBox*>();
    if (!editor)
        editor = grade->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no editor on column " << coluna;
    if (auto* c = qobject_cast<QComboBox*>(editor); c && c->lineEdit())
        editor = c->lineEdit();
    digita(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The closed editor goes now, so the next cell finds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaves the row being typed, as the user does by clicking another control
// of the window: the grid stores the row then.
inline void deixaLinha(QAbstractItemView* grade)
{
    ASSERT_NE(grade, nullptr);
    // The click goes to the window the grid is on (as the user's does).
    QApplication::setActiveWindow(grade->window());
    for (QLineEdit* fora : grade->window()->findChildren<QLineEdit*>())
        if (fora->isVisible() && fora->isEnabled() && !grade->isAncestorOf(fora)) {
            fora->setFocus(Qt::MouseFocusReason);
            break;
        }
    QApplication::processEvents();
    QApplication::processEvents();
    // Without a window manager the focus may not move between windows: the
    // grid then leaves the row as it does on a click elsewhere.
    if (auto* g = qobject_cast<TGridZv*>(grade)) {
        EXPECT_TRUE(g->postRow());
    }
}

// Brings `w` to the screen by clicks on the tabs of the pages it lies on,
// from the outermost in.
inline void revela(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<QTabWidget*, QWidget*>> abas;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            t && t->indexOf(p) >= 0)
            abas.emplace_back(t, p);
    for (auto a = abas.rbegin(); a != abas.rend(); ++a) {
        QTabBar* barra = a->first->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(a->first->indexOf(a->second)).center());
        QApplication::processEvents();
    }
    const bool visivel = QTest::qWaitFor([w] { return w->isVisible(); }, 10000);
    ASSERT_TRUE(visivel) << w->objectName().toStdString() << " stays hidden";
}

// The button of `dentro` that reads `texto`.
inline QAbstractButton* comTexto(QWidget* dentro, const QString& texto)
{
    if (!dentro)
        return nullptr;
    for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
        if (b->text().remove('&') == texto)
            return b;
    ADD_FAILURE() << "no button reads " << texto.toStdString();
    return nullptr;
}

class UserRoad : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The hydrodynamic window is modal while its model runs, longer on a
        // loaded machine or a sanitizer build.
        modalPatienceMs = 120000;
        QCoreApplication::setApplicationVersion("12.0.0");
        base = path("base.mdb");
        shelltest::copyTemplate(base);
        // The engines bound from their folder, as the program binds them.
        corvane::bindEngines(QStringLiteral(CORVANE_ENGINE_DIR));
        openDataModule(base);
        ASSERT_NE(AppControl, nullptr);
        principal = corvane::createStartupWindows(corvane::installProgram());
        ASSERT_NE(principal, nullptr) << caixas().toStdString();
        TformCorvane::setMainWindow(principal);
    }
    void TearDown() override
    {
        TformCorvane::setMainWindow(nullptr);
        if (AppControl)
            AppControl->KillForms();
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }
    QString consulta(const QString& sql) const { return queryOne(base, sql); }
    QString caixas() const { return boxes.join(" | "); }

    // Chooses `nome` in the main menu, as a click on it.
    void menu(const char* nome)
    {
        QAction* a = principal->findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(a, nullptr) << nome;
        ASSERT_TRUE(a->isEnabled() && a->isVisible()) << nome << " is not offered";
        a->trigger();
        QApplication::processEvents();
    }

    // The steps every road takes, each through the windows' controls: a new
    // study registered at the first start, the mesh imported with its open
    // boundary and tide, and (inside the open hydrodynamic window `h`) a
    // hydrodynamic model made, verified and run to its end page and back.
    void criaEstudo();
    void criaMalha();
    void rodaModeloHidro(QWidget* h);
    // The first half of rodaModeloHidro: the model made on the mesh, named,
    // its tide chosen and its times typed, not yet verified. Its key.
    QString criaModeloHidro(QWidget* h);
    // The bay's hydrodynamic model inserted on the mesh, named and stored.
    // Its key ("" when it was not stored).
    QString insereModeloNaBaia(QWidget* h);
    // The middle node of a land side of the bay's mesh, where the river
    // comes in.
    QString noDoRioNaBaia() const;
    // The river's 1D model "Rio" coupled at its section S1 to node `no` of
    // the bay, through the hydrodynamic window's coupling dialog.
    void acoplaAoRio(QWidget* h, const QString& no);

    // The study `nome` registered at the first start, as a new user does
    // it: the activation dialog's button opens the register, where it is
    // inserted, named and posted. Its key ("" when it was not made); the
    // study's folder goes to `estudo`.
    QString registraEstudo(const QString& nome)
    {
        answer({mrYes});
        onModal([&](QWidget* d) {
            clica(achado<QAbstractButton>(d, "btnInsereProjeto"));
            clica(achado<QAbstractButton>(d, "btnAceitaProjeto"));
        });
        onModal([&](QWidget* r) {
            QWidget* nav = achado(r, "navProjeto");
            clica(botaoDica(nav, QStringLiteral("Insere registro")));
            digita(achado(r, "txtNome"), nome);
            clica(botaoDica(nav, QStringLiteral("Aceita")));
            clica(botaoDica(nav, QStringLiteral("Sai")));
        });
        principal->show();
        QApplication::processEvents();
        EXPECT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        const QString id = consulta("SELECT ESTID FROM ESTUDO WHERE ESTNOME = '" + nome + "'");
        if (!id.isEmpty())
            estudo = consulta("SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID = " + id);
        boxes.clear();
        return id;
    }

    QString base, estudo, estid;
    QWidget* principal = nullptr;
};

inline void UserRoad::criaEstudo()
{
    // The study: a base without one asks to configure the project; the
    // activation dialog's button opens the register, where a new study is
    // inserted, named and posted, then accepted.
    answer({mrYes});
    onModal([&](QWidget* d) {
        EXPECT_TRUE(d->objectName().startsWith("dlgProjeto")) << d->objectName().toStdString();
        clica(achado<QAbstractButton>(d, "btnInsereProjeto"));
        clica(achado<QAbstractButton>(d, "btnAceitaProjeto"));
    });
    onModal([&](QWidget* r) {
        EXPECT_EQ(r->objectName(), "frmProjeto");
        QWidget* nav = achado(r, "navProjeto");
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
        digita(achado(r, "txtNome"), QStringLiteral("Baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        clica(botaoDica(nav, QStringLiteral("Sai")));
    });
    principal->show();
    QApplication::processEvents();
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_EQ(boxes.value(0), QStringLiteral("É necessário configurar o projeto. Deseja Configura-lo?"));
    estid = consulta("SELECT ESTID FROM ESTUDO WHERE ESTNOME = 'Baía'");
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    ASSERT_NE(module_->EstudoID(), 0) << "the new study is active";
    estudo = consulta("SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID = " + estid);
    ASSERT_TRUE(QFileInfo(estudo + "Malhas").isDir()) << estudo.toStdString();
    boxes.clear();
}

inline void UserRoad::criaMalha()
{
    // The mesh: a new one in the mesh window, named and posted, then the
    // Argus file imported through the import dialog.
    const QString arquivo = estudo + "Malhas/baia.exp";
    shelltest::writeFile(arquivo, kMalha);
    onModal([&](QWidget* m) {
        EXPECT_EQ(m->objectName(), "frmMalha");
        QWidget* nav = achado(m, "navMalha");
        digita(achado(m, "txtNome"), QStringLiteral("Baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        EXPECT_EQ(consulta("SELECT MALNOME FROM MALHA WHERE ESTID = " + estid), QStringLiteral("Baía"))
            << caixas().toStdString();
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgImportacao");
            digita(achado(d, "txtArquivoImportacao"), arquivo);
            clica(achado<QAbstractButton>(d, "btnOKImportacao"));
            clica(achado<QAbstractButton>(d, "btnFecha"));
        });
        clica(achado<QAbstractButton>(m, "btnImportar"));
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM [NO]"), "15") << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM FRONTEIRA WHERE FROTIPOFRONTEIRA = 'TE'"), "12");
        EXPECT_EQ(consulta("SELECT MIN(NOCOORDENADAZ) || ' ' || MAX(NOCOORDENADAZ) FROM [NO]"), "5.0 5.0");

        // The open boundary: the right side (x = 20) of the land contour
        // turned open through the conversion dialog, its end nodes typed.
        auto* abas = achado<QTabWidget>(m, "bokMalha");
        abreAba(abas, "tabFronteira");
        abreAba(achado<QTabWidget>(m, "pgcFronteira"), "tabTerra");
        const QStringList lado =
            consulta(
                "SELECT GROUP_CONCAT(NONUMERO) FROM (SELECT F.NONUMERO FROM FRONTEIRA F JOIN [NO] N ON "
                "N.MALID = F.MALID AND N.NONUMERO = F.NONUMERO WHERE N.NOCOORDENADAX = 20 ORDER BY "
                "F.FROPOSICAO)")
                .split(',');
        ASSERT_EQ(lado.size(), 3);
        onModal([&](QWidget* d) {
            EXPECT_TRUE(d->objectName().startsWith("dlgConvFronteira")) << d->objectName().toStdString();
            auto* de = achado<QComboBox>(d, "cmbDoNo");
            auto* ate = achado<QComboBox>(d, "cmbAteNo");
            ASSERT_TRUE(de && ate);
            digita(de->lineEdit(), lado.front());
            digita(ate->lineEdit(), lado.back());
            clica(achado<QAbstractButton>(d, "btnAceitaConvAberta"));
        });
        clica(achado<QAbstractButton>(m, "btnTransfAberto"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(consulta("SELECT GROUP_CONCAT(FROTIPOFRONTEIRA) FROM (SELECT FROTIPOFRONTEIRA FROM FRONTEIRA "
                           "WHERE NONUMERO IN (" +
                           lado.join(',') + ") ORDER BY FROPOSICAO)"),
                  "TA,AG,TA")
            << caixas().toStdString();

        // The tide: a station typed in the grid, then its M2 constant
        // typed by name, with its amplitude and phase.
        abreAba(abas, "tabConstantesHarmonicas");
        clica(achado<QAbstractButton>(m, "btnInsereEstacaoMare"));
        auto* estacoes = achado<QAbstractItemView>(m, "grdEstacaoMare");
        digitaCelula(estacoes, 0, QStringLiteral("Barra"));
        digitaCelula(estacoes, 1, QStringLiteral("30"));
        digitaCelula(estacoes, 2, QStringLiteral("5"));
        // The grid stores the station's row when the user leaves it: here
        // for the constants' button.
        clica(achado<QAbstractButton>(m, "btnInsereConstante"));
        EXPECT_EQ(consulta("SELECT EDMNOME || ' ' || EDMCOORDENADAX || ' ' || EDMCOORDENADAY FROM ESTACOESDEMARE"),
                  "Barra 30.0 5.0")
            << caixas().toStdString();
        auto* constantes = achado<QAbstractItemView>(m, "grdConstanteMare");
        digitaCelula(constantes, 0, QStringLiteral("M2"));
        digitaCelula(constantes, 2, QStringLiteral("1"));
        // The project presumes radians.
        digitaCelula(constantes, 3, QStringLiteral("1"));
        EXPECT_EQ(consulta("SELECT CTMNUMERO || ' ' || CTMAMPLITUDE || ' ' || CTMFASE FROM CONSTANTEDEMARE"),
                  "42 1.0 1.0")
            << caixas().toStdString();
        clica(botaoDica(nav, QStringLiteral("Sai")));
    });
    menu("mnuCadastroMalha");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_EQ(consulta("SELECT COUNT(*) FROM [NO]"), "15");
    boxes.clear();
}

inline QString UserRoad::insereModeloNaBaia(QWidget* h)
{
    EXPECT_EQ(h->objectName(), "frmModeloHidrodinamico");
    QWidget* nav = achado(h, "navHidro");
    if (!comDica(nav, QStringLiteral("Aceita")))
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
    onModal([&](QWidget* d) {
        auto* lista = achado<QComboBox>(d, "cmbMalha");
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
        auto* botoes = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(botoes, nullptr);
        clica(botoes->button(QDialogButtonBox::Ok));
    });
    clica(achado<QAbstractButton>(h, "btnEditaMalha"));
    EXPECT_EQ(pendingModalActions(), 0);
    digita(achado(h, "txtTitulo"), QStringLiteral("Maré na baía"));
    clica(botaoDica(nav, QStringLiteral("Aceita")));
    return consulta("SELECT MDHID FROM MODELOHIDRODINAMICO");
}

inline QString UserRoad::noDoRioNaBaia() const
{
    return consulta(
        "SELECT MIN(F.NONUMERO) FROM FRONTEIRA F JOIN ELEMENTO E ON E.MALID = F.MALID AND ((E.ELENO7 = 0 AND "
        "F.NONUMERO IN (E.ELENO4, E.ELENO5, E.ELENO6)) OR (E.ELENO7 <> 0 AND F.NONUMERO IN (E.ELENO5, E.ELENO6, "
        "E.ELENO7, E.ELENO8))) WHERE F.FROTIPOFRONTEIRA = 'TE'");
}

inline void UserRoad::acoplaAoRio(QWidget* h, const QString& no)
{
    revela(achado(h, "btnInsereAcoplamento1D"));
    onModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "dlgAcoplamento1D");
        auto* modelo = achado<QComboBox>(d, "cmbKelvra1DAcoplado");
        ASSERT_NE(modelo, nullptr);
        modelo->setCurrentIndex(modelo->findText(QStringLiteral("Rio")));
        emit modelo->activated(modelo->currentIndex());
        auto* secao = achado<QComboBox>(d, "cmbSecaoAbertaPradun");
        secao->setCurrentIndex(secao->findText(QStringLiteral("S1")));
        auto* central = achado<QComboBox>(d, "cmbNoCentral");
        central->setCurrentIndex(central->findText(no));
        clica(achado<QAbstractButton>(d, "btnAceitaAcoplamento"));
    });
    clica(achado<QAbstractButton>(h, "btnInsereAcoplamento1D"));
    EXPECT_EQ(pendingModalActions(), 0);
}

inline QString UserRoad::criaModeloHidro(QWidget* h)
{
    const QString mdhid = insereModeloNaBaia(h);
    EXPECT_FALSE(mdhid.isEmpty()) << caixas().toStdString();
    if (mdhid.isEmpty())
        return mdhid;
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID = " + mdhid), "12");
    boxes.clear();
    // The open boundary's levels from the harmonic constants of the
    // tide stations.
    QAbstractButton* mare =
        comTexto(achado(h, "rgrTipoFronteiraAberta"), "Valores genéricos calculados via constantes harmônicas dadas");
    revela(mare);
    clica(mare);
    // The times: thirty steps of a second, a Courant number near 1.
    digita(achado(h, "txtInstanteFinal"), QStringLiteral("30"));
    digita(achado(h, "txtPassoTempo"), QStringLiteral("1"));
    // Maps every ten seconds.
    revela(achado(h, "txtPassoTempoResultado"));
    digita(achado(h, "txtPassoTempoResultado"), QStringLiteral("10"));
    return mdhid;
}

inline void UserRoad::rodaModeloHidro(QWidget* h)
{
    const QString mdhid = criaModeloHidro(h);
    ASSERT_FALSE(mdhid.isEmpty());
    // The verification warns of the two stagnant corners on the left
    // side and of the still water against the tide's first level; the
    // user goes on.
    answer({mrYes, mrYes});
    clica(achado<QAbstractButton>(h, "btnVerificar"));
    // The verification's last word comes when its checks end (later on
    // a loaded machine).
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= 3; }, 20000)) << caixas().toStdString();
    ASSERT_EQ(boxes.size(), 3) << caixas().toStdString();
    EXPECT_TRUE(boxes[0].contains("canto estagnado")) << caixas().toStdString();
    EXPECT_TRUE(boxes[1].startsWith("Valor na condição Inicial tem diferença superior a 10%"));
    EXPECT_EQ(boxes[2], QStringLiteral("Os dados foram verificados e estão consistentes."));
    EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "VE") << caixas().toStdString();
    boxes.clear();

    // The run: started from the run dialog, watched on the run page
    // until the end page shows.
    onModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "dlgEscolheSolver");
        clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
    });
    clica(achado<QAbstractButton>(h, "btnExecuta"));
    EXPECT_EQ(pendingModalActions(), 0);
    auto* navegacao = achado<QStackedWidget>(h, "boknavegacao");
    const bool terminou = QTest::qWaitFor(
        [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
    EXPECT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " " << caixas().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "OK");
    // A map every ten seconds, from the start to the end.
    const QString pasta = estudo + "Resultados/" + consulta("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO");
    EXPECT_EQ(QDir(pasta).entryList({"*.CDS"}, QDir::Files, QDir::Name),
              QStringList({"M00000000m000.CDS", "M00000010m000.CDS", "M00000020m000.CDS", "M00000030m000.CDS"}))
        << pasta.toStdString();
    // The end page's figures come from the run: thirty steps in much less
    // than thirty seconds.
    ASSERT_TRUE(terminou);
    QWidget* fim = navegacao->currentWidget();
    auto* ganho = achado<QLabel>(fim, "lblGanhoFIm");
    ASSERT_NE(ganho, nullptr);
    EXPECT_TRUE(ganho->text().startsWith("Ganho: ")) << ganho->text().toStdString();
    EXPECT_GT(ganho->text().section(' ', 1, 1).toDouble(), 1) << ganho->text().toStdString();
    clica(achado<QAbstractButton>(fim, "btnSaiExecuta"));
    EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");
}

} // namespace roadtest
