// The open and land boundaries of a transport model: node lists and walk,
// kinds at the junctions, series windows and the boundary questions.
#include "ControlesSubstancia.h"
#include "FronteiraTransporte.h"
#include "ModelBuilder.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"

#include <cmath>

using namespace transporttest;

namespace {

class Boundaries : public ModelFixture {
protected:
    // The nodes of the land boundary in the order the model walks them. Takes the first _NN2
    // entries, so _NBV2 must hold at least that many.
    std::vector<int32_t> caminhada(const Modelo& m) const
    {
        return std::vector<int32_t>(m._ft->_NBV2.begin(), m._ft->_NBV2.begin() + m._ft->_NN2);
    }
    // Lower side from left to right. With ladoDeCima(), which runs from right to left, it follows
    // the outline of the channel in one sense, as the walk does.
    std::vector<int32_t> ladoDeBaixo() const
    {
        std::vector<int32_t> v;
        for (int i = 0; i < ni(); ++i)
            v.push_back(no(i, 0));
        return v;
    }
    std::vector<int32_t> ladoDeCima() const
    {
        std::vector<int32_t> v;
        // The index is signed and runs down to 0, so that the left corner is included and the loop
        // still ends.
        for (int i = ni() - 1; i >= 0; --i)
            v.push_back(no(i, nj() - 1));
        return v;
    }
    // Open-boundary series at node no(0, 2): values[k] at step k + 1, interval 600 s.
    void serieAberta(const std::vector<double>& valores)
    {
        QStringList l;
        // Each value becomes one row whose step number counts from 1: values[0] is the sample at
        // time 0, values[1] the one at 600 s.
        for (std::size_t k = 0; k < valores.size(); ++k)
            l << QStringLiteral("(%1,1,1,%2,%3,'E')").arg(no(0, 2)).arg(k + 1).arg(valores[k]);
        exec(QStringLiteral("INSERT INTO FLUXOVARIAVELFRONTABERTAMT (NONUMERO,MT2ID,MALID,FVAPASSOTEMPO,FVAFLUXO,"
                            "FVATIPOSUBST) VALUES ") +
             l.join(QLatin1Char(',')));
    }
    // Brings the boundary up to time t and reads constituent 0 at node no(0, 2). The node has to
    // be in _nbv1: std::find would otherwise give the end, and the index would lie outside
    // _CONCP[0].
    double abertaEm(Modelo& m, double t)
    {
        // Recupera changes the series window kept by the boundary, so successive calls on one
        // model depend on each other and are made with growing times.
        m._fa->Recupera(m, t, 0);
        const auto& nbv = m._fa->_nbv1;
        const auto k = std::find(nbv.begin(), nbv.end(), no(0, 2)) - nbv.begin();
        return m._fa->_CONCP[0][static_cast<std::size_t>(k)];
    }
};

TEST_F(Boundaries, WalkStartsAfterTheFirstTransitionAndMarksTheJunctions)
{
    escreveTudo(0);
    // The first transition row is now the lower right corner; the row after
    // it is the upper right corner, which starts the walk.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPOFRONTEIRA='TE' WHERE NONUMERO=%1").arg(no(0, 0)));
    open();
    auto m = constroi(false);
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    // The walk starts on the upper side and comes back along the lower one, the reverse of the
    // order in the test without transitions.
    std::vector<int32_t> esperada = ladoDeCima();
    const auto baixo = ladoDeBaixo();
    esperada.insert(esperada.end(), baixo.begin(), baixo.end());
    EXPECT_EQ(caminhada(*m), esperada);
    // One contour, whose single entry is the number of all the walked nodes.
    EXPECT_EQ(m->_ft->_NN2C, (std::vector<int32_t>{static_cast<int32_t>(esperada.size())}));
    const TFronteiraTerraMT& ft = *m->_ft;
    for (int i = 0; i < ft._NN2; ++i) {
        const int32_t n = ft._NBV2[i];
        const bool canto = n == no(0, 0) || n == no(ni() - 1, 0) || n == no(0, nj() - 1) || n == no(ni() - 1, nj() - 1);
        // Kind 10 marks the junctions with the open boundary, here the four corners; the nodes
        // between them keep kind 0. Position 0 is the upper right corner, so it meets both
        // conditions.
        EXPECT_EQ(ft.Tipo(i, 0), i == 0 || canto ? 10 : 0) << "position " << i;
    }
    // The open nodes by contour and position.
    EXPECT_EQ(m->_fa->_nn1, 2 * nj());
    EXPECT_EQ(m->_fa->_nbv1.front(), no(0, 0));
    EXPECT_EQ(m->_fa->_anx1.front(), 180.0);
}

TEST_F(Boundaries, WithoutTransitionTheWalkGoesFirstToLast)
{
    escreveTudo(0);
    // Turns every transition row into a land row, so no row is left to mark where the walk should
    // start.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPOFRONTEIRA='TE' WHERE CFRTIPOFRONTEIRA='TA'"));
    open();
    auto m = constroi(false);
    std::vector<int32_t> esperada = ladoDeBaixo();
    const auto cima = ladoDeCima();
    esperada.insert(esperada.end(), cima.begin(), cima.end());
    EXPECT_EQ(caminhada(*m), esperada);
    // Without transitions the first position still gets kind 10, while its neighbour stays 0.
    EXPECT_EQ(m->_ft->Tipo(0, 0), 10); // the first walked node of a contour with open nodes
    EXPECT_EQ(m->_ft->Tipo(1, 0), 0);
}

TEST_F(Boundaries, SeriesStartAtStepOneAndStayWithinTheirThreeValues)
{
    escreveTudo(0, {{"MT2MODOFLUXOFTABERTA", "1"}, {"MT2INTTEMPOFLUXOFTABERTA", "600"}});
    // Only the first two of the 40 samples are 10, which puts a sharp drop inside the first window
    // of three.
    std::vector<double> v(40, 0.0);
    v[0] = v[1] = 10;
    serieAberta(v);
    open();
    auto m = constroi(false);
    EXPECT_DOUBLE_EQ(abertaEm(*m, 0), 10.0);
    // Through 10, 10, 0 the parabola rises to 11.25 at 300 s: held at 10.
    EXPECT_DOUBLE_EQ(abertaEm(*m, 300), 10.0);
    // Through 10, 0, 0, half an interval in.
    EXPECT_DOUBLE_EQ(abertaEm(*m, 900), 3.75);
}

TEST_F(Boundaries, LateStartReadsTheStepsAroundTheTime)
{
    escreveTudo(0, {{"MT2MODOFLUXOFTABERTA", "1"}, {"MT2INTTEMPOFLUXOFTABERTA", "600"}});
    std::vector<double> v;
    // Squares make a wrong window easy to see, as no two samples are equal, and a parabola through
    // three of them is exact.
    for (int k = 1; k <= 40; ++k)
        v.push_back(k * k);
    serieAberta(v);
    open();
    auto m = constroi(false);
    // 10.5 intervals: steps 11, 12, 13 (121, 144, 169) at 0.5 of the first interval.
    EXPECT_DOUBLE_EQ(abertaEm(*m, 6300), 121 + 44.0 / 4 + 2.0 / 8);
    // A model step longer than the interval: the window follows, not one step behind.
    EXPECT_DOUBLE_EQ(abertaEm(*m, 9000), 256);
}

TEST_F(Boundaries, ZeroConstantOpenBoundaryAsksTwiceAndShowsTheNodesOnRefusal)
{
    escreveCanal();
    escreveModelo();
    escreveFronteirasTransporte(0);
    escreveCondicaoInicial(0);
    open();
    auto m = constroi(false, true);
    m->Verifica(true);
    // With "yes" as the answer the check goes on, so both questions about the zero boundary are
    // seen.
    EXPECT_EQ(conta(ModelMessage::Pergunta), 2);
    EXPECT_EQ(primeira(ModelMessage::Pergunta)->lParam, 39);

    // The same model is verified again; without clearing, primeira() could return messages from
    // the first pass.
    window.received.clear();
    window.answerYes = false;
    m->Verifica(true);
    // A refused question leaves code 10000 in the model, and the nodes concerned go to the window
    // in a ListaNos message.
    EXPECT_EQ(m->codErro(), 10000);
    const auto* lista = primeira(ModelMessage::ListaNos);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->lParam, 2);
}

