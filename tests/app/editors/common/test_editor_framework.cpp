// The editor framework on its own: the tab table, the page datasets over a
// model record, and a small window built on the model frame.
#include "AbasModelo.h"
#include "CamposAlterados.h"
#include "DatabaseError.h"
#include "EditorFixture.h"
#include "ExecucoesNaBase.h"
#include "ExecucoesVivas.h"
#include "JanelaExemplo.h"
#include "JanelaFalsa.h"
#include "PlainContainers.h"
#include "ProgramaCorvane.h"
#include "SaidasResultado.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTabWidget>
#include <QTimeZone>
#include <QTimer>

#include <chrono>
#include <cstdlib>

#include <stdexcept>

namespace {

using editortest::Caixas;
using editortest::JanelaExemplo;
using editortest::JanelaFalsa;

// The tabs of `c` by name, in order.
QStringList nomes(const QTabWidget* c)
{
    QStringList n;
    for (int i = 0; c && i < c->count(); ++i)
        n << c->widget(i)->objectName();
    return n;
}

// ---- the tab table

TEST(TabTable, BuildsEveryControlInPositionOrderWhateverTheRowOrder)
{
    // Sub-tabs listed before their parent and out of position order.
    const std::vector<AbaModelo> tabela = {
        {"tabB2", "B2", "tabB", 2},         {"tabB0", "B0", "tabB", 0},  {"tabB", "&B", "", 1, "bokB"},
        {"tabB1", "B1", "tabB", 1, "bokC"}, {"tabC0", "C0", "tabB1", 0}, {"tabA", "&A", "", 0},
    };
    QTabWidget raiz;
    TAbasModelo abas;
    abas.monta(&raiz, tabela);
    EXPECT_EQ(nomes(&raiz), (QStringList{"tabA", "tabB"}));
    EXPECT_EQ(nomes(abas.controle(QStringLiteral("tabB"))), (QStringList{"tabB0", "tabB1", "tabB2"}));
    EXPECT_EQ(nomes(abas.controle(QStringLiteral("tabB1"))), (QStringList{"tabC0"}));
    EXPECT_EQ(abas.controle(QStringLiteral("tabB"))->objectName(), QStringLiteral("bokB"));
    EXPECT_EQ(raiz.tabText(1), QStringLiteral("&B"));
    // The page control lies on its tab, for the page to lay out.
    EXPECT_EQ(abas.controle(QStringLiteral("tabB"))->parentWidget(), abas.aba(QStringLiteral("tabB")));
    EXPECT_EQ(abas.aba(QStringLiteral("tabX")), nullptr);
    EXPECT_EQ(abas.controle(QStringLiteral("tabA")), nullptr);
    // The library's page control, which the model frame makes ask for the
    // room of the page shown only.
    EXPECT_NE(qobject_cast<TPageControlZV*>(abas.controle(QStringLiteral("tabB1"))), nullptr);
}

TEST(TabTable, RefusesATableThatCannotBeBuilt)
{
    const struct {
        const char* caso;
        std::vector<AbaModelo> tabela;
    } casos[] = {
        {"parent not declared", {{"tabA", "A", "", 0}, {"tabX", "X", "tabNenhuma", 0}}},
        {"parent without page control", {{"tabA", "A", "", 0}, {"tabX", "X", "tabA", 0}}},
        {"name declared twice", {{"tabA", "A", "", 0, "bokA"}, {"tabA", "A", "tabA", 0}}},
    };
    for (const auto& c : casos) {
        QTabWidget raiz;
        TAbasModelo abas;
        EXPECT_THROW(abas.monta(&raiz, c.tabela), std::logic_error) << c.caso;
    }
}

TEST(TabTable, AConditionalTabComesBackToItsPlaceAmongTheTabsShown)
{
    const std::vector<AbaModelo> tabela = {
        {"tabA", "&A", "", 0, "bokA"}, {"tabA0", "A0", "tabA", 0, nullptr, {}, true},
        {"tabA1", "A1", "tabA", 1},    {"tabA2", "A2", "tabA", 2, nullptr, {}, true},
        {"tabA3", "A3", "tabA", 3},
    };
    QTabWidget raiz;
    TAbasModelo abas;
    abas.monta(&raiz, tabela);
    QTabWidget* bok = abas.controle(QStringLiteral("tabA"));
    // Built out of the bar, and not drawn over it.
    EXPECT_EQ(nomes(bok), (QStringList{"tabA1", "tabA3"}));
    EXPECT_FALSE(abas.mostrada(QStringLiteral("tabA2")));
    EXPECT_TRUE(abas.aba(QStringLiteral("tabA2"))->isHidden());

    const struct {
        const char* nome;
        bool visivel;
        QStringList barra;
    } passos[] = {
        {"tabA2", true, {"tabA1", "tabA2", "tabA3"}},
        {"tabA2", true, {"tabA1", "tabA2", "tabA3"}}, // shown once
        {"tabA0", true, {"tabA0", "tabA1", "tabA2", "tabA3"}},
        {"tabA1", false, {"tabA0", "tabA2", "tabA3"}},
        {"tabA2", false, {"tabA0", "tabA3"}},
        {"tabA1", true, {"tabA0", "tabA1", "tabA3"}},
        {"tabX", true, {"tabA0", "tabA1", "tabA3"}}, // not in the table
    };
    for (const auto& p : passos) {
        abas.mostra(QString::fromLatin1(p.nome), p.visivel);
        EXPECT_EQ(nomes(bok), p.barra) << p.nome << " " << p.visivel;
    }
    EXPECT_EQ(bok->tabText(bok->indexOf(abas.aba(QStringLiteral("tabA0")))), QStringLiteral("A0"));
    EXPECT_TRUE(abas.mostrada(QStringLiteral("tabA1")));
    EXPECT_FALSE(abas.mostrada(QStringLiteral("tabX")));
}

// ---- pages over a model record

class Modelos : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
                           "MDHESTADOEXECUCAO, MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO) VALUES "
                           "(11, 1, 1, 'um', 'MH11', 'OK', 0, 3600), (12, 1, 1, 'dois', 'MH12', 'NT', 0, 7200), "
                           "(13, 1, 1, 'tres', 'MH13', 'EX', 0, 60)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, "
                           "ESTNOME) VALUES (1, 1, 3, 11, 20, 0, 'A')"));
    }
};

