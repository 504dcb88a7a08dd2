// The boundaries page as a user drives it: the configuration group and the
// controls the kinds show, the series lists' time columns and unit buttons,
// step removal, the TV column, the grids' filter popup and the tide-curve
// dialog with its two runs.
#include "ClientDataSet.h"
#include "CurvaMare.h"
#include "DBControls.h"
#include "EditNum.h"
#include "FronteiraFixture.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "PaginaCondicaoInterna.h"
#include "PaginaFronteira.h"
#include "PlainChoices.h"
#include "TframeCondicaoInterna.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmResultado.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace hydrotest;

namespace {

class FronteiraConfig : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        LancaLinhasModeloNovo(conn(), 12, 1);
        // A known starting point for the tests. The series times come from it: start 100 and a
        // step of 3600 for the open side or 60 for the land side.
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='1', MDHTIPOFRONTEIRATERRA='1', "
                           "MDHCONDICAOLIMITE='0', MDHFRONTEIRAABERTAHOMOGENIA='0', MDHUTILIZANIVELMEDIOFA='0', "
                           "MDHPASSOTEMPOELEVFRONTABERTA=3600, MDHPASSOTEMPOELEVFRONTTERRA=60, "
                           "MDHTEMPOINICIALSIMULACAO=100, MDHTEMPOFINALSIMULACAO=1000000, MDHPASSOTEMPOSIMULACAO=30, "
                           "MDHDATAINICIALMODELO='2020-01-01 00:00:00' WHERE MDHID=12"));
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            mensagens << r.text;
            return int(mrYes);
        });
    }
    void TearDown() override
    {
        // Taken away before the fixture ends, since the hook writes to its mensagens.
        corvane::setMessageBoxHook({});
        FronteiraProject::TearDown();
    }
    TPaginaFronteira* mostra(TfrmModeloHidrodinamico& w)
    {
        auto* p = w.paginaDe<TPaginaFronteira>();
        w.show();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        return p;
    }
    static int linhasVisiveis(TGridZv* g)
    {
        int n = 0;
        // The model keeps the rows a grid filter hides, so they have to be counted through the
        // view.
        for (int r = 0; r < g->model()->rowCount(); ++r)
            n += g->isRowHidden(r) ? 0 : 1;
        return n;
    }
    static QList<int> colunasVisiveis(TGridZv* g)
    {
        QList<int> r;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                r << c;
        return r;
    }
    // A click on item i of a radio group, as the user makes it.
    static void clica(TRadioGroupZv* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
    QStringList mensagens;
};

