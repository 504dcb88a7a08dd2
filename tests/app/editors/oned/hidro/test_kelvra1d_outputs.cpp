// The result page's outputs from the window: the profile and station tables
// handed to the result window, and the station graph in a recording graph
// program, on a model that ran.
#include "Kelvra1DFixture.h"

#include "ClientDataSet.h"
#include "DialogosSaida1D.h"
#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "PaginaResultados1D.h"
#include "ResultLayouts.h"
#include "ShellState.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "PlainButtons.h"

namespace {

using oned1dtest::Kelvra1DWindow;

// Exercises the outputs of the result page on a model whose result files the fixture writes
// itself. preenche() stores section files for two times and a file for the first station, and
// SetUp then diverts the result window into mostrados and the graph program into grafico. Each
// test replaces the modal graph dialog with a function that works its controls and returns what OK
// would decide. The DialogoGrafico1D tests open that dialog alone, with its errors and questions
// recorded.
class Kelvra1DSaidas : public Kelvra1DWindow {
protected:
    // The state of a completed run, to agree with the result files that preenche() puts on disk.
    QString estadoInicial() const override { return QStringLiteral("OK"); }
    void preenche() override
    {
        Kelvra1DWindow::preenche();
        for (double t : {0.0, 3600.0}) {
            corvane::ClientDataSet ds;
            // The fields come from the program's own list, so these files have the layout its
            // reader expects. Only two of them are filled below.
            for (const auto& c : CamposHidro1D())
                ds.addFieldDef(c.name, c.type, c.size);
            ds.createDataSet();
            for (int s = 1; s <= 5; ++s) {
                ds.append();
                ds.fieldByName(QStringLiteral("SECAO")).setAsString(QStringLiteral("S%1").arg(s));
                // The level encodes the time: 1 at 0 s and 2 at 3600 s. A test can tell from the
                // value which file was read.
                ds.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(1 + t / 3600);
                ds.post();
            }
            // The folder has to exist before saving; creating it again on the second pass does no
            // harm.
            QDir().mkpath(resultados("rio"));
            ds.saveToFile(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, t));
        }
        corvane::ClientDataSet e;
        for (const char* c : {"TEMPO", "ELEVACAO", "VELOCIDADE", "VAZAO", "RAIOHIDRAULICO", "AREA"})
            e.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        e.createDataSet();
        // TEMPO in a station file is in milliseconds, so 600000 is 600 s. The other fields stay
        // unset in both rows.
        for (double t : {0.0, 600000.0}) {
            e.append();
            e.fieldByName(QStringLiteral("TEMPO")).setAsFloat(t);
            e.post();
        }
        e.saveToFile(resultados("rio") + QStringLiteral("E1D00001.CDS"));
    }
    void SetUp() override
    {
        Kelvra1DWindow::SetUp();
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        // Title and type are joined by a bar, as in "Resultado da estação E1|19", so one string
        // comparison covers both.
        w->mostraResultado = [this](const QString& t, int tipo) {
            mostrados << QStringLiteral("%1|%2").arg(t).arg(tipo);
        };
        // Keeps hold of the application it hands out. grafico stays null until a graph is really
        // asked for, which is why the tests check it before use.
        corvane::GraphProgram::setFactory([this] {
            grafico = std::make_shared<corvane::GraphApplication>();
            return grafico;
        });
    }
    void TearDown() override
    {
        // The factory captures this fixture, so it is cleared before the fixture goes away.
        corvane::GraphProgram::setFactory({});
        Kelvra1DWindow::TearDown();
    }
    QString rascunho;
    QStringList mostrados;
    std::shared_ptr<corvane::GraphApplication> grafico;
};

TEST_F(Kelvra1DSaidas, ProfileAndStationTablesGoToTheResultWindow)
{
    ASSERT_EQ(w->numeroResultados(), 2);
    // The second row is the later time, 3600 s, which the level of 2.0 read below confirms.
    w->vieResultados->setCurrentIndex(w->vieResultados->model()->index(1, 0));
    w->btnVeResultClick();
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_TRUE(mostrados[0].startsWith("Resultado do tempo ")) << mostrados[0].toStdString();
    EXPECT_TRUE(mostrados[0].endsWith("|15"));
    // The table shown is also left as a file in the scratch folder, so its content can be checked
    // without a real result window.
    corvane::ClientDataSet ds(rascunho + QStringLiteral("/result.cds"));
    ds.open();
    ASSERT_EQ(ds.rowCount(), 5u);
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex(QStringLiteral("ELEV"))), 2.0) << "the focused time, 3600 s";

    w->btnVePerfilClick();
    // value(1) gives an empty string if nothing was shown, so a missing call fails the comparison
    // without an index out of range.
    EXPECT_EQ(mostrados.value(1), "Resultado da estação E1|19");
}