// A page with one detail list of the stations, invalidating as it is told.
class PaginaDetalhe : public TPaginaModelo {
public:
    PaginaDetalhe(TJanelaModelo& j, InvalidaQuando quando, bool serie)
        : TPaginaModelo(j), ds(detalhe(QStringLiteral("SELECT * FROM ESTACAO WHERE MDHID = :MDHID"), quando, serie))
    {
    }
    TADOQueryZv& ds;
};

// Pages of a table in order: each one records the earlier pages its
// constructor reaches.
class PaginaA : public TPaginaModelo {
public:
    using TPaginaModelo::TPaginaModelo;
};
class PaginaB : public TPaginaModelo {
public:
    explicit PaginaB(TJanelaModelo& j) : TPaginaModelo(j), a(paginaCriada<PaginaA>()), b(paginaCriada<PaginaB>()) {}
    PaginaA* a;
    PaginaB* b;
    PaginaA* depois() const { return paginaCriada<PaginaA>(); }
};

TEST_F(Modelos, APageConstructorReachesTheEarlierPagesOnly)
{
    const auto criaA = [](TJanelaModelo& j) -> std::unique_ptr<TPaginaModelo> { return std::make_unique<PaginaA>(j); };
    const auto criaB = [](TJanelaModelo& j) -> std::unique_ptr<TPaginaModelo> { return std::make_unique<PaginaB>(j); };
    const std::vector<AbaModelo> tabela = {{"tabA", "A", "", 0, nullptr, {criaB, criaA}},
                                           {"tabB", "B", "", 1, nullptr, {criaB}}};
    JanelaFalsa j(tabela);
    const auto paginas = CriaPaginas(j, tabela);
    ASSERT_EQ(paginas.size(), 3u);
    auto* primeira = dynamic_cast<PaginaB*>(paginas[0].get());
    auto* ultima = dynamic_cast<PaginaB*>(paginas[2].get());
    ASSERT_TRUE(primeira && ultima);
    EXPECT_EQ(primeira->a, nullptr) << "page A comes later in the table";
    EXPECT_EQ(primeira->b, nullptr) << "a page does not find itself";
    EXPECT_EQ(ultima->a, paginas[1].get());
    EXPECT_EQ(ultima->b, primeira);
    EXPECT_EQ(ultima->depois(), nullptr) << "once built, pages are linked, not looked up";
    EXPECT_EQ(j.paginasEmConstrucao, nullptr);
}

