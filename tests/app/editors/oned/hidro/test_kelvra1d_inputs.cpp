// The input tables of the 1D hydrodynamic window: series steps and their
// times, the series imports, the lateral rows, the initial condition (bulk
// edit, file and stored-result imports) and the stations (numbers, file
// import, stations captured in the mesh view).
#include "Kelvra1DFixture.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DialogosEntrada1D.h"
#include "EntradasPradun.h"
#include "ErrosExecucao.h"
#include "GridZv.h"
#include "ImportLine.h"
#include "PaginaCondInicial1D.h"
#include "PaginaFronteira1D.h"
#include "PaginaResultados1D.h"
#include "ResultLayouts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>

namespace {

using oned1dtest::Kelvra1DWindow;

// Reaches the window's pages directly and replaces their file choosers, so a test writes an input
// file, calls the page's action and checks the tables by SQL. Boxes raised by the pages land in
// caixas; those the window asks through its own hooks land in perguntas and mensagens.
class Kelvra1DInputs : public Kelvra1DWindow {
protected:
    void SetUp() override
    {
        // The base creates the window, so it must run before any page is looked up.
        Kelvra1DWindow::SetUp();
        fronteira = w->paginaDe<TPaginaFronteira1D>();
        ci = w->paginaDe<TPaginaCondInicial1D>();
        res = w->paginaDe<TPaginaResultados1D>();
        // The choosers read arquivo when they are called, not now, so each test can write its file
        // later.
        for (auto* p : std::initializer_list<std::function<QString()>*>{&fronteira->escolheArquivo, &ci->escolheArquivo,
                                                                        &res->escolheArquivo})
            *p = [this] { return arquivo; };
    }
    // Every call rewrites the same scratch file and points arquivo at it. Lines are joined with
    // line feeds, with none after the last.
    void escreve(const QStringList& linhas)
    {
        arquivo = scratch.path(QStringLiteral("entrada.txt"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join(QLatin1Char('\n')).toUtf8());
    }
    // Reads the stored series of one section of model 20 as "step:value" pairs in step order, such
    // as "1:10.5 2:11". An empty series gives an empty string.
    QString serie(const char* tabela, const char* passo, const char* valor, int se1id)
    {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT %2, %3 FROM %1 WHERE MH1ID = 20 AND SE1ID = %4 ORDER BY %2")
                                   .arg(QLatin1String(tabela), QLatin1String(passo), QLatin1String(valor))
                                   .arg(se1id));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + QLatin1Char(':') + q.Fields(1).AsString();
        return r.join(QLatin1Char(' '));
    }