TEST_F(FronteiraConfig, KindsShowTheirControlsAndWriteTheRecord)
{
    TfrmModeloHidrodinamico w;
    TPaginaFronteira* p = mostra(w);
    // "Apenas valores permanentes": no series, no weighting, old formulation locked.
    EXPECT_TRUE(p->bokElevacaoAberta->isHidden());
    // isHidden() looks at the control's own flag. isVisible() would also be false for a control on
    // a tab that is not in front, and would prove nothing here.
    EXPECT_TRUE(p->chkUtilizaPrimeiroNo->isHidden());
    EXPECT_TRUE(p->txtPassoTempoFronteiraAberta->isHidden());
    EXPECT_TRUE(p->txtDistMinimaFA->isHidden());
    EXPECT_TRUE(p->txtDataInicialMare->isHidden());
    EXPECT_EQ(p->chkUsaFormAntiga->S()->AccessLevel(), alReadOnly);
    EXPECT_TRUE(p->bokElevacaoTerra->isHidden());

    // item is the button's position and codigo what the record stores. The flags say which
    // controls that kind shows or unlocks.
    struct Caso {
        int item;
        const char* codigo;
        bool serie, distancia, data, antiga;
    };
    for (const Caso& c : {Caso{1, "3", true, false, false, false}, Caso{2, "2", false, true, false, true},
                          Caso{3, "4", false, true, true, false}}) {
        // Position and code do not run together: item 1 stores "3", item 2 "2" and item 3 "4".
        clica(p->rgrTipoFronteiraAberta, c.item);
        EXPECT_EQ(w.tblModelo().FieldByName("MDHTIPOFRONTEIRAABERTA").AsString(), c.codigo);
        EXPECT_EQ(!p->bokElevacaoAberta->isHidden(), c.serie) << c.codigo;
        EXPECT_EQ(!p->txtPassoTempoFronteiraAberta->isHidden(), c.serie) << c.codigo;
        EXPECT_EQ(!p->txtPotenciaFA->isHidden(), c.distancia) << c.codigo;
        EXPECT_EQ(!p->txtDataInicialMare->isHidden(), c.data) << c.codigo;
        EXPECT_EQ(p->chkUsaFormAntiga->S()->AccessLevel() == alFull, c.antiga) << c.codigo;
    }
    // The variable mean level needs the weighting too.
    clica(p->rgrTipoFronteiraAberta, 1);
    // The loop showed that item 1 alone keeps the distance fields hidden, so it is the mean level
    // box that brings them up here.
    p->chkUtilizaNivelMedioVariavel->click();
    EXPECT_FALSE(p->txtDistMinimaFA->isHidden());

    p->chkUtilizaPrimeiroNo->click();
    EXPECT_EQ(w.tblModelo().FieldByName("MDHFRONTEIRAABERTAHOMOGENIA").AsString(), "1");
    EXPECT_TRUE(p->serieUnica());
    // The label names the node whose series serves the whole boundary, the first open one.
    EXPECT_EQ(p->lblUtilizaPrimNo->text(), QStringLiteral("Elev. Nó 5"));
    EXPECT_FALSE(p->lblUtilizaPrimNo->isHidden());

    clica(p->rgrTipofronteiraTerra, 1);
    EXPECT_FALSE(p->bokElevacaoTerra->isHidden());
    clica(p->rgrTipoDosValores, 1);
    // The same heading has to change in two grids: the list of land nodes and the list of their
    // time values.
    EXPECT_EQ(p->grdFronteiraTerra->dataModel()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Vazão"));
    EXPECT_EQ(p->grdVazaoFronteiraTerra->dataModel()->headerData(4, Qt::Horizontal).toString(),
              QStringLiteral("Vazão"));
    // The clicks have changed the record in its edit buffer. The query below reads the table, so
    // the record is posted first.
    w.tblModelo().Post();
    // Read digit by digit: open kind 3, single series 1, variable mean level 1, land kind 2,
    // values kind 1.
    EXPECT_EQ(ConsultaValor("SELECT MDHTIPOFRONTEIRAABERTA || MDHFRONTEIRAABERTAHOMOGENIA || MDHUTILIZANIVELMEDIOFA || "
                            "MDHTIPOFRONTEIRATERRA || MDHCONDICAOLIMITE FROM MODELOHIDRODINAMICO WHERE MDHID=12"),
              "31121");
    w.close();
}

TEST_F(FronteiraConfig, SeriesTimesUnitsAndStepRemoval)
{
    exec(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='3', MDHTIPOFRONTEIRATERRA='2' WHERE "
                       "MDHID=12"));
    // Step k holds 0.1 × k, so a value still tells which step it came from after the steps are
    // renumbered.
    for (int k = 1; k <= 5; ++k)
        exec(QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA VALUES (12, 1, 5, %1, %2)").arg(k).arg(0.1 * k));
    TfrmModeloHidrodinamico w;
    TPaginaFronteira* p = mostra(w);
    TADOQueryZv& e = p->sqlElevacaoFronteira;
    ASSERT_EQ(e.RecordCount(), 5);
    EXPECT_EQ(p->btnRemoveElevacaoFronteiraAberta->S()->AccessLevel(), alFull);
    e.First();
    // Leaves the cursor on step 2, the one the removal further down takes out.
    e.Next();
    // Step 2 lies one interval after the start: 100 + 3600 = 3700 s, about 1.028 hours. From
    // midnight that is 01:01:40, shown without the seconds.
    EXPECT_DOUBLE_EQ(e.FieldByName("TEMPO").AsFloat(), 3700);
    EXPECT_DOUBLE_EQ(e.FieldByName("TEMPOHORAS").AsFloat(), 3700 / 3600.0);
    EXPECT_EQ(e.FieldByName("TEMPODATA").AsString(), "01/01/2020 01:01");
    // One time column at a time, in every series list of the page.
    EXPECT_EQ(colunasVisiveis(p->grdElevacaoFronteiraAberta), (QList<int>{0, 4}));
    p->rgrHoraFront->setChecked(true);
    // Column 4 holds the value and stays. Columns 0, 1 and 3 take turns as the time column: the
    // one shown at first, the hours and the date.
    EXPECT_EQ(colunasVisiveis(p->grdElevacaoFronteiraAberta), (QList<int>{1, 4}));
    EXPECT_EQ(colunasVisiveis(p->grdVazaoFronteiraTerra), (QList<int>{1, 4}));
    // The internal-condition steps follow the same buttons.
    TGridZv* passos = w.paginaDe<TPaginaCondicaoInterna>()->fraCondInterna->grdNosCondInternaVarTempo;
    // This grid has three value columns, 4 to 6, and they stay in view while its time column
    // changes.
    EXPECT_EQ(colunasVisiveis(passos), (QList<int>{1, 4, 5, 6}));
    p->rgrDataFront->setChecked(true);
    EXPECT_EQ(colunasVisiveis(p->grdElevacaoFronteiraAberta), (QList<int>{3, 4}));
    EXPECT_EQ(colunasVisiveis(passos), (QList<int>{3, 4, 5, 6}));

    // Removing step 2 of 5: asked, the later steps move down.
    p->btnRemoveElevacaoFronteiraAbertaClick();
    EXPECT_EQ(mensagens, QStringList{"Confirma a remoção da elevação?"});
    // The 0.2 of step 2 is gone and 0.3, 0.4 and 0.5 move from steps 3, 4 and 5 to 2, 3 and 4, so
    // the numbering has no gap.
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(EFRPASSOTEMPO || ':' || EFRELEVACAO) FROM (SELECT * FROM "
                            "ELEVACAOFRONTEIRAABERTA WHERE MDHID=12 ORDER BY EFRPASSOTEMPO)"),
              "1:0.1,2:0.3,3:0.4,4:0.5");
    EXPECT_EQ(e.RecordCount(), 4);

    // Land values: the remove button follows the node's list.
    ASSERT_TRUE(p->sqlCondFronteiraTerra.Locate("NONUMERO", {2}));
    // Node 2 has no values yet, so there is nothing to remove and the button is locked.
    EXPECT_EQ(p->btnRemoveValorFronteiraTerra->S()->AccessLevel(), alReadOnly);
    p->btnInsereValorFronteiraTerraClick();
    p->sqlValorFronteira.FieldByName("VFRVALOR").setValue(0.5);
    p->sqlValorFronteira.Post();
    // The first step falls on the initial time itself, 100. The interval of 60 counts from the
    // second step on.
    EXPECT_DOUBLE_EQ(p->sqlValorFronteira.FieldByName("TEMPO").AsFloat(), 100);
    EXPECT_EQ(p->btnRemoveValorFronteiraTerra->S()->AccessLevel(), alFull);
    // Emptied so that the comparison below sees the second question alone.
    mensagens.clear();
    // Despite its name, this handler works on the land values: it asks about "valor" and empties
    // VALORFRONTEIRATERRA.
    p->btnRemoveElevacaoFronteiraClick();
    EXPECT_EQ(mensagens, QStringList{"Confirma a remoção do valor?"});
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM VALORFRONTEIRATERRA WHERE MDHID=12"), "0");
    // The last value is gone, so the button locks again without the user changing node.
    EXPECT_EQ(p->btnRemoveValorFronteiraTerra->S()->AccessLevel(), alReadOnly);
    w.close();
}

