// The outfall page in the window: a new outfall's defaults and what the page
// shows for them, the effluent tabs for the chosen types, a series row
// numbered after the stored ones and a removal in the middle.
#include "DriftanFixture.h"

#include "PaginaEmissariosML.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace drifttest {
namespace {

class PaginaEmissarios : public DriftanTest {
protected:
    void modelos() override { modelo(101, QStringLiteral("NT")); }
    void define(TADOQueryZv& ds, const char* campo, const QVariant& v)
    {
        if (ds.State() != dsEdit && ds.State() != dsInsert)
            ds.Edit();
        ds.FieldByName(QString::fromLatin1(campo)).setValue(v);
    }
};

TEST_F(PaginaEmissarios, NewOutfallDefaultsAndTheParts)
{
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->btnRemoveTubulacaoDifusora->isEnabled()) << "no outfall to remove";
    p->btnInsereTubulacaoDifusoraClick();
    TADOQueryZv& e = p->sqlEmissario;
    EXPECT_EQ(e.FieldByName("EMIANGINCLFUNDO").AsFloat(), 45);
    EXPECT_EQ(e.FieldByName("EMIQTDDIFUSORES").AsInteger(), 1);
    EXPECT_EQ(e.FieldByName("EMIORIFICIOPORDIF").AsInteger(), 1);
    EXPECT_EQ(e.FieldByName("EMIDENSIDADEINICEFLU").AsFloat(), 998);
    EXPECT_EQ(e.FieldByName("EMIT90LIMITANTE").AsFloat(), 1e9);
    EXPECT_EQ(e.FieldByName("MTLID").AsInteger(), 101);
    define(e, "EMINOME", QStringLiteral("E1"));
    e.Post();
    EXPECT_GT(e.FieldByName("EMIID").AsInteger(), 0);
    EXPECT_TRUE(p->bokValoresEfluente->isHidden());
    EXPECT_TRUE(p->bokProfSecchi->isHidden());
    EXPECT_EQ(p->bokTempSal->currentWidget(), p->tabTempSalPermanente);
    EXPECT_TRUE(p->btnRemoveTubulacaoDifusora->isEnabled());

    const auto tabVisivel = [&](QWidget* t) {
        return p->bokValoresEfluente->isTabVisible(p->bokValoresEfluente->indexOf(t));
    };
    define(e, "EMITIPOT90", QStringLiteral("2"));
    EXPECT_TRUE(p->bokValoresEfluente->isHidden()) << "a T90 series applies only to a given T90";
    define(e, "EMICONTAMINANTE", QStringLiteral("3"));
    EXPECT_FALSE(p->bokValoresEfluente->isHidden());
    EXPECT_TRUE(tabVisivel(p->tabContaminanteEfluente));
    EXPECT_FALSE(tabVisivel(p->tabVazaoEfluente));
    define(e, "EMITIPOVAZAO", QStringLiteral("2"));
    EXPECT_TRUE(tabVisivel(p->tabVazaoEfluente));
    EXPECT_EQ(p->bokValoresEfluente->currentWidget(), p->tabVazaoEfluente);
    define(e, "EMITIPOPROFSECCHI", QStringLiteral("2"));
    define(e, "EMITIPOTEMPSAL", QStringLiteral("2"));
    EXPECT_FALSE(p->bokProfSecchi->isHidden());
    EXPECT_EQ(p->bokTempSal->currentWidget(), p->tabTempSalVariavel);
    e.Post();
}

TEST_F(PaginaEmissarios, SeriesRowsThroughTheButtons)
{
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME, EMITIPOVAZAO) VALUES (7, 101, 'E7', '2')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    auto& g = p->serie(TSerieEmissarioTipo::Vazao);
    EXPECT_FALSE(g.btnRemove->isEnabled());
    for (int k = 1; k <= 4; ++k) {
        p->insereSerie(TSerieEmissarioTipo::Vazao);
        EXPECT_EQ(g.dados->FieldByName("EVEPASSOTEMPO").AsInteger(), k);
        define(*g.dados, "EVEVAZAO", k * 1.5);
        g.dados->Post();
    }
    EXPECT_TRUE(g.btnRemove->isEnabled());
    g.dados->Locate(QStringLiteral("EVEPASSOTEMPO"), {2});
    caixas.respostas = {mrYes};
    p->removeSerie(TSerieEmissarioTipo::Vazao);
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(EVEPASSOTEMPO || '=' || EVEVAZAO, ' ') FROM (SELECT * FROM "
                                   "EMISSARIOVAZAOEFLU WHERE EMIID=7 ORDER BY EVEPASSOTEMPO)"))
                  .toString(),
              QStringLiteral("1=1.5 2=4.5 3=6.0"));
    EXPECT_EQ(g.dados->RecordCount(), 3);
}

TEST_F(PaginaEmissarios, NearFieldRunSetsTheResultButtons)
{
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME) VALUES (7, 101, 'E7')"));
    TfrmDriftan& w = abre();
    auto* p = w.paginaDe<TPaginaEmissariosML>();
    ASSERT_TRUE(p);
    std::vector<TCriaML> pedidos;
    bool resultado = false;
    w.executaCampoProximo = [&](const TCriaML& a) {
        pedidos.push_back(a);
        return resultado;
    };
    w.inicioLancamento = 120;
    p->btnCalculaCampoProx->click();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].mtlid, 101);
    EXPECT_EQ(pedidos[0].tempoInic, 120.0);
    EXPECT_EQ(pedidos[0].tempoFinal, 3600.0);
    EXPECT_FALSE(pedidos[0].iraExecutar);
    EXPECT_FALSE(pedidos[0].Verifica);
    EXPECT_EQ(p->btnVeResultCampoProx->S()->InterfaceLevel(), alReadOnly);
    resultado = true;
    p->btnCalculaCampoProx->click();
    EXPECT_EQ(p->btnVeResultCampoProx->S()->InterfaceLevel(), alFull);
    EXPECT_EQ(p->btnGrapherCampoProx->S()->InterfaceLevel(), alFull);
}

} // namespace
} // namespace drifttest