    editortest::Caixas caixas;
    // These pages belong to the window; the base TearDown destroys it, so the pointers must not be
    // used after that.
    TPaginaFronteira1D* fronteira = nullptr;
    TPaginaCondInicial1D* ci = nullptr;
    TPaginaResultados1D* res = nullptr;
    QString arquivo;
};

TEST_F(Kelvra1DInputs, RemovingAStepRenumbersTheLaterOnesOfThatSectionOnly)
{
    ExecutaSql(conn(), QStringLiteral("DELETE FROM ELEVFRONTABERTAVARIAVELPRADUN"));
    // Section 2 gets its own open boundary row, so that both sections can hold a series with the
    // same step numbers.
    ExecutaSql(conn(), QStringLiteral("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO) VALUES (20, 2, 0)"));
    for (int s : {1, 2})
        for (int k = 1; k <= 5; ++k)
            ExecutaSql(conn(), QStringLiteral("INSERT INTO ELEVFRONTABERTAVARIAVELPRADUN (MH1ID, SE1ID, EFAPASSOTEMPO, "
                                              "EFAELEVACAO) VALUES (20, %1, %2, %3)")
                                   .arg(s)
                                   .arg(k)
                                   .arg(k * 10));
    // The rows above went in by SQL, behind the page's data sets, so they must be read again
    // before a row can be located.
    fronteira->aberta.linhas->Requery();
    ASSERT_TRUE(fronteira->aberta.linhas->Locate(QStringLiteral("SE1ID"), {1}));
    ASSERT_TRUE(fronteira->aberta.serie->Locate(QStringLiteral("EFAPASSOTEMPO"), {3}));
    // Removes the current step, 3 with value 30. Steps 4 and 5 move down to 3 and 4 and keep their
    // values 40 and 50, while section 2 keeps all five.
    fronteira->removePasso(fronteira->aberta);
    EXPECT_EQ(caixas.textos.value(0), "Confirma a remoção do valor?");
    EXPECT_EQ(serie("ELEVFRONTABERTAVARIAVELPRADUN", "EFAPASSOTEMPO", "EFAELEVACAO", 1), "1:10 2:20 3:40 4:50");
    EXPECT_EQ(serie("ELEVFRONTABERTAVARIAVELPRADUN", "EFAPASSOTEMPO", "EFAELEVACAO", 2), "1:10 2:20 3:30 4:40 5:50");
    // The next step follows without a gap.
    fronteira->inserePasso(fronteira->aberta);
    EXPECT_EQ(serie("ELEVFRONTABERTAVARIAVELPRADUN", "EFAPASSOTEMPO", "EFAELEVACAO", 1), "1:10 2:20 3:40 4:50 5:0");
}

TEST_F(Kelvra1DInputs, ASeriesStepShowsItsTimeFromTheModelsStartAndStep)
{
    edita("MH1TEMPOINICIAL", 3600);
    // The model is already in edit mode from the call above, so the field can be set directly;
    // both values reach the table with the Post.
    campo("MH1INTTEMPOFRONTABERTA").setValue(900);
    w->tblModelo().Post();
    // The project already stores step 1, so two insertions bring the series to step 3.
    for (int k = 2; k <= 3; ++k)
        fronteira->inserePasso(fronteira->aberta);
    auto& s = *fronteira->aberta.serie;
    ASSERT_TRUE(s.Locate(QStringLiteral("EFAPASSOTEMPO"), {3}));
    // Step 1 falls on the start time, so step 3 is at 3600 + (3 - 1) * 900 = 5400.
    EXPECT_DOUBLE_EQ(s.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 5400.0);
    auto* grade = fronteira->aberta.gradeSerie;
    const QModelIndex i = grade->model()->index(2, 1);
    EXPECT_EQ(grade->model()->data(i).toString(), "5400.0000");
}

TEST_F(Kelvra1DInputs, UpstreamSeriesImportReadsThePointFormatAndKeepsTheSeriesOnABadLine)
{
    ASSERT_TRUE(fronteira->montante.linhas->Locate(QStringLiteral("SE1ID"), {5}));
    // Comment and blank lines are skipped, leaving two steps. Section 5 has no series yet, so no
    // box asks about replacing one.
    escreve({"1 10.5", "# comentário", "", "2 11.0"});
    fronteira->importaSerie(fronteira->montante);
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(serie("VAZAOMONTANTEPRADUN", "VMHPASSOTEMPO", "VMHVAZAO", 5), "1:10.5 2:11");

    escreve({"1 1", "2 2", "3 abc", "4 4"});
    fronteira->importaSerie(fronteira->montante);
    // The format error is the first box even though a series now exists, so the whole file is
    // checked before anything is asked or removed.
    EXPECT_EQ(caixas.textos.value(0), "Arquivo com formato incorreto. Erro encontrado na linha 3.");
    EXPECT_EQ(serie("VAZAOMONTANTEPRADUN", "VMHPASSOTEMPO", "VMHVAZAO", 5), "1:10.5 2:11");
    // A decimal comma would store 11 for "11,5": the file's line is named.
    caixas.textos.clear();
    escreve({"1 1", "# comentário", "2 11,5"});
    fronteira->importaSerie(fronteira->montante);
    EXPECT_EQ(caixas.textos.value(0), TextoFormatoIncorreto(3, TextoVirgulaDecimal()));
    EXPECT_EQ(serie("VAZAOMONTANTEPRADUN", "VMHPASSOTEMPO", "VMHVAZAO", 5), "1:10.5 2:11");
}

TEST_F(Kelvra1DInputs, LateralSeriesImportAnsweredNoExtendsTheSeries)
{
    for (int k = 1; k <= 10; ++k)
        ExecutaSql(conn(), QStringLiteral("INSERT INTO VAZAOLATERALPRADUN (MH1ID, SE1ID, VLTPASSOTEMPO, VLTVAZAO) "
                                          "VALUES (20, 3, %1, 1)")
                               .arg(k));
    fronteira->lateral.serie->Requery();
    escreve({"1 7.5", "2 8.5"});
    // No keeps the ten existing steps, and the file's steps 1 and 2 are stored after them as 11
    // and 12.
    caixas.respostas = {mrNo};
    fronteira->importaSerie(fronteira->lateral);
    EXPECT_EQ(caixas.textos.value(0), "Deseja remover os registros existentes?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VAZAOLATERALPRADUN WHERE MH1ID = 20"), 12);
    EXPECT_EQ(valor("SELECT VLTVAZAO FROM VAZAOLATERALPRADUN WHERE MH1ID = 20 AND VLTPASSOTEMPO = 12"), "8.5");
}

