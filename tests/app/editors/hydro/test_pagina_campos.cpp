// The field and occurrence groups of the result pages in the hydrodynamic
// window: the table of one time, the clause grids (2DH with waves offered by
// the model's wave flag, 3D never), and the percentage table.
#include "ClientDataSet.h"
#include "GradeClausulas.h"
#include "HydroFixture.h"
#include "PaginaCamposResultado.h"
#include "PaginaMapasResultado.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"

#include <QDir>
#include <QStandardItemModel>

namespace {

using hydrotest::HydroProject;

class PaginaCampos : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // Roughness 0.05, density 1000 and gravity 9.81 are the inputs of the bottom stress
        // checked below, where 1000 × 9.81 appears as 9810.
        exec("UPDATE [NO] SET NORUGOSIDADE=0.05 WHERE MALID=1");
        exec("UPDATE MALHA SET MALMASSAESPECIFICAAGUA=1000, MALCONSTANTEDAGRAVIDADE=9.81 WHERE MALID=1");
        pasta = DiretorioResultados(QStringLiteral("MH11"));
        QDir().mkpath(pasta);
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        p = w->paginaDe<TPaginaCamposResultado>();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {11}));
        // The fake outputs stand in for the result window: each table shown leaves its file, title
        // and type number in mostrado, and the tests open that file themselves.
        saidas = hydrotest::SaidasFalsas::instala();
        saidas->aoMostrar = [this](const QString& arquivo, const QString& titulo, int tipo) {
            mostrado = {arquivo, titulo, QString::number(tipo)};
        };
    }
    void TearDown() override
    {
        // The window goes first, while the project that its datasets work on is still set up.
        w.reset();
        HydroProject::TearDown();
    }
    // Node k (1-based): elevation e(t, k), U 0.5, V 0.
    void gravaM(double t, const std::function<double(int)>& e)
    {
        // The name is made from the time, so a table asked for at time t finds the file written
        // here for the same t.
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        // One row for each of the mesh's 15 nodes, in node order: row k holds node k + 1, which is
        // why e is called with k + 1.
        ds.appendRows(15);
        for (int k = 0; k < 15; ++k) {
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), e(k + 1));
            ds.setFloatAt(k, ds.fieldIndex("U"), 0.5);
            ds.setFloatAt(k, ds.fieldIndex("V"), 0.0);
        }
        ds.close();
        // The run that wrote it has ended: the result buttons are usable.
        corvane::sendMessage(w.get(), 1031);
    }

    QString pasta;
    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TPaginaCamposResultado* p = nullptr;
    QStringList mostrado;
    std::shared_ptr<hydrotest::SaidasFalsas> saidas;
};