TEST_F(Modelos, DetailListsFollowTheRecordAndInvalidateAsDeclared)
{
    const struct {
        InvalidaQuando quando;
        int aposPost, aposDelete;
    } casos[] = {{InvalidaQuando::PostEDelete, 1, 2}, {InvalidaQuando::SoPost, 1, 1}, {InvalidaQuando::Nunca, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.quando));
        // Each case deletes model 12's station: it gets one again.
        TADOQueryZv novo(&conn(), QStringLiteral("INSERT INTO ESTACAO (MALID, NONUMERO, MDHID, ESTCOORDENADAX, "
                                                 "ESTCOORDENADAY, ESTNOME) VALUES (1, 8, 12, 30, 10, 'B')"));
        novo.ExecSQL();
        JanelaFalsa j;
        PaginaDetalhe p(j, c.quando, false);
        j.tblModelo().Open();
        p.abre();
        ASSERT_TRUE(j.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        ASSERT_EQ(p.ds.RecordCount(), 1);
        EXPECT_EQ(p.ds.FieldByName(QStringLiteral("ESTNOME")).AsString(), QStringLiteral("B"));
        p.ds.Edit();
        p.ds.FieldByName(QStringLiteral("ESTNOME")).setValue(QStringLiteral("B2"));
        p.ds.Post();
        EXPECT_EQ(j.invalidacoes, c.aposPost);
        p.ds.Delete();
        EXPECT_EQ(j.invalidacoes, c.aposDelete);
        p.fecha();
    }
}

// Each changed column of a record is told once: a column a handler sets in
// turn is told by its own change, and a handler that gives the edit up ends
// the round with the whole record told.
TEST_F(Modelos, EachChangedColumnIsToldOnceWhateverItsHandlerDoes)
{
    JanelaFalsa j;
    auto& t = j.tblModelo();
    QStringList ditos;
    TCamposAlterados campos;
    campos.liga(t, [&](const QString& c) {
        ditos << c;
        if (c == QLatin1String("MDHTEMPOFINALSIMULACAO"))
            t.FieldByName(QStringLiteral("MDHTEMPOINICIALSIMULACAO")).setValue(5);
        if (c == QLatin1String("MDHDIRETORIO"))
            t.Cancel();
    });
    t.Open();
    EXPECT_FALSE(ditos.isEmpty());
    EXPECT_EQ(ditos.count(QString()), ditos.size()) << "an opened record is another, no column changed";
    ASSERT_TRUE(t.Locate(QStringLiteral("MDHID"), {12}));
    ditos.clear();
    t.Edit();
    t.FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).setValue(9000);
    EXPECT_EQ(ditos, (QStringList{"MDHTEMPOFINALSIMULACAO", "MDHTEMPOINICIALSIMULACAO"}));
    ditos.clear();
    t.FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).setValue(9000);
    EXPECT_TRUE(ditos.isEmpty()) << "a value set again is no change";
    t.FieldByName(QStringLiteral("MDHDIRETORIO")).setValue(QStringLiteral("X"));
    EXPECT_EQ(ditos, (QStringList{"MDHDIRETORIO", QString()}));
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).AsFloat(), 7200.0);
}

TEST_F(Modelos, ASeriesListTakesOneInsertPerPermission)
{
    JanelaFalsa j;
    PaginaDetalhe p(j, InvalidaQuando::PostEDelete, true);
    j.tblModelo().Open();
    p.abre();
    ASSERT_TRUE(j.tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    // A grid's own insert (the arrow key past the last row) is stopped.
    EXPECT_THROW(p.ds.Append(), corvane::EAbort);
    j.PermiteInserir();
    EXPECT_NO_THROW(p.ds.Append());
    p.ds.Cancel();
    EXPECT_THROW(p.ds.Append(), corvane::EAbort);
}

// A list of result times rebuilt on every change names the field that ended
// it once, until the list is whole again or another field ends it.
TEST_F(Modelos, AnInterruptedTimeListIsNamedOncePerProblem)
{
    struct Registra : JanelaFalsa {
        void Mensagem(const QString& texto, int tipo) override
        {
            EXPECT_EQ(tipo, mtWarning);
            ditas << texto;
        }
        QStringList ditas;
    } j;
    const QStringList passos = {"", "M20 curto", "M20 curto", "M20 curto", "M10 curto", "", "M10 curto"};
    for (const QString& p : passos)
        j.AvisaTemposInterrompidos(p);
    EXPECT_EQ(j.ditas, (QStringList{"M20 curto", "M10 curto", "M10 curto"}));
}

// ---- a window on the frame

class Exemplo : public Modelos {
protected:
    void SetUp() override
    {
        Modelos::SetUp();
        w = std::make_unique<JanelaExemplo>();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        Modelos::TearDown();
    }
    void vaiPara(int id) { ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {id})); }
    QString estadoGravado(int id)
    {
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = %1").arg(id));
        q.Open();
        return q.Fields(0).AsString();
    }
    Caixas caixas;
    std::unique_ptr<JanelaExemplo> w;
};