TEST_F(Kelvra1DInputs, ALateralInflowGoesOnlyAlongAReach)
{
    fronteira->insereLateral();
    auto& l = *fronteira->lateral.linhas;
    // Section 1 is the open end of mesh 10, where a lateral inflow is refused when the row is
    // posted.
    l.FieldByName(QStringLiteral("SE1ID")).setValue(1);
    l.FieldByName(QStringLiteral("FLTVAZAO")).setValue(2.0);
    try {
        l.Post();
        FAIL() << "a lateral inflow at an open end was stored";
    } catch (const corvane::ComponentError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não pode entrar com vazão lateral em seção de fronteira"));
    }
    // The refused row is still being edited, so changing its section is enough to post it. With
    // the project's own row at section 3 that makes two.
    l.FieldByName(QStringLiteral("SE1ID")).setValue(4);
    l.Post();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FRONTLATERALPRADUN WHERE MH1ID = 20"), 2);
}

TEST_F(Kelvra1DInputs, BulkEditAddsToTheValuesTimesTheFactorOnTheFilteredRows)
{
    TEdicaoCondInicial1D e;
    // Each new value is the old one times the factor plus the amount: 1.5 * 2 + 0.5 = 3.5. The
    // velocity has no amount and stays at 0.2.
    e.elevacao = 0.5;
    e.fatorElevacao = 2;
    ci->aplicaEdicao(e);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = 20 AND ABS(CIHELEVACAO - 3.5) < 1e-9 AND "
                    "ABS(CIHVELOCIDADE - 0.2) < 1e-9"),
              5);

    // The filter narrows the edit to sections 1 to 3; the other two rows must keep their velocity.
    ci->sqlCondInicial.setFilter(QStringLiteral("SE1ID <= 3"));
    ci->sqlCondInicial.setFiltered(true);
    TEdicaoCondInicial1D v;
    v.velocidade = 1;
    // A factor of 0 discards the old value, so the edit sets the velocity to 1 outright: 0.2 * 0 +
    // 1.
    v.fatorVelocidade = 0;
    ci->aplicaEdicao(v);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = 20 AND CIHVELOCIDADE = 1"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = 20 AND CIHELEVACAO = 3.5"), 5);
}