TEST_F(FronteiraConfig, TVColumnFilterPopupAndTheCopyMenu)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRATERRA='2' WHERE MDHID=12"));
    // Node 2 gets type 3 and a row in the series table, node 3 keeps type 0 and gets a flow of
    // 0.5. Their TV texts below are "V3" and "P0+".
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='3' WHERE MDHID=12 AND NONUMERO=2"));
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRVAZAO=0.5 WHERE MDHID=12 AND NONUMERO=3"));
    exec(QStringLiteral("INSERT INTO VALORFRONTEIRATERRA VALUES (12, 1, 2, 1, 0.1)"));
    TfrmModeloHidrodinamico w;
    TPaginaFronteira* p = mostra(w);
    ASSERT_TRUE(p->sqlCondFronteiraTerra.Locate("NONUMERO", {2}));
    // RecNo counts from 1 and the grid's rows from 0.
    const int r2 = p->sqlCondFronteiraTerra.RecNo() - 1;
    ASSERT_TRUE(p->sqlCondFronteiraTerra.Locate("NONUMERO", {3}));
    const int r3 = p->sqlCondFronteiraTerra.RecNo() - 1;
    EXPECT_EQ(p->TextoTVDaLinha(r2), "V3");
    EXPECT_EQ(p->TextoTVDaLinha(r3), "P0+");
    EXPECT_EQ(p->grdFronteiraTerra->dataModel()->headerData(6, Qt::Horizontal).toString().trimmed(), QString());

    // The menu: the copy with coordinates first, the grid's copy, the filter.
    QStringList itens;
    // Separators are actions too and have no place in the list of texts.
    for (QAction* a : p->grdFronteiraTerra->popupMenu()->actions())
        if (!a->isSeparator())
            itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Copiar tabela com &x,y,h,rh", "Copiar &tabela", "&Filtro..."}));

    // The user asks for TV = V3 in the popup: the grid shows that row only,
    // and the dialog changes exactly it.
    p->preparaFiltro = [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("btnInsereCriterio"))->click();
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("grdCriterios"));
        // The casts rely on the layout of a criterion row: the column choice in cell 0 and the
        // value in cell 2. Cell 1 keeps what the new row proposes.
        auto* coluna = static_cast<QComboBox*>(t->cellWidget(0, 0));
        coluna->setCurrentIndex(coluna->findText(QStringLiteral("TV")));
        static_cast<QLineEdit*>(t->cellWidget(0, 2))->setText(QStringLiteral("V3"));
        // Queued instead of called, so that the dialog is accepted from the event loop after this
        // function has returned.
        QTimer::singleShot(0, &d, &QDialog::accept);
    };
    p->filtraGrade(true);
    ASSERT_EQ(p->filtroTerra.criterios.size(), 1u);
    EXPECT_EQ(linhasVisiveis(p->grdFronteiraTerra), 1);
    // The filter hides rows and does not renumber them, so r2, taken before it, still points at
    // node 2.
    EXPECT_FALSE(p->grdFronteiraTerra->isRowHidden(r2));
    TEdicaoNoTerra e;
    e.tipoItem = 6; // "5 - Canto côncavo morto"
    ASSERT_TRUE(p->aplicaNoTerra(e));
    // The item's position differs from the stored code: item 6 writes '5'. Node 2 alone has it,
    // because the change keeps to the rows left in view.
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND CFRTIPONO='5'"),
              "2");

    // Nodes 5 OR 15 on the open list; "Limpa" then takes the filter away.
    p->preparaFiltro = [](QDialog& d) {
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("grdCriterios"));
        for (const char* n : {"5", "15"}) {
            d.findChild<QPushButton*>(QStringLiteral("btnInsereCriterio"))->click();
            // The criterion just added is the last row, so each pass fills its own. The column
            // choice is left as proposed, which is enough to filter by node number.
            static_cast<QLineEdit*>(t->cellWidget(t->rowCount() - 1, 2))->setText(QString::fromLatin1(n));
        }
        // Without "or" both criteria would have to hold at once, and no node is 5 and 15 together.
        d.findChild<QCheckBox*>(QStringLiteral("chkOu"))->setChecked(true);
        QTimer::singleShot(0, &d, &QDialog::accept);
    };
    p->filtraGrade(false);
    // The open list filters the dataset itself, so the record count drops from 3 to 2. The TV
    // filter above was checked through the grid's hidden rows.
    EXPECT_EQ(p->SQlCondFronteiraAberta.RecordCount(), 2);
    p->preparaFiltro = [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("btnLimpaFiltro"))->click();
        QTimer::singleShot(0, &d, &QDialog::accept);
    };
    p->filtraGrade(false);
    // Clearing leaves no criterion behind, and the three open nodes return.
    EXPECT_TRUE(p->filtroAberto.vazio());
    EXPECT_EQ(p->SQlCondFronteiraAberta.RecordCount(), 3);
    w.close();
}

