// The cohesive-sediment model computed inside a live hydrodynamic run: after
// the new user's study and mesh, the hydrodynamic model is made in its
// window, the bed's evolution ticked on its coupled-models page and a new
// cohesive-sediment model made there in the transport window (its bed
// region and nodes typed on the bed page); the hydrodynamic model is then
// verified and run from its own window, and the cohesive model's results
// are those the coupled run wrote.
#include "EstradaUsuario.h"

#include "ClientDataSet.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

using namespace roadtest;

namespace {

class CohesiveCoupledRoad : public UserRoad {
protected:
    static void volta(QWidget* w)
    {
        w->activateWindow();
        QApplication::processEvents();
    }
    void SetUp() override
    {
        UserRoad::SetUp();
        criaEstudo();
        ASSERT_FALSE(HasFatalFailure());
        criaMalha();
        ASSERT_FALSE(HasFatalFailure());
    }

    // Inside the open hydrodynamic window `h`: its model made, a new
    // cohesive model coupled on its page, both verified and run from it.
    void rodaAcoplado(QWidget* h);

    // Inside the transport window `w` opened from the coupled-models page:
    // the new model named, its results every ten seconds, one bed region
    // over the mesh's fifteen nodes typed on the bed page.
    void criaModeloCoesivo(QWidget* w);
};

void CohesiveCoupledRoad::criaModeloCoesivo(QWidget* w)
{
    EXPECT_EQ(w->objectName(), "frmModelotransporte2dh");
    QWidget* nav = achado(w, "navTransp");
    volta(w);
    // The new row is the hydrodynamic model's, on its mesh: no mesh asked.
    const std::pair<const char*, QString> campos[] = {{"txtInstanteInicial", QStringLiteral("0")},
                                                      {"txtInstanteFinal", QStringLiteral("30")},
                                                      {"txtPassoTempo", QStringLiteral("1")}};
    for (const auto& [nome, valor] : campos) {
        QWidget* e = achado(w, nome);
        revela(e);
        digita(e, valor);
    }
    digita(achado(w, "txtTitulo"), QStringLiteral("Lama acoplada"));
    clica(botaoDica(nav, QStringLiteral("Aceita")));
    const QString mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
    ASSERT_FALSE(mt2id.isEmpty()) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MT2TIPOMODELO || ' ' || MT2CICLOVELOCIDADE FROM MODELOTRANSPORTE2DH"), "20 F");
    EXPECT_EQ(consulta("SELECT MDHID FROM MODELOTRANSPORTE2DH"), consulta("SELECT MDHID FROM MODELOHIDRODINAMICO"));
    boxes.clear();
    for (const auto& [nome, valor] :
         std::initializer_list<std::pair<const char*, const char*>>{{"txtPassoTempoResultado", "10"},
                                                                    {"txtTempoResultadoTemporal", "10"},
                                                                    {"txtConcMinSal", "0"},
                                                                    {"txtConcMaxSal", "100"}}) {
        QWidget* e = achado(w, nome);
        revela(e);
        digita(e, QString::fromLatin1(valor));
    }
    // One bed region over every node, typed as the stored-tide road types it.
    auto* regioes = achado<QAbstractItemView>(w, "grdRegiao");
    revela(regioes);
    clica(achado<QAbstractButton>(w, "btnInsereRegiao"));
    for (const auto& [coluna, valor] :
         std::initializer_list<std::pair<int, const char*>>{{1, "500"}, {2, "2"}, {3, "0.3"}, {0, "R1"}})
        digitaCelula(regioes, coluna, QString::fromLatin1(valor));
    auto* nos = achado<QAbstractItemView>(w, "grdNosRegiao");
    for (int n = 1; n <= 15; ++n) {
        clica(achado<QAbstractButton>(w, "btnInsereNosRegiao"));
        digitaCelula(nos, 0, QString::number(n));
    }
    // Back to the parameters: the last node's row is stored as the user
    // leaves it.
    revela(achado(w, "txtInstanteFinal"));
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM NOSDAREGIAOLEITO"), "15") << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT RLTNOME || ' ' || RLTTENSAOEROSAO FROM REGIAOLEITOBRISOL"), "R1 0.3");
    boxes.clear();
}