TEST_F(Kelvra1DInputs, BulkEditDialogNeedsAValueAndNamesTheFactorByTheKind)
{
    TEdicaoCondInicial1D um;
    um.elevacao = 1.5;
    // With the last argument true the value boxes open blank and the factors at 1. With it false,
    // as in the dialog below, the boxes show the values of the row passed in.
    TdlgEditaCondicaoInicial1D d(TEdicaoCondInicial1D{}, QStringLiteral("Vazão (m³/s)"), true);
    EXPECT_EQ(d.txtFatorElevacao->text(), "1.000000");
    EXPECT_FALSE(d.aceita()) << "both values blank: nothing to do";
    d.txtElevacao->setText(QStringLiteral("0.5"));
    d.txtFatorElevacao->setText(QStringLiteral("2"));
    EXPECT_TRUE(d.aceita());
    const TEdicaoCondInicial1D e = d.edicao();
    EXPECT_EQ(e.elevacao.value_or(-1), 0.5);
    // A box left blank must come back as no value rather than zero, so that the edit leaves that
    // quantity alone.
    EXPECT_FALSE(e.velocidade.has_value());
    EXPECT_EQ(e.fatorElevacao, 2.0);
    TdlgEditaCondicaoInicial1D linha(um, QStringLiteral("Velocidade (m/s)"), false);
    EXPECT_EQ(linha.txtElevacao->text(), "1.5000") << "one row shown: its values";
}

TEST_F(Kelvra1DInputs, InitialConditionFromAFile)
{
    // One file with the boxes it must raise, in order, and the number of rows whose elevation must
    // differ from 1.5 afterwards.
    struct Caso {
        QStringList linhas;
        QStringList caixas;
        int alteradas;
    };
    // The good file must stay first: the check after the loop relies on its velocities surviving
    // the three failures. None of its elevations is 1.5, so all five rows count as changed.
    const Caso casos[] = {
        {{"S1 1 0.1", "S2 2 0.2", "S3 3 0.3", "S4 4 0.4", "S5 5 0.5"}, {}, 5},
        {{"S1 1 0.1", "S2 2 0.2"}, {"Não existem linhas suficientes no arquivo para todos os nós."}, 0},
        {{"S1 1 0.1", "S2 2 0.2", "X9 3 0.3", "S4 4 0.4", "S5 5 0.5"},
         {"A seção X9 não existe. ", "Erro ocorrido durante a importação da condição inicial, na linha 3."},
         0},
        {{"S1 1 0.1", "S2 x 0.2", "S3 3 0.3", "S4 4 0.4", "S5 5 0.5"},
         {"Arquivo com formato incorreto. Erro encontrado na linha 2."},
         0},
    };
    for (const Caso& c : casos) {
        // Puts back only the elevation; the velocities are left as the last successful import
        // stored them.
        ExecutaSql(conn(), QStringLiteral("UPDATE CONDINICPRADUN SET CIHELEVACAO = 1.5"));
        caixas.textos.clear();
        escreve(c.linhas);
        ci->btnImportaCondicaoInicialClick();
        EXPECT_EQ(caixas.textos, c.caixas) << c.linhas.join(" | ").toStdString();
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = 20 AND CIHELEVACAO <> 1.5"), c.alteradas);
    }
    EXPECT_EQ(valor("SELECT CIHVELOCIDADE FROM CONDINICPRADUN WHERE MH1ID = 20 AND SE1ID = 5"), "0.5")
        << "a failed import changes nothing of the one before";
}

