// Couplings with 1D models: the refusals in order, the side of a central
// node and its length, and the transport models' links.
#include "AcopladosFixture.h"
#include "Acoplamento1D.h"
#include "DatabaseError.h"
#include "TMalha.h"

#include <functional>

namespace {

class Coupling1D : public hydrotest::AcopladosProject {
protected:
    // The base set-up runs first, so that the project is in place before mesh 1 is loaded from it.
    void SetUp() override
    {
        AcopladosProject::SetUp();
        const TMalha malha(1);
        nod = malha.Elementos;
        nElem = malha.NumElementos;
    }
    // Turns a refusal into its text and acceptance into an empty string. Other exception types
    // pass through and fail the test.
    static QString recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const corvane::ComponentError& e) {
            return e.message();
        }
        return {};
    }
    // Runs the check of the choices before the check against the stored data. The first one to
    // throw ends the closure, so the text returned shows which rule comes first.
    QString confere(const TLigacao1DMH& a, int mdhid = 12)
    {
        return recusa([&] {
            ConfereEscolhasAcoplamento1D(a);
            ConfereAcoplamento1D(a, mdhid, 1, nod, nElem);
        });
    }
    // Sorted by 1D model and then by transport model, so the lists compare exactly: "21|31" is
    // transport model 21 linked to 1D model 31.
    QStringList ligacoes() { return linhas(QStringLiteral("SELECT MT2ID, MH1ID FROM ACOPLAMENTOMT1D ORDER BY 2, 1")); }
    TIntArray nod;
    int nElem = 0;
};