void CohesiveCoupledRoad::rodaAcoplado(QWidget* h)
{
    const QString mdhid = criaModeloHidro(h);
    ASSERT_FALSE(mdhid.isEmpty());

    // The coupled-models page: the bed's evolution ticked opens the
    // sediment group, whose insert button makes a new cohesive model.
    auto* evolucao = achado<QAbstractButton>(h, "chkComModeloSedimento");
    revela(evolucao);
    EXPECT_EQ(evolucao->text(), QStringLiteral("Computa Evolução Morfológica do Fundo"));
    // A click on the box itself (the control is as wide as its page).
    QStyleOptionButton o;
    o.initFrom(evolucao);
    const QRect caixa = evolucao->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, evolucao);
    QTest::mouseClick(evolucao, Qt::LeftButton, {}, caixa.center());
    QApplication::processEvents();
    ASSERT_TRUE(evolucao->isChecked()) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MDHCOMTOLVIK FROM MODELOHIDRODINAMICO"), "0") << "stored with the record";
    onModal([&](QWidget* w) {
        criaModeloCoesivo(w);
        w->close();
    });
    clica(achado<QAbstractButton>(h, "btnInsereTolvikmentoAcoplado"));
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_FALSE(HasFatalFailure());
    volta(h);
    const QString mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
    ASSERT_FALSE(mt2id.isEmpty());
    // The new model is the page's choice, the record in edit.
    auto* coesivo = achado<QComboBox>(h, "cmbTolvikmentoCoesivo");
    ASSERT_NE(coesivo, nullptr);
    EXPECT_EQ(coesivo->currentText(), QStringLiteral("Lama acoplada"));
    boxes.clear();

    // The verification checks both models: the tide's warnings and the
    // cohesive model's own about its open boundary; the user goes on.
    answer({mrYes, mrYes, mrYes, mrYes});
    clica(achado<QAbstractButton>(h, "btnVerificar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= 5; }, 30000)) << caixas().toStdString();
    ASSERT_EQ(boxes.size(), 5) << caixas().toStdString();
    EXPECT_TRUE(boxes[0].contains("canto estagnado")) << caixas().toStdString();
    EXPECT_TRUE(boxes[1].startsWith("MSC: Os nós de Fronteira Aberta")) << caixas().toStdString();
    EXPECT_EQ(
        boxes[2],
        QStringLiteral("MSC: Todos os nós da fronteira aberta estão com o valor limite igual a 0. Deseja Continuar?"));
    EXPECT_TRUE(boxes[3].startsWith("Valor na condição Inicial tem diferença superior a 10%"));
    EXPECT_EQ(boxes[4], QStringLiteral("Os dados foram verificados e estão consistentes."));
    // The check stored the record's edits first: the coupling with them.
    EXPECT_EQ(consulta("SELECT MDHCOMTOLVIK || ' ' || MDHMT2ID_MSEDCOESIVO FROM MODELOHIDRODINAMICO"), "1 " + mt2id);
    EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "VE") << caixas().toStdString();
    boxes.clear();

    // The run from the hydrodynamic window, watched to its end page.
    onModal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), "dlgEscolheSolver");
        clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
    });
    clica(achado<QAbstractButton>(h, "btnExecuta"));
    EXPECT_EQ(pendingModalActions(), 0);
    auto* navegacao = achado<QStackedWidget>(h, "boknavegacao");
    ASSERT_NE(navegacao, nullptr);
    const bool terminou = QTest::qWaitFor(
        [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 120000);
    ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " " << caixas().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "OK");
    EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "OK") << caixas().toStdString();

    // The cohesive model's results: a bed-change file at every result
    // time of the coupled run, one row a node. The tide scours the bed
    // (HCORR, the depth gained, m) from nothing at the start, by far less
    // than a millimetre in thirty seconds; the water takes up what the bed
    // gave and no more (it holds no sediment at the start and none flows
    // in): suspended mass C h (C in mg/L) never exceeds the eroded mass
    // HCORR M (M the region's 500 kg/m³), summed over the nodes.
    const QString pasta = estudo + "Resultados/" + consulta("SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH");
    const QStringList arquivos = QDir(pasta).entryList({"CON*.CDS"}, QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos,
              QStringList({"CON00000000m000.CDS", "CON00000010m000.CDS", "CON00000020m000.CDS", "CON00000030m000.CDS"}))
        << pasta.toStdString();
    double erosaoAnterior = 0;
    for (const QString& nome : arquivos) {
        corvane::ClientDataSet d;
        d.loadFromFile(pasta + "/" + nome);
        const int hcorr = d.fieldIndex(QStringLiteral("HCORR"));
        const int conc = d.fieldIndex(QStringLiteral("CONCENTRACAO"));
        ASSERT_GE(hcorr, 0) << nome.toStdString();
        ASSERT_GE(conc, 0) << nome.toStdString();
        ASSERT_EQ(d.rowCount(), 15u) << nome.toStdString();
        double erodida = 0, suspensa = 0, erosao = 0;
        for (std::size_t i = 0; i < d.rowCount(); ++i) {
            const double dh = d.floatAt(i, hcorr), c = d.floatAt(i, conc);
            ASSERT_TRUE(std::isfinite(dh) && std::isfinite(c)) << nome.toStdString() << " node " << i + 1;
            EXPECT_GE(dh, 0.0) << nome.toStdString() << " node " << i + 1;
            EXPECT_LT(dh, 0.001) << nome.toStdString() << " node " << i + 1;
            EXPECT_GE(c, 0.0) << nome.toStdString() << " node " << i + 1;
            erodida += dh * 500;
            suspensa += 0.001 * c * 5;
            erosao = std::max(erosao, dh);
        }
        EXPECT_LE(suspensa, erodida * (1 + 1e-9)) << nome.toStdString();
        if (nome == arquivos.front())
            EXPECT_EQ(erosao, 0.0) << "the bed as it was at the start";
        else
            EXPECT_GT(erosao, erosaoAnterior) << nome.toStdString() << ": the bed scoured further";
        erosaoAnterior = erosao;
    }
    clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
    EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");
    boxes.clear();
}

// The hydrodynamic model carries a new cohesive-sediment model made from its
// coupled-models page; its run from the hydrodynamic window steps the
// cohesive model and writes the cohesive model's bed change at every result
// time.
TEST_F(CohesiveCoupledRoad, CohesiveModelComputedInsideTheHydrodynamicRun)
{
    onModal([&](QWidget* h) {
        rodaAcoplado(h);
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

} // namespace
