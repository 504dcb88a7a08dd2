// The wave-propagation window: a model made through its pages (one
// frequency, two components, ten thousand depth points imported from text,
// one station) and verified; a bad import keeping the old points; the plane
// beach run on the Swelkin library to its result tables; a cancelled run.
#include "CamposResultadoMPO.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "ExecucaoModelo.h"
#include "ModelMessages.h"
#include "OndasFixture.h"
#include "PaginaOndasMPO.h"
#include "PaginaPontosMPO.h"
#include "PaginaResultadosMPO.h"
#include "PlainButtons.h"
#include "ProgramaCorvane.h"
#include "ShellState.h"
#include "Swelkin.h"
#include "TSwelkin.h"
#include "TfrmPropagOndas.h"
#include "TfrmResultado.h"
#include "WindowMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QTableView>

namespace {

using editortest::Caixas;

// A run the test ends by hand.
class ExecucaoRoteirizada : public TExecucaoModelo {
public:
    explicit ExecucaoRoteirizada(bool* cancelada) : cancelada_(cancelada) {}
    bool Cria(const TCriaModelo&) override { return true; }
    void Inicia() override {}
    void Cancel() override { *cancelada_ = true; }
    bool executando() const override { return false; }
    void Segura(bool) override {}

private:
    bool* cancelada_;
};

// The columns of a model that passes every check: a GPO of 181 rows 5 m
// apart from (0, 0) along x and 5 lines 20 m apart inside its depth grid.
const std::vector<std::pair<const char*, QVariant>>& colunasPraia()
{
    static const std::vector<std::pair<const char*, QVariant>> c = {
        {"RDFNUMDIVXGRADE", 181},
        {"RDFNUMDIVYGRADE", 5},
        {"RDFCOMPLTC", 900.0},
        {"RDFCOMPLIO", 80.0},
        {"RDFNUMDIVINTY", 1},
        {"RDFPOSICAOXORIGEM", 0.0},
        {"RDFPOSICAOYORIGEM", 0.0},
        {"RDFANGULONORTE", 0.0},
        {"RDFANGULOLTCNORTE", 0.0},
        {"RDFLINHAINICLTC", 1},
        {"RDFLINHAFINALLTC", 181},
        {"RDFLINHAINICLIO", 1},
        {"RDFLINHAFINALLIO", 5},
        {"RDFMETINTPROF", "2"},
        {"RDFMETINTCOR", "2"},
        {"RDFMINXGRADEPROF", -50.0},
        {"RDFMAXXGRADEPROF", 950.0},
        {"RDFMINYGRADEPROF", -50.0},
        {"RDFMAXYGRADEPROF", 130.0},
        {"RDFNUMDIVXGRADEPROF", 201},
        {"RDFNUMDIVYGRADEPROF", 37},
        {"RDFNIVELDOMAR", 0.0},
        {"RDFKAP", 0.78},
        {"RDFCOEFAMORTFUNDO", 0.04},
        {"RDFCONSTANTEGRAVIDADE", 9.81},
        {"RDFCOMLAMINADAGUA", "1"},
        {"RDFCOMTENSAORADSXX", "1"},
        {"RDFTIPOCAMPOONDA", "1"},
    };
    return c;
}

// Depth points of the 1:50 plane beach every 50 m in x and 45 m in y, as
// lines "x y depth", or as rows of model `rdfid`.
QStringList linhasPraia()
{
    QStringList l;
    for (int x = -400; x <= 950; x += 50)
        for (int y = -50; y <= 130; y += 45)
            l << QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(20.0 - x / 50.0, 0, 'f', 4);
    return l;
}

class JanelaPropagacao : public ondastest::ProjetoOndas {
protected:
    void SetUp() override
    {
        ProjetoOndas::SetUp();
        // The onda exports of the fixture and the Swelkin library's.
        tabelas = engines;
#define LIGA(nome) tabelas.swelkin.nome = &::nome;
        SWELKIN_EXPORTS(LIGA)
#undef LIGA
        setModelEngines(&tabelas);
        RegistraSwelkin();
        setDiretorioRascunho(base + QStringLiteral("Rascunho"));
        QDir().mkpath(DiretorioRascunho());
    }