TEST_F(Exemplo, ARunLeftBehindShowsInterruptedAndTheLockFollowsTheState)
{
    EXPECT_EQ(estadoGravado(13), QStringLiteral("TA"));
    const struct {
        int id;
        const char* texto;
        bool editavel;
    } casos[] = {{11, "Rodou sem Erros", false}, {12, "Não Executado", true}, {13, "Execução interrompida", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        vaiPara(c.id);
        EXPECT_EQ(w->txtEstadoExecucao->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(w->Editavel(), c.editavel);
        EXPECT_EQ(w->IdModelo(), c.id);
        EXPECT_EQ(w->IdMalha(), 1);
    }
}

// A run still going in this process (its model held live) keeps its "EX";
// a window with a narrower list opens only its own rows.
TEST_F(Modelos, ALiveRunKeepsItsStateAndAWindowNarrowsItsList)
{
    class JanelaEstreita : public JanelaExemplo {
    protected:
        QString filtroRegistro() const override { return QStringLiteral("ESTID = 1 AND MDHID <> 12"); }
    };
    {
        TExecucaoViva viva(QStringLiteral("MODELOHIDRODINAMICO"), 13);
        JanelaEstreita w;
        w.show();
        EXPECT_EQ(w.tblModelo().RecordCount(), 2);
        EXPECT_FALSE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        TADOQueryZv q(&conn(), QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 13"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("EX"));
        w.close();
    }
    JanelaExemplo w;
    w.show();
    TADOQueryZv q(&conn(), QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 13"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("TA")) << "the run ended with its holder";
}

// A run of another instance of the program is known from the base, not from
// this process: while that instance lives no window marks its model
// interrupted, and this one cannot start the model (the message names the
// holder); once it is gone the run it left is "TA" and the model runs here,
// its run recorded until it ends.
TEST_F(Modelos, ARunOfAnotherInstanceIsKnownFromTheBase)
{
    QProcess outra; // another instance on this host, alive for the test
    outra.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(outra.waitForStarted());
    const QString computador = QSysInfo::machineHostName();
    exec(QStringLiteral("INSERT INTO EXECUCAOVIVA (EXVTABELA, EXVCHAVE, EXVCOMPUTADOR, EXVPROCESSO, "
                        "EXVINICIOPROCESSO, EXVINICIO) VALUES ('MODELOHIDRODINAMICO', 13, '%1', %2, '%3', "
                        "'2026-12-28 10:00:00')")
             .arg(computador)
             .arg(outra.processId())
             .arg(InicioProcesso(outra.processId())));
    const auto estado = [&] {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 13"));
        q.Open();
        return q.Fields(0).AsString();
    };
    const auto registros = [&] {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT EXVPROCESSO FROM EXECUCAOVIVA WHERE EXVCHAVE = 13"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    };
    Caixas caixas;
    JanelaExemplo antes;
    antes.show();
    EXPECT_EQ(estado(), QStringLiteral("EX")) << "the other instance's run is not marked interrupted";
    ASSERT_TRUE(antes.tblModelo().Locate(QStringLiteral("MDHID"), {13}));
    antes.btnExecuta->click();
    EXPECT_FALSE(antes.Executando());
    EXPECT_EQ(caixas.textos, QStringList{QStringLiteral("O modelo está sendo executado por outra instância do "
                                                        "programa neste computador (computador %1, processo %2 "
                                                        "em execução, desde 2026-12-28 10:00:00).")
                                             .arg(computador)
                                             .arg(outra.processId())});
    EXPECT_EQ(registros(), QStringList{QString::number(outra.processId())});
    antes.close();

    // A record of a process that ended holds nothing.
    outra.kill();
    ASSERT_TRUE(outra.waitForFinished());
    JanelaExemplo depois;
    depois.show();
    EXPECT_EQ(estado(), QStringLiteral("TA")) << "the run its instance left behind";
    auto& w = depois; // the window a user opens again
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {13}));
    caixas.textos.clear();
    w.btnExecuta->click();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('\n').toStdString();
    ASSERT_TRUE(w.Executando());
    EXPECT_EQ(registros(), QStringList{QString::number(QCoreApplication::applicationPid())});
    w.hide();
    w.show();
    EXPECT_EQ(estado(), QStringLiteral("EX")) << "this instance's own run, its window shown again";
    w.LiberaExecucaoTerminada();
    EXPECT_TRUE(w.ExecucaoReservada()) << "held while the run goes on";
    w.terminaExecucao(QStringLiteral("OK"));
    w.LiberaExecucaoTerminada();
    EXPECT_FALSE(w.ExecucaoReservada());
    EXPECT_TRUE(registros().isEmpty());

    // Another host's instance cannot be seen from here: its renewed record holds.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='EX' WHERE MDHID=13"));
    exec(QStringLiteral("INSERT INTO EXECUCAOVIVA (EXVTABELA, EXVCHAVE, EXVCOMPUTADOR, EXVPROCESSO, EXVRENOVADO) "
                        "VALUES ('MODELOHIDRODINAMICO', 13, '%1-outro', 1, '%2')")
             .arg(computador, TextoRenovacao(QDateTime::currentDateTimeUtc())));
    w.hide();
    w.show();
    EXPECT_EQ(estado(), QStringLiteral("EX"));
    w.close();
}

// Another computer's run is alive while it renews its record: only a renewal
// that reads, less than the stated time from this clock either way, holds
// the model; one left without renewal for that time, one from further ahead
// than clocks differ, one that does not read and a record never renewed (its
// start no stand-in) are of interrupted runs. The refusal says which renewal
// decided and how far from this clock it lies.
TEST(ExecucaoDeOutroComputador, IsAliveOnlyWhileItsRecordIsRenewed)
{
    const QDateTime agora(QDate(2026, 12, 29), QTime(15, 0), QTimeZone::utc());
    const struct {
        const char* caso;
        QString renovado, inicio;
        bool viva;
        const char* quando; // the refusal's words on the renewal
    } casos[] = {
        {"renewed a minute ago", "2026-12-29 14:59:00", "2026-12-28 10:00:00", true,
         "há 60 s pelo relógio deste computador"},
        {"renewed just inside the time", "2026-12-29 14:50:01", "", true, "há 599 s pelo relógio deste computador"},
        {"not renewed for the whole time", "2026-12-29 14:50:00", "", false, nullptr},
        {"not renewed for a day", "2026-12-28 15:00:00", "2026-12-28 10:00:00", false, nullptr},
        {"renewed by a clock ahead of this one", "2026-12-29 15:04:00", "", true,
         "240 s à frente do relógio deste computador"},
        {"renewed ten minutes ahead", "2026-12-29 15:10:00", "", false, nullptr},
        {"renewed in a later year", "2099-01-01 00:00:00", "2026-12-29 14:59:00", false, nullptr},
        {"a renewal that does not read", "29/12/2026 14:59", "2026-12-29 14:59:00", false, nullptr},
        {"never renewed, started a minute ago", "", "2026-12-29 14:59:00", false, nullptr},
        {"never renewed, started long ago", "", "2026-12-28 10:00:00", false, nullptr},
        {"no time at all", "", "", false, nullptr},
    };
    for (const auto& c : casos) {
        TInstanciaExecucao i;
        i.computador = QSysInfo::machineHostName() + QStringLiteral("-outro");
        i.processo = 1;
        i.renovado = c.renovado;
        i.inicio = c.inicio;
        EXPECT_EQ(InstanciaViva(i, agora), c.viva) << c.caso;
        if (c.quando) {
            EXPECT_EQ(TextoExecucaoDeOutraInstancia(i, agora),
                      QStringLiteral("O modelo está sendo executado por outra instância do programa (computador "
                                     "%1, processo 1, desde %2; registro renovado pela última vez em %3 UTC, %4). "
                                     "Uma execução que não renova seu registro por 10 minutos é tida como "
                                     "interrompida.")
                          .arg(i.computador, c.inicio, c.renovado, QString::fromUtf8(c.quando)))
                << c.caso;
        }
    }
}

// Through the windows: the run of another computer refuses a run here,
// saying when its record was last renewed; once the record is left without
// renewal, its run is "TA" and the model runs here, its record renewed.
TEST_F(Modelos, ARunOfAnotherComputerHoldsOnlyWhileItRenewsItsRecord)
{
    const QString outro = QSysInfo::machineHostName() + QStringLiteral("-outra-maquina");
    const auto grava = [&](int segundosAtras) {
        const QString renovado = TextoRenovacao(QDateTime::currentDateTimeUtc().addSecs(-segundosAtras));
        exec(QStringLiteral("INSERT OR REPLACE INTO EXECUCAOVIVA (EXVTABELA, EXVCHAVE, EXVCOMPUTADOR, EXVPROCESSO, "
                            "EXVINICIOPROCESSO, EXVINICIO, EXVRENOVADO) VALUES ('MODELOHIDRODINAMICO', 13, '%1', 4321, "
                            "'99', '2026-12-28 10:00:00', '%2')")
                 .arg(outro, renovado));
        return renovado;
    };
    const auto valor = [&](const QString& sql) {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    };
    const auto estado = [&] {
        return valor(QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID = 13"));
    };
    Caixas caixas;
    const QString renovado = grava(120);
    {
        JanelaExemplo w;
        w.show();
        EXPECT_EQ(estado(), QStringLiteral("EX"));
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {13}));
        w.btnExecuta->click();
        EXPECT_FALSE(w.Executando());
        ASSERT_EQ(caixas.textos.size(), 1);
        const QRegularExpression recusa(
            QRegularExpression::escape(
                QStringLiteral("O modelo está sendo executado por outra instância do programa (computador %1, "
                               "processo 4321, desde 2026-12-28 10:00:00; registro renovado pela última vez em %2 "
                               "UTC, há ")
                    .arg(outro, renovado)) +
            QStringLiteral("12[0-9]") +
            QRegularExpression::escape(QStringLiteral(" s pelo relógio deste computador). Uma execução que não "
                                                      "renova seu registro por 10 minutos é tida como "
                                                      "interrompida.")));
        EXPECT_TRUE(recusa.match(caixas.textos.front()).hasMatch()) << caixas.textos.front().toStdString();
        w.close();
    }
    grava(kPrazoRenovacaoSegundos + 60);
    JanelaExemplo w;
    w.show();
    EXPECT_EQ(estado(), QStringLiteral("TA")) << "the run the other computer left behind";
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {13}));
    caixas.textos.clear();
    w.btnExecuta->click();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('\n').toStdString();
    ASSERT_TRUE(w.Executando());
    const QString computador = QStringLiteral(
        "SELECT EXVCOMPUTADOR FROM EXECUCAOVIVA WHERE EXVTABELA = 'MODELOHIDRODINAMICO' AND EXVCHAVE = 13");
    const QString quando = QStringLiteral(
        "SELECT EXVRENOVADO FROM EXECUCAOVIVA WHERE EXVTABELA = 'MODELOHIDRODINAMICO' AND EXVCHAVE = 13");
    EXPECT_EQ(valor(computador), QSysInfo::machineHostName());
    QDateTime renovadaAqui = QDateTime::fromString(valor(quando), QString::fromLatin1(kFormatoRenovacao));
    renovadaAqui.setTimeZone(QTimeZone::utc());
    EXPECT_LE(std::abs(renovadaAqui.secsTo(QDateTime::currentDateTimeUtc())), 5) << valor(quando).toStdString();
    w.LiberaExecucaoTerminada();
    EXPECT_TRUE(w.ExecucaoReservada()) << "held while the run goes on";
    w.terminaExecucao(QStringLiteral("OK"));
    w.LiberaExecucaoTerminada();
    EXPECT_TRUE(valor(computador).isEmpty());
    w.close();
}

