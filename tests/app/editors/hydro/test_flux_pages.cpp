// The per-area flux and initial-condition pages in the window: series times
// following a typed interval, the selected time, the map buttons' levels, the
// node-row refusal, the infiltration distribution handed to the isovalue map,
// and the initial-condition edits that return a verified model to "NT".
#include "CondicaoInicialFixture.h"
#include "Extensions.h"
#include "LinkedMarquel.h"
#include "MeshEngines.h"
#include "ModelEngines.h"
#include "PaginaCondicaoInicial.h"
#include "PaginaFluxos.h"
#include "TfraFluxosPorArea.h"
#include "TfrmModeloHidrodinamico.h"
#include "filtro.h"

#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

class FluxPages : public hydrotest::PaginasProject {
protected:
    void SetUp() override
    {
        PaginasProject::SetUp();
        hydrotest::PreparaMalhaReal([this](const QString& sql) { exec(sql); });
        exec(
            "INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO, FLUTIPODISTGERAL, FLUTIPODISTESPECIFICO, "
            "FLUINTTEMPOGERAL) VALUES (301,12,1,23,14,3600),(302,12,2,0,14,NULL),(303,12,3,0,14,NULL)");
        exec("INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY) VALUES (1,301,'A',0,0)");
        exec("INSERT INTO ESTACAOFLUXOVARTEMPO (EFLID, EFTPASSOTEMPO, EFTTAXA) VALUES (1,1,1),(1,2,2),(1,3,3)");
        exec("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES (2,301,1,8,3.6)");
    }
    static TAccessLevel nivel(TBitBtnZv* b) { return b->S()->AccessLevel(); }
    // Stores a record edit that an invalidation left pending.
    static void grava(TfrmModeloHidrodinamico& w)
    {
        if (corvane::isEditing(w.tblHidro()))
            w.tblHidro().Post();
    }
};

TEST_F(FluxPages, StationSeriesTimesFollowTheTypedIntervalAndTheChosenUnit)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaFluxos>();
    ASSERT_NE(p, nullptr);
    TPaginaFluxos::Fluxo& f = p->fluxo(FluxoInfiltracao);
    TfraFluxosPorArea& fr = *f.fra;
    EXPECT_EQ(fr.bokFluxoGeral->currentWidget(), fr.tabEstacaoVariavel);
    const auto tempos = [&] {
        std::vector<double> t;
        for (int k = 1; k <= 3; ++k)
            t.push_back(fr.tempoDoPasso(TSerieFluxo::Estacao, k));
        return t;
    };
    EXPECT_EQ(tempos(), (std::vector<double>{100, 3700, 7300}));
    f.fluxo->Edit();
    f.fluxo->FieldByName("FLUINTTEMPOGERAL").setValue(1800);
    EXPECT_EQ(tempos(), (std::vector<double>{100, 1900, 3700})) << "before the flux row is stored";

    fr.bokTipoFluxo->setCurrentWidget(fr.tabFluxoGeral);
    fr.rgrHoras->setChecked(true);
    f.serieEstacao->setRecNo(3);
    double seg = -5, tempo = 0;
    bool data = true;
    fr.TempoSelecionado(seg, tempo, data);
    EXPECT_EQ(seg, 3700);
    EXPECT_DOUBLE_EQ(tempo, 3700.0 / 3600);
    EXPECT_FALSE(data);

    fr.bokTipoFluxo->setCurrentWidget(fr.tabFluxoEsp); // permanent node values: no series
    seg = -5;
    fr.TempoSelecionado(seg, tempo, data);
    EXPECT_EQ(tempo, -1);
    EXPECT_EQ(seg, -5);
    f.fluxo->Cancel();
    w.close();
}

TEST_F(FluxPages, GeneralMapButtonUsableInMode23WithoutASingleStation)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    EXPECT_EQ(nivel(f.fra->btnDesenhaTaxa), alReadOnly) << "one station";
    exec("INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY) VALUES (3,301,'B',5,5)");
    f.estacoes->Close();
    f.estacoes->Open();
    EXPECT_EQ(nivel(f.fra->btnDesenhaTaxa), alFull) << "two stations";
    f.fluxo->Edit();
    f.fluxo->FieldByName("FLUTIPODISTGERAL").setValue(13);
    EXPECT_EQ(nivel(f.fra->btnDesenhaTaxa), alReadOnly);
    EXPECT_EQ(f.fra->bokFluxoGeral->currentWidget(), f.fra->tabEstacaoPermanente);
    f.fluxo->Cancel();

    // Evaporation without node rows: its node buttons are read-only, the
    // infiltration's (one node row) usable.
    TPaginaFluxos::Fluxo& e = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoEvaporacao);
    EXPECT_EQ(nivel(e.fra->btnRemovNoPermEsp), alReadOnly);
    EXPECT_EQ(nivel(e.fra->btnMostraFluxoEspVar), alReadOnly);
    EXPECT_EQ(nivel(f.fra->btnRemovNoPermEsp), alFull);
    EXPECT_EQ(e.fra->bokTipoFluxo->tabText(0), "Campo de Valores");
    w.close();
}