TEST_F(PaginaCampos, TableOfOneTimeAndTheGrids)
{
    ASSERT_NE(p->vieFiltro2D, nullptr);
    ASSERT_NE(p->vieFiltro3d, nullptr);
    EXPECT_EQ(w->findChild<TGradeClausulas*>("vieFiltro2D"), p->vieFiltro2D);
    EXPECT_EQ(p->vieFiltro2D->Variaveis(), VariaveisOcorrencia(false));
    w->tblModelo().Edit();
    w->tblModelo().FieldByName("MDHINCLUIEFEITOONDAS").setValue(1);
    p->campoAlterado("MDHINCLUIEFEITOONDAS");
    EXPECT_EQ(p->vieFiltro2D->Variaveis(), VariaveisOcorrencia(true));
    EXPECT_EQ(p->vieFiltro3d->Variaveis(), VariaveisOcorrencia(false)) << "the 3D grid never offers waves";
    // Cancel restores the flag in the record, but the test has to tell the page itself. The second
    // campoAlterado lets the 2DH grid drop the wave variables again.
    w->tblModelo().Cancel();
    p->campoAlterado("MDHINCLUIEFEITOONDAS");

    // No focused time: nothing happens.
    p->tempoFocado = [] { return std::nullopt; };
    // The handler is called directly, so the button's enabled state plays no part in this check.
    p->btnVeEuvClick();
    EXPECT_TRUE(mostrado.isEmpty());

    // An elevation of -100 puts node 1 below its bed and makes it dry. The other nodes stay at 0,
    // so their water depth is the bed depth, 3 at node 2.
    gravaM(3600, [](int k) { return k == 1 ? -100.0 : 0.0; });
    p->tempoFocado = [] { return std::optional<std::pair<double, QString>>{{3600.0, QStringLiteral("1.000")}}; };
    EXPECT_FALSE(w->Editavel()) << "a model that has run";
    EXPECT_TRUE(p->btnVeEuv->isEnabled());
    // click() does nothing on a disabled button, so a locked button would leave mostrado empty and
    // stop the test at the size check.
    p->btnVeEuv->click();
    ASSERT_EQ(mostrado.size(), 3);
    EXPECT_EQ(mostrado[1], "Resultado do tempo 1.000");
    EXPECT_EQ(mostrado[2], "1");
    corvane::ClientDataSet ds(mostrado[0]);
    ds.open();
    ASSERT_EQ(ds.rowCount(), 15u);
    EXPECT_EQ(ds.fieldIndex("UBM"), -1) << "a model without waves";
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("U")), 0.0) << "node 1 is dry";
    // Node 2: depth 3, U 0.5: τ = ρg U²/C², C = 18 log10(6·3/0.05).
    const double C = 18 * std::log10(6 * 3.0 / 0.05);
    // With V = 0 the squared speed is 0.25. C = 18 × log10(360), about 46.01, so the expected
    // stress is 2452.5 / 2117.2, about 1.158.
    EXPECT_NEAR(ds.floatAt(1, ds.fieldIndex("TENSAOFUNDO")), 9810 * 0.25 / (C * C), 1e-9);

    // The map dialog's flow choice on discharge: U·Hc under U (node 2: 0.5 × 3).
    auto* fluxo = w->findChild<TRadioGroupZv*>("rgrTipoFluxo");
    ASSERT_NE(fluxo, nullptr) << "the map dialog's choice";
    fluxo->setItemIndex(1);
    p->btnVeEuv->click();
    // mostrado[0] is read again because the second click has replaced it with the table just made.
    corvane::ClientDataSet q(mostrado[0]);
    q.open();
    EXPECT_NEAR(q.floatAt(1, q.fieldIndex("U")), 1.5, 1e-12);
    // V is 0, so the modulus equals the U component, 1.5 here too.
    EXPECT_NEAR(q.floatAt(1, q.fieldIndex("MODVEL")), 1.5, 1e-12);
}

TEST_F(PaginaCampos, PercentageTableOverTheChosenTimes)
{
    // Elevation above 0 at node 5 at two of four times.
    for (int i = 0; i < 4; ++i)
        gravaM(600.0 * i, [i](int k) { return k == 5 && i % 2 ? 0.2 : -0.1; });
    // The same four times as the files above, 600 × i. Node 5 is at 0.2 for i = 1 and 3, and at
    // -0.1 for i = 0 and 2.
    p->temposEscolhidos = [] { return std::vector<double>{0, 600, 1200, 1800}; };
    p->vieFiltro2D->btnInsere->click();
    auto* m = static_cast<QStandardItemModel*>(p->vieFiltro2D->model());
    m->setData(m->index(0, TGradeClausulas::Tipo), VariaveisOcorrencia(false)[4]); // "Elev."
    // The test writes no limit, so the clause runs with the one the inserted row brings. It has to
    // let 0.2 through and stop -0.1.
    m->setData(m->index(0, TGradeClausulas::Operador), QStringLiteral(">"));
    // The map page's percentage map reads the same clauses.
    auto* mapas = w->paginaDe<TPaginaMapasResultado>();
    ASSERT_NE(mapas, nullptr);
    ASSERT_EQ(mapas->clausulas(false).size(), 1u);
    EXPECT_EQ(mapas->clausulas(false)[0].operador, ">");
    EXPECT_TRUE(mapas->clausulas(true).empty()) << "the 3D grid has none";
    p->btnVeResultadoProbabilidade->click();
    ASSERT_EQ(mostrado.size(), 3);
    EXPECT_EQ(mostrado[1], QString::fromUtf8("Resultado de % Ocorrência"));
    EXPECT_EQ(mostrado[2], "26");
    corvane::ClientDataSet ds(mostrado[0]);
    ds.open();
    // Row 4 is node 5: two times out of four give 50 %. Row 3 is node 4, at -0.1 in the four
    // files, hence 0.
    EXPECT_EQ(ds.floatAt(4, ds.fieldIndex("PROBABILIDADE")), 50.0);
    EXPECT_EQ(ds.floatAt(3, ds.fieldIndex("PROBABILIDADE")), 0.0);
    EXPECT_EQ(ds.floatAt(4, ds.fieldIndex("X")), 40.0);
}

} // namespace
