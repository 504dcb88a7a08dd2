// The profile times of cmbTempo from the station times: the thread's list
// (1069) shown in the unit of "Listagem" and kept through a unit change, the
// times a run adds (1046) and trims (1029), the profile read at the seconds
// of the chosen item, the thread started by AtualizaTemposResultado with the
// model's times, and a list still being built when another record becomes
// current or the window goes.
#include "Resultados3DFixture.h"

#include "Estacoes.h"
#include "ItensResultados3D.h"
#include "ListaEstacaoJanela.h"
#include "ListasTempos.h"
#include "ModelMessages.h"
#include "PaginaResultados3D.h"
#include "PaginaTabelas3D.h"
#include "PaginaTemposResultado.h"
#include "SeriesFixture.h"
#include "TarefasFalsas.h"
#include "WindowMessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <optional>

namespace {

bool espera(const std::function<bool()>& feito)
{
    QElapsedTimer t;
    t.start();
    while (!feito() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return feito();
}

class TemposPerfil : public res3dtest::Resultados3DJanela {
protected:
    void abre(const std::vector<double>& tempos3D)
    {
        abreJanela(tempos3D);
        r3d = w->paginaDe<TPaginaResultados3D>();
        ASSERT_NE(r3d, nullptr);
        combo = r3d->cmbTempo;
    }
    QStringList itens() const
    {
        QStringList l;
        for (int i = 0; i < combo->count(); ++i)
            l << combo->itemText(i);
        return l;
    }
    void marca(const char* nome) { w->findChild<QAbstractButton*>(QString::fromLatin1(nome))->setChecked(true); }
    void lista1069(const QStringList& textos)
    {
        corvane::sendMessage(w.get(), 1069, std::make_shared<QStringList>(textos));
    }
    void estacao1046(double t)
    {
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = t;
        corvane::sendMessage(w.get(), 1046, s);
    }
    // The profile time (ms) the graph group's choice reads, in the checked unit.
    int64_t tempoLido() const
    {
        TEscolhaGrafico3D e = r3d->escolhaGrafico();
        e.tipo = TEscolhaGrafico3D::Tipo::Tempo;
        return EscolhaSerieGrafico(e, UnidadeTempo3D(w->paginaDe<TPaginaTemposResultado>()), 45352.25).tempoPerfil;
    }
    // Model 11 as a run left it: state, times and the series file of station 1.
    void modelo(const char* estado, std::optional<double> ultimoMs)
    {
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='%1', MDHTEMPOINICIALSIMULACAO=0, "
                            "MDHPASSOTEMPOSIMULACAO=30, MDHINTTEMPORESULTESP=3600, MDHINTTEMPORESULTTEMP=600 "
                            "WHERE MDHID=11")
                 .arg(QString::fromLatin1(estado)));
        const QString arquivo = QDir(pasta).filePath(NomeArquivoEstacao(2, 1));
        QFile::remove(arquivo);
        if (!ultimoMs)
            return;
        corvane::ClientDataSet ds(arquivo);
        ds.addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(2);
        ds.setFloatAt(0, 0, 0);
        ds.setFloatAt(1, 0, *ultimoMs);
        ds.close();
    }

    TPaginaResultados3D* r3d = nullptr;
    QComboBox* combo = nullptr;
};

TEST_F(TemposPerfil, StationListShownInTheUnitAndReadBackAtItsSeconds)
{
    const seriestest::FormatoBrasileiro brasileiro;
    abre({0, 3600, 7200});
    EXPECT_EQ(itens(), (QStringList{"0,000", "3600,000", "7200,000"})) << "no station times yet: the 3D list";
    lista1069({"1830,000", "3600,000", "5430,000"});
    EXPECT_EQ(itens(), (QStringList{"1830,000", "3600,000", "5430,000"}));

    // Each unit shows the station times; the chosen item gives its own seconds,
    // not its rounded text (5430 s shown as 0,06 days is 5184 s).
    struct Caso {
        const char* unidade;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"rgrHoras3D", {"0,508", "1,000", "1,508"}},
        {"rgrDias3D", {"0,02", "0,04", "0,06"}},
        {"rgrDataHora3D", {"01/03/2024 06:30", "01/03/2024 07:00", "01/03/2024 07:30"}},
        {"rgrSeg3D", {"1830,000", "3600,000", "5430,000"}},
    };
    for (const Caso& c : casos) {
        combo->setCurrentIndex(1);
        marca(c.unidade);
        EXPECT_EQ(itens(), c.esperados) << c.unidade;
        EXPECT_EQ(combo->currentIndex(), -1) << "a unit change leaves no time chosen";
        combo->setCurrentIndex(2);
        EXPECT_EQ(tempoLido(), 5430000) << c.unidade;
    }

    // An empty station list is a list: no profile time at all.
    lista1069({});
    EXPECT_EQ(combo->count(), 0);
}

