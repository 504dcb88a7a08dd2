// A new user's road through the program, as one offscreen session on the
// program's own start-up and its real engines: a study registered at the
// first start, a mesh made and imported from an Argus file, its open
// boundary, a tide station and constant typed by name, a hydrodynamic model
// on it (mesh chosen before its first post), verified and run, then vector
// maps of the run, a GIF animation, isoline maps of chosen times, and the
// series of a node as a table and as a graph. Every step goes through the windows'
// controls, found by the names the windows give them: menus, buttons, tabs,
// editors and grid cells; questions are answered through the message-box
// hook, modal windows as they open.
#include "MainWindowTestSupport.h"

#include "ContourLayer.h"
#include "EngineBindings.h"
#include "GraphViewer.h"
#include "MapFrame.h"
#include "MapViewer.h"
#include "MessageDlg.h"
#include "PlotDocument.h"

#include "FileDialogs.h"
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

using namespace maintest;

namespace {

// Two 10 m x 10 m nine-node quadrilaterals side by side (corners, mid-sides
// in the corners' order, centre), 5 m deep, roughness 0.02.
const char* kMalha =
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
W* achado(QWidget* dentro, const char* nome)
{
    W* w = dentro ? dentro->findChild<W*>(QString::fromLatin1(nome)) : nullptr;
    EXPECT_NE(w, nullptr) << nome << " not found in " << (dentro ? dentro->objectName().toStdString() : "(none)");
    return w;
}

// The visible button of `dentro` whose tooltip is `dica` (the navigator's
// buttons are known by their hints).
QAbstractButton* comDica(QWidget* dentro, const QString& dica)
{
    if (!dentro)
        return nullptr;
    for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
        if (b->toolTip() == dica && b->isVisible())
            return b;
    return nullptr;
}

QAbstractButton* botaoDica(QWidget* dentro, const QString& dica)
{
    QAbstractButton* b = comDica(dentro, dica);
    if (!b)
        ADD_FAILURE() << "no visible button with the hint " << dica.toStdString();
    return b;
}

void clica(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    // A window busy with a run's end (a loaded machine, a sanitizer build)
    // enables its buttons a moment after the page shows.
    const bool pronto = QTest::qWaitFor([b] { return b->isVisible() && b->isEnabled(); }, 10000);
    ASSERT_TRUE(pronto) << b->objectName().toStdString() << " cannot be clicked";
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void digita(QWidget* editor, const QString& texto)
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
void abreAba(QTabWidget* abas, const char* pagina)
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
void digitaCelula(QAbstractItemView* grade, int coluna, const QString& texto)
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

// Brings `w` to the screen by clicks on the tabs of the pages it lies on,
// from the outermost in.
void revela(QWidget* w)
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
QAbstractButton* comTexto(QWidget* dentro, const QString& texto)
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
            clica(botaoDica(nav, QStringLiteral("Insert record")));
            digita(achado(r, "txtNome"), nome);
            clica(botaoDica(nav, QStringLiteral("Aceita")));
            clica(botaoDica(nav, QStringLiteral("Sai")));
        });
        principal->show();
        QApplication::processEvents();
        EXPECT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        const QString estid = consulta("SELECT ESTID FROM ESTUDO WHERE ESTNOME = '" + nome + "'");
        if (!estid.isEmpty())
            estudo = consulta("SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID = " + estid);
        boxes.clear();
        return estid;
    }

    QString base, estudo;
    QWidget* principal = nullptr;
};

} // namespace