// A base whose live-run table was made before the renewals were recorded:
// its records are read (one of another computer, started long ago and never
// renewed, is of an interrupted run), and a run records and renews its own.
TEST_F(Modelos, ALiveRunTableWithoutRenewalsIsReadAndCompleted)
{
    exec(
        QStringLiteral("DROP TABLE EXECUCAOVIVA; CREATE TABLE EXECUCAOVIVA (EXVTABELA TEXT NOT NULL, EXVCHAVE INTEGER "
                       "NOT NULL, EXVCOMPUTADOR TEXT, EXVPROCESSO INTEGER, EXVINICIOPROCESSO TEXT, EXVINICIO TEXT, "
                       "PRIMARY KEY (EXVTABELA, EXVCHAVE)); INSERT INTO EXECUCAOVIVA VALUES ('MODELOHIDRODINAMICO', "
                       "13, 'outra-maquina', 7, '1', '2000-01-01 10:00:00')"));
    EXPECT_FALSE(ExecucaoDeOutraInstancia(conn(), QStringLiteral("MODELOHIDRODINAMICO"), 13).has_value());
    auto reserva = ReservaExecucao(conn(), QStringLiteral("MODELOHIDRODINAMICO"), 13);
    TADOQueryZv q(&conn(), QStringLiteral("SELECT EXVCOMPUTADOR, EXVRENOVADO FROM EXECUCAOVIVA WHERE EXVCHAVE = 13"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsString(), QSysInfo::machineHostName());
    EXPECT_FALSE(q.Fields(1).AsString().isEmpty());
}

// A run's record is renewed once the interval has passed since the last
// renewal, not sooner; the renewal touches this instance's record only.
TEST_F(Modelos, ALiveRunRenewsItsRecordAtItsInterval)
{
    const auto renovado = [&](int chave) {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT EXVRENOVADO FROM EXECUCAOVIVA WHERE EXVCHAVE = %1").arg(chave));
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    };
    auto reserva = ReservaExecucao(conn(), QStringLiteral("MODELOHIDRODINAMICO"), 12);
    const QString antigo = QStringLiteral("2026-01-01 00:00:00");
    exec(QStringLiteral("UPDATE EXECUCAOVIVA SET EXVRENOVADO = '%1' WHERE EXVCHAVE = 12").arg(antigo));
    const auto agora = std::chrono::steady_clock::now();
    reserva->renovaSeDevido(agora + std::chrono::seconds(kIntervaloRenovacaoSegundos - 5));
    EXPECT_EQ(renovado(12), antigo) << "renewed sooner than its interval";
    const QDateTime antes = QDateTime::currentDateTimeUtc().addSecs(-1);
    reserva->renovaSeDevido(agora + std::chrono::seconds(kIntervaloRenovacaoSegundos + 1));
    QDateTime depois = QDateTime::fromString(renovado(12), QString::fromLatin1(kFormatoRenovacao));
    depois.setTimeZone(QTimeZone::utc());
    EXPECT_GE(depois, antes) << renovado(12).toStdString();
    // Another instance's record of the same model, put in its place, is not renewed by this one.
    exec(QStringLiteral("UPDATE EXECUCAOVIVA SET EXVCOMPUTADOR = 'outra-maquina', EXVRENOVADO = '%1' WHERE "
                        "EXVCHAVE = 12")
             .arg(antigo));
    reserva->renova();
    EXPECT_EQ(renovado(12), antigo);
}

TEST_F(Exemplo, ANewModelShowsOnlyTheFirstAndNotesPages)
{
    w->tblModelo().Append();
    EXPECT_TRUE(w->bokModelo->isTabVisible(0));
    EXPECT_FALSE(w->bokModelo->isTabVisible(1));
    EXPECT_TRUE(w->bokModelo->isTabVisible(2));
    EXPECT_TRUE(w->Editavel());
    EXPECT_FALSE(w->btnVerificar->isEnabled());
    w->tblModelo().Cancel();
    EXPECT_TRUE(w->bokModelo->isTabVisible(1));
}

TEST_F(Exemplo, ANewModelShowsEveryPageOnceItIsStored)
{
    w->tblModelo().Append();
    w->tblModelo().FieldByName(QStringLiteral("MDHTITULORODADAMH")).setValue(QStringLiteral("novo"));
    w->tblModelo().FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).setValue(3600.0);
    ASSERT_FALSE(w->bokModelo->isTabVisible(1));
    w->tblModelo().Post();
    EXPECT_TRUE(w->bokModelo->isTabVisible(1)) << "the pages of a stored model show without moving the record";
    EXPECT_TRUE(w->btnVerificar->isEnabled());
}