    QString estadoGravado(int rdfid) const
    {
        return ValorSql(ProjectConnection(), QStringLiteral("SELECT RDFESTADOEXECUCAO FROM REFDIF WHERE RDFID=:ID"),
                        {{QStringLiteral("ID"), rdfid}})
            .toString();
    }
    int conta(const QString& sql, int rdfid) const
    {
        return ValorSql(ProjectConnection(), sql, {{QStringLiteral("ID"), rdfid}}).toInt();
    }

    // The plane beach stored as model 3 with one wave of 8 s, amplitude 0.1
    // at normal incidence, and one station.
    void praia()
    {
        QStringList nomes{"RDFID", "RDFTITULO", "ESTID", "RDFDIRETORIO", "RDFESTADOEXECUCAO"};
        QStringList valores{"3", "'Praia'", "1", "'praia'", "'NT'"};
        for (const auto& [c, v] : colunasPraia()) {
            nomes << QString::fromLatin1(c);
            valores << (v.typeId() == QMetaType::QString ? QStringLiteral("'%1'").arg(v.toString()) : v.toString());
        }
        exec(QStringLiteral("INSERT INTO REFDIF (%1) VALUES (%2)").arg(nomes.join(','), valores.join(',')));
        exec(
            QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA,RCFNIVELMARE,"
                           "RCFVARIACAODENSIDADE,RCFFATORESPALHAMENTO) VALUES (31,3,8,0,0,1)"));
        exec(QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES (31,0.1,180)"));
        QStringList pontos;
        for (const QString& l : linhasPraia()) {
            const QStringList p = l.split(' ');
            pontos << QStringLiteral("(3,%1,%2,%3)").arg(p[0], p[1], p[2]);
        }
        exec(QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES ") +
             pontos.join(','));
        exec(
            QStringLiteral("INSERT INTO ESTACAOMPO (EPOID,RDFID,EPOCOORDENADAX,EPOCOORDENADAY,EPONOME) VALUES "
                           "(7,3,450,40,'E1')"));
    }

