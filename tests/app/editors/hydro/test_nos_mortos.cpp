// Dead corners and inflow candidates of the land boundary.
#include "FronteiraFixture.h"
#include "NosMortos.h"

using namespace hydrotest;

namespace {

class NosMortos : public FronteiraProject {
protected:
    // Model 12 on mesh 1 with its boundary walked counter-clockwise from
    // node 1; the left side (nodes 11 and 6) open, the rest land. The land
    // list has two right-angle corners (nodes 5 and 15) with the short
    // right side between them.
    void SetUp() override
    {
        FronteiraProject::SetUp();
        LancaLinhasModeloNovo(conn(), 12, 1);
        contornoEmOrdem();
    }
    QString tipos()
    {
        return ConsultaValor(
            "SELECT GROUP_CONCAT(NONUMERO || ':' || CFRTIPONO) FROM (SELECT * FROM "
            "CONDICOESFRONTEIRA WHERE MDHID=12 AND CFRTIPONO<>'0' ORDER BY NONUMERO)");
    }
    TMalhaCarregada malha;
};

TEST_F(NosMortos, RightCornersBecomeDeadOnlyFromTypeZero)
{
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='3' WHERE MDHID=12 AND NONUMERO=15"));
    EXPECT_EQ(CalculaNosMortos(12, 1, malha, 120, false), 1);
    EXPECT_EQ(tipos(), "5:5,15:3");
    EXPECT_EQ(CalculaNosMortos(12, 1, malha, 120, false), 0);
    EXPECT_EQ(tipos(), "5:5,15:3");
}

TEST_F(NosMortos, InflowSectionBetweenTwoRightCorners)
{
    struct Caso {
        double limiar;
        const char* tipos;
    };
    for (const Caso& c : {Caso{80, "5:6,10:6,15:6"}, Caso{120, "5:5,10:6,15:5"}}) {
        SCOPED_TRACE(c.limiar);
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='0', CFRANGNORMALX=99 WHERE MDHID=12"));
        CalculaNosMortos(12, 1, malha, c.limiar, true);
        EXPECT_EQ(tipos(), c.tipos);
        // From the centre of node 10's element (node 9 at (30, 10)) to the node (40, 10).
        EXPECT_EQ(ConsultaValor("SELECT CFRANGNORMALX FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND NONUMERO=10"), "0");
        EXPECT_EQ(CalculaNosMortos(12, 1, malha, c.limiar, true), 0);
    }
    // An island contour never gives type 6.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='0' WHERE MDHID=12"));
    exec(QStringLiteral("UPDATE CONTORNO SET CONTIPOCONTORNO='IN' WHERE CONID=1"));
    CalculaNosMortos(12, 1, malha, 80, true);
    EXPECT_EQ(tipos(), "");
}

TEST_F(NosMortos, ShortAndStraightContours)
{
    CarregaMalha(1, malha.MalhaRecuperadaID, malha.malha);
    const TMalha& carregada = malha.malha;
    const std::vector<TElementosNo> elementos = ElementosDosNos(carregada.Elementos, 2, 15);
    EXPECT_EQ(elementos[2], (TElementosNo{1, 2, 0, 0, 0, 0, 0})) << "node 3 in both elements";
    const TMalhaNosMortos m{carregada.Elementos, 2, carregada.nos.X, carregada.nos.Y, elementos};
    auto entrada = [&](int no) {
        return TEntradaTerra{no, carregada.nos.X[size_t(no - 1)], carregada.nos.Y[size_t(no - 1)], false};
    };
    std::vector<TEntradaTerra> reta;
    for (int no : {1, 2, 3, 4, 5})
        reta.push_back(entrada(no));
    EXPECT_TRUE(PercorreContorno(reta, false, m, 180, true).empty());
    // Four entries, with corners at every node: left alone.
    std::vector<TEntradaTerra> quatro{entrada(1), entrada(5), entrada(15), entrada(11)};
    EXPECT_TRUE(PercorreContorno(quatro, true, m, 359, true).empty());
}

} // namespace
