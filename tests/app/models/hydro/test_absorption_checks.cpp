// The initial state of the stored channel against the open boundary and an
// absorbing group over the mouth's open nodes: a node absorbed with the
// level (mode 2) is compared with its absorption level, one absorbed with
// velocities only (mode 1) with the open boundary.
#include "ChannelFixture.h"

#include "ModelMessages.h"

#include <QDir>

using namespace hidrotest;

namespace {

struct CasoAbsorcao {
    const char* oque;
    int absorvido; // GABVALORABSORVIDO: 1 level, 2 velocities, 3 both
    double nivel;  // the group's constant level
    // Controls of the questions, in order: the open boundary's (53 velocity
    // absorption, 55 absorption level, 15 boundary level), then the land
    // boundary's 53 for a level absorbed at the mouth's two corner nodes.
    std::vector<std::intptr_t> controles;
};

class InitialStateAgainstAbsorption : public ChannelFixture, public ::testing::WithParamInterface<CasoAbsorcao> {};

TEST_P(InitialStateAgainstAbsorption, AsksWhatDiffers)
{
    const CasoAbsorcao& c = GetParam();
    canal(0.5); // the open boundary prescribes 0
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMABSORCAO='1', MDHINTTEMPABSORCAO=600"));
    exec(QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABVELOCIDADEX, GABVELOCIDADEY, GABTIPOABSORCAO, "
                        "GABELEVACAO, GABTITULO, GABVALORABSORVIDO) VALUES (7, 1, 0, 0, '0', %1, 'Boca', %2)")
             .arg(c.nivel)
             .arg(c.absorvido));
    // The whole mouth, its corners (open and land nodes both) included.
    for (int j = 0; j <= 2 * ny; ++j)
        exec(QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, MDHID, NGACOEFICIENTE) VALUES (7, %1, 1, 0.5)")
                 .arg(no(0, j)));
    window.answerYes = true;
    const auto h = constroi(false, true);
    EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
    std::vector<std::intptr_t> controles;
    for (const auto& m : recebidas(ModelMessage::Pergunta))
        controles.push_back(m.lParam);
    EXPECT_EQ(controles, c.controles) << c.oque;
}

INSTANTIATE_TEST_SUITE_P(Modes, InitialStateAgainstAbsorption,
                         ::testing::Values(CasoAbsorcao{"level and velocities, matching level", 3, 0.5, {53, 53}},
                                           CasoAbsorcao{"level and velocities, other level", 3, 0.0, {53, 55, 53}},
                                           CasoAbsorcao{"velocities only: the open boundary decides", 2, 0.5, {53, 15}},
                                           CasoAbsorcao{"level only, matching", 1, 0.5, {53}}));

} // namespace