    corvane::EngineBindings tabelas;
};

TEST_F(JanelaPropagacao, ANewModelIsBuiltThroughItsPagesAndVerified)
{
    Caixas caixas;
    TfrmPropagOndas janela;
    janela.show();
    EXPECT_TRUE(janela.windowTitle().contains(QStringLiteral("MPO - Modelos de Propagação de Ondas")));
    auto& t = janela.tblModelo();
    t.Append();
    t.FieldByName(QStringLiteral("RDFTITULO")).setValue(QStringLiteral("Nova"));
    for (const auto& [c, v] : colunasPraia())
        t.FieldByName(QString::fromLatin1(c)).setValue(v);
    t.FieldByName(QStringLiteral("RDFNUMDIVXGRADE")).setValue(0);
    t.Post();
    const int id = janela.IdModelo();
    ASSERT_GT(id, 0);
    EXPECT_EQ(estadoGravado(id), QStringLiteral("NT"));

    // One frequency with two components.
    auto* ondas = janela.paginaDe<TPaginaOndasMPO>();
    ondas->insereFrequencia();
    ondas->sqlFrequencias.FieldByName(QStringLiteral("RCFFREQUENCIA")).setValue(8.0);
    ondas->sqlFrequencias.Post();
    for (double direcao : {175.0, 185.0}) {
        ondas->insereComponente();
        ondas->sqlComponentes.FieldByName(QStringLiteral("RCOAMPLITUDE")).setValue(0.05);
        ondas->sqlComponentes.FieldByName(QStringLiteral("RCODIRECAO")).setValue(direcao);
        ondas->sqlComponentes.Post();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REFDIFCOMPONDA C, REFDIFCOMPFREQUENCIA F WHERE "
                                   "C.RCFID = F.RCFID AND F.RDFID = :ID"),
                    id),
              2);

    // Ten thousand depth points from a text file: a 100 x 100 lattice.
    QStringList linhas{QStringLiteral("# x y profundidade")};
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            linhas << QStringLiteral("%1\t%2\t%3").arg(-50 + i * 10.11).arg(-50 + j * 1.82).arg(20.0 - i * 0.2);
    linhas.removeFirst();
    ASSERT_EQ(linhas.size(), 10000);
    auto* batimetria = janela.paginaDe<TPaginaPontosMPO>();
    ASSERT_TRUE(batimetria->importaLinhas(linhas)) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(batimetria->modelo->total(), 10000);
    EXPECT_EQ(batimetria->modelo->lidas(), TModeloPontosMPO::kPagina) << "only the first page is read";

    // A bad number on line 7: the old points stay and the line is named.
    QStringList ruins = linhasPraia().mid(0, 10);
    ruins[6] = QStringLiteral("10 20 abc");
    caixas.textos.clear();
    EXPECT_FALSE(batimetria->importaLinhas(ruins));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REFDIFBATIMETRIA WHERE RDFID=:ID"), id), 10000);
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_EQ(caixas.textos.last(), QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 7."));

    // One station.
    exec(QStringLiteral("INSERT INTO ESTACAOMPO (EPOID,RDFID,EPOCOORDENADAX,EPOCOORDENADAY,EPONOME) VALUES "
                        "(9,%1,450,40,'E1')")
             .arg(id));

    // MR = 0: the check's text at its control, the model left "NT".
    caixas.textos.clear();
    janela.btnVerificar->click();
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_EQ(caixas.textos.last(),
              QStringLiteral("O número de linhas do Lado Transverso à Costa (LTC) não pode ser 0."));
    EXPECT_EQ(janela.focusWidget(), janela.findChild<QWidget*>(QStringLiteral("txtNumLinhasLTC")));
    EXPECT_EQ(estadoGravado(id), QStringLiteral("NT"));

    // Mended, the model verifies.
    t.Edit();
    t.FieldByName(QStringLiteral("RDFNUMDIVXGRADE")).setValue(181);
    t.Post();
    caixas.textos.clear();
    janela.btnVerificar->click();
    EXPECT_EQ(estadoGravado(id), QStringLiteral("VE")) << caixas.textos.join(" | ").toStdString();
    // A change of the points asks for a new verification.
    ASSERT_TRUE(batimetria->importaLinhas(linhasPraia()));
    EXPECT_EQ(estadoGravado(id), QStringLiteral("NT"));
    janela.close();
}

TEST_F(JanelaPropagacao, ThePlaneBeachRunsToOkAndItsResultTableShowsTheChosenFields)
{
    praia();
    Caixas caixas;
    TfrmPropagOndas janela;
    janela.show();
    ASSERT_EQ(janela.IdModelo(), 3);
    janela.btnExecuta->click();
    ASSERT_TRUE(janela.Executando()) << caixas.textos.join(" | ").toStdString();
    ASSERT_TRUE(espera([&] { return !janela.Executando(); }, 60000));
    EXPECT_EQ(estadoGravado(3), QStringLiteral("OK")) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(janela.paginaProgresso.gauge->maximum(), 181);
    EXPECT_EQ(janela.paginaProgresso.gauge->value(), janela.paginaProgresso.gauge->maximum());
    EXPECT_FALSE(janela.Editavel()) << "a model with results is read only";

    auto* resultados = janela.paginaDe<TPaginaResultadosMPO>();
    ASSERT_GE(resultados->lstArquivos->count(), 1);
    EXPECT_EQ(resultados->lstArquivos->item(0)->text(), QStringLiteral("RESULT.CDS"));
    resultados->lstArquivos->setCurrentRow(0);
    ASSERT_TRUE(resultados->mostraTabela());
    TfrmResultado* r = TfrmResultado::Instancia();
    EXPECT_EQ(r->modelo()->rowCount(), 181 * 5);
    QStringList visiveis;
    for (int c = 0; c < r->modelo()->columnCount(); ++c)
        if (!r->grade()->isColumnHidden(c))
            visiveis << r->modelo()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(visiveis, (QStringList{"ALTURA", "ANGULO", "LAMINA", "SXX"}));
    r->hide();
    // The import is refused while the results stand.
    EXPECT_FALSE(janela.paginaDe<TPaginaPontosMPO>()->importa());
    janela.close();
}

