// Velocities of 3D results at a Z level or a depth, from synthetic N and P files.
#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TemposModelo.h"
#include "VelocidadeVertical3D.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double tempo = 3600;
constexpr int numPontos = 11; // dz = H / 10

// Three nodes: columns 10, 10 and 4 m (node 3 has elevation 1 over depth 3).
const std::vector<double> profundidade{10, 10, 3};
const std::vector<double> elevacao{0, 0, 1};

double coluna(int no)
{
    return profundidade[no - 1] + elevacao[no - 1];
}

// Stored currents, linear in z on every node so that interpolation is exact:
// U = z + 100 × node, V = -U.
double uLinear(int no, double z)
{
    return z + 100.0 * no;
}

class Vertical3D : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    EscolhaVertical3D escolha;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        escolha.pastaResultados = pasta.path();
        escolha.numPontosVertical = numPontos;
    }

    // Fills U = f(node, k) and V = -U of the k-th stored level or plane of every node, and stores the file.
    static void preenche(corvane::ClientDataSet& ds, int porNo, const std::function<double(int, int)>& f)
    {
        for (int no = 1; no <= 3; ++no)
            for (int k = 0; k < porNo; ++k) {
                ds.setFloatAt(LinhaVertical(no - 1, k, porNo), 1, f(no, k));
                ds.setFloatAt(LinhaVertical(no - 1, k, porNo), 2, -f(no, k));
            }
        ds.close();
    }

    void gravaNiveis(const std::vector<int32_t>& niveis)
    {
        escolha.niveis = niveis;
        corvane::ClientDataSet ds(QDir(pasta.path()).filePath(NomeArquivoResultado("N", tempo)));
        CriaArquivoNiveis(ds, CamposNiveis3D(), 3, niveis);
        preenche(ds, int(niveis.size()),
                 [&](int no, int k) { return uLinear(no, niveis[k] * coluna(no) / (numPontos - 1)); });
    }

    // Plane values off the linear profile: 1000 × (plane + 1) + node.
    void gravaPlanos(const std::vector<float>& planos)
    {
        escolha.profundidades = planos;
        corvane::ClientDataSet ds(QDir(pasta.path()).filePath(NomeArquivoResultado("P", tempo)));
        CriaArquivoProfundidades(ds, CamposProfundidades3D(), 3, planos);
        preenche(ds, int(planos.size()), [](int no, int k) { return valorPlano(k, no); });
    }

    static double valorPlano(int plano, int no) { return 1000.0 * (plano + 1) + no; }

    std::vector<double> calcula(const std::vector<int>& nos)
    {
        std::vector<double> U, V;
        InterpolaVelocidade3D(nos, escolha, tempo, profundidade, elevacao, U, V);
        for (std::size_t i = 0; i < U.size(); ++i)
            EXPECT_DOUBLE_EQ(V[i], -U[i]);
        return U;
    }

    std::vector<double> porNivel(int k)
    {
        escolha.porNivel = true;
        escolha.textoNivel = NomePlano(k, numPontos);
        return calcula({3, 1, 2});
    }

    std::vector<double> porProfundidade(double d)
    {
        escolha.porNivel = false;
        escolha.textoProfundidade = QLocale().toString(d);
        return calcula({3, 1, 2});
    }
};

// Expected values in the order of the node list {3, 1, 2}.
std::vector<double> porNo(const std::function<double(int)>& f)
{
    return {f(3), f(1), f(2)};
}

void esperaProximo(const std::vector<double>& obtido, const std::vector<double>& esperado)
{
    ASSERT_EQ(obtido.size(), esperado.size());
    for (std::size_t i = 0; i < obtido.size(); ++i)
        EXPECT_NEAR(obtido[i], esperado[i], 1e-5) << "position " << i;
}