TEST_F(FluxPages, RepeatedNodeRowRefusedBeforePosting)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    f.fra->btnInsereNoPermEspClick();
    poe(*f.nos, "NONUMERO", 8);
    poe(*f.nos, "EFETAXA", 1.0);
    EXPECT_THROW(f.nos->Post(), corvane::EAbort);
    EXPECT_EQ(caixas.back(), "Este nó já foi inserido.");
    poe(*f.nos, "NONUMERO", 16);
    EXPECT_EQ(refusal([&] { f.nos->Post(); }), "O Número do nó não pode ser maior que o total de nós da malha (15).");
    poe(*f.nos, "NONUMERO", 9);
    f.nos->Post();
    EXPECT_EQ(valor("SELECT MALID FROM ESTACAOFLUXOSNOESP WHERE NONUMERO=9"), "1");
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(FluxPages, DistributionButtonHandsEveryNodesInfiltrationToTheIsovalueMap)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaFluxos>();
    corvane::EngineBindings motores{};
    motores.marquel = meshtest::linkedMarquel();
    setModelEngines(&motores);
    p->fraInfiltbtnMostraDistSurferClick(); // no map routine yet: nothing
    std::vector<double> xs, vs;
    QString titulo;
    p->MapaIsovalores = [&](const TRealArray& x, const TRealArray&, const std::vector<double>& v, const QString& t) {
        xs = x;
        vs = v;
        titulo = t;
    };
    p->fraInfiltbtnMostraDistSurferClick();
    setModelEngines(nullptr);
    EXPECT_EQ(titulo, "Infiltração");
    ASSERT_EQ(vs.size(), 15u);
    EXPECT_EQ(xs.size(), 15u);
    // The one station's first step (1 mm/h) everywhere, node 8's 3.6 mm/h on top.
    for (std::size_t i = 0; i < vs.size(); ++i)
        EXPECT_NEAR(vs[i], 1 / 3.6e6 + (i == 7 ? 1e-6 : 0.0), 1e-18) << i + 1;
    w.close();
}

class InitialPage : public FluxPages {};

TEST_F(InitialPage, BulkEditOnTheSelectedNodesInvalidates)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    ASSERT_NE(p, nullptr);
    p->selecionaNos = [](int, int, TIntArray& sel, bool& mudou) {
        sel = {2, 7, 15};
        mudou = true;
    };
    p->btnSelecionaNosClick();
    EXPECT_EQ(p->sqlCondicaoInicial.RecordCount(), 3);
    p->pedeEdicao = [](const std::optional<TEdicaoCondicaoInicial>&) {
        return std::optional<TEdicaoCondicaoInicial>(TEdicaoCondicaoInicial{0.5, std::nullopt, std::nullopt, 1, 1});
    };
    p->btnEditaCondicaoInicialClick();
    EXPECT_EQ(linhas("SELECT NONUMERO FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIELEVACAO=0.5 ORDER BY 1"),
              (QStringList{"2", "7", "15"}));
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(InitialPage, SmoothingStoresTheLevelsAndInvalidates)
{
    corvane::FiltroBinding b;
    b.INIFLT = &::INIFLT;
    b.FILTRAVALOR = &::FILTRAVALOR;
    b.FILTRAVET = &::FILTRAVET;
    setFiltroEngines(&b);
    exec("UPDATE CONDICAOINICIAL SET CDIELEVACAO=1 WHERE MDHID=12 AND NONUMERO=8");
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    p->pedeFiltragem = [](TframeFiltragem&) { return true; };
    p->btnFiltraElevacaoInicialClick();
    setFiltroEngines(nullptr);
    EXPECT_NE(valor("SELECT CDIELEVACAO FROM CONDICAOINICIAL WHERE MDHID=12 AND NONUMERO=7"), "0");
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

} // namespace
