// The station and section outputs from the 1D transport window: the station
// table for the result window, the graph dialog and its checks, the graphs
// drawn in a recording graph program and the warning of a section missing
// from a result file.
#include "ResultadosTransp1DArquivos.h"
#include "Transporte1DFixture.h"

#include "DialogoGrapherTransp1D.h"
#include "EsperaModelo.h"
#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "PaginaEstacoesTransp1D.h"
#include "PaginaResultadosTransp1D.h"
#include "ShellState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTableView>
#include "StrGdZv.h"

namespace {

using transp1dtest::Transporte1DWindow;

// Kind `tipo` on mesh 10 (sections S1-S5) with the hydrodynamic model 20:
// results every 180 s from 0 to 360, stations "A" (1, on S2) and "Ponte B"
// (2, on S4).
class Transporte1DSaidas : public Transporte1DWindow {
protected:
    // The factory replaces the way a graph program is started for the whole process. Each start is
    // counted in programas and the newest application is kept in grapher, so a test can inspect
    // what was drawn after the window's click has returned.
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        corvane::GraphProgram::setFactory([this] {
            ++programas;
            grapher = std::make_shared<corvane::GraphApplication>();
            return grapher;
        });
    }
    void TearDown() override
    {
        // The factory holds a pointer to this fixture, so it is cleared before the fixture goes
        // away. Left in place, a later graph start would call into a destroyed object.
        corvane::GraphProgram::setFactory({});
        Transporte1DWindow::TearDown();
    }
    // Builds a model that looks as if it had been run: settings are posted, result files written,
    // stations inserted, the state set to OK, and only then are the window's lists refreshed. For
    // sal and temp, 1 means computed, 0 fixed and 2 taken from the coupled model.
    void cria(int tipo, int sal = 1, int temp = 1)
    {
        abre(tipo);
        mt1id = novoModelo(10, QStringLiteral("saidas"));
        edita("MH1ID", 20);
        edita("MT1TEMPOINICIAL", 0.0);
        edita("MT1TEMPOFINAL", 360.0);
        edita("MT1INTERVALOTEMPO", 60.0);
        edita("MT1INTTEMPORESULTTESP", 180.0);
        edita("MT1VALORT90", 3600.0);
        edita("MT1TIPOCALCSALINIDADE", sal);
        edita("MT1TIPOCALCTEMPERATURA", temp);
        w->tblModelo().Post();
        // The folder comes from the record's own MT1DIRETORIO, so it can only be worked out once
        // the model record exists.
        pasta = DiretorioResultados(campo("MT1DIRETORIO").AsString());
        QDir().mkpath(pasta);
        // The stored value depends only on the index handed in by the writer: 0.5 for index 0, 0.6
        // for index 1. The station table test relies on the 0.5.
        const auto v = [](const QString&, int i) { return 0.5 + 0.1 * i; };
        for (double t : {0.0, 180.0, 360.0})
            transp1dtest::gravaEspacial(pasta, t, tipo, sal, temp, {"S1", "S2", "S3", "S4", "S5"}, v);
        // The file numbers 1 and 2 are the same as EQ1NUMERO in the rows inserted next; change
        // them together.
        for (int n : {1, 2})
            transp1dtest::gravaEstacao(pasta, n, tipo, sal, temp, {0, 180, 360}, v);
        exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (801, 2, %1, "
                            "1, 'A'), (802, 4, %1, 2, 'Ponte B')")
                 .arg(mt1id));
        // The state is set in a second edit, after the files are in the folder, so the model is
        // never marked as run without results.
        edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
        w->tblModelo().Post();
        // The stations were inserted by SQL, past the page's own query, so it has to be run again
        // before a test can select a row.
        w->paginaEstacoes()->sqlEstacao.Requery();
        w->MontaListaResultados();
        // Instead of opening a result window, the title and result type are recorded as
        // "title|type". The inner tipo is that result type and hides the model kind of the same
        // name.
        w->mostraResultado = [this](const QString& t, int tipo) {
            mostrados << QStringLiteral("%1|%2").arg(t).arg(tipo);
        };
    }
    QString rascunho(const char* nome) const { return w->ArquivoRascunho(QString::fromLatin1(nome)); }

    int mt1id = 0;
    QString pasta;
    QStringList mostrados;
    // Stays 0 for as long as the window asks for no graph program.
    int programas = 0;
    // Null until the first start. Ownership is shared with whoever called the factory, so the
    // documents outlive the window's use of them.
    std::shared_ptr<corvane::GraphApplication> grapher;
};