TEST_F(Exemplo, APageRefusesThePostAndTheEditStaysPending)
{
    vaiPara(12);
    w->tblModelo().Edit();
    w->tblModelo().FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).setValue(0.0);
    EXPECT_THROW(w->tblModelo().Post(), corvane::ComponentError);
    EXPECT_TRUE(corvane::isEditing(w->tblModelo()));
    w->tblModelo().Cancel();
}

TEST_F(Exemplo, TheButtonsReachTheModelAndTheCloseWaitsForTheRun)
{
    vaiPara(12);
    w->btnVerificar->click();
    w->btnVisualizar->click();
    EXPECT_EQ(w->verificacoes, 1);
    EXPECT_EQ(w->malhasMostradas, 1);
    w->btnExecuta->click();
    EXPECT_EQ(estadoGravado(12), QStringLiteral("EX"));
    EXPECT_TRUE(w->Executando());
    EXPECT_FALSE(w->Editavel());
    w->close();
    EXPECT_TRUE(w->isVisible()) << "closed during a run";
    // The close box says why the window stays.
    EXPECT_EQ(caixas.textos,
              QStringList{QString::fromUtf8(
                  "A janela não pode ser fechada durante a execução do modelo. Aguarde o seu fim ou cancele-a.")});
    caixas.textos.clear();
    w->terminaExecucao(QStringLiteral("OK"));
    EXPECT_EQ(w->txtEstadoExecucao->text(), QStringLiteral("Rodou sem Erros"));
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(QLatin1Char('\n')).toStdString();
}