// A model that has already run, with results at 0 and 3600 s on disk, for importing an initial
// condition from a stored result.
class Kelvra1DResultado : public Kelvra1DInputs {
protected:
    // The base preenche() writes this state into model 20, so the model starts out as one with
    // results.
    QString estadoInicial() const override { return QStringLiteral("OK"); }
    void preenche() override
    {
        Kelvra1DInputs::preenche();
        // With value type 1 the second value of the initial condition is a discharge, so the
        // import must take VAZAO and not VELOCIDADE.
        exec(QStringLiteral("UPDATE KELVRA1D SET MH1TIPOVALORCI = 1"));
        // A second model on the same mesh, whose rows must not move.
        exec(QStringLiteral(
            "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, M1DID, MH1ESTADOEXECUCAO) VALUES (21, 'SEGUNDO', "
            "1, 10, 'NT')"));
        exec(QStringLiteral(
            "INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (21, 2, 9, 9)"));
        // Writes a full table of zeros for each instant; the one at 3600 s is then replaced by the
        // table built below.
        for (double t : {0.0, 3600.0})
            campo1D(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, t));
        // Built by hand in the layout of a hydrodynamic result, because campo1D always writes one
        // row for each section of the mesh. Here S1 is absent and ZZ is foreign to the mesh.
        corvane::ClientDataSet ds;
        for (const auto& c : CamposHidro1D())
            ds.addFieldDef(c.name, c.type, c.size);
        ds.createDataSet();
        // One row per section of the mesh, one of them of no section of it.
        for (const char* s : {"S2", "S3", "ZZ", "S4", "S5"}) {
            ds.append();
            ds.fieldByName(QStringLiteral("SECAO")).setAsString(QString::fromLatin1(s));
            ds.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(4.25);
            ds.fieldByName(QStringLiteral("VELOCIDADE")).setAsFloat(0.75);
            ds.fieldByName(QStringLiteral("VAZAO")).setAsFloat(12.5);
            ds.post();
        }
        ds.saveToFile(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, 3600));
    }
};

TEST_F(Kelvra1DResultado, InitialConditionFromAStoredResultStoresTheDischargeAndThenEmptiesTheResults)
{
    ASSERT_EQ(w->numeroResultados(), 2);
    // S4 lost its row of the model: the result's row for it has no place.
    exec(QStringLiteral("DELETE FROM CONDINICPRADUN WHERE MH1ID = 20 AND SE1ID = 4"));
    QStringList oferecidos;
    // Takes the last instant offered, 3600 s, and keeps the texts to check what was offered.
    w->escolheTempoCondInicial = [&](const QStringList& textos, const std::vector<double>& tempos) {
        oferecidos = textos;
        return std::optional<double>(tempos.back());
    };
    ci->btnImportaResultado->click();
    EXPECT_EQ(oferecidos.size(), 1) << "the initial instant is not offered";
    EXPECT_EQ(perguntas.value(0),
              "Para alterar as condições iniciais deste modelo, serão removidos todos os resultados "
              "associados. Confirma?");
    // 12.5 is the result's discharge; 0.75 here would mean the velocity had been imported.
    EXPECT_EQ(valor("SELECT CIHVELOCIDADE FROM CONDINICPRADUN WHERE MH1ID = 20 AND SE1ID = 2"), "12.5");
    EXPECT_EQ(valor("SELECT CIHELEVACAO FROM CONDINICPRADUN WHERE MH1ID = 20 AND SE1ID = 3"), "4.25");
    // The result has no row for S1, so section 1 keeps the elevation it had.
    EXPECT_EQ(valor("SELECT CIHELEVACAO FROM CONDINICPRADUN WHERE MH1ID = 20 AND SE1ID = 1"), "1.5");
    // Model 21 has a row for section 2 as well; the import must match on the model and not on the
    // section alone.
    EXPECT_EQ(valor("SELECT CIHELEVACAO FROM CONDINICPRADUN WHERE MH1ID = 21"), "9");
    // After the import the model is back to not run, its start time moves to the chosen instant
    // and the old result files are gone.
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "NT");
    EXPECT_EQ(valor("SELECT MH1TEMPOINICIAL FROM KELVRA1D WHERE MH1ID = 20"), "3600");
    EXPECT_FALSE(QFileInfo::exists(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, 0)));
    // The rows left out are named, each with its reason.
    EXPECT_EQ(mensagens, QStringList{"Linhas do resultado que não foram importadas:\n"
                                     "ZZ: a seção não pertence à malha do modelo.\n"
                                     "S4: o modelo não tem condição inicial nesta seção."});
}