TEST_F(Transporte1DSaidas, StationTableNeedsAStationAndShowsItsSeries)
{
    cria(0);
    auto* e = w->paginaEstacoes();
    e->grdEstacao->selectRow(1);
    w->btnVePerfilClick();
    EXPECT_EQ(mostrados.join('\n').toStdString(), "Resultado da estação Ponte B|6");
    // The series is checked through the data file left in the draft folder: one row for each
    // stored time 0, 180 and 360.
    corvane::ClientDataSet ds(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")));
    ds.open();
    EXPECT_EQ(ds.rowCount(), 3u);
    EXPECT_DOUBLE_EQ(ds.fieldByName("TEMPO").asFloat(), 0);
    EXPECT_DOUBLE_EQ(ds.fieldByName("CS").asFloat(), 0.5);

    // A model without stations has none to show.
    exec(QStringLiteral("DELETE FROM ESTACAOSORVEL WHERE MT1ID = %1").arg(mt1id));
    // The rows were deleted by SQL, so the query is run again; otherwise the click would still
    // work from the old list.
    e->sqlEstacao.Requery();
    mostrados.clear();
    EXPECT_THROW(w->btnVePerfilClick(), std::exception);
    EXPECT_TRUE(mostrados.isEmpty());
}

TEST_F(Transporte1DSaidas, CancellingTheDialogWritesNothingAndStartsNoGraph)
{
    cria(0);
    // A file left by an earlier run would make the absence check below fail without the window
    // having written anything.
    QFile::remove(rascunho("ESTACOES1D.TXT"));
    w->executaDialogoGrafico = [](TdlgGrapherTransp1D&) { return false; };
    w->btnGrapherPerfilClick();
    EXPECT_FALSE(QFile::exists(rascunho("ESTACOES1D.TXT")));
    EXPECT_EQ(programas, 0);
}

TEST_F(Transporte1DSaidas, StationGraphOfTheSelectedStationsWithWaterAge)
{
    cria(0);
    w->paginaEstacoes()->grdEstacao->selectRow(0);
    w->executaDialogoGrafico = [](TdlgGrapherTransp1D& d) {
        // isVisibleTo asks whether the list would show if the dialog did, so the check also works
        // for a dialog that is not on screen.
        EXPECT_FALSE(d.cmbTipoConcEst->isVisibleTo(&d));
        // The page's station is listed; the other one is moved over.
        EXPECT_EQ(d.listas.estacoesSelecionadas().join(',').toStdString(), "A");
        // The button moves the current row, so the row is chosen first. The moved station goes
        // after those already selected, which fixes the column order in the file.
        d.listas.grdEstNaoSel->setCurrentCell(1, 0);
        d.listas.btnSelecionaEstacaoClick();
        EXPECT_EQ(d.listas.estacoesSelecionadas().join(',').toStdString(), "A,Ponte B");
        d.chkIdadeAgua->setChecked(true);
        // Accepting through the dialog's own checks, and passing on their answer, takes the same
        // path as a user pressing OK.
        return d.aceita();
    };
    w->btnGrapherPerfilClick();
    const QStringList linhas = transp1dtest::linhasArquivo(rascunho("ESTACOES1D.TXT"));
    // One header line and one line for each of the three times.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].toStdString(),
              "Seg,Hora,dias,Data&Hora,CONC_ESTA,IDADAGUA_EST_A,CONC_ESTPonte B,IDADAGUA_EST_Ponte B");
    ASSERT_TRUE(grapher);
    corvane::GraphGraph& g = *grapher->documents().back()->graphs().front();
    ASSERT_EQ(g.plotCount(), 4);
    // The file has four time columns and then a concentration and an age for each station: 5 and 6
    // for A, 7 and 8 for Ponte B. Columns count from 1, so the fourth plot, the age at Ponte B,
    // reads column 8 against Hora in column 2.
    EXPECT_EQ(g.plot(4).yColumn(), 8);
    EXPECT_EQ(g.plot(4).xColumn(), 2);
}

TEST_F(Transporte1DSaidas, SectionGraphListsTheChosenSectionAndWarnsOfAMissingRow)
{
    cria(5, 0, 1);
    // S3 is missing at 180 s.
    transp1dtest::gravaEspacial(pasta, 180, 5, 0, 1, {"S1", "S2", "S4", "S5"}, [](const QString&, int) { return 1.0; });
    // The section chosen on the page is the one the dialog starts with, so it has to be set before
    // the click.
    w->paginaResultados()->cmbSecao->setCurrentText(QStringLiteral("S3"));
    w->executaDialogoGrafico = [](TdlgGrapherTransp1D& d) {
        EXPECT_EQ(d.listas.secoesSelecionadas().join(',').toStdString(), "S3");
        // Salinity is not computed: its type is disabled and unticked.
        EXPECT_FALSE(d.cmbTipoConcEst->item(0)->flags() & Qt::ItemIsEnabled);
        EXPECT_EQ(d.cmbTipoConcEst->item(0)->checkState(), Qt::Unchecked);
        // At least one type must be ticked or the dialog refuses to close.
        d.cmbTipoConcEst->item(1)->setCheckState(Qt::Checked);
        return d.aceita();
    };
    w->btnVeGraficoSerieSecaoClick();
    // The gap gives a single warning naming the section and the time, and the graph is still
    // drawn.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("S3: 180.00"))) << mensagens[0].toStdString();
    corvane::GraphGraph& g = *grapher->documents().back()->graphs().front();
    ASSERT_EQ(g.plotCount(), 1);
    // Salinity keeps its column even though it is not ticked, so the only plot drawn does not read
    // the section's first value column.
    EXPECT_EQ(g.plot(1).yColumn(), 6) << "temperature after the section's salinity";
    EXPECT_EQ(g.plot(1).integer("line.forecolor"), 255);
}