// Kept apart from the writer, because the page destroys the writer after each run and the test
// reads the record afterwards.
struct Gravacao {
    QStringList chamadas;
    int liberados = 0;
};

class GravadorTeste : public TGravadorCurva {
public:
    explicit GravadorTeste(Gravacao& g) : g_(g) {}
    // Counts the writers destroyed, so the test can see that each run frees its own.
    ~GravadorTeste() override { ++g_.liberados; }
    // Writes no file, just one line of text for the call. The unnamed fifth argument is left out
    // of it, so the last three numbers are start, end and interval.
    void GravaValoresFrontTerra(const QString& nomeArq, int tipoSaida, int no, int tipoTempo, double, double t0,
                                double t1, double dt) override
    {
        g_.chamadas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(QFileInfo(nomeArq).fileName())
                           .arg(tipoSaida)
                           .arg(no)
                           .arg(tipoTempo)
                           .arg(t0)
                           .arg(t1)
                           .arg(dt);
    }

private:
    Gravacao& g_;
};

// The curves' graph and table recorded; the program's dialog until the test
// answers it itself.
class SaidasCurvaGravadas : public TSaidasCurvaMare {
public:
    bool dialogo(QWidget* pai, TDialogoCurva& d, const QList<int>& nos, const QString& tipo) override
    {
        // While responde is empty the call goes on to the program's real dialog, which the first
        // run needs. Once it is set, no window opens.
        return responde ? responde(d) : TSaidasCurvaMare::dialogo(pai, d, nos, tipo);
    }
    void plota(QWidget*, const QString& a, int eixo) override
    {
        // The file's name without its folder, which the test does not fix in advance.
        plotados << QStringLiteral("%1 %2").arg(QFileInfo(a).fileName()).arg(eixo);
    }
    void mostraTabela(const QString& a) override { tabelas << QFileInfo(a).fileName(); }