TEST_F(TemposPerfil, RunAddsStationTimesAndAContinuationTrimsThem)
{
    abre({0, 3600, 7200});
    marca("rgrHoras3D");
    lista1069({"1800.000", "3600.000", "5400.000", "7200.000"});
    combo->setCurrentIndex(1);
    estacao1046(9000);
    EXPECT_EQ(itens().size(), 5);
    EXPECT_EQ(itens().back(), FormatFloat(QStringLiteral("#0.000"), 2.5)) << "1046 in the chosen unit";
    EXPECT_EQ(combo->currentIndex(), 1) << "the chosen time stays chosen";

    // A run continued after two results: times after 3600 s go, the chosen
    // one among them is no longer chosen and its text is gone.
    combo->setCurrentIndex(3);
    corvane::sendMessage(w.get(), 1029, {}, 2);
    EXPECT_EQ(w->listasTempos.perfis(), (std::vector<double>{1800, 3600}));
    EXPECT_EQ(itens(),
              (QStringList{FormatFloat(QStringLiteral("#0.000"), 0.5), FormatFloat(QStringLiteral("#0.000"), 1)}));
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->currentText().isEmpty());

    // A fresh run empties everything; its first station time is then the only item.
    corvane::sendMessage(w.get(), 1029, {}, 0);
    EXPECT_EQ(combo->count(), 0);
    estacao1046(600);
    EXPECT_EQ(itens(), QStringList{FormatFloat(QStringLiteral("#0.000"), 600 / 3600.0)});
}

TEST_F(TemposPerfil, ThreadStartedWithTheModelsTimes)
{
    struct Caso {
        const char* estado;
        std::optional<double> ultimoMs; // last TEMPO of station 1's file, none: no file
        std::optional<double> tUltimo;  // none: no thread
    };
    const Caso casos[] = {
        {"OK", std::nullopt, 7200.0}, // a finished run: the final time
        {"RP", 5400000.0, 5400.0},    // a partial run: its station file's last time
        {"RP", 9000000.0, 7200.0},    // cut to the final time
        {"TA", std::nullopt, 0.0},    // no station file: the start time
        {"NT", 5400000.0, std::nullopt}, {"VE", 5400000.0, std::nullopt},
    };
    for (const Caso& c : casos) {
        modelo(c.estado, c.ultimoMs);
        abre({});
        std::vector<TPedidoListaEstacao> pedidos;
        hydrotest::TarefasFalsas::instala(*w)->listaEstacao = [&](const TPedidoListaEstacao& p) {
            pedidos.push_back(p);
        };
        w->AtualizaTemposResultado();
        if (!c.tUltimo) {
            EXPECT_TRUE(pedidos.empty()) << c.estado;
            continue;
        }
        ASSERT_EQ(pedidos.size(), 1u) << c.estado;
        EXPECT_EQ(pedidos[0].tempoInicial, 0);
        EXPECT_EQ(pedidos[0].tUltimo, *c.tUltimo) << c.estado;
        EXPECT_EQ(pedidos[0].dt, 30);
        EXPECT_EQ(pedidos[0].passoTemp, 20) << "600 s of station results over dt 30";
    }

    // An unreadable station file: the warning, then the list up to 0.
    modelo("RP", std::nullopt);
    QFile f(QDir(pasta).filePath(NomeArquivoEstacao(2, 1)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("lixo");
    f.close();
    abre({});
    caixas.clear();
    std::vector<TPedidoListaEstacao> pedidos;
    hydrotest::TarefasFalsas::instala(*w)->listaEstacao = [&](const TPedidoListaEstacao& p) { pedidos.push_back(p); };
    w->AtualizaTemposResultado();
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0], QString::fromUtf8("O arquivo %1 não pode ser lido. Verifique-o.").arg(f.fileName()));
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].tUltimo, 0);
}

TEST_F(TemposPerfil, RealThreadFillsTheComboInHours)
{
    const seriestest::FormatoBrasileiro brasileiro;
    modelo("RP", 1800000.0);
    abre({});
    marca("rgrHoras3D");
    w->AtualizaTemposResultado();
    ASSERT_TRUE(espera([&] { return w->listasTempos.perfisListados(); }));
    EXPECT_EQ(w->listasTempos.perfis(), (std::vector<double>{600, 1200, 1800}));
    EXPECT_EQ(itens(), (QStringList{"0,167", "0,333", "0,500"}));
    combo->setCurrentIndex(0);
    EXPECT_EQ(tempoLido(), 600000) << "not 0,167 h = 601,2 s";
}

TEST_F(TemposPerfil, AListPendingForAnOldRecordOrAGoneWindowIsDropped)
{
    modelo("RP", 1800000.0);
    abre({0});
    w->AtualizaTemposResultado();
    // The thread waits for the window thread to take its list: another
    // record becomes current before that.
    QPointer<TReceptorListaEstacao> antigo = w->listaEstacaoPendente();
    ASSERT_FALSE(antigo.isNull());
    auto tarefas = hydrotest::TarefasFalsas::instala(*w);
    tarefas->listaEstacao = [](const TPedidoListaEstacao&) {};
    w->AtualizaTemposResultado();
    EXPECT_FALSE(antigo->ligado());
    ASSERT_TRUE(espera([&] { return antigo.isNull(); })) << "the thread ended and its receiver went";
    EXPECT_FALSE(w->listasTempos.perfisListados()) << "the old record's list was dropped";

    // The window closes while the list is pending.
    tarefas->listaEstacao = nullptr;
    w->AtualizaTemposResultado();
    QPointer<TReceptorListaEstacao> fechada = w->listaEstacaoPendente();
    ASSERT_FALSE(fechada.isNull());
    ASSERT_TRUE(w->close());
    EXPECT_FALSE(fechada->ligado());
    ASSERT_TRUE(espera([&] { return fechada.isNull(); }));
    EXPECT_FALSE(w->listasTempos.perfisListados());

    // The window goes while the list is pending.
    abre({0});
    w->AtualizaTemposResultado();
    QPointer<TReceptorListaEstacao> pendente = w->listaEstacaoPendente();
    ASSERT_FALSE(pendente.isNull());
    w.reset();
    EXPECT_FALSE(pendente->ligado());
    EXPECT_TRUE(espera([&] { return pendente.isNull(); }));
}

} // namespace
