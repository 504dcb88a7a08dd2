// The wave components of a propagation model, by wave-field type, and the
// script row that replaces them.
#include "PropagationFixture.h"

#include "TOndas.h"

using wavetest::PropagationFixture;

namespace {

// Tests of how a TOndas is filled from the database rows: each case writes or alters the rows
// first, then le() builds the object and its vectors are compared with literal values. The order
// matters because nothing here reloads a TOndas after a later change to the rows.
class WaveComponents : public PropagationFixture {
protected:
    TOndas le(int tipo, int mpoid = 1, int acoplado = 0)
    {
        // Opened on the first call, after the test has written its rows; a module already open is
        // reused.
        if (!module)
            open();
        return TOndas(TOndasModelo{mpoid, tipo, acoplado, 0.3, 0});
    }
};

TEST_F(WaveComponents, OwnComponentsFollowTheFrequenciesByDescendingPeriod)
{
    escreve();
    const TOndas o = le(1);
    ASSERT_EQ(o.GetNumFreqs(), 2);
    // Frequency 12 has the 10 s period and 11 the 8 s one, so 12 comes first; the other
    // per-frequency vectors keep this order.
    EXPECT_EQ(o.idfreqs, (std::vector<int32_t>{12, 11}));
    EXPECT_EQ(o.freqs, (std::vector<double>{10, 8}));
    EXPECT_EQ(o.tide, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(o.edens, (std::vector<double>{0.7, 0.5}));
    EXPECT_EQ(o.nwavs, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(o._ncompwave, 2);
    // Counts components (2 + 1), not metres: the amplitudes add up to 2.3.
    EXPECT_EQ(o._totalAmpl, 3);
    // Component j of frequency i at j * 2 + i; the missing one stays zero.
    EXPECT_EQ(o.amp, (std::vector<double>{0.5, 1.0, 0.8, 0.0}));
    // Same layout as amp: frequency 12 owns slots 0 and 2 (10 and -10), frequency 11 slot 1.
    EXPECT_EQ(o.dir, (std::vector<double>{10, 0, -10, 0}));
}

TEST_F(WaveComponents, SpreadFieldHas32ZeroComponentsPerFrequency)
{
    escreve();
    const TOndas o = le(2);
    EXPECT_EQ(o._ncompwave, 32);
    EXPECT_EQ(o._totalAmpl, 0);
    // 32 components for each of the 2 frequencies.
    ASSERT_EQ(o.amp.size(), 64u);
    EXPECT_EQ(o.amp, std::vector<double>(64, 0.0));
    EXPECT_EQ(o.dir, std::vector<double>(64, 0.0));
    EXPECT_EQ(o.nwavs, (std::vector<int32_t>{6, 4})); // the spreading factors
}

TEST_F(WaveComponents, SpectralFieldTakesTheModelsTideLevel)
{
    escreve();
    const TOndas o = le(3);
    // The 0.3 passed by le() replaces the frequencies' own 0.1 and 0.2.
    EXPECT_EQ(o.tide, (std::vector<double>{0.3, 0.3}));
    EXPECT_EQ(o._totalAmpl, 3);
}

TEST_F(WaveComponents, FrequencyWithoutComponentsHasNone)
{
    escreve();
    exec(QStringLiteral("DELETE FROM REFDIFCOMPONDA WHERE RCFID=11"));
    const TOndas o = le(1);
    EXPECT_EQ(o.nwavs, (std::vector<int32_t>{2, 0}));
    // Slots 1 and 3 belong to the emptied frequency; the stride stays 2 because the other one
    // still has two components.
    EXPECT_EQ(o.amp[1], 0.0);
    EXPECT_EQ(o.amp[3], 0.0);
}

TEST_F(WaveComponents, FedModelReadsTheFeedingModelsFrequencies)
{
    escreve();
    // Model 2 names model 1 as its feeder; the periods and tides expected below are model 1's.
    escreveModelo({{"RDFTIPOCAMPOONDA", "'0'"}, {"RDFMODELOACOPLADO", "1"}}, 2);
    const TOndas o = le(0, 2, 1);
    EXPECT_EQ(o.freqs, (std::vector<double>{10, 8}));
    EXPECT_EQ(o.tide, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(o.idfreqs, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(o.nwavs, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(o._ncompwave, 0);
    EXPECT_TRUE(o.amp.empty());
    EXPECT_EQ(o._totalAmpl, 2);
}

TEST(WaveDirection, ReducedModulo360WithTheSignOfTheAngle)
{
    struct Caso {
        double azimute, angulo, direcao;
    };
    // 180 - 390 - 10 = -220 stays negative instead of wrapping to 140; 180 + 230 - 10 = 400
    // becomes 40.
    for (const Caso& c : {Caso{390, 10, -220}, Caso{-230, 10, 40}, Caso{180, 0, 0}, Caso{-540, 0, 0}})
        EXPECT_DOUBLE_EQ(TOndas::DirecaoNaGrade(c.azimute, c.angulo), c.direcao) << c.azimute << " " << c.angulo;
}

TEST_F(WaveComponents, StoredAzimuthsGiveTheReducedDirection)
{
    escreve();
    exec(QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=-220 WHERE RCFID=11"));
    // The amplitude singles out one of frequency 12's two components, the one in slot 0.
    exec(QStringLiteral("UPDATE REFDIFCOMPONDA SET RCODIRECAO=400 WHERE RCFID=12 AND RCOAMPLITUDE=0.5"));
    const TOndas o = le(1);
    EXPECT_DOUBLE_EQ(o.dir[1], 40);   // 180 - (-220) = 400
    EXPECT_DOUBLE_EQ(o.dir[0], -220); // 180 - 400
}

TEST_F(WaveComponents, ScriptRowLeavesOneFrequency)
{
    escreve();
    TOndas o = le(1);
    // The row's direction, -12, is stored as given, without being subtracted from 180.
    o.AssimilaRoteiro(TRoteiro{3600, 1.5, 9, -12, 0.4, 0});
    EXPECT_EQ(o.GetNumFreqs(), 1);
    EXPECT_EQ(o.freqs, (std::vector<double>{9}));
    EXPECT_EQ(o.tide, (std::vector<double>{0.4}));
    EXPECT_EQ(o.idfreqs, (std::vector<int32_t>{1}));
    EXPECT_EQ(o.edens, (std::vector<double>{0}));
    EXPECT_EQ(o.nwavs, (std::vector<int32_t>{1}));
    EXPECT_EQ(o.amp, (std::vector<double>{1.5}));
    EXPECT_EQ(o.dir, (std::vector<double>{-12}));
    EXPECT_EQ(o._ncompwave, 1);
    EXPECT_EQ(o._totalAmpl, 3); // left as it was
}

} // namespace
