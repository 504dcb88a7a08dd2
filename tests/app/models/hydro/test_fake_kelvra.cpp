// The fake engine that the hydrodynamic run tests stand on: every PASSOMH
// argument kept in its position, the levels moved down as the engine does,
// scripted codes in turn.
#include "FakeKelvra.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The argument block is passed twice unchanged, so whatever differs afterwards was written by the
// fake.
TEST(FakeKelvra, KeepsEveryArgumentInItsPositionAndMovesTheLevels)
{
    hidrotest::FakeKelvra f;
    f.codigosPassomh = {4};
    std::vector<double> euv1{1, 1, 1}, euv2{2, 2, 2}, grhs{3, 3, 3}, courant(1);
    double cm = 0, cx = 0;
    // Starts at -1 so that the final 0 proves the code was written.
    int32_t codigo = -1, iter = 0;
    // Value-initialised: pointers not set below are null and numbers are 0.
    KelvraPassomhArgs a{};
    a.EUV1 = euv1.data();
    a.EUV2 = euv2.data();
    a.GRHS = grhs.data();
    a.NCOURANT = courant.data();
    a.CourantMedio = &cm;
    a.CourantMaximo = &cx;
    a.codErro = &codigo;
    a.NumIteracoes = &iter;
    a.NE = 1;
    a.NEQ = 3;
    // These three values echo their own positions (77, 105, 128), so an argument shifted by one
    // shows up.
    a.NN1 = 77;
    a.Tempo = 105.5;
    a.CalibradorCeleridade = 128.5;
    for (int passo = 0; passo < 2; ++passo)
        a.callWith(f.tables.kelvra.PASSOMH);

    ASSERT_EQ(f.passomh.size(), 2u);
    const std::vector<hidrotest::Argumento> p = hidrotest::porPosicao(f.passomh[0]);
    ASSERT_EQ(p.size(), 130u);
    // Positions count from 1, hence the - 1; std::get also fails the test if the argument was kept
    // under another type.
    EXPECT_EQ(std::get<int32_t>(p[77 - 1]), 77);
    EXPECT_EQ(std::get<double>(p[105 - 1]), 105.5);
    EXPECT_EQ(std::get<double>(p[128 - 1]), 128.5);
    EXPECT_EQ(std::get<const void*>(p[30 - 1]), grhs.data());
    EXPECT_EQ(std::get<const void*>(p[129 - 1]), &codigo);
    // The first call leaves 2 in EUV1 and 3 in EUV2; the second brings that 3 down to EUV1.
    EXPECT_EQ(euv1, std::vector<double>({3, 3, 3}));
    EXPECT_EQ(euv2, std::vector<double>({3, 3, 3})) << "two calls moved the levels down twice";
    EXPECT_EQ(codigo, 0) << "the scripted code went to the first call";
    EXPECT_EQ(cx, f.CourantMaximo);
    EXPECT_EQ(courant[0], f.courantElemento);
    EXPECT_EQ(f.chamadas, std::vector<std::string>({"PASSOMH", "PASSOMH"}));
}

} // namespace
