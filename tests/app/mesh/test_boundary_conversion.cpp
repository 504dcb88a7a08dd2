// Converting runs of boundary nodes between land and open water on an
// all-land contour of 40 nodes: the run 10-20, the run 35-5 across the
// wrap, an extension of an open run, single nodes, refusals before any
// change, and the models kept when the conversion is refused.
#include "BoundaryConversion.h"
#include "MeshFormFixture.h"
#include "MeshModels.h"

#include <gtest/gtest.h>

using meshformtest::MeshBase;

namespace {

// Node numbers differ from positions: position p holds node 100 + p.
constexpr int kNoBase = 100;

class BoundaryConversion : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        QStringList sql{
            QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
                           "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'a');"
                           "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES "
                           "(1, 1, 'Margens', 'EX'), (2, 1, 'Ilha-001', 'IM');"
                           "INSERT INTO [NO] (MALID, NONUMERO, NOVERTICE) VALUES (1, 300, 'T');"
                           "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) "
                           "VALUES (1, 300, 2, 'TE', 1);")};
        for (int p = 1; p <= 40; ++p)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOVERTICE) VALUES (1, %1, '%2');"
                       "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) "
                       "VALUES (1, %1, 1, 'TE', %3);")
                       .arg(kNoBase + p)
                       .arg(p == 25 ? 'F' : 'T')
                       .arg(p);
        exec(sql.join(QString()));
        open();
    }
    static TConversaoFronteira run(int deP, int ateP, bool paraAberta = true)
    {
        TConversaoFronteira c;
        c.malid = 1;
        c.conid = 1;
        c.noInicial = deP ? kNoBase + deP : 0;
        c.noFinal = ateP ? kNoBase + ateP : 0;
        c.paraAberta = paraAberta;
        c.baciaExterna = true;
        return c;
    }
    // "position kind open-position" of the node first at position p.
    static QString row(int p)
    {
        return rows(QStringLiteral("SELECT FROPOSICAO, FROTIPOFRONTEIRA, FROPOSICAOCONABERTO FROM FRONTEIRA WHERE "
                                   "NONUMERO=%1")
                        .arg(kNoBase + p))
            .value(0);
    }
    static QString expected(int pos, const char* kind, int aberta)
    {
        return QStringLiteral("%1 %2 %3")
            .arg(pos)
            .arg(QLatin1String(kind), aberta ? QString::number(aberta) : QStringLiteral("NULL"));
    }
    static QString refusal(const TConversaoFronteira& c)
    {
        try {
            ConverteFronteira(c);
        } catch (const EConversaoFronteira& e) {
            return e.mensagem;
        }
        return {};
    }
    static QString snapshot() { return rows("SELECT * FROM FRONTEIRA ORDER BY NONUMERO").join('\n'); }
};

} // namespace

TEST_F(BoundaryConversion, RunTenToTwentyBeginsTheNumbering)
{
    ConverteFronteira(run(10, 20));
    for (int p = 1; p <= 40; ++p) {
        const int pos = p <= 9 ? p + 31 : p - 9;
        const char* kind = p == 10 || p == 20 ? "TA" : p > 10 && p < 20 ? "AG" : "TE";
        EXPECT_EQ(row(p), expected(pos, kind, p >= 10 && p <= 20 ? pos : 0)) << "old position " << p;
    }
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA WHERE CONID=1 AND FROPERTENCEBACIAEXTERNA='T'"), "11");
}

TEST_F(BoundaryConversion, RunAcrossTheWrapPutsTheStartJunctionLast)
{
    ConverteFronteira(run(35, 5));
    for (int p = 1; p <= 40; ++p) {
        const int pos = p <= 35 ? p + 5 : p - 35;
        const bool open = p >= 35 || p <= 5;
        const char* kind = p == 35 || p == 5 ? "TA" : open ? "AG" : "TE";
        EXPECT_EQ(row(p), expected(pos, kind, !open ? 0 : pos == 40 ? 1 : pos + 1)) << "old position " << p;
    }
}

TEST_F(BoundaryConversion, ExtendingAnOpenRunKeepsOneRunFromTheFirstJunction)
{
    ConverteFronteira(run(10, 20));
    // The end junction (old 20) follows a water node: it turns water, and
    // the run now ends at the junction of old position 24.
    ConverteFronteira(run(20, 24));
    for (int p = 10; p <= 24; ++p) {
        const char* kind = p == 10 || p == 24 ? "TA" : "AG";
        EXPECT_EQ(row(p), expected(p - 9, kind, p - 9)) << "old position " << p;
    }
    EXPECT_EQ(row(25), expected(16, "TE", 0));
}

TEST_F(BoundaryConversion, BackToLandAndSingleNodes)
{
    ConverteFronteira(run(10, 20));
    // Open to land over the whole run: no renumbering.
    ConverteFronteira(run(10, 20, false));
    EXPECT_EQ(row(15), expected(6, "TE", 6));
    EXPECT_EQ(row(10), expected(1, "TE", 1));
    EXPECT_EQ(row(20), expected(11, "TE", 11));
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM FRONTEIRA WHERE CONID=1 AND FROTIPOFRONTEIRA<>'TE'"), "0");

    // A single junction takes the new kind.
    ConverteFronteira(run(10, 20));
    ConverteFronteira(run(20, 20, false));
    EXPECT_EQ(row(20).section(' ', 1, 1), "TE");
}

TEST_F(BoundaryConversion, RefusalsChangeNothing)
{
    ConverteFronteira(run(10, 20));
    const QString before = snapshot();
    auto c = run(0, 20);
    EXPECT_EQ(refusal(c), "O número do nó inicial é de preenchimento obrigatório.");
    c = run(10, 0);
    EXPECT_EQ(refusal(c), "O número do nó final é de preenchimento obrigatório.");
    c = run(10, 20);
    c.noInicial = 300; // on the island
    EXPECT_EQ(refusal(c), "O nó inicial não pertence ao contorno externo.");
    c = run(10, 25);
    EXPECT_EQ(refusal(c), "O nó final deve ser um vértice da malha.");
    // Old position 11 is water, next to the junction at old position 10.
    c = run(11, 11);
    EXPECT_EQ(refusal(c), "O nó anterior e o nó posterior ao nó escolhido deve ser do tipo água.");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BoundaryConversion, ModelsGoOnlyWithAnAcceptedConversion)
{
    ExecutaSQL("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (5, 1, 1)");
    const auto remove = [] { ExecutaRemocaoModelos(1); };
    auto c = run(10, 25);
    try {
        ConverteFronteira(c, remove);
    } catch (const EConversaoFronteira&) {
    }
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"), "1");
    ConverteFronteira(run(10, 20), remove);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM MODELOHIDRODINAMICO"), "0");
}