TEST_F(JanelaPropagacao, ACancelledRunEndsCaAndTheCloseWaitsForIt)
{
    praia();
    Caixas caixas;
    bool cancelada = false;
    TfrmPropagOndas janela;
    janela.fabricaExecucao = [&] { return std::make_unique<ExecucaoRoteirizada>(&cancelada); };
    janela.show();
    janela.btnExecuta->click();
    ASSERT_TRUE(janela.Executando());
    corvane::sendMessage(&janela, ModelMessage::InicioPropagacao, {}, 181, 0);
    EXPECT_EQ(janela.paginaProgresso.gauge->maximum(), 181);
    auto passo = std::make_shared<TStatusModelo>();
    passo->msg = QStringLiteral("Executando o Modelo de Propagação de Ondas Praia");
    corvane::sendMessage(&janela, ModelMessage::ProgressoPropagacao, passo);
    EXPECT_EQ(janela.paginaProgresso.lblExecutando->text(), passo->msg);
    EXPECT_GT(janela.paginaProgresso.gauge->value(), 0);
    // The run's text and the cancel button side by side, neither over the other.
    QCoreApplication::processEvents();
    ASSERT_TRUE(janela.paginaProgresso.btnCancela->isVisible());
    EXPECT_FALSE(
        janela.paginaProgresso.lblExecutando->geometry().intersects(janela.paginaProgresso.btnCancela->geometry()));
    EXPECT_FALSE(janela.paginaProgresso.gauge->geometry().intersects(janela.paginaProgresso.btnCancela->geometry()));
    // The close box says why the window stays.
    caixas.textos.clear();
    janela.close();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(caixas.textos, QStringList{"A janela não pode ser fechada durante a execução do modelo. Aguarde o seu "
                                         "fim ou cancele-a."});
    janela.paginaProgresso.btnCancela->click();
    EXPECT_TRUE(cancelada);
    corvane::sendMessage(&janela, ModelMessage::FimExecucao, std::make_shared<TStatusModelo>());
    EXPECT_EQ(estadoGravado(3), QStringLiteral("CA"));
    EXPECT_LT(janela.paginaProgresso.gauge->value(), janela.paginaProgresso.gauge->maximum());
    janela.close();
    EXPECT_FALSE(janela.isVisible());
}

// A bathymetry of one depth cannot be gridded: the run stops on the
// gridding's error, which the window shows, and ends "RP" with its end page;
// the window closes and the run's record in the base goes with it.
TEST_F(JanelaPropagacao, ARunWhoseGriddingFailsEndsRpWithTheErrorAndTheWindowCloses)
{
    praia();
    Caixas caixas;
    TfrmPropagOndas janela;
    janela.show();
    ASSERT_EQ(janela.IdModelo(), 3);
    // The points as a user brings them: every depth 10 m, blanks between
    // the columns.
    QStringList plano;
    for (int x = -400; x <= 950; x += 50)
        for (int y = -50; y <= 130; y += 45)
            plano << QStringLiteral("%1  %2   10.0").arg(x).arg(y);
    ASSERT_TRUE(janela.paginaDe<TPaginaPontosMPO>()->importaLinhas(plano)) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT RDBPROFUNDIDADE) FROM REFDIFBATIMETRIA WHERE RDFID=:ID"), 3),
              1);
    caixas.textos.clear();
    janela.btnExecuta->click();
    ASSERT_TRUE(janela.Executando()) << caixas.textos.join(" | ").toStdString();
    ASSERT_TRUE(espera([&] { return !janela.Executando(); }, 60000)) << "the run never ended";
    EXPECT_EQ(caixas.textos, QStringList{"Dados inadequados após a filtragem."});
    EXPECT_EQ(estadoGravado(3), QStringLiteral("RP"));
    EXPECT_EQ(janela.boknavegacao->currentWidget(), janela.tabFimExecucao);
    EXPECT_EQ(janela.paginaFim.lblFim->text(),
              QStringLiteral("Interrupção da Execução do Modelo de Propagação de Ondas"));
    janela.close();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(janela.ExecucaoReservada());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EXECUCAOVIVA WHERE EXVCHAVE=:ID"), 3), 0);
}