TEST_F(Boundaries, LandInflowAndOutflowQuestions)
{
    escreveTudo(0);
    // One node per question: flow out through land at no(5, 0), and at no(7, 0) a concentration on
    // a node that has an inflow condition. Each text must name only its own node.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRVAZAO=-1 WHERE NONUMERO=%1").arg(no(5, 0)));
    exec(QStringLiteral("UPDATE CONDFRONTTERRAEULERIANO SET CFECONCENTRACAO=2 WHERE NONUMERO=%1").arg(no(7, 0)));
    open();
    auto m = constroi(false, true);
    m->Verifica(true);
    std::vector<QString> textos;
    for (const auto& r : window.received)
        if (r.number == ModelMessage::Pergunta)
            textos.push_back(r.status.msg);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Os nós de fronteira de terra (%1) estão").arg(no(5, 0))));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("Há nós de fronteira tipo 0 ou tipo 2 com fluxos normais "
                                                    "positivos (%1).")
                                         .arg(no(7, 0))));

    window.received.clear();
    window.answerYes = false;
    m->Verifica(true);
    const auto* lista = primeira(ModelMessage::ListaNos);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->lParam, 1);
}

// A window needs three samples: two are refused even when they cover the run.
TEST_F(Boundaries, SeriesOfTwoValuesAreTooShort)
{
    // The run ends at 600 s, and two samples 600 s apart reach exactly that far, so a check of the
    // length alone would accept them.
    escreveTudo(
        0,
        {{"MT2MODOFLUXOFTABERTA", "1"}, {"MT2INTTEMPOFLUXOFTABERTA", "600"}, {"MT2TEMPOFINALSIMULACAOTRANSP", "600"}});
    serieAberta({10, 10});
    exec(QStringLiteral("UPDATE CONDFRONTABERTAEULERIANO SET CFACONCENTRACAO=0 WHERE NONUMERO=%1").arg(no(0, 2)));
    open();
    auto m = constroi(false, true);
    m->Verifica(true);
    EXPECT_EQ(m->codErro(), 20);
    const auto* erro = primeira(ModelMessage::Erro);
    ASSERT_NE(erro, nullptr);
    // The message ends with the number of the node whose series is short, which is the only one
    // that has a series here.
    EXPECT_TRUE(erro->status.msg.endsWith(QStringLiteral("Verifique o nó número %1.").arg(no(0, 2))))
        << erro->status.msg.toStdString();
}