TEST_F(Kelvra1DResultado, AFailedResultImportKeepsTheResultsAndTheState)
{
    QFile::remove(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, 3600));
    // The file still exists under the right name, so the instant is offered, but reading it fails.
    grava(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, 3600)); // not a result table
    w->escolheTempoCondInicial = [](const QStringList&, const std::vector<double>&) {
        return std::optional<double>(3600);
    };
    ci->btnImportaResultado->click();
    EXPECT_EQ(mensagens.value(0), "Não foi possível fazer a importação.");
    // State, start time and the other result file are all unchanged, which shows that results are
    // removed only after the import has succeeded.
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "OK");
    EXPECT_EQ(valor("SELECT MH1TEMPOINICIAL FROM KELVRA1D WHERE MH1ID = 20"), "0");
    EXPECT_TRUE(QFileInfo::exists(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, 0)));
}

TEST_F(Kelvra1DInputs, StationsTakeTheNumberAfterTheLargestAndItsLetter)
{
    // The project's only station becomes number 3 and another takes number 1, leaving a gap at 2.
    // The new station must take 4, the number after the largest, and so the fourth letter, D.
    ExecutaSql(conn(), QStringLiteral("UPDATE ESTACAOPRADUN SET EH1NUMERO = 3"));
    ExecutaSql(conn(), QStringLiteral("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES "
                                      "(71, 3, 'E0', 20, 1)"));
    res->sqlEstacao.Requery();
    res->btnInsereEstacaoClick();
    EXPECT_EQ(valor("SELECT EH1NOME FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NUMERO = 4"), "D");
}

TEST_F(Kelvra1DInputs, StationFileFindsSectionsByNameOrByPosition)
{
    // Moves section 3 from 2000 to 1250.5, so that the position in the file must match with its
    // decimals.
    ExecutaSql(conn(), QStringLiteral("UPDATE SECAO1D SET SE1DISTANCIA = 1250.5 WHERE SE1ID = 3"));
    // Each line holds name, section name and position, separated by tabs. P1 is found by position
    // and P2 by name; P3 gives neither and ends on section 4, the same as P2.
    escreve({"P1\t\t1250.5", "P2\tS4\t", "P3\t\t"});
    caixas.respostas = {mrYes};
    res->btnImportaEstacaoClick();
    EXPECT_EQ(caixas.textos.value(0), "Deseja remover as estações existentes?");
    EXPECT_EQ(valor("SELECT SE1ID FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NOME = 'P1'"), "3");
    EXPECT_EQ(valor("SELECT SE1ID FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NOME = 'P2'"), "4");
    EXPECT_EQ(valor("SELECT SE1ID FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NOME = 'P3'"), "4");
    // Yes removed the project's station E1, so the numbering starts again at 1.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(EH1NUMERO) FROM (SELECT EH1NUMERO FROM ESTACAOPRADUN WHERE MH1ID = 20 "
                    "ORDER BY EH1NUMERO)"),
              "1,2,3");

    caixas.textos.clear();
    caixas.respostas = {mrNo};
    // Q1 is stored, Q2 stops the import because no section lies at 99, and Q3 is never reached: 3
    // + 1 = 4 stations.
    escreve({"Q1\tS2\t", "Q2\t\t99", "Q3\tS3\t"});
    res->btnImportaEstacaoClick();
    EXPECT_EQ(caixas.textos.value(1), "Não existe uma seção na posição '99'");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = 20"), 4) << "the stations before the stop stay";
}