TEST_F(Kelvra1DSaidas, StationGraphDrawsTheCheckedStations)
{
    w->executaDialogoGrafico = [](TdlgGrapherPerfil1D& d) {
        // Adds the flow to the level, which is plotted without being checked here and so is on by
        // default.
        d.quantidades[2]->setChecked(true);
        return d.aceita();
    };
    w->btnGrapherPerfilClick();
    ASSERT_NE(grafico, nullptr);
    corvane::GraphGraph& g = *grafico->documents().back()->graphs().front();
    // Plots are counted from 1: the level is plot 1 and the flow plot 2.
    ASSERT_EQ(g.plotCount(), 2);
    EXPECT_EQ(g.plot(1).displayName(), "Elevação : E1");
    EXPECT_EQ(g.plot(2).displayName(), "Vazão : E1");
    EXPECT_TRUE(QFileInfo::exists(rascunho + QStringLiteral("/ESTACOES1D.TXT")));
}

// Three stations plotted, the middle one without the second time the others
// have: the worksheet the graph reads keeps each station in its own columns.
TEST_F(Kelvra1DSaidas, TheStationWorksheetKeepsAStationsColumnsAtATimeItLacks)
{
    // The station numbers 2 and 3 must match the file names written below, because the number
    // identifies a station's file.
    exec(
        QStringLiteral("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES "
                       "(71, 3, 'E2', 20, 2), (72, 4, 'E3', 20, 3)"));
    // Station 2 gets a row at time 0 only, station 3 at both times. The braces around 0 make a
    // vector of one element, not an empty one.
    for (const auto& [numero, tempos] : {std::pair{2, std::vector<double>{0}}, {3, {0, 600000}}}) {
        corvane::ClientDataSet e;
        for (const char* c : {"TEMPO", "ELEVACAO", "VELOCIDADE", "VAZAO", "RAIOHIDRAULICO", "AREA"})
            e.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        e.createDataSet();
        for (double t : tempos) {
            e.append();
            e.fieldByName(QStringLiteral("TEMPO")).setAsFloat(t);
            // The level equals the station number, so a value in the worksheet shows whose it is.
            e.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(numero);
            e.post();
        }
        // The number is padded with zeros to five digits: 2 becomes E1D00002.CDS.
        e.saveToFile(resultados("rio") + QStringLiteral("E1D%1.CDS").arg(numero, 5, 10, QLatin1Char('0')));
    }
    // The page's query was opened before the two stations were inserted, so it has to be read
    // again to offer them.
    w->paginaDe<TPaginaResultados1D>()->sqlEstacao.Requery();
    w->executaDialogoGrafico = [](TdlgGrapherPerfil1D& d) {
        // Each click moves one station out of this list, so the count falls until the loop ends.
        while (d.grdEstNaoSel->count() > 0) {
            d.grdEstNaoSel->setCurrentRow(0);
            d.btnSelecionaEstacaoClick();
        }
        return d.aceita();
    };
    w->btnGrapherPerfilClick();
    QFile f(rascunho + QStringLiteral("/ESTACOES1D.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header and one line for each of the two times; the empty part after the last line break is
    // dropped.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("Elevação_E1")) && linhas[0].contains(QStringLiteral("Elevação_E3")))
        << linhas[0].toStdString();
    // Empty parts are kept here, unlike above, because a blank cell is what marks a missing value.
    const QStringList segundo = linhas[2].split(QLatin1Char(','));
    // Four leading columns and six for each of three stations make 22. If a missing station were
    // left out instead of blank, the row would be shorter and E3 would slide into E2's place.
    ASSERT_EQ(segundo.size(), 4 + 3 * 6) << linhas[2].toStdString();
    // Columns are found by their header, so the test does not depend on the order in which the
    // stations were selected.
    const int e1 = static_cast<int>(linhas[0].split(',').indexOf(QStringLiteral("Elevação_E1")));
    const int e2 = static_cast<int>(linhas[0].split(',').indexOf(QStringLiteral("Elevação_E2")));
    const int e3 = static_cast<int>(linhas[0].split(',').indexOf(QStringLiteral("Elevação_E3")));
    // E1 has a row at this time with the level unset, which is written as 0. E2 has no row at all,
    // and its cell stays blank.
    EXPECT_EQ(segundo[e1], "0");
    EXPECT_EQ(segundo[e2], "") << "E2 has no value at 600 s";
    EXPECT_EQ(segundo[e3], "3") << "E3's value stays in E3's column";
}

} // namespace

namespace {

// The graph dialog on its own: the two station lists, the section list and
// the checks of its OK button.
class DialogoGrafico1D : public ::testing::Test {
protected:
    QStringList erros, perguntas;
    bool resposta = true;
    // Starts empty and is deleted with the fixture, so the default worksheet does not exist until
    // a test creates it.
    QTemporaryDir pasta;
    // Opens the dialog with E2 already selected out of three stations, and with the sections
    // deliberately out of order so that sorting shows. The callbacks write into the fixture, so
    // the dialog must not outlive it.
    std::unique_ptr<TdlgGrapherPerfil1D> abre(bool porSecao, const QStringList& listadas = {})
    {
        auto d = std::make_unique<TdlgGrapherPerfil1D>(QStringList{"E1", "E2", "E3"}, QStringList{"E2"},
                                                       QStringList{"S2", "S1", "S3"}, listadas, porSecao,
                                                       pasta.filePath(QStringLiteral("ESTACOES1D.TXT")));
        d->erro = [this](const QString& t) { erros << t; };
        d->pergunta = [this](const QString& t) {
            perguntas << t;
            return resposta;
        };
        return d;
    }
};

TEST_F(DialogoGrafico1D, StationsMoveBetweenTheListToPlotAndTheOthers)
{
    auto d = abre(false);
    // The two lists say which is which.
    QStringList titulos;
    for (const QLabel* l : d->tabEstacoes->findChildren<QLabel*>())
        titulos << l->text();
    EXPECT_EQ(titulos, QStringList({"Selecionadas", "Não selecionadas"}));
    EXPECT_EQ(TdlgGrapherPerfil1D::nomes(d->grdEstSel), QStringList({"E2"}));
    EXPECT_EQ(TdlgGrapherPerfil1D::nomes(d->grdEstNaoSel), QStringList({"E1", "E3"}));
    // Row 1 of E1, E3 is E3. The second click chooses no row and still moves E1, so a current row
    // is left after the first move.
    d->grdEstNaoSel->setCurrentRow(1);
    d->btnSelecionaEstacaoClick();
    d->btnSelecionaEstacaoClick();
    EXPECT_EQ(TdlgGrapherPerfil1D::nomes(d->grdEstSel), QStringList({"E2", "E3", "E1"}));
    EXPECT_EQ(d->grdEstNaoSel->count(), 0);
    EXPECT_FALSE(d->btnSelecionaEstacao->isEnabled()) << "no station is left to select";
    // Row 0 is E2, the first of E2, E3, E1. Moving it back leaves E3, E1 as the request and gives
    // the select button something to do again.
    d->grdEstSel->setCurrentRow(0);
    d->btnDesselecionaEstacaoClick();
    EXPECT_EQ(TdlgGrapherPerfil1D::nomes(d->grdEstNaoSel), QStringList({"E2"}));
    EXPECT_TRUE(d->btnSelecionaEstacao->isEnabled());
    EXPECT_EQ(d->pedido().nomes, QStringList({"E3", "E1"}));
    EXPECT_FALSE(d->pedido().porSecao);
}

// The time axis offers seconds, hours, days and the date with its time, the
// last shown with its ampersand (doubled in the caption, shown once), as in
// every other window.
TEST_F(DialogoGrafico1D, TheTimeAxisShowsDataAndHora)
{
    auto d = abre(false);
    QStringList itens;
    for (const QRadioButton* r : d->rgrTipoTempo->findChildren<QRadioButton*>())
        itens << r->text();
    EXPECT_EQ(itens, QStringList({"Segundos", "Horas", "Dias", "Data && Hora"}));
}

TEST_F(DialogoGrafico1D, SectionsAreChosenOnceEachFromTheNetworkSortedByName)
{
    auto d = abre(true, {"S2"});
    EXPECT_EQ(d->bokLista->currentWidget(), d->tabSecoes);
    // All three sections are offered, S2 included although it is already listed; the duplicate is
    // refused only on insertion.
    ASSERT_EQ(d->cmbSecaoSel->count(), 3);
    EXPECT_EQ(d->cmbSecaoSel->itemText(0), "S1");
    // Nothing has been chosen yet, so this click produces the first of the two errors.
    d->btnInsereNoListaClick();
    d->cmbSecaoSel->setCurrentText("S2");
    d->btnInsereNoListaClick();
    EXPECT_EQ(erros, QStringList({"Selecione primeiro uma seção.", "Esta seção já foi selecionada."}));
    d->cmbSecaoSel->setCurrentText("S3");
    d->btnInsereNoListaClick();
    EXPECT_EQ(d->cmbSecaoSel->currentText(), "") << "the chooser is cleared for the next";
    // The list now holds S2 and S3; removing row 0 leaves S3.
    d->grdsecaoSel->setCurrentRow(0);
    d->btnRemoveNoListaClick();
    EXPECT_EQ(d->pedido().nomes, QStringList({"S3"}));
    EXPECT_TRUE(d->pedido().porSecao);
}

TEST_F(DialogoGrafico1D, OKNeedsANameAndAFileAndAsksBeforeReplacingOne)
{
    auto estacoes = abre(false);
    estacoes->grdEstSel->clear();
    EXPECT_FALSE(estacoes->aceita());
    auto secoes = abre(true);
    EXPECT_FALSE(secoes->aceita());
    auto semArquivo = abre(false);
    semArquivo->txtArquivoPerfil->clear();
    EXPECT_FALSE(semArquivo->aceita());
    auto semPasta = abre(false);
    // The folder "falta" is never created. The error names that folder and not the whole file
    // path.
    semPasta->txtArquivoPerfil->setText(pasta.filePath(QStringLiteral("falta/E.TXT")));
    EXPECT_FALSE(semPasta->aceita());
    EXPECT_EQ(erros, QStringList({"Selecione uma estação.", "Selecione uma seção.",
                                  "O nome do arquivo é de preenchimento obrigatório.",
                                  "O caminho " + pasta.filePath(QStringLiteral("falta")) + " não existe."}));
    EXPECT_TRUE(perguntas.isEmpty());

    // An existing worksheet: No keeps the dialog open, Yes replaces it.
    auto existente = abre(false);
    QFile f(existente->arquivo());
    // Opening for writing is enough to create the file, even though nothing is written to it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    resposta = false;
    EXPECT_FALSE(existente->aceita());
    resposta = true;
    EXPECT_TRUE(existente->aceita());
    EXPECT_EQ(perguntas.value(0), "O arquivo " + existente->arquivo() + " já existe. Deseja sobrescreve-lo?");
}

TEST_F(DialogoGrafico1D, TheSaveDialogNamesTheWorksheet)
{
    auto d = abre(false);
    QString oferecido;
    d->escolheArquivo = [&](const QString& atual) {
        oferecido = atual;
        return pasta.filePath(QStringLiteral("serie.dat"));
    };
    d->btnAbreArquivoPerfil->click();
    EXPECT_EQ(oferecido, pasta.filePath(QStringLiteral("ESTACOES1D.TXT")));
    EXPECT_EQ(d->arquivo(), pasta.filePath(QStringLiteral("serie.dat")));
    // An empty name stands for a cancelled chooser.
    d->escolheArquivo = [](const QString&) { return QString(); };
    d->btnAbreArquivoPerfil->click();
    EXPECT_EQ(d->arquivo(), pasta.filePath(QStringLiteral("serie.dat"))) << "a cancelled dialog changes nothing";
}

TEST_F(Kelvra1DSaidas, TheSectionGraphOffersTheSectionsOfTheLastOne)
{
    auto* secao = controle<QComboBox>("cmbSecao");
    ASSERT_NE(secao, nullptr);
    // Set before the button is pressed, because the dialog starts from the section shown on the
    // page.
    secao->setCurrentText("S2");
    QStringList listadas;
    w->executaDialogoGrafico = [&](TdlgGrapherPerfil1D& d) {
        listadas = TdlgGrapherPerfil1D::nomes(d.grdsecaoSel);
        d.cmbSecaoSel->setCurrentText("S4");
        d.btnInsereNoListaClick();
        return d.aceita();
    };
    w->btnVeGraficoSerieSecaoClick();
    EXPECT_EQ(listadas, QStringList({"S2"})) << "the page's section is listed";
    ASSERT_NE(grafico, nullptr);
    // S2 was listed first and S4 added in the dialog, so S4 is the second plot.
    EXPECT_EQ(grafico->documents().back()->graphs().front()->plot(2).displayName(), "Elevação : Seção S4");
    w->executaDialogoGrafico = [&](TdlgGrapherPerfil1D& d) {
        listadas = TdlgGrapherPerfil1D::nomes(d.grdsecaoSel);
        // Refuses the dialog: this second opening only looks at the list, which should hold S4
        // from the accepted one.
        return false;
    };
    w->btnVeGraficoSerieSecaoClick();
    EXPECT_EQ(listadas, QStringList({"S2", "S4"}));
}

} // namespace