TEST_F(UserRoad, FromANewStudyToTheResults)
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
        clica(botaoDica(nav, QStringLiteral("Insert record")));
        digita(achado(r, "txtNome"), QStringLiteral("Baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        clica(botaoDica(nav, QStringLiteral("Sai")));
    });
    principal->show();
    QApplication::processEvents();
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_EQ(boxes.value(0), QStringLiteral("É necessário configurar o projeto. Deseja Configura-lo?"));
    const QString estid = consulta("SELECT ESTID FROM ESTUDO WHERE ESTNOME = 'Baía'");
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    ASSERT_NE(module_->EstudoID(), 0) << "the new study is active";
    estudo = consulta("SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID = " + estid);
    ASSERT_TRUE(QFileInfo(estudo + "Malhas").isDir()) << estudo.toStdString();
    boxes.clear();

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
        EXPECT_EQ(consulta("SELECT EDMNOME || ' ' || EDMCOORDENADAX || ' ' || EDMCOORDENADAY FROM ESTACOESDEMARE"),
                  "Barra 30.0 5.0")
            << caixas().toStdString();
        clica(achado<QAbstractButton>(m, "btnInsereConstante"));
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

    // The hydrodynamic model: a new one, its mesh chosen before the first
    // post, named and posted; the boundary lists follow at once.
    onModal([&](QWidget* h) {
        EXPECT_EQ(h->objectName(), "frmModeloHidrodinamico");
        QWidget* nav = achado(h, "navHidro");
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insert record")));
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
        const QString mdhid = consulta("SELECT MDHID FROM MODELOHIDRODINAMICO");
        ASSERT_FALSE(mdhid.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID = " + mdhid), "12");
        boxes.clear();
        // The open boundary's levels from the harmonic constants of the
        // tide stations.
        QAbstractButton* mare = comTexto(achado(h, "rgrTipoFronteiraAberta"),
                                         "Valores genéricos calculados via constantes harmônicas dadas");
        revela(mare);
        clica(mare);
        // The times: thirty steps of a second, a Courant number near 1.
        digita(achado(h, "txtInstanteFinal"), QStringLiteral("30"));
        digita(achado(h, "txtPassoTempo"), QStringLiteral("1"));
        // Maps every ten seconds.
        revela(achado(h, "txtPassoTempoResultado"));
        digita(achado(h, "txtPassoTempoResultado"), QStringLiteral("10"));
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
        EXPECT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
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

        // The maps: the map dialog of the two-dimensional results over the
        // four times the run wrote, one map each; the water at rest at the
        // start has no vectors, later ones do.
        revela(achado(h, "btnsurferEUV"));
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saída para o Surfer"));
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        answer({mrYes});
        clica(achado<QAbstractButton>(h, "btnsurferEUV"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes, QStringList({"Atenção, foram marcados múltiplos tempos (4), confirma que quer múltiplos mapas "
                                      "no Surfer?",
                                      "Não será gerado os vetores pois o campo é constante e igual a 0."}));
        corvane::MapViewer* mapas = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<corvane::MapViewer*>(t); v && v->isVisible())
                mapas = v;
        ASSERT_NE(mapas, nullptr) << "no map window on the screen";
        EXPECT_EQ(mapas->pageCount(), 4);
        boxes.clear();

        // The animation: the same results as a GIF file named in the
        // animation page.
        const QString filme = estudo + "Mapas/mare.gif";
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Gera Animação GIF"));
            QWidget* quadro = achado(d, "fraAnima");
            ASSERT_NE(quadro, nullptr);
            revela(achado(quadro, "txtArqAnimacao"));
            // From the second time (the water at rest at the start draws
            // nothing) to the last.
            auto* inicio = achado<QComboBox>(quadro, "cmbTempoInicial");
            auto* fim = achado<QComboBox>(quadro, "cmbTempoFinal");
            ASSERT_TRUE(inicio && fim);
            inicio->setFocus();
            QTest::keyClick(inicio, Qt::Key_Home);
            QTest::keyClick(inicio, Qt::Key_Down);
            fim->setFocus();
            QTest::keyClick(fim, Qt::Key_End);
            EXPECT_EQ(inicio->currentIndex(), 1);
            EXPECT_EQ(fim->currentIndex(), fim->count() - 1);
            digita(achado(quadro, "txtArqAnimacao"), filme);
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        // The maps' vector file is there from the maps before: overwritten.
        answer({mrYes});
        clica(achado<QAbstractButton>(h, "btnAnima2D"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes.size(), 1) << caixas().toStdString();
        QFile gif(filme);
        ASSERT_TRUE(gif.open(QIODevice::ReadOnly)) << caixas().toStdString();
        EXPECT_EQ(gif.read(6), QByteArray("GIF89a"));
        boxes.clear();

        // Isoline maps of the water level over the times after the start
        // (the water at rest has no isolines), without vectors: the times
        // chosen on the result page by a click and a shift-click.
        const int paginas = mapas->pageCount();
        auto* tempos = achado<QAbstractItemView>(h, "vieResult2D");
        revela(tempos);
        const int linhasTempo = tempos->model()->rowCount();
        ASSERT_GE(linhasTempo, 3);
        QTest::mouseClick(tempos->viewport(), Qt::LeftButton, {},
                          tempos->visualRect(tempos->model()->index(linhasTempo - 3, 0)).center());
        QTest::mouseClick(tempos->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          tempos->visualRect(tempos->model()->index(linhasTempo - 1, 0)).center());
        EXPECT_EQ(tempos->selectionModel()->selectedRows().size(), 3);
        onModal([&](QWidget* d) {
            clica(achado<QAbstractButton>(d, "chkVetores"));
            clica(achado<QAbstractButton>(d, "chkIsolinhas"));
            revela(achado(d, "rgrTipoISolinha2D"));
            EXPECT_TRUE(comTexto(achado(d, "rgrTipoISolinha2D"), QStringLiteral("Elevação"))->isChecked());
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        answer({mrYes});
        clica(achado<QAbstractButton>(h, "btnsurferEUV"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes, QStringList({"Atenção, foram marcados múltiplos tempos (3), confirma que quer múltiplos mapas "
                                      "no Surfer?"}));
        // Three new maps, each a map frame with a contour layer.
        ASSERT_EQ(mapas->pageCount(), paginas + 3);
        for (int i = paginas; i < paginas + 3; ++i) {
            int isolinhas = 0;
            for (const auto& forma : mapas->page(i)->document()->Shapes)
                if (auto quadro = std::dynamic_pointer_cast<corvane::MapFrame>(forma))
                    for (const auto& camada : quadro->Overlays)
                        isolinhas += std::dynamic_pointer_cast<corvane::ContourLayer>(camada) != nullptr;
            EXPECT_EQ(isolinhas, 1) << "map " << i;
        }
        boxes.clear();

        // The series of one node over the run: its table in the result
        // window, then its graph through the station-graph dialog.
        auto* no = achado<QComboBox>(h, "cmbNoNodal");
        revela(no);
        ASSERT_NE(no->lineEdit(), nullptr);
        digita(no->lineEdit(), QStringLiteral("5"));
        clica(achado<QAbstractButton>(h, "btnVeNoNodal2d"));
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        TfrmResultado* tabela = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<TfrmResultado*>(t); r && r->isVisible())
                tabela = r;
        ASSERT_NE(tabela, nullptr) << "no result window on the screen";
        EXPECT_EQ(tabela->windowTitle(), QStringLiteral("Corvane - Resultado da série nodal do nó 5"));
        // One row a chosen time.
        ASSERT_NE(tabela->grade()->model(), nullptr);
        EXPECT_EQ(tabela->grade()->model()->rowCount(), 3);
        tabela->close();
        const QString serie = estudo + "Mapas/no5.dat";
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saida para o Grapher"));
            EXPECT_TRUE(achado<QAbstractButton>(d, "chkElevacao")->isChecked());
            digita(achado(d, "txtArquivoPerfil"), serie);
            clica(achado<QAbstractButton>(d, "btnChamaGrapher"));
        });
        clica(achado<QAbstractButton>(h, "btnVeGraficoSerieNodal2d"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        // The worksheet the graph reads: a header and one line a chosen
        // time; the water has risen since the start.
        QFile planilha(serie);
        ASSERT_TRUE(planilha.open(QIODevice::ReadOnly | QIODevice::Text)) << serie.toStdString();
        const QStringList linhas = QString::fromUtf8(planilha.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 4) << serie.toStdString();
        EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Seg,Hora,dias,Data&Hora,Elevação_5")))
            << linhas[0].toStdString();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(linhas[i].section(',', 0, 0).toDouble(), 10.0 * i) << linhas[i].toStdString();
            EXPECT_GT(linhas[i].section(',', 4, 4).toDouble(), 0.1) << linhas[i].toStdString();
        }
        // The graph program shows it.
        corvane::GraphViewer* grafico = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<corvane::GraphViewer*>(t); g && g->isVisible())
                grafico = g;
        ASSERT_NE(grafico, nullptr) << "no graph window on the screen";
        EXPECT_EQ(grafico->pages()->count(), 1);
        grafico->close();
        boxes.clear();
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

// A wave-propagation model on the user's road: the study registered at the
// first start, then the model made through the propagation window's own
// controls (grids typed, a frequency and its component in the grids, the
// depth points of a 1:50 plane beach imported from a text file, a station),
// verified, run on the Swelkin library as the program binds it, and its
// result table opened from the window.
TEST_F(UserRoad, AWavePropagationModelFromItsWindowToItsResultTable)
{
    const QString estid = registraEstudo(QStringLiteral("Praia"));
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    // The depth points: x, y and depth, every 50 m in x and 45 m in y.
    QByteArray pontos = "# x y profundidade\n";
    for (int x = -400; x <= 950; x += 50)
        for (int y = -50; y <= 130; y += 45)
            pontos += QStringLiteral("%1\t%2\t%3\n").arg(x).arg(y).arg(20.0 - x / 50.0, 0, 'f', 4).toUtf8();
    const QString arquivo = estudo + "Malhas/praia.txt";
    shelltest::writeFile(arquivo, pontos);

    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmPropagOndas");
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("MPO - Modelos de Propagação de Ondas")));
        QWidget* nav = achado(w, "navPropagOndas");
        clica(botaoDica(nav, QStringLiteral("Insert record")));
        digita(achado(w, "txtTitulo"), QStringLiteral("Praia 1:50"));
        auto* abas = achado<QTabWidget>(w, "bokModelo");
        abreAba(abas, "tabGeral");
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString rdfid = consulta("SELECT RDFID FROM REFDIF");
        ASSERT_FALSE(rdfid.isEmpty()) << caixas().toStdString();

        // The grids, the result window and the depth grid, typed.
        const std::pair<const char*, const char*> campos[] = {
            {"txtCompLTC", "900"},    {"txtNumLinhasLTC", "181"},  {"txtCompLIO", "80"},
            {"txtNumLinhasLIO", "5"}, {"txtLinhaFinalLTC", "181"}, {"txtLinhaFinalLIO", "5"},
            {"txtMinXProf", "-50"},   {"txtMaxXProf", "950"},      {"txtMinYProf", "-50"},
            {"txtMaxYProf", "130"},   {"txtNumDivXProf", "201"},   {"txtNumDivYProf", "37"},
        };
        for (const auto& [nome, valor] : campos) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, QString::fromLatin1(valor));
        }
        QAbstractButton* lamina = achado<QAbstractButton>(w, "chkLaminaDagua");
        revela(lamina);
        clica(lamina);

        // One frequency of 8 s with one component of 0.1 m at normal incidence.
        abreAba(abas, "tabOndas");
        clica(achado<QAbstractButton>(w, "btnInsereFrequencia"));
        digitaCelula(achado<QAbstractItemView>(w, "grdFrequencias"), 0, QStringLiteral("8"));
        clica(achado<QAbstractButton>(w, "btnInsereComponente"));
        auto* componentes = achado<QAbstractItemView>(w, "grdComponentes");
        digitaCelula(componentes, 0, QStringLiteral("0.1"));
        digitaCelula(componentes, 1, QStringLiteral("180"));
        EXPECT_EQ(consulta("SELECT RCOAMPLITUDE || ' ' || RCODIRECAO FROM REFDIFCOMPONDA"), "0.1 180.0")
            << caixas().toStdString();

        // The record was stored when its waves were inserted.
        EXPECT_EQ(consulta("SELECT RDFNUMDIVXGRADE || ' ' || RDFCOMLAMINADAGUA FROM REFDIF"), "181 1")
            << caixas().toStdString();

        // The depth points from the file.
        abreAba(abas, "tabBatimetria");
        TFileDialogZv::setHook([arquivo](TFileDialogZv& d) {
            d.setFileName(arquivo);
            return true;
        });
        clica(achado<QAbstractButton>(w, "btnImportaBatimetria"));
        TFileDialogZv::setHook({});
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM REFDIFBATIMETRIA"), "140") << caixas().toStdString();

        // A station in the middle of the grid.
        abreAba(abas, "tabEstacoes");
        clica(achado<QAbstractButton>(w, "btnInsereEstacaoMPO"));
        auto* estacoes = achado<QAbstractItemView>(w, "grdEstacoesMPO");
        digitaCelula(estacoes, 0, QStringLiteral("E1"));
        digitaCelula(estacoes, 1, QStringLiteral("450"));
        digitaCelula(estacoes, 2, QStringLiteral("40"));
        EXPECT_EQ(consulta("SELECT EPONOME FROM ESTACAOMPO"), "E1") << caixas().toStdString();
        boxes.clear();

        clica(achado<QAbstractButton>(w, "btnVerificar"));
        EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT RDFESTADOEXECUCAO FROM REFDIF"), "VE");
        boxes.clear();

        clica(achado<QAbstractButton>(w, "btnExecuta"));
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        EXPECT_TRUE(terminou) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT RDFESTADOEXECUCAO FROM REFDIF"), "OK") << caixas().toStdString();
        clica(achado<QAbstractButton>(w, "btnSai"));

        // The result table opened from the results page.
        abreAba(abas, "tabResultados");
        auto* lista = achado<QAbstractItemView>(w, "lstArquivosResultado");
        ASSERT_NE(lista, nullptr);
        ASSERT_GE(lista->model()->rowCount(), 2) << "RESULT.CDS and ESTACAO.CDS";
        EXPECT_EQ(lista->model()->index(0, 0).data().toString(), QStringLiteral("RESULT.CDS"));
        clica(achado<QAbstractButton>(w, "btnMostraTabela"));
        TfrmResultado* r = TfrmResultado::Instancia();
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->modelo()->rowCount(), 181 * 5);
        r->hide();
        boxes.clear();
        w->close();
    });
    menu("mnuPropagOndas");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT RDFESTADOEXECUCAO FROM REFDIF"), "OK");
}