// A termination request during a run: the window closes without a
// question, the run stopped and waited for, its model "TA" and its record in
// the base gone.
TEST_F(JanelaPropagacao, ATerminationDuringARunClosesTheWindowAndLeavesTheModelTa)
{
    praia();
    Caixas caixas;
    TfrmPropagOndas janela;
    janela.show();
    janela.btnExecuta->click();
    ASSERT_TRUE(janela.Executando()) << caixas.textos.join(" | ").toStdString();
    ASSERT_EQ(estadoGravado(3), QStringLiteral("EX"));
    corvane::endOnTermination();
    const bool encerrando = corvane::terminationRequested();
    corvane::clearProgramEndRequest();
    EXPECT_TRUE(encerrando);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(janela.Executando());
    EXPECT_EQ(janela.execucao(), nullptr) << "the run thread outlived the window";
    EXPECT_EQ(estadoGravado(3), QStringLiteral("TA"));
    EXPECT_FALSE(janela.ExecucaoReservada());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EXECUCAOVIVA WHERE EXVCHAVE=:ID"), 3), 0);
}

// The incident azimuth far from the one the grid serves: the advice is asked
// at the wave components, and a No leaves the model to be edited there.
TEST_F(JanelaPropagacao, ADeclinedAzimuthAdviceLeavesTheModelEditableAtItsComponents)
{
    praia();
    exec(QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO = 100 WHERE RCFID = 31"));
    for (const char* estado : {"NT", "VE"}) {
        SCOPED_TRACE(estado);
        exec(QStringLiteral("UPDATE REFDIF SET RDFESTADOEXECUCAO = '%1' WHERE RDFID = 3").arg(estado));
        Caixas caixas;
        caixas.respostas = {mrNo};
        TfrmPropagOndas janela;
        janela.show();
        janela.btnVerificar->click();
        ASSERT_EQ(caixas.textos.size(), 1) << caixas.textos.join(" | ").toStdString();
        EXPECT_TRUE(caixas.textos[0].startsWith("Pelo Ângulo LTC-Norte da GPO deste modelo, recomenda-se Azimute"))
            << caixas.textos[0].toStdString();
        EXPECT_EQ(estadoGravado(3), QStringLiteral("NT")) << "declined, the model is not verified, nor cancelled";
        EXPECT_TRUE(janela.Editavel());
        QWidget* componentes = janela.findChild<QWidget*>(QStringLiteral("grdComponentes"));
        ASSERT_NE(componentes, nullptr);
        EXPECT_TRUE(componentes->isVisible()) << "the window shows the page of the direction";
        janela.close();
    }
}

// A check whose number another check's control also carries shows the page
// of its own field: the GPO outside the depth grid at the GPO's origin (with
// the extents that tell why), the depth grid's divisions at the divisions.
TEST_F(JanelaPropagacao, ACheckShowsThePageOfItsOwnField)
{
    praia();
    const struct {
        const char* sql;
        const char* texto;
        const char* controle;
    } casos[] = {
        // In turn: the first case's change is undone before the second's.
        {"UPDATE REFDIF SET RDFPOSICAOXORIGEM = RDFPOSICAOXORIGEM + 100000 WHERE RDFID = 3",
         "GPO não esta contida no limite dos pontos de batimetria. GPO: X de ", "txtOrigemX"},
        {"UPDATE REFDIF SET RDFPOSICAOXORIGEM = RDFPOSICAOXORIGEM - 100000, RDFNUMDIVXGRADEPROF = 0 WHERE RDFID = 3",
         "O número de subdivisões em X da grade de batimetria não pode ser 0.", "txtNumDivXProf"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.controle);
        exec(QString::fromUtf8(c.sql));
        Caixas caixas;
        TfrmPropagOndas janela;
        janela.show();
        janela.btnVerificar->click();
        ASSERT_EQ(caixas.textos.size(), 1) << caixas.textos.join(" | ").toStdString();
        EXPECT_TRUE(caixas.textos[0].startsWith(QString::fromUtf8(c.texto))) << caixas.textos[0].toStdString();
        if (QString::fromUtf8(c.texto).startsWith("GPO")) {
            EXPECT_TRUE(caixas.textos[0].contains("; grade de batimetria: X de ")) << caixas.textos[0].toStdString();
            EXPECT_TRUE(caixas.textos[0].contains("; pontos de batimetria: X de ")) << caixas.textos[0].toStdString();
        }
        QWidget* campo = janela.findChild<QWidget*>(QString::fromLatin1(c.controle));
        ASSERT_NE(campo, nullptr);
        EXPECT_TRUE(campo->isVisible()) << "the window shows the page of the field";
        janela.close();
    }
}

// "Executa..." on a model with results asks before they go: No keeps them
// and the state, Yes runs.
TEST_F(JanelaPropagacao, ANewRunOfAModelWithResultsAsksFirst)
{
    praia();
    exec(QStringLiteral("UPDATE REFDIF SET RDFESTADOEXECUCAO = 'OK' WHERE RDFID = 3"));
    const QString pasta = base + QStringLiteral("Resultados/praia/");
    QDir().mkpath(pasta);
    const QString resultado = pasta + QStringLiteral("RESULT.CDS");
    const auto grava = [&] {
        QFile f(resultado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    grava();
    struct Caso {
        int resposta;
        bool roda;
        const char* estado;
    };
    for (const Caso c : {Caso{mrNo, false, "OK"}, Caso{mrYes, true, "EX"}}) {
        SCOPED_TRACE(c.resposta);
        Caixas caixas;
        caixas.respostas = {c.resposta};
        bool cancelada = false;
        TfrmPropagOndas janela;
        janela.fabricaExecucao = [&] { return std::make_unique<ExecucaoRoteirizada>(&cancelada); };
        janela.show();
        janela.btnExecuta->click();
        EXPECT_EQ(caixas.textos, QStringList{"Os resultados existentes serão perdidos. Deseja continuar?"});
        EXPECT_EQ(janela.Executando(), c.roda);
        EXPECT_EQ(estadoGravado(3), QString::fromLatin1(c.estado));
        EXPECT_EQ(QFileInfo::exists(resultado), !c.roda);
        if (c.roda) {
            janela.paginaProgresso.btnCancela->click();
            corvane::sendMessage(&janela, ModelMessage::FimExecucao, std::make_shared<TStatusModelo>());
        }
        janela.close();
    }
}

TEST_F(JanelaPropagacao, RemovingAModelTakesItsStationsAlong)
{
    praia();
    Caixas caixas;
    TfrmPropagOndas janela;
    janela.show();
    ASSERT_EQ(janela.IdModelo(), 3);
    caixas.respostas = {mrOk};
    janela.navegador->BtnClick(abDelete);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REFDIF WHERE RDFID=:ID"), 3), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTACAOMPO WHERE RDFID=:ID"), 3), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REFDIFBATIMETRIA WHERE RDFID=:ID"), 3), 0);
}

} // namespace
