// Water-quality model set-up: the constituents and boundary slots of each
// kind, the columns slot 11 shares with BOD, the start date, the carbon
// parameters, the stored-result readers and what a build without a run
// reads.
#include "HidroAcoplado.h"
#include "QualityModel.h"
#include "TabelasQualidade.h"

#include <gtest/gtest.h>

using namespace transporttest;

namespace {

class QualitySetup : public QualityModelFixture {};

// One model kind with what its build must give. The order of ativos counts, since the vectors are
// compared whole. In mascara, bit k belongs to the slot with index k: kind 2 has BOD (8) and
// oxygen (9), so 0x100 + 0x200 = 0x300.
struct CasoTipo {
    int tipo;
    std::vector<int32_t> ativos; // with salinity and temperature transported
    uint16_t mascara;
};

TEST_F(QualitySetup, EachKindActivatesItsConstituentsAndBoundarySlots)
{
    // The mask cannot be worked out from the list of constituents: kind 7 sets bit 5 although
    // constituent 6 is not active, and kind 4 sets bit 0 but has no bit for temperature. The lists
    // are not in ascending order either.
    const CasoTipo casos[] = {
        {2, {1, 2, 9, 10}, 0x300},
        {4, {1, 2}, 0x001},
        {7, {1, 2, 8, 7}, 0x0E0},
        {8, {1, 2, 6, 3, 4, 11, 5, 8, 7}, 0x4FC},
        {9, {1, 2, 12, 10}, 0xA00},
        // Inorganic carbon and detritus have no slot: the rest runs as kind 1.
        {10, {1, 2, 6, 3, 4, 11, 5, 9, 10}, 0x7FF},
    };
    escreveCanal();
    for (const CasoTipo& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Each case writes the model row anew, so the previous one has to go first, and reabre()
        // lets the next build read the new row.
        exec(QStringLiteral("DELETE FROM MODELOTRANSPORTE2DH"));
        escreveQualidade(c.tipo);
        reabre();
        // Cleared for each case, so that the warning expected for kind 10 is counted from its own
        // build alone.
        window.received.clear();
        auto m = constroi(false);
        EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        EXPECT_EQ(m->fISubst, c.ativos);
        EXPECT_EQ(m->fNSubAtivas, static_cast<int>(c.ativos.size()));
        EXPECT_EQ(MascaraFronteiras(c.tipo), c.mascara);
        EXPECT_EQ(conta(ModelMessage::Aviso), c.tipo == 10 ? 1 : 0);
    }
}

TEST_F(QualitySetup, OrganicCarbonTakesTheBodColumns)
{
    escreveCanal();
    escreveQualidade(9, {{"MT2VALORMAXCONCDBO", "42"}, {"MT2VALORMINCONCDBO", "0.5"}});
    open();
    auto m = constroi(false);
    ASSERT_EQ(m->codErro(), 0);
    // Kind 9 does not transport BOD, yet index 8 gets the limit as well as index 11, the one of
    // organic carbon: the single pair of columns fills both.
    EXPECT_EQ(m->fAMAXC[8], 42);
    EXPECT_EQ(m->fAMAXC[11], 42);
    EXPECT_EQ(m->fAMINC[11], 0.5);
}

TEST_F(QualitySetup, StartDateAndCarbonParameters)
{
    struct Caso {
        const char* data;
        int hora, tipo;
        uint16_t ano, mes, dia;
        double fhora, kmcod;
    };
    // Without a date, given as 0 or as NULL, the start is 1 January 2000. Hours beyond a day move
    // the date on: 30 = 24 + 6, so 1 March becomes 2 March at hour 6. The carbon parameter is 0.2
    // for kind 9 and stays 0 for kind 2.
    const Caso casos[] = {
        {"0", 6, 9, 2000, 1, 1, 6, 0.2},
        {"NULL", 30, 2, 2000, 1, 2, 6, 0},
        {"'2010-03-01 00:00:00'", 30, 9, 2010, 3, 2, 6, 0.2},
    };
    escreveCanal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        exec(QStringLiteral("DELETE FROM MODELOTRANSPORTE2DH"));
        escreveQualidade(c.tipo, {{"MT2DATA", QString::fromLatin1(c.data)}, {"MT2HORA", QString::number(c.hora)}});
        reabre();
        auto m = constroi(false);
        EXPECT_EQ(m->fano, c.ano);
        EXPECT_EQ(m->fmes, c.mes);
        EXPECT_EQ(m->fdia, c.dia);
        EXPECT_EQ(m->fhora, c.fhora);
        EXPECT_EQ(m->fKMCOD, c.kmcod);
        EXPECT_EQ(m->fNFCOD, 0); // no carbon source nodes
    }
}

TEST_F(QualitySetup, StoredSalinityIsReadOnlyByAModelRunAlone)
{
    escreveCanal();
    escreveQualidade(2, {}, 2, 1);
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID,ESTID,MALID,MDHID,MT2TIPOMODELO,MT2DIRETORIO) VALUES "
                       "(2,1,1,1,5,'mqa')"));
    // Links the hydrodynamic model to the second transport model, so that stored salinity has a
    // source.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID=2"));
    open();
    auto sozinho = constroi(false);
    EXPECT_NE(sozinho->salinidade, nullptr);
    EXPECT_EQ(sozinho->temperatura, nullptr); // its temperature is transported
    // Declared before the model that receives its address, so it is destroyed after that model.
    HidroAcoplado hidro(1);
    auto acoplado = constroi(false, false, &hidro);
    EXPECT_EQ(acoplado->salinidade, nullptr);
    EXPECT_EQ(acoplado->temperatura, nullptr);
}

TEST_F(QualitySetup, WithoutARunOnlyTheRowAndTheSlotObjectsAreRead)
{
    escreveTudoQualidade(2);
    open();
    auto semExecucao = constroi(false);
    ASSERT_EQ(semExecucao->codErro(), 0);
    EXPECT_TRUE(semExecucao->fTIND.empty()); // no pre-processing
    // The array has its place but no initial condition has been read into it, unlike in the build
    // for a run below.
    EXPECT_TRUE(std::all_of(semExecucao->conc.begin(), semExecucao->conc.end(), [](double c) { return c == 0; }));
    EXPECT_EQ(semExecucao->fonte.size(), 12u);
    EXPECT_EQ(semExecucao->condInt.size(), 12u);

    auto comExecucao = constroi(true);
    ASSERT_EQ(comExecucao->codErro(), 0) << comExecucao->msgErro().toStdString();
    EXPECT_EQ(comExecucao->fTIND.size(), static_cast<std::size_t>(numNos()));
    // conc is laid out constituent by constituent, so node n (from 1) of the constituent with
    // index k is at k * numNos() + n - 1.
    EXPECT_EQ(comExecucao->conc[8 * numNos()], 5); // BOD of node 1
}

} // namespace