TEST(BoundaryTexts, SuffixesAndControlsFollowTheSubstance)
{
    // The first argument is the model kind and the second the constituent: kind 1 has a single
    // substance and gets no suffix.
    EXPECT_EQ(SufixoS2(1, 0), QString());
    EXPECT_EQ(SufixoS2(12, 3), QStringLiteral(" para a substância Nitrato"));
    // The editor's families: salinity, temperature, ammonium, zooplankton, nitrate, ...
    EXPECT_EQ(ControleFronteiraTerra(static_cast<int>(TTipoSubstancia::Nitrato)), 43);
    EXPECT_EQ(ControleFronteiraTerra(static_cast<int>(TTipoSubstancia::Zooplancton)), 42);
    EXPECT_EQ(ControleFronteiraAberta(static_cast<int>(TTipoSubstancia::OD)), 258);
    EXPECT_EQ(ControleFronteiraAberta(static_cast<int>(TTipoSubstancia::DBO)), 259);
    EXPECT_EQ(ControleFronteiraTerra(static_cast<int>(TTipoSubstancia::Clorofila)), 0);
    EXPECT_EQ(ControleFronteiraTerra(static_cast<int>(TTipoSubstancia::CarbonoOrganico)), 0);
    EXPECT_EQ(ControleFronteiraTerra(static_cast<int>(TTipoSubstancia::Euleriano)), 39);
}

} // namespace