TEST_F(Coupling1D, RefusalsInTheirOrder)
{
    struct Caso {
        TLigacao1DMH a;
        const char* texto;
    };
    // The values are 1D model, section and central node. Several rows break one rule only, while
    // {32, 51, 0} breaks two and must report the missing open boundary before the missing node.
    // Node 1 is a corner, and an empty text means accepted.
    const Caso casos[] = {
        {{0, 51, 6}, "Selecione um modelo hidrodinâmico 1D."},
        {{31, 0, 6}, "Selecione uma seção do modelo hidrodinâmico 1D."},
        {{32, 51, 6}, "O modelo hidrodinâmico 1D não possui fronteira aberta para acoplamento 1D."},
        {{32, 51, 0}, "O modelo hidrodinâmico 1D não possui fronteira aberta para acoplamento 1D."},
        {{31, 51, 0}, "Selecione um nó central do modelo hidrodinâmico."},
        {{31, 51, 1}, "O nó especificado não é central."},
        {{31, 51, 7}, "O nó especificado não é central."},
        {{31, 51, 6}, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(confere(c.a), QString::fromUtf8(c.texto)) << c.a.MH1ID << " " << c.a.NOCENTRAL;
}

TEST_F(Coupling1D, SecondHydrodynamicModelAndTheTwoUniqueRules)
{
    GravaAcoplamento1D({31, 51, 6}, 12, 1);
    // Section 53 and node 2 are both free, so only the rule on the 1D model itself can refuse.
    // Asked from model 11, the text names the model that already holds the coupling.
    EXPECT_EQ(confere({31, 53, 2}, 11), QStringLiteral("O modelo hidrodinâmico 1D selecionado já esta acoplado ao "
                                                       "modelo \"dois\"."));
    // The next two calls clash on one value each: node 6 with a new section, then section 51 with
    // a new node. The third changes both and passes.
    EXPECT_EQ(confere({31, 53, 6}), QStringLiteral("Já existe um acoplamento no nó especificado."));
    EXPECT_EQ(confere({31, 51, 2}),
              QStringLiteral("Já existe um acoplamento para esta seção deste modelo hidrodinâmico 1D."));
    EXPECT_EQ(confere({31, 53, 2}), QString());
    // The coupling being edited is no clash with itself.
    const TLigacao1DMH antiga{31, 51, 6};
    // Section 51 with node 2 was refused above; passing the old coupling takes the stored row out
    // of the comparison.
    EXPECT_EQ(recusa([&] { ConfereAcoplamento1D({31, 51, 2}, 12, 1, nod, nElem, &antiga); }), QString());
}

TEST_F(Coupling1D, SideOfTheCentralNodeAndItsLength)
{
    int a = 0, b = 0;
    // Column 8 is the middle of the side that closes the quadrilateral, from corner 4 back to
    // corner 1, hence 11 before 1.
    ASSERT_TRUE(LadoDoNoCentral(nod, nElem, 6, a, b)); // column 8 of element 1
    EXPECT_EQ(std::pair(a, b), std::pair(11, 1));
    // The corners come in the order of the element that is found first, so the search order over
    // the elements is part of the result.
    ASSERT_TRUE(LadoDoNoCentral(nod, nElem, 8, a, b)); // first element that has it
    EXPECT_EQ(std::pair(a, b), std::pair(3, 13));
    EXPECT_FALSE(LadoDoNoCentral(nod, nElem, 3, a, b));
    const TMalha malha(1);
    const TRealArray& xc = malha.nos.X;
    const TRealArray& yc = malha.nos.Y;
    EXPECT_DOUBLE_EQ(ComprimentoLado(nod, nElem, xc, yc, 6), 20.0);
    EXPECT_DOUBLE_EQ(ComprimentoLado(nod, nElem, xc, yc, 2), 20.0);
    // Node 7 is not the middle of a side. The length is then exactly 0, which callers can tell
    // from a real side.
    EXPECT_EQ(ComprimentoLado(nod, nElem, xc, yc, 7), 0.0);
    // A triangle: middles 4, 5, 6 between corners 1-2, 2-3, 3-1.
    const TIntArray tri{10, 20, 30, 12, 23, 31, 0, 0, 0, 0, 0};
    // Node 31 sits in column 6, the middle between corners 3 and 1, so the ends are 30 and 10. The
    // zeros fill the columns that a triangle does not use.
    ASSERT_TRUE(LadoDoNoCentral(tri, 1, 31, a, b));
    EXPECT_EQ(std::pair(a, b), std::pair(30, 10));
}

TEST_F(Coupling1D, OneLinkPerTransportModelAndOneDModelKeptUntilTheLastCoupling)
{
    GravaAcoplamento1D({31, 51, 6}, 12, 1);
    EXPECT_EQ(ligacoes(), (QStringList{"21|31", "22|31", "23|31"}));
    // A second coupling to the same 1D model must find the three links already there and add none.
    GravaAcoplamento1D({31, 53, 2}, 12, 1);
    EXPECT_EQ(ligacoes(), (QStringList{"21|31", "22|31", "23|31"})) << "no second set of links";
    RemoveAcoplamento1D({31, 51, 6}, 12, 1);
    EXPECT_EQ(ligacoes(), (QStringList{"21|31", "22|31", "23|31"})) << "the other coupling still needs them";
    // No coupling to 1D model 31 is left after this, so its links go together with the coupling
    // row.
    RemoveAcoplamento1D({31, 53, 2}, 12, 1);
    EXPECT_TRUE(ligacoes().isEmpty());
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM ACOPLAMENTO1D")).isEmpty());
}

TEST_F(Coupling1D, EditKeepsTheKeyAndTheLinksFollowTheOneDModel)
{
    exec(QStringLiteral("UPDATE KELVRA1D SET MH1TIPOFRONTABERTA='6' WHERE MH1ID=32"));
    GravaAcoplamento1D({31, 51, 6}, 12, 1);
    const TLigacao1DMH antiga{31, 51, 6};
    // The old coupling as last argument makes this an edit: one row remains, now with model 32 and
    // section 53, and the three links move from 31 to 32.
    GravaAcoplamento1D({32, 53, 6}, 12, 1, &antiga);
    EXPECT_EQ(linhas(QStringLiteral("SELECT MH1ID, SE1ID, NOCENTRAL, MALID FROM ACOPLAMENTO1D")),
              QStringList{"32|53|6|1"});
    EXPECT_EQ(ligacoes(), (QStringList{"21|32", "22|32", "23|32"}));
}

TEST(Coupling1DTexts, RunStateOfTheOneDModelList)
{
    EXPECT_EQ(EstadoExecucao1D("OK"), QStringLiteral("Rodou sem Erros"));
    EXPECT_EQ(EstadoExecucao1D("TA"), QStringLiteral("Execução interrompida"));
    // An unlisted state code gives an empty text, not an error.
    EXPECT_EQ(EstadoExecucao1D("VE"), QString());
}

} // namespace