// The run's life is the frame's: "EX", the flag and the run's record come
// before the thread, and the state changes afterwards only on the thread's
// own end, however soon it comes; a late end changes nothing, and a thread
// that does not start leaves the model as it was.
TEST_F(Exemplo, ARunStartsInOneOrderAndEndsOnlyOnItsThreadsMessages)
{
    const auto registros = [&] {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT COUNT(*) FROM EXECUCAOVIVA WHERE EXVCHAVE = 12"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    vaiPara(12);
    QString estadoAoIniciar;
    bool executandoAoIniciar = false;
    int registrosAoIniciar = 0;
    w->aoIniciar = [&] {
        estadoAoIniciar = estadoGravado(12);
        executandoAoIniciar = w->Executando();
        registrosAoIniciar = registros();
        // A thread that ends at once: its end message comes with the next
        // events, before anything else the window would do.
        QTimer::singleShot(0, w.get(), [&] { w->terminaExecucao(QStringLiteral("OK")); });
    };
    w->btnExecuta->click();
    EXPECT_EQ(estadoAoIniciar, QStringLiteral("EX"));
    EXPECT_TRUE(executandoAoIniciar);
    EXPECT_EQ(registrosAoIniciar, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(estadoGravado(12), QStringLiteral("OK"));
    EXPECT_FALSE(w->Executando());
    EXPECT_EQ(registros(), 0) << "the record goes with the run";
    EXPECT_EQ(w->txtEstadoExecucao->text(), QStringLiteral("Rodou sem Erros"));
    // An end that comes once the run is over changes nothing.
    w->terminaExecucao(QStringLiteral("RP"));
    EXPECT_EQ(estadoGravado(12), QStringLiteral("OK"));

    // A thread that fails to start: the model keeps the state it had.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT' WHERE MDHID=12"));
    w->tblModelo().Requery();
    vaiPara(12);
    w->aoIniciar = [] { throw std::runtime_error("the thread did not start"); };
    w->btnExecuta->click();
    EXPECT_EQ(estadoGravado(12), QStringLiteral("NT"));
    EXPECT_FALSE(w->Executando());
    w->LiberaExecucaoTerminada();
    EXPECT_EQ(registros(), 0);
    EXPECT_TRUE(w->Editavel());
}

// The program's end at any moment of a run: before the thread (a question
// of the preparation takes the request), as the thread starts, and while
// it runs. The model is never left "EX", its flag and its record go, and a
// run that started was stopped and is "TA".
TEST_F(Modelos, ATerminationAtAnyMomentOfARunLeavesNoRunningModelBehind)
{
    enum class Momento { AntesDoThread, AoIniciar, Executando };
    const struct {
        Momento momento;
        const char* estado;
        int interrompidas;
    } casos[] = {{Momento::AntesDoThread, "NT", 0}, {Momento::AoIniciar, "TA", 1}, {Momento::Executando, "TA", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.momento));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT' WHERE MDHID=12"));
        Caixas caixas;
        JanelaExemplo w;
        w.show();
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        bool encerrando = false;
        const auto termina = [&] {
            corvane::endOnTermination();
            encerrando = corvane::terminationRequested();
        };
        if (c.momento == Momento::AntesDoThread)
            w.antesDeIniciar = termina;
        else if (c.momento == Momento::AoIniciar)
            w.aoIniciar = termina;
        w.btnExecuta->click();
        if (c.momento == Momento::Executando) {
            ASSERT_TRUE(w.Executando());
            termina();
        }
        corvane::clearProgramEndRequest();
        EXPECT_TRUE(encerrando);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.Executando());
        EXPECT_FALSE(w.ExecucaoReservada());
        EXPECT_EQ(w.interrompidas, c.interrompidas);
        TADOQueryZv q(&conn(), QStringLiteral("SELECT MDHESTADOEXECUCAO, (SELECT COUNT(*) FROM EXECUCAOVIVA) FROM "
                                              "MODELOHIDRODINAMICO WHERE MDHID = 12"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), QString::fromLatin1(c.estado));
        EXPECT_EQ(q.Fields(1).AsInteger(), 0);
    }
}

} // namespace

namespace {

class SaidasVazias : public TSaidasResultado {
public:
    void mostra(const QString&, const QString&, int) override {}
    bool grapherInstalado() override { return false; }
};

} // namespace

// A result page never drops a table silently: without the installed result
// window the call fails; with it, that one is used.
TEST(SaidasResultado, ATableNeedsTheInstalledResultWindow)
{
    DefineSaidasResultado(nullptr);
    EXPECT_THROW(SaidasResultadoInstaladas(), std::logic_error);
    auto s = std::make_shared<SaidasVazias>();
    DefineSaidasResultado(s);
    EXPECT_EQ(SaidasResultadoInstaladas(), s);
    DefineSaidasResultado(nullptr);
}