// A wave-generation model on the user's road: on a mesh of two 9-node
// quadrilaterals 5 m deep whose right side is open water, made through the
// generation window's own controls (mesh chosen in its list, times typed, a
// steady uniform wind in the wind frame), verified, run on the onda engine
// as the program binds it, its result times listed and one shown as a table.
TEST_F(UserRoad, AWaveGenerationModelFromItsWindowToItsResultTable)
{
    const QString estid = registraEstudo(QStringLiteral("Lagoa"));
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    // The mesh: nodes of a 5 x 3 lattice 10 m apart, the boundary land but
    // for the right side.
    QStringList nos, fronteira;
    int pos = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            const int n = j * 5 + i + 1;
            nos << QStringLiteral("(1,%1,%2,%3,5,0.02)").arg(n).arg(i * 10).arg(j * 10);
            if (i == 0 || i == 4 || j == 0 || j == 2)
                fronteira << QStringLiteral("(1,1,%1,'%2',%3,%3)").arg(n).arg(i == 4 ? "AB" : "TE").arg(++pos);
        }
    for (const QString& sql :
         {QStringLiteral("INSERT INTO MALHA (MALID, ESTID, MALNOME, MALCONSTANTEDAGRAVIDADE, MALUSALONGLAT, "
                         "MALLATITUDE, MALANGULOENTRENORTEEIXOX, MALMASSAESPECIFICAAGUA, MALMASSAESPECIFICAAR) "
                         "VALUES (1, %1, 'Lagoa', 9.81, 0, 0, 90, 1025, 1.2)")
              .arg(estid),
          QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Externo', "
                         "'EX')"),
          QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                         "NORUGOSIDADE) VALUES ") +
              nos.join(','),
          QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO, "
                         "FROPOSICAOCONABERTO) VALUES ") +
              fronteira.join(','),
          QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                         "ELENO7, ELENO8, ELENO9) VALUES (1,1,1,3,13,11,2,8,12,6,7),(1,2,3,5,15,13,4,10,14,8,9)")})
        ExecutaSQL(sql);

    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmGeracaoOndas");
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("MGO - Modelos Geração de Ondas")));
        QWidget* nav = achado(w, "navGeracaoOndas");
        clica(botaoDica(nav, QStringLiteral("Insert record")));
        digita(achado(w, "txtTitulo"), QStringLiteral("Vento na lagoa"));
        auto* malha = achado<QComboBox>(w, "cmbMalha");
        ASSERT_NE(malha, nullptr);
        malha->setFocus();
        QTest::keyClick(malha, Qt::Key_Home);
        EXPECT_EQ(malha->currentText(), QStringLiteral("Lagoa"));
        digita(achado(w, "txtTempoFinal"), QStringLiteral("7200"));
        digita(achado(w, "txtDuracaoVento"), QStringLiteral("1"));
        digita(achado(w, "txtIntervaloResultado"), QStringLiteral("3600"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mgoid = consulta("SELECT MGOID FROM MODGERACAOONDA");
        ASSERT_FALSE(mgoid.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM VENTO WHERE MGOID = " + mgoid), "1") << "its wind row is laid";

        // A steady uniform wind of 10 m/s from the west.
        auto* abas = achado<QTabWidget>(w, "bokModelo");
        abreAba(abas, "tabVento");
        auto* tipo = achado<QComboBox>(w, "cmbVento");
        ASSERT_NE(tipo, nullptr);
        tipo->setFocus();
        QTest::keyClick(tipo, Qt::Key_Home);
        QTest::keyClick(tipo, Qt::Key_Down);
        EXPECT_EQ(tipo->currentText(), QStringLiteral("Permanente e Uniforme"));
        QWidget* intensidade = achado(w, "txtIntensidade");
        revela(intensidade);
        digita(intensidade, QStringLiteral("10"));
        digita(achado(w, "txtAngulo"), QStringLiteral("270"));
        boxes.clear();

        answer({mrYes, mrYes, mrYes});
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT VENTIPODISTGERAL || ' ' || VENINTENSIDADE || ' ' || VENANGULO FROM VENTO"),
                  "11 10.0 270.0");
        EXPECT_EQ(consulta("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "VE");
        boxes.clear();

        clica(achado<QAbstractButton>(w, "btnExecuta"));
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        EXPECT_TRUE(terminou) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "OK") << caixas().toStdString();
        clica(achado<QAbstractButton>(w, "btnSai"));

        abreAba(abas, "tabResultados");
        auto* tempos = achado<QAbstractItemView>(w, "lstTempos");
        ASSERT_NE(tempos, nullptr);
        ASSERT_EQ(tempos->model()->rowCount(), 3) << "0, 3600 and 7200 s";
        clica(achado<QAbstractButton>(w, "btnMostraTabela"));
        TfrmResultado* r = TfrmResultado::Instancia();
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->modelo()->rowCount(), 15) << "one row per node";
        r->hide();
        boxes.clear();
        w->close();
    });
    menu("GeraodeOndas2");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "OK");
}