TEST_F(Vertical3D, ByLevelStoredOrBetweenStoredLevels)
{
    gravaNiveis({0, 2, 5, 10});
    esperaProximo(porNivel(2), porNo([](int no) { return uLinear(no, 2 * coluna(no) / 10); }));
    // Level 3 is not stored: linear between levels 2 and 5 at z = 3 dz.
    esperaProximo(porNivel(3), porNo([](int no) { return uLinear(no, 3 * coluna(no) / 10); }));
    esperaProximo(porNivel(0), porNo([](int no) { return uLinear(no, 0); }));
    esperaProximo(porNivel(10), porNo([](int no) { return uLinear(no, coluna(no)); }));
}

TEST_F(Vertical3D, LevelBelowTheDeepestStoredLevelIsZero)
{
    gravaNiveis({0, 2, 5});
    esperaProximo(porNivel(10), {0, 0, 0}); // "Fundo" not stored
    esperaProximo(porNivel(6), {0, 0, 0});
}

TEST_F(Vertical3D, ByDepthBelowSurfaceAboveBottomAndBelowBottom)
{
    gravaNiveis({0, 2, 5, 10});
    esperaProximo(porProfundidade(1.1), porNo([](int no) { return uLinear(no, 1.1); }));
    esperaProximo(porProfundidade(-1.1), porNo([](int no) { return uLinear(no, coluna(no) - 1.1); }));
    // 5 m lies below the bottom of node 3 (column 4 m).
    esperaProximo(porProfundidade(5), {0, uLinear(1, 5), uLinear(2, 5)});
    esperaProximo(porProfundidade(12), {0, 0, 0});
    // 5 m above the bottom lies above the surface of node 3.
    esperaProximo(porProfundidade(-5), {0, uLinear(1, 5), uLinear(2, 5)});
}

TEST_F(Vertical3D, DepthDeeperThanTheDeepestStoredLevelIsZero)
{
    gravaNiveis({0, 2});
    // Level 2 lies 2 m down on nodes 1 and 2, 0.8 m down on node 3 (column 4 m).
    esperaProximo(porProfundidade(1.5), {0, uLinear(1, 1.5), uLinear(2, 1.5)});
    esperaProximo(porProfundidade(3.5), {0, 0, 0});
}

TEST_F(Vertical3D, StoredPlaneAtTheDepthIsTakenWithoutLevels)
{
    escolha.niveis = {0, 5, 10}; // no N file: reading a level would fail
    gravaPlanos({0.7f, 1.5f});
    esperaProximo(porProfundidade(1.5), porNo([](int no) { return valorPlano(1, no); }));
    esperaProximo(porProfundidade(0.7), porNo([](int no) { return valorPlano(0, no); }));
}

TEST_F(Vertical3D, PlaneBetweenTheLevelsReplacesTheNearerBound)
{
    gravaNiveis({0, 5, 10});
    gravaPlanos({3.0f});
    const double E = 3.0;
    // Node 1 (column 10, dz 1): level 4 lies between the plane (z 3) and level 5.
    const double acima4 = valorPlano(0, 1), abaixo4 = uLinear(1, 5);
    const double esperado4 = abaixo4 + (acima4 - abaixo4) / (5 - E) * (5 - 4);
    EXPECT_NEAR(porNivel(4)[1], esperado4, 1e-5);
    // Level 2 lies between level 0 and the plane, which becomes the deeper bound.
    const double acima2 = uLinear(1, 0), abaixo2 = valorPlano(0, 1);
    const double esperado2 = abaixo2 + (acima2 - abaixo2) / (E - 0) * (E - 2);
    EXPECT_NEAR(porNivel(2)[1], esperado2, 1e-5);
}

TEST_F(Vertical3D, DryNodeAndMissingFile)
{
    gravaNiveis({0, 2, 5, 10});
    std::vector<double> U, V;
    const std::vector<double> seco{10, 10, 3}, elevSeca{0, 0, -3};
    escolha.textoNivel = NomePlano(3, numPontos);
    InterpolaVelocidade3D({3}, escolha, tempo, seco, elevSeca, U, V);
    EXPECT_EQ(U, std::vector<double>{0});
    EXPECT_THROW(InterpolaVelocidade3D({1}, escolha, tempo + 60, profundidade, elevacao, U, V), std::exception);
}

} // namespace