// The wait window: its steps add up to sections × times, and Cancel ends
// the export with what was written.
class EsperaGravada : public TEsperaModelo {
public:
    // Restarts the count for each export. The number of calls and the closed flag are left alone,
    // so a test that exports twice has to reset fechada itself.
    void configura(int passos) override
    {
        total = passos;
        feitos = 0;
    }
    void passo(const QString&, int incremento) override
    {
        // Increments are summed rather than calls counted, so the sum can be compared with total
        // even if one call covers several steps.
        feitos += incremento;
        ++chamadas;
    }
    bool cancelado() const override { return cancelar; }
    void fecha() override { fechada = true; }
    int total = 0, feitos = 0, chamadas = 0;
    bool fechada = false, cancelar = false;
};

TEST_F(Transporte1DSaidas, SectionExportStepsTheWaitWindowAndStopsOnCancel)
{
    cria(0);
    auto espera = std::make_shared<EsperaGravada>();
    // The wait window is installed for the whole process, so the test has to take it out again at
    // its end.
    DefineEsperaModelo(espera);
    const QString arquivo = rascunho("SECTIONSERIES.TXT");
    EXPECT_EQ(w->ExportaSerieSecoes(arquivo, {"S1", "S2", "S5"}, true, 1), 2);
    // Three sections times three stored times gives 9 steps.
    EXPECT_EQ(espera->total, 9);
    EXPECT_EQ(espera->feitos, 9) << "the gauge reaches its end";
    EXPECT_TRUE(espera->fechada);
    EXPECT_EQ(transp1dtest::linhasArquivo(arquivo).size(), 4);

    // Cancel pressed at once: the header stays, no time is written.
    espera->cancelar = true;
    espera->fechada = false;
    // Writing to the same file also shows that the export replaces it: the four lines of the first
    // run shrink to one.
    w->ExportaSerieSecoes(arquivo, {"S1", "S2", "S5"}, true, 1);
    EXPECT_EQ(transp1dtest::linhasArquivo(arquivo).size(), 1);
    EXPECT_TRUE(espera->fechada);
    DefineEsperaModelo(nullptr);
}

TEST_F(Transporte1DSaidas, DialogChecksInOrder)
{
    cria(5, 1, 1);
    // The reference is kept because the overwrite question is tried on this dialog after the
    // window's click has returned.
    TdlgGrapherTransp1D& d = w->dlgGrapherPerfil();
    w->executaDialogoGrafico = [this](TdlgGrapherTransp1D& dl) {
        // Starting with nothing ticked makes the first check fail. Each later step repairs only
        // what was just refused, so every attempt adds one message and their order shows the order
        // of the checks.
        for (int i = 0; i < dl.cmbTipoConcEst->count(); ++i)
            dl.cmbTipoConcEst->item(i)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(dl.aceita());
        dl.cmbTipoConcEst->item(0)->setCheckState(Qt::Checked);
        // The first list holds the stations on offer and the second those selected, so an empty
        // second list means no station is chosen.
        dl.listas.preparaEstacoes({"A"}, {});
        EXPECT_FALSE(dl.aceita());
        dl.listas.preparaEstacoes({"A"}, {"A"});
        dl.txtArquivoPerfil->clear();
        EXPECT_FALSE(dl.aceita());
        // The missing part is the folder, not just the file, and the expected message names the
        // folder "nao/existe" without "E.TXT".
        dl.txtArquivoPerfil->setText(QDir(pasta).filePath(QStringLiteral("nao/existe/E.TXT")));
        EXPECT_FALSE(dl.aceita());
        // Ends the click as a cancel, so no graph is drawn and no further message joins the list
        // compared below.
        return false;
    };
    w->btnGrapherPerfilClick();
    EXPECT_EQ(
        mensagens,
        QStringList(
            {QString::fromUtf8("Selecione pelo menos um tipo de valor para se desenhar a "
                               "isolinha."),
             QString::fromUtf8("Selecione uma estação."),
             QString::fromUtf8("O nome do arquivo é de preenchimento obrigatório."),
             QString::fromUtf8("O caminho %1 não existe.").arg(QDir(pasta).filePath(QStringLiteral("nao/existe")))}));
    // An existing file asks before it is replaced; No keeps the dialog open.
    perguntas.clear();
    QFile f(QDir(pasta).filePath(QStringLiteral("E.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The type and station set in the steps above are still in place, so the question about the
    // existing file is the only check left to stop the dialog.
    d.txtArquivoPerfil->setText(f.fileName());
    d.pergunta = [this](const QString& t) {
        perguntas << t;
        return false;
    };
    EXPECT_FALSE(d.aceita());
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].endsWith(QString::fromUtf8("já existe. Deseja sobrescreve-lo?")));
}

} // namespace