TEST_F(Kelvra1DInputs, StationsCapturedInTheMeshViewAreAppendedAfterTheLargestNumber)
{
    ExecutaSql(conn(), QStringLiteral("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES "
                                      "(71, 3, 'E2', 20, 2), (72, 4, 'E3', 20, 3)"));
    // Stands in for the mesh view: each pair is a section id and a station name. The first three
    // match stations already stored, so only V4 and V5 count as new.
    w->estacoesVista = [](int) {
        return std::vector<std::pair<int, QString>>{{2, "E1"}, {3, "E2"}, {4, "E3"}, {5, "V4"}, {1, "V5"}};
    };
    // This question comes from the window's own hook, so it is answered through respostas and not
    // caixas.
    respostas = {true};
    w->btnVisualizar->click();
    EXPECT_EQ(perguntas.value(0), "Foram definidas 2 novas estações. Confirma as alterações?");
    EXPECT_EQ(valor("SELECT EH1NOME FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NUMERO = 4"), "V4");
    EXPECT_EQ(valor("SELECT SE1ID FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NUMERO = 5"), "1");
}

// A station's section picked in the grid, then "Verificar" clicked at once
// (no event let through between): the check finds the station on the
// section the grid shows, stored before the check reads the base.
TEST_F(Kelvra1DInputs, ASectionPickedThenVerificarAtOnceIsWhatTheCheckReads)
{
    // The page must be visible and the window active, or the cell's list below would not get the
    // keyboard focus by which it is found.
    MostraPaginasDe(*w, res->grdEstacao);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(res->btnInsereEstacao, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(res->sqlEstacao.RecordCount(), 2);
    ASSERT_EQ(res->sqlEstacao.FieldByName("EH1NOME").AsString(), "B");
    // Second row, the station B just inserted, and the section column.
    const QModelIndex secao = res->grdEstacao->model()->index(1, 1);
    res->grdEstacao->setCurrentIndex(secao);
    res->grdEstacao->edit(secao);
    auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(lista, nullptr) << "the section cell opens no list";
    // The choice is made in the open editor and nothing closes it here, so the click that follows
    // has to get it stored.
    lista->setCurrentIndex(lista->findText("S4"));
    QTest::mouseClick(w->btnVerificar, Qt::LeftButton);
    EXPECT_EQ(valor("SELECT SE1ID FROM ESTACAOPRADUN WHERE MH1ID = 20 AND EH1NOME = 'B'"), "4");
    EXPECT_FALSE(mensagens.contains("Não foi especificado nenhum seção para a estação B."))
        << mensagens.join(" | ").toStdString();
    // Lets the pending events run before the boxes are compared; the list must then hold the
    // success text and nothing else.
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.textos, QStringList{"Os dados foram verificados e estão consistentes."});
}

// "Insere" then "Remove" answered "Sim", on a model not yet checked and on a
// verified one (whose first change of a station takes it back to "NT"):
// the new station goes, the others stay where they were.
TEST_F(Kelvra1DInputs, RemoveAfterInsereTakesTheNewStation)
{
    MostraPaginasDe(*w, res->grdEstacao);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const char* estado : {"NT", "VE"}) {
        SCOPED_TRACE(estado);
        // The state is changed by SQL, so the model is read again for the window to notice it.
        ExecutaSql(conn(), QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO = '%1'").arg(QLatin1String(estado)));
        w->tblModelo().Requery();
        QCoreApplication::processEvents();
        caixas.textos.clear();
        caixas.respostas = {mrYes};
        QTest::mouseClick(res->btnInsereEstacao, Qt::LeftButton);
        // Stops here if another station is current, since the removal acts on the current row and
        // would take the wrong one.
        ASSERT_EQ(res->sqlEstacao.FieldByName("EH1NOME").AsString(), "B") << "the new station is not the current one";
        QTest::mouseClick(res->btnRemoveEstacao, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(caixas.textos.value(0), "Confirma a remoção da estação ?");
        // E1 alone is left in both passes, which also gives the second pass the same start as the
        // first.
        EXPECT_EQ(valor("SELECT GROUP_CONCAT(EH1NOME) FROM ESTACAOPRADUN WHERE MH1ID = 20"), "E1");
        EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "NT");
    }
}

} // namespace