    std::function<bool(TDialogoCurva&)> responde;
    QStringList plotados, tabelas;
};

TEST_F(FronteiraConfig, TideCurveDialogAndItsTwoRuns)
{
    TfrmModeloHidrodinamico w;
    TPaginaFronteira* p = mostra(w);
    Gravacao g;
    // A new writer for each run, owned by the page through the unique_ptr, with all of them noting
    // their calls in the same g.
    p->fabricaCurva = [&g](const TCriaMH&) { return std::make_unique<GravadorTeste>(g); };
    const auto saidas = std::make_shared<SaidasCurvaGravadas>();
    p->saidasCurva = saidas;

    // The dialog as the user sees it: the proposals, a refused date axis
    // (the kind is not dated) that keeps it open, then hours accepted.
    QStringList vistos;
    bool ficouAberto = false;
    // Queued before the button's handler, which blocks in the dialog. The fatal assertion inside
    // leaves just the lambda, not the test.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* no = d->findChild<QComboBox*>(QStringLiteral("cmbNoFrontAberta"));
        for (int k = 0; k < no->count(); ++k)
            vistos << no->itemText(k);
        vistos << QString::number(d->findChild<TEditNum*>(QStringLiteral("txtTempoFinalFrontAberta"))->Value());
        vistos << QString::number(d->findChild<TEditNum*>(QStringLiteral("txtIntervaloTempo"))->Value());
        vistos << QFileInfo(d->findChild<QLineEdit*>(QStringLiteral("txtArquivoCurva"))->text()).fileName();
        const QList<QRadioButton*> eixos = d->findChildren<QRadioButton*>();
        // The radio buttons are taken by position: 1 is the axis in hours and 2 the date axis.
        eixos[2]->setChecked(true);
        QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ok->click();
        // Noted between the two clicks, because the second one closes the dialog. The refusal's
        // message is answered by the hook, so the first click has fully finished here.
        ficouAberto = d->isVisible();
        eixos[1]->setChecked(true);
        ok->click();
    });
    p->btnCurvaMareTodasEstacoesClick();
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(vistos.mid(0, 3), (QStringList{"5", "10", "15"}));
    // The final time proposed is 2000 simulation steps of 30 s after the start at 100, that is
    // 60100, well short of the simulation's end at 1000000.
    EXPECT_EQ(vistos.value(3).toDouble(), 100 + 2000 * 30);
    EXPECT_EQ(vistos.value(4).toDouble(), 600);
    EXPECT_EQ(vistos.value(5), "CURVAMARE.TXT");
    EXPECT_EQ(mensagens, QStringList{"O eixo no formato data/hora só pode ser usado com a valores datados."});
    // In order: file, output kind 0, node 5 (the first of the list, left unchanged), time kind 1
    // for hours, start 100, end 60100, interval 600.
    EXPECT_EQ(g.chamadas, QStringList{"CURVAMARE.TXT 0 5 1 100 60100 600"});
    EXPECT_EQ(saidas->plotados, QStringList{"CURVAMARE.TXT 1"});
    EXPECT_EQ(g.liberados, 1);

    // The table: no file controls, "result.cds" whatever the edit holds.
    saidas->responde = [](TDialogoCurva& d) {
        EXPECT_FALSE(d.comArquivo);
        d.no = 10;
        return true;
    };
    p->btnMostraCurvaMareTodasEstacoesClick();
    // This run asks for output kind 1 and node 10. The times are the dialog's proposals, which the
    // answer did not touch. value(1) gives an empty text if the call is missing, so the check
    // fails without a crash.
    EXPECT_EQ(g.chamadas.value(1), "result.cds 1 10 0 100 60100 600");
    EXPECT_EQ(saidas->tabelas, QStringList{"result.cds"});
    // One more than after the first run: the second writer has been freed too.
    EXPECT_EQ(g.liberados, 2);
    w.close();
}

// The program's own output shows the tide table from the file it was
// written to (a scratch name spelt in small letters).
TEST(SaidasCurvaMare, TableShownFromItsFile)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("result.cds"));
    corvane::ClientDataSet d;
    for (const char* c : {"TEMPO", "ELEVACAO"})
        d.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
    // The fields have to be defined before the dataset is created, and the rows can be added only
    // after that.
    d.createDataSet();
    d.appendRows(3);
    d.saveToFile(arquivo);
    // The program's own class, not the recording one above, so the table really opens in the
    // result window.
    TSaidasCurvaMare().mostraTabela(arquivo);
    TfrmResultado* r = TfrmResultado::Instancia();
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Corvane - Curva de Maré"));
    // The three rows exist nowhere but in the saved file, so the count shows that the window read
    // it.
    EXPECT_EQ(r->modelo()->rowCount(), 3);
    // The window comes from Instancia() and is not this test's to delete, so it is just hidden.
    r->hide();
}

} // namespace
