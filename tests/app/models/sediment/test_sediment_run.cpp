// The run of the non-cohesive sediment model on the fake bed engine: the two
// engine calls position by position, the clock, the results at their
// instants, the station series, the restart and the coupled step.
#include "SedimentFixture.h"

#include "AcoplamentoModSed.h"
#include "ClientDataSet.h"
#include "ModelViews.h"
#include "TADOQueryZv.h"
#include "TExecML.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QFileInfo>
#include <QProcess>

namespace sedtest {
namespace {

// Distinct values for every parameter the engine receives, so a swapped
// pair shows.
Colunas parametros()
{
    Colunas c;
    // The names stand in the order in which the engine takes the constants: 1.5 for the first up
    // to 16.5 for the last, which the expected lists of both engine calls repeat as one unbroken
    // run.
    const char* nomes[] = {"MSDCONST1MP",        "MSDCONST2MP",        "MSDCONST1NI",     "MSDCONST2NI",
                           "MSDCONST1EH",        "MSDCONST2EH",        "MSDCONST1VR",     "MSDCONST2VR",
                           "MSDCONST1VRARRASTO", "MSDCONST2VRARRASTO", "MSDCONST1VRSUSP", "MSDCONST2VRSUSP",
                           "MSDCONST1YALIN",     "MSDCONST2YALIN",     "MSDCONST1MADSEN", "MSDCONST2MADSEN"};
    for (int k = 0; k < 16; ++k)
        c[QString::fromLatin1(nomes[k])] = QString::number(1.5 + k);
    c["MSDFATORREGONDAVR"] = "0.61";
    c["MSDCOEFICIENTEALFA"] = "0.62";
    c["MSDPONTENCIA"] = "0.63";
    // The engine gets this coefficient multiplied by 2.2e-6, so both expected lists hold 2 *
    // 2.2e-6, not 2.
    c["MSDCOEFICIENTEK"] = "2";
    c["MSDPESOPONDFILTRO"] = "0.21";
    c["MSDPESOPONDFILTRODHACUM"] = "0.022";
    c["MSDPESOPONDFILTROVAZAOSOLIDA"] = "0.23";
    // Each mode letter becomes the sign of its term: 'U' with term 2 reaches the engine as -2,
    // while 'N' with 3 and 4 arrives as 3 and 4.
    c["MSDMODOFILTRO"] = "'U'";
    c["MSDTERMOFILTRO"] = "'2'";
    c["MSDMODOFILTRODHACUM"] = "'N'";
    c["MSDTERMOFILTRODHACUM"] = "3";
    c["MSDMODOFILTROVAZAOSOLIDA"] = "'N'";
    c["MSDTERMOFILTROVAZAOSOLIDA"] = "'4'";
    c["MSDFATORACELERACAOMORFOLOGICA"] = "7";
    c["MSDCOMTRANSPTRANSV"] = "1";
    c["MSDCOMENCOURACAMENTO"] = "1";
    c["MSDVISCSINEMATICA"] = "0.0000013";
    return c;
}

// Builds a stand-alone model, lets the fake engine move the bed by known amounts and reads the
// result files back, so that an expected value is simply a number of steps times an increment.
class SedimentRun : public SedimentFixture {
protected:
    // Uses EXPECT because ASSERT needs a void function: a failed build is reported here, but the
    // model is still returned. With continua the run takes up the stored results at inicio.
    std::unique_ptr<TModSed> prepara(bool continua = false, std::optional<double> inicio = std::nullopt)
    {
        auto m = std::make_unique<TModSed>(nullptr, &janela, nullptr, 1, true, inicio, std::nullopt, 0, false, -1);
        EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        m->ConfiguraExecucao(continua, 0, 0, 0, 0, 0, 0, 0);
        return m;
    }
    // Every step of the fake adds 1 to each bed change and 0.5 to the boundary volume.
    void engineMoves()
    {
        // HCORR holds NN values for each formula, one block after the other. The model keeps the
        // array between calls, so after step k of a fresh run every value is k.
        tolvik.aoSediunico = [](const TolvikSediunicoArgs& a) {
            for (int i = 0; i < a.NN * a.NEQUACOES; ++i)
                a.HCORR[i] += 1;
            *a.VOLFRONT += 0.5;
        };
        // The layered bed has a single bed change per node but one discharge per node and sediment
        // class, hence the different loop bounds.
        tolvik.aoSedicamada = [](const TolvikSedicamadaArgs& a) {
            for (int i = 0; i < a.NN; ++i)
                a.HCORR[i] += 1;
            for (int i = 0; i < a.NN * a.NCLS; ++i)
                a.QSX[i] += 0.25;
            *a.VOLFRONT += 0.5;
        };
    }
    QString msd(double t) const { return pastaSed() + QStringLiteral("/") + NomeArquivoResultado("MSD", t); }
    QStringList campos(const QString& arquivo) const
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(arquivo);
        QStringList n;
        for (const auto& f : ds.fieldDefs())
            n << f.name;
        return n;
    }
    // linha and coluna count from 0, so row 0 is the first node of a spatial file or the first
    // instant of a station file.
    double valor(const QString& arquivo, std::size_t linha, int coluna) const
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(arquivo);
        return ds.floatAt(linha, coluna);
    }
    std::vector<double> onda(double base) const
    {
        std::vector<double> v(numNos());
        for (int i = 0; i < numNos(); ++i)
            v[i] = base + i;
        return v;
    }
};

using A = Argumento;
// Turns a typed pointer into the plain address that Argumento compares. An equal address proves
// that the engine works on the model's own array; a copy with the same contents would fail.
const void* P(const void* p)
{
    return p;
}

// The expected list is written in the engine's argument order, grouped as arrays, reals, integers
// and last the volume the engine updates. Adding or moving an engine argument means changing this
// list at the same position.
TEST_F(SedimentRun, SingleSedimentStepPassesAll78Positions)
{
    escreveTudoSed(parametros());
    open();
    auto m = prepara();
    m->Inicializa();
    const std::vector<double> ubm = onda(1), dpo = onda(2), tp = onda(3);
    const std::vector<int16_t> arreb(numNos(), 1);
    // The 3 is expected at position 73 and 0.78 at position 61. The three wave arrays change order
    // on the way: passed here as ubm, dpo, tp, they reach the engine as tp, ubm, dpo.
    m->ExecutaUmPassoTempo(3, 0.78, ubm, dpo, tp, arreb);
    ASSERT_EQ(tolvik.posicoes.size(), 1u);
    const TMalha& g = m->malha();
    const TFronteiraMS& f = *m->Front;
    const TCondicaoInternaMSNC& ci = *m->fCondInt;
    const std::vector<A> esperado = {
        P(g.nos.Rugosidade.data()), P(g.nos.Profundidade.data()), P(g.nos.X.data()), P(g.nos.Y.data()),
        P(m->EUV1.data()), P(m->fEspLim->Valor.data()), P(m->fHCORR.data()), P(m->fQSX.data()), P(m->fQSY.data()),
        P(f.vazaoSol.data()), P(m->fAreaNO.data()), P(tp.data()), P(ubm.data()), P(dpo.data()), P(ci.fPNCI.data()),
        P(f.cnx.data()), P(f.snx.data()), P(f.compLado.data()), P(m->fFIX.data()), P(m->fFIY.data()),
        P(m->fDSEmAntes.data()), P(g.Elementos.data()), P(g.NODREP.data()), P(m->fFormula.data()), P(f.posNo.data()),
        P(f.NoDaPos.data()), P(f.tipoNO.data()), P(ci.fNCI.data()), P(arreb.data()), P(m->fNosNulos.data()),
        // 31-64
        A(60.0), A(9.81), A(60.0), A(2650.0), A(g.MassaEspecificaAgua), A(0.2), A(0.1), A(0.0000013), A(0.4), A(0.21),
        A(0.022), A(0.23), A(1.5), A(2.5), A(3.5), A(4.5), A(5.5), A(6.5), A(7.5), A(8.5), A(9.5), A(10.5), A(11.5),
        A(12.5), A(13.5), A(14.5), A(15.5), A(16.5), A(0.61), A(7.0), A(0.78), A(0.62), A(0.63), A(2 * 2.2e-6),
        // 65-77
        A(int32_t{-2}), A(int32_t{3}), A(int32_t{4}), A(g.NumElementos), A(g.numNos), A(int32_t{1}), A(f.numNos),
        A(f.numNosContExt), A(int32_t{3}), A(int32_t{1}), A(ci.fCOMCINT), A(ci.fNumNosCond), A(int32_t{1}),
        // 78
        P(&m->fVolumeFronteira)};
    const std::vector<A>& passado = tolvik.posicoes[0];
    // Both sizes are asserted first because the loop below indexes the two lists without a check.
    ASSERT_EQ(passado.size(), 78u);
    ASSERT_EQ(esperado.size(), 78u);
    for (std::size_t k = 0; k < 78; ++k)
        EXPECT_EQ(passado[k], esperado[k]) << "SEDIUNICO argument " << k + 1;
    // One formula gives one bed change per node; the FIX matrix takes 81 values per element.
    EXPECT_EQ(m->fHCORR.size(), static_cast<std::size_t>(numNos()));
    EXPECT_EQ(m->fFIX.size(), 81u * g.NumElementos);
}

TEST_F(SedimentRun, LayeredBedStepPassesAll83Positions)
{
    Colunas c = parametros();
    // Type 0 selects the layered bed and with it SEDICAMADA instead of SEDIUNICO. With
    // Ackers-White off and Yalin on, the only formula left is code 8, expected at position 68.
    c["MSDTIPOMODELO"] = "0";
    c["MSDACKERSWHITE"] = "'F'";
    c["MSDYALIN"] = "'T'";
    // Three sediment classes: the count is expected at position 77, and the arrays kept per class
    // grow to three values per node.
    escreveTudoSed(c, 3);
    open();
    auto m = prepara();
    m->Inicializa();
    const std::vector<double> ubm = onda(1), dpo = onda(2), tp = onda(3);
    const std::vector<int16_t> arreb(numNos(), 0);
    m->ExecutaUmPassoTempo(1, 0.5, ubm, dpo, tp, arreb);
    // Comparing the whole call list also shows that the single-sediment engine was not called as
    // well.
    ASSERT_EQ(tolvik.chamadas, std::vector<std::string>{"SEDICAMADA"});
    const TMalha& g = m->malha();
    const TFronteiraMS& f = *m->Front;
    const TCondicaoInternaMSNC& ci = *m->fCondInt;
    const std::vector<A> esperado = {
        P(g.nos.Rugosidade.data()), P(g.nos.Profundidade.data()), P(g.nos.X.data()), P(g.nos.Y.data()),
        P(m->EUV1.data()), P(m->fDSEm.data()), P(m->fQSX.data()), P(m->fQSY.data()), P(f.vazaoSol.data()),
        P(m->fDiametroSed.data()), P(m->fFracaoSed.data()), P(m->fHCORR.data()), P(m->fTolerancia.data()),
        P(m->fMASSAESPSED.data()), P(m->fPorosidade.data()), P(m->fEspLim->Valor.data()), P(m->SE0m.data()),
        P(m->fCondInicial.data()), P(ubm.data()), P(dpo.data()), P(tp.data()), P(ci.fPNCI.data()), P(f.cnx.data()),
        P(f.snx.data()), P(f.compLado.data()), P(m->fAreaNO.data()), P(m->fFIX.data()), P(m->fFIY.data()),
        P(m->fDSEmAntes.data()), P(g.Elementos.data()), P(g.NODREP.data()), P(f.posNo.data()), P(f.NoDaPos.data()),
        P(f.tipoNO.data()), P(ci.fNCI.data()), P(arreb.data()), P(m->fNosNulos.data()),
        // 38-67
        A(60.0), A(9.81), A(60.0), A(g.MassaEspecificaAgua), A(0.0000013), A(0.21), A(0.022), A(0.23), A(1.5), A(2.5),
        A(3.5), A(4.5), A(5.5), A(6.5), A(7.5), A(8.5), A(9.5), A(10.5), A(11.5), A(12.5), A(13.5), A(14.5), A(15.5),
        A(16.5), A(0.61), A(7.0), A(0.5), A(0.62), A(0.63), A(2 * 2.2e-6),
        // 68-82
        A(int32_t{8}), A(int32_t{1}), A(int32_t{-2}), A(int32_t{3}), A(int32_t{4}), A(g.NumElementos), A(g.numNos),
        A(f.numNos), A(f.numNosContExt), A(int32_t{3}), A(int32_t{1}), A(int32_t{1}), A(ci.fCOMCINT), A(ci.fNumNosCond),
        A(int32_t{1}),
        // 83
        P(&m->fVolumeFronteira)};
    const std::vector<A>& passado = tolvik.posicoes[0];
    ASSERT_EQ(passado.size(), 83u);
    ASSERT_EQ(esperado.size(), 83u);
    for (std::size_t k = 0; k < 83; ++k)
        EXPECT_EQ(passado[k], esperado[k]) << "SEDICAMADA argument " << k + 1;
    // The bed change stays at one value per node however many classes there are; discharges and
    // layer changes have one per class.
    EXPECT_EQ(m->fHCORR.size(), static_cast<std::size_t>(numNos()));
    EXPECT_EQ(m->fQSX.size(), 3u * numNos());
    EXPECT_EQ(m->fDSEmAntes.size(), 3u * numNos());
}

// A layered bed without a formula passes code 0, which moves nothing,
// instead of reading past an empty list.
TEST_F(SedimentRun, LayeredBedWithoutAFormulaPassesCodeZero)
{
    // Ackers-White is on unless a test turns it off, so this column alone empties the formula
    // list.
    escreveTudoSed({{"MSDTIPOMODELO", "0"}, {"MSDACKERSWHITE", "'F'"}});
    open();
    auto m = prepara();
    m->Inicializa();
    const std::vector<double> z(numNos(), 0.0);
    m->ExecutaUmPassoTempo(0, 0, z, z, z, std::vector<int16_t>(numNos(), 0));
    ASSERT_EQ(tolvik.sedicamada.size(), 1u);
    EXPECT_EQ(tolvik.sedicamada[0].EQUACAO1, 0);
}

// Ten steps of 60 s with results every 120 s: files at 120 ... 600 s and one
// at 0 s, written before the first step from a continuation condition, else
// after it with the first step's values.
TEST_F(SedimentRun, SpatialResultsAtTheirInstantsAndTheStartFile)
{
    for (bool comCondicao : {true, false}) {
        SCOPED_TRACE(comCondicao);
        // GoogleTest prepares the fixture once per test, so the second case renews it by hand;
        // otherwise it would find the files and rows of the first.
        TearDown();
        SetUp();
        janela.received.clear();
        tolvik.chamadas.clear();
        tolvik.tempos.clear();
        escreveTudoSed({{"MSDCOMCONDCONTINUACAO", comCondicao ? "1" : "0"}});
        // The condition rows are stored in both cases. With the flag at 0 they must be ignored,
        // which the final bed change shows: 10 instead of 10.25.
        QStringList v;
        for (int n = 1; n <= numNos(); ++n)
            v << QStringLiteral("(1,1,%1,11,0.25,100)").arg(n);
        exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED VALUES ") + v.join(','));
        open();
        engineMoves();
        bool inicioAntes = false;
        // The capture copies the previous callback before the assignment replaces it. Calling
        // tolvik.aoSediunico from inside would call this lambda again without end.
        tolvik.aoSediunico = [&, mover = tolvik.aoSediunico](const TolvikSediunicoArgs& a) {
            if (a.PRIMEIRO == 1)
                inicioAntes = QFileInfo::exists(msd(0));
            mover(a);
        };
        auto m = prepara();
        m->Executa();
        EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
        EXPECT_EQ(tolvik.tempos, (std::vector<double>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
        // The engine's memory is released after the last step; LIBMEMMSM belongs to the
        // single-sediment engine, LIBMEMMS to the layered one.
        EXPECT_EQ(tolvik.chamadas.back(), "LIBMEMMSM");
        EXPECT_EQ(inicioAntes, comCondicao);
        for (double t : {0.0, 120.0, 240.0, 360.0, 480.0, 600.0})
            EXPECT_TRUE(QFileInfo::exists(msd(t))) << t;
        // 60 and 180 s are steps between two result instants, and 660 s lies past the end of the
        // run.
        for (double t : {60.0, 180.0, 660.0})
            EXPECT_FALSE(QFileInfo::exists(msd(t))) << t;
        // Node 1 at 0 s: the condition's 0.25 when the file is written before the first step, or
        // the 1 which that step adds when it is written after.
        const double h0 = comCondicao ? 0.25 : 1.0;
        EXPECT_DOUBLE_EQ(valor(msd(0), 0, 0), h0);
        EXPECT_DOUBLE_EQ(valor(msd(600), 0, 0), (comCondicao ? 0.25 : 0.0) + 10);
        EXPECT_EQ(campos(msd(600)), (QStringList{"HCORR_AW", "QSRX_AW", "QSRY_AW"}));
    }
}

// A continued run takes the stored file of its start and writes none for it.
TEST_F(SedimentRun, ContinuedRunWritesNoFileForItsStart)
{
    escreveTudoSed();
    open();
    engineMoves();
    // A complete first run leaves the file the continuation starts from. Step 4 ends at 240 s, so
    // its bed change is 4.
    prepara()->Executa();
    const QDateTime escrito = QFileInfo(msd(240)).lastModified();
    ASSERT_DOUBLE_EQ(valor(msd(240), 0, 0), 4);
    tolvik.tempos.clear();
    janela.received.clear();
    auto m = prepara(true, 240);
    m->Executa();
    EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    // Six steps remain after 240 s. They add 6 to the stored 4, giving the 10 checked at 600 s,
    // the same as an uninterrupted run.
    EXPECT_EQ(tolvik.tempos, (std::vector<double>{300, 360, 420, 480, 540, 600}));
    // Time stamp and contents are both checked: the file of the start instant must be neither
    // rewritten nor changed.
    EXPECT_EQ(QFileInfo(msd(240)).lastModified() <= escrito, true);
    EXPECT_DOUBLE_EQ(valor(msd(240), 0, 0), 4);
    EXPECT_DOUBLE_EQ(valor(msd(600), 0, 0), 10);
}

// Nothing has run before, so no file exists for 240 s. The build itself succeeds; the run stops
// before its first engine call and names the missing file.
TEST_F(SedimentRun, ContinuedRunWithoutItsStoredFileStops)
{
    escreveTudoSed();
    open();
    auto m = prepara(true, 240);
    m->Executa();
    const QStringList erros = textos(ModelMessage::Erro);
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_TRUE(erros.back().contains(msd(240))) << erros.back().toStdString();
    EXPECT_TRUE(tolvik.tempos.empty());
}

// Whole milliseconds on the clock after each step.
TEST_F(SedimentRun, ClockHoldsWholeMilliseconds)
{
    // The step is 60.0004 s. Each clock value is rounded to the millisecond, so 60.0004 becomes 60
    // and the excess never adds up. The 2 ms left after 180 s start no fourth step.
    escreveTudoSed({{"MSDTEMPOFINAL", "180.002"}});
    open();
    // Built directly because prepara passes 0 as the step, which leaves the 60 s of the stored row
    // in force.
    auto m =
        std::make_unique<TModSed>(nullptr, &janela, nullptr, 1, true, std::nullopt, std::nullopt, 60.0004, false, -1);
    m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m->Executa();
    EXPECT_EQ(tolvik.tempos, (std::vector<double>{60, 120, 180}));
}

// A velocity at one level is raised to the depth-averaged speed where that is larger.
TEST_F(SedimentRun, VelocityAtALevelIsScaledUpToTheDepthAveragedSpeed)
{
    // A velocity taken at a level makes the model hold a second field, cvMedio, with the depth
    // average to compare it with.
    escreveTudoSed({{"MSDTIPOVELOCIDADE", "2"}, {"MSDNIVELVEL", "1"}});
    open();
    auto m = prepara();
    ASSERT_TRUE(m->cvMedio);
    m->Inicializa();
    // Fills one field with a uniform velocity: the two components lie in consecutive value lists,
    // k and k + 1, each indexed by node.
    auto poe = [](TCampoVelocidade& cv, double u, double v) {
        const int k = cv.InicComFaixas();
        std::fill(cv.Valor(k).begin(), cv.Valor(k).end(), u);
        std::fill(cv.Valor(k + 1).begin(), cv.Valor(k + 1).end(), v);
        cv.Valor(k)[1] = 2 * u; // node 2: faster at the level than on average
        cv.Valor(k + 1)[1] = 2 * v;
    };
    poe(*m->cv, 0.3, 0.4);      // 0.5 m/s at the level
    poe(*m->cvMedio, 0.6, 0.8); // 1 m/s on average
    // poe doubled node 2 in this field too. Setting it back to 0.6 and 0.8 gives node 2 a speed of
    // 1 m/s in both fields, so the average is not larger and the level velocity must pass
    // unscaled.
    m->cvMedio->Valor(m->cvMedio->InicComFaixas())[1] = 0.6;
    m->cvMedio->Valor(m->cvMedio->InicComFaixas() + 1)[1] = 0.8;
    std::vector<double> euv;
    // EUV has three values per node, with the horizontal components at 3i + 1 and 3i + 2: indices
    // 1 and 2 for node 1, 4 and 5 for node 2.
    tolvik.aoSediunico = [&](const TolvikSediunicoArgs& a) { euv.assign(a.EUV, a.EUV + 3 * a.NN); };
    const std::vector<double> z(numNos(), 0.0);
    m->ExecutaUmPassoTempo(0, 0, z, z, z, std::vector<int16_t>(numNos(), 0));
    // The factor is the average speed over the level speed plus 0.001, which keeps the division
    // finite in still water. Here 1 / 0.501 is about 1.996, so 0.3 becomes about 0.599, just short
    // of 0.6.
    const double f = 1.0 / (0.5 + 0.001);
    EXPECT_NEAR(euv[1], 0.3 * f, 1e-12);
    EXPECT_NEAR(euv[2], 0.4 * f, 1e-12);
    EXPECT_DOUBLE_EQ(euv[4], 0.6);
    EXPECT_DOUBLE_EQ(euv[5], 0.8);
}

// Station files: one record per station time, TEMPO in ms, the node's
// values or those weighted over the element, the boundary volume last.
TEST_F(SedimentRun, StationSeriesOfALayeredBed)
{
    escreveTudoSed({{"MSDTIPOMODELO", "0"}}, 3);
    // The first station sits on a node and the second inside element 1, with node number 0. The
    // numbers 7 and 3 name their files, EMS00007 and EMS00003.
    exec(QStringLiteral("INSERT INTO ESTACAOMODSED VALUES (1,1,'no',1,%1,7,0,0,0),(2,1,'elemento',1,0,3,1,100,100)")
             .arg(no(2, 1)));
    open();
    engineMoves();
    prepara()->Executa();
    EXPECT_EQ(tolvik.chamadas.back(), "LIBMEMMS");
    const QString est = pastaSed() + QStringLiteral("/EMS00007.CDS");
    // The bed change appears once, followed by a pair of discharges for each class. The volume
    // therefore moves with the number of classes; with three it is column 8.
    EXPECT_EQ(campos(est), (QStringList{"TEMPO", "HCORR_AW", "QSRX_AW_1", "QSRY_AW_1", "QSRX_AW_2", "QSRY_AW_2",
                                        "QSRX_AW_3", "QSRY_AW_3", "VOLFRONT"}));
    corvane::ClientDataSet ds;
    ds.loadFromFile(est);
    ASSERT_EQ(ds.rowCount(), 11u); // 0 s (after the first step) and 60 ... 600 s
    EXPECT_DOUBLE_EQ(ds.floatAt(0, 0), 0);
    EXPECT_DOUBLE_EQ(ds.floatAt(10, 0), 600000);
    // Ten engine steps add 10 × 1 to the bed change, 10 × 0.25 to each discharge and 10 × 0.5 to
    // the boundary volume.
    EXPECT_DOUBLE_EQ(ds.floatAt(10, 1), 10);
    EXPECT_DOUBLE_EQ(ds.floatAt(10, 2), 2.5);
    EXPECT_DOUBLE_EQ(ds.floatAt(10, 8), 5);
    corvane::ClientDataSet el;
    el.loadFromFile(pastaSed() + QStringLiteral("/EMS00003.CDS"));
    EXPECT_NEAR(el.floatAt(10, 1), 10, 1e-9); // weights of an element sum to 1
    // Four columns for each of the three classes. A layered spatial file has no bed change column;
    // a restart works it out from the layer changes.
    EXPECT_EQ(campos(msd(600)).size(), 12);
    EXPECT_EQ(campos(msd(600)).mid(0, 4), (QStringList{"QSRX_AW_1", "QSRY_AW_1", "DSEm__1", "Em__1"}));
}

// Ackers-White stays on beside Meyer-Peter, and the columns are grouped by formula: all three of
// the first, then all three of the second.
TEST_F(SedimentRun, KindOneFieldsFollowTheFormulas)
{
    escreveTudoSed({{"MSDMEYERPETER", "'T'"}});
    open();
    prepara()->Executa();
    const QStringList esperado{"HCORR_AW", "QSRX_AW", "QSRY_AW", "HCORR_MP", "QSRX_MP", "QSRY_MP"};
    EXPECT_EQ(campos(msd(600)), esperado);
    // Any netCDF tool sees the same columns in the same order.
    QProcess ncdump;
    ncdump.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), msd(600)});
    // The column check above has already run, so a machine without the tool skips only this second
    // view of the file.
    if (!ncdump.waitForFinished(10000) || ncdump.exitCode() != 0)
        GTEST_SKIP() << "ncdump is not available";
    const QString cabecalho = QString::fromUtf8(ncdump.readAllStandardOutput());
    qsizetype depois = 0;
    for (const QString& nome : esperado) {
        // Each search starts at the previous match, so a name that is present but out of order is
        // not found and gives -1, which fails the check.
        const qsizetype k = cabecalho.indexOf(QStringLiteral("cds_name = \"%1\"").arg(nome), depois);
        EXPECT_GT(k, depois) << nome.toStdString();
        // Keeps the position after a miss; a start of -1 would make indexOf search from the last
        // character and fail every later name too.
        depois = std::max(depois, k);
    }
}

// A new final time goes to the row as a number and to the model.
TEST_F(SedimentRun, NewFinalTimeIsStoredInTheRow)
{
    escreveTudoSed();
    open();
    auto m = prepara();
    // The half second would reveal a time cut to whole seconds on its way to the row.
    m->AlteraTempoFinal(480.5);
    EXPECT_DOUBLE_EQ(m->TempoFinalModelo(), 480.5);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MSDTEMPOFINAL FROM MODELOSEDIMENTO WHERE MSDID=1"));
    q.Open();
    EXPECT_DOUBLE_EQ(q.Fields(0).AsFloat(), 480.5);
}

// The station names element 999, which the mesh does not have. The build accepts it and the run
// reports it with code 206, keeps the partial results and still releases the engine's memory.
TEST_F(SedimentRun, MisplacedStationStopsTheRun)
{
    escreveTudoSed();
    // The blanks around the name are deliberate: the message must show it trimmed.
    exec(QStringLiteral("INSERT INTO ESTACAOMODSED VALUES (1,1,' fora ',1,0,4,999,100,100)"));
    open();
    auto m = prepara();
    m->Executa();
    EXPECT_EQ(m->codErro(), 206);
    EXPECT_TRUE(textos(kErroModSed)
                    .contains(QStringLiteral(
                        "- Erro no posicionamento da estação 'fora' - Tente removê-la e inserí-la novamente.")));
    EXPECT_EQ(textos(ModelMessage::ResultadosParciais),
              QStringList{QStringLiteral("Ocorreu um erro durante a gravação dos resultados de estação.")});
    EXPECT_EQ(tolvik.chamadas.back(), "LIBMEMMSM");
}

// A restart of a layered bed: the stored discharges, changes and fractions,
// and the bed change from them within the limit, 0 on fixed-bed boundary nodes.
TEST_F(SedimentRun, RestartRebuildsTheBedChangeWithinTheLimit)
{
    escreveTudoSed({{"MSDTIPOMODELO", "0"}, {"MSDCOMCONDCONTINUACAO", "1"}, {"MSDFATORACELERACAOMORFOLOGICA", "2"}}, 2);
    QStringList v;
    for (int n = 1; n <= numNos(); ++n)
        v << QStringLiteral("(1,1,%1,11,0.1,50),(1,1,%1,12,0.2,50)").arg(n);
    // The two classes start from 0.1 and 0.2, so the condition's total change is 0.3, the c used
    // below.
    exec(QStringLiteral("INSERT INTO CONDCONTINUAMODSED VALUES ") + v.join(','));
    std::vector<std::vector<double>> linhas;
    // Per class a row holds the two discharges, the layer change and the fraction. The changes of
    // node n add up to 0.1 n; node (4, 1) gets -1 twice, enough to reach the erosion limit.
    for (int n = 1; n <= numNos(); ++n)
        linhas.push_back({1, 2, n == no(4, 1) ? -1.0 : 0.05 * n, 0.4, 3, 4, n == no(4, 1) ? -1.0 : 0.05 * n, 0.6});
    modeltest::writeResultFile(pastaSed(), "MSD", 240, CamposSedimento(true, {1}, 2), linhas);
    open();
    auto m = prepara(true, 240);
    m->Inicializa();
    for (int n : {3, 10, 30}) {
        const double d = 0.1 * n, c = 0.3;
        // Only the change since the initial condition is multiplied by the morphological factor 2;
        // the condition's own 0.3 counts once. Node 10 has d = 1, hence -(2 × 0.7 + 0.3) = -1.7,
        // and 0.5 is the upper limit.
        const double esperado = std::min(0.5, -(2 * (d - c) + c));
        // posNo counts from 1 and is not positive for a node off the boundary, so it must be
        // tested before it serves as an index.
        const int32_t pos = m->Front->posNo[n - 1];
        const bool fixo = pos > 0 && m->Front->tipoNO[pos - 1] > 1;
        EXPECT_NEAR(m->fHCORR[n - 1], fixo ? 0.0 : esperado, 1e-12) << n;
    }
    EXPECT_DOUBLE_EQ(m->fHCORR[no(0, 1) - 1], 0.0); // upstream boundary, type 2
    EXPECT_DOUBLE_EQ(m->fHCORR[no(4, 1) - 1], 0.5); // -(2 (-1.2 - 0.3) + 0.3) = 2.7, held at the limit
    // The class index runs fastest: node 2 has its first class at index 2 and its second at 3,
    // which is why index 3 gives that class's 4 and 0.6.
    EXPECT_DOUBLE_EQ(m->fQSX[2], 1);
    EXPECT_DOUBLE_EQ(m->fQSY[3], 4);
    EXPECT_DOUBLE_EQ(m->fFracaoSed[3], 0.6);
    EXPECT_TRUE(tolvik.tempos.empty());
}

// A field a killed run left without rows, or one of another mesh, starts
// no step; the message names the file and both counts.
TEST_F(SedimentRun, RestartFileWithOtherRecordsThanNodesIsRefused)
{
    escreveTudoSed();
    open();
    // One row short of the mesh, and a file with its columns but no rows at all.
    for (const int linhas : {numNos() - 1, 0}) {
        SCOPED_TRACE(linhas);
        janela.received.clear();
        modeltest::writeResultFile(pastaSed(), "MSD", 240, CamposSedimento(false, {1}, 1),
                                   std::vector<std::vector<double>>(linhas, {1, 2, 3}));
        auto m = prepara(true, 240);
        m->Executa();
        const QStringList erros = textos(ModelMessage::Erro);
        ASSERT_FALSE(erros.isEmpty());
        EXPECT_TRUE(erros.back().contains(msd(240))) << erros.back().toStdString();
        EXPECT_TRUE(
            erros.back().contains(QStringLiteral("tem %1 linhas e o modelo precisa de %2").arg(linhas).arg(numNos())))
            << erros.back().toStdString();
        EXPECT_TRUE(tolvik.tempos.empty());
    }
}

// The running hydrodynamic model as the coupled step reads it.
class HidroParado : public THidroVista {
public:
    // Water at rest, 5 m deep: three velocity values per node in g, and u serves both
    // depth-averaged components. The accessors return references, so this object must outlive the
    // steps that read it.
    explicit HidroParado(int n) : g(3 * n, 0.0), u(n, 0.0), h(n, 5.0) {}
    const std::vector<double>& fGRHS() const override { return g; }
    const std::vector<double>& fU0() const override { return u; }
    const std::vector<double>& fV0() const override { return u; }
    const std::vector<double>& fH() const override { return h; }
    int32_t fNumPontosVertical() const override { return 2; }
    std::vector<double> g, u, h;
};

// A sediment step twice the hydrodynamic one is taken every second
// hydrodynamic step, with the hydrodynamic model's current field.
TEST_F(SedimentRun, CoupledModelStepsEveryKHydrodynamicSteps)
{
    escreveTudoSed({{"MSDPASSOTEMPO", "120"}, {"MSDINTTEMPORESULTESP", "120"}, {"MSDINTTEMPORESULTTEMP", "0"}});
    open();
    // Declared before the model, which receives its address, so that the mesh is destroyed after
    // it.
    TMalha malha(1);
    HidroParado hidro(numNos());
    for (int i = 0; i < numNos(); ++i)
        hidro.g[3 * i + 1] = 0.7;
    TModSed m(nullptr, &janela, &malha, 1, true, 0.0, 600.0, 0, true, 1);
    ASSERT_EQ(m.codErro(), 0) << m.msgErro().toStdString();
    m.ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
    m.Inicializa();
    double u = 0;
    tolvik.aoSediunico = [&](const TolvikSediunicoArgs& a) { u = a.EUV[1]; };
    const std::vector<double> z(numNos(), 0.0);
    const std::vector<int16_t> s(numNos(), 0);
    std::vector<double> passos;
    // The call returns true only when a sediment step was taken: with 120 s against 60 s, at every
    // even multiple of 60. The small margin keeps the last instant in the loop.
    for (double t = 60; t <= 600 + 1e-9; t += 60)
        if (PassoSedimentoAcoplado(m, hidro, t, 0, 0.78, z, z, z, s))
            passos.push_back(t);
    EXPECT_EQ(m.fFormula, std::vector<int32_t>{1});
    m.Finaliza();
    EXPECT_EQ(passos, (std::vector<double>{120, 240, 360, 480, 600}));
    EXPECT_EQ(tolvik.tempos, passos);
    EXPECT_DOUBLE_EQ(u, 0.7);
    EXPECT_TRUE(QFileInfo::exists(msd(240)));
    // A coupled model sends no progress of its own to the window.
    EXPECT_TRUE(textos(ModelMessage::Progresso).isEmpty());
}

} // namespace
} // namespace sedtest

namespace sedtest {
namespace {

// A run in the sediment model's worker thread: the varying boundary steps
// are read there, on a connection of its own, while the window thread
// serves the model's messages.
TEST_F(SedimentRun, WorkerThreadRunsTheModelWithItsVaryingBoundary)
{
    escreveTudoSed({{"MDSMODODEVAZAOFRONT", "'2'"}, {"MSDINTTEMPOFRONT", "60"}});
    QStringList v;
    // Step k holds k kg/s/m, since 86.4 t/day is 1 kg/s. Fourteen steps reach past the run's 600
    // s, because the interpolation needs three steps around the current time.
    for (int k = 1; k <= 14; ++k)
        v << QStringLiteral("(11,%1,1,1,%2,1,%3)").arg(k).arg(no(0, 1)).arg(86.4 * k);
    exec(QStringLiteral("INSERT INTO VAZAOMODSED VALUES ") + v.join(','));
    open();
    // Registration comes first, as CriaModSed creates the model through it.
    RegistraTModSed();
    std::vector<double> vazao;
    // This runs in the worker thread. The list has no lock and is read only once the thread has
    // finished.
    tolvik.aoSediunico = [&](const TolvikSediunicoArgs& a) {
        // The arrays follow boundary positions, not node numbers, so the node is looked up through
        // NODAPOS.
        for (int p = 0; p < a.NPOSFR; ++p)
            if (a.NODAPOS[p] == no(0, 1))
                vazao.push_back(a.VAZSOL[p]);
    };
    TExecMS ms;
    ASSERT_TRUE(ms.CriaModSed(&janela, 1, true, false, true, std::nullopt, std::nullopt, 0));
    ms.start();
    ASSERT_TRUE(modeltest::waitFor([&] { return ms.isFinished(); }, 20000));
    EXPECT_EQ(ms.modelo()->codErro(), 0) << ms.msgErro().toStdString();
    // Step k at (k - 1) × 60 s: the discharge at t is t / 60 + 1 kg/s/m.
    ASSERT_EQ(vazao.size(), 10u);
    // The first engine step is at 60 s, where the discharge is 60 / 60 + 1 = 2; hence k + 2 with k
    // from 0.
    for (std::size_t k = 0; k < vazao.size(); ++k)
        EXPECT_NEAR(vazao[k], k + 2.0, 1e-9) << k;
    const std::vector<int> n = janela.numbers();
    EXPECT_EQ(n.back(), ModelMessage::FimExecucao);
}

} // namespace
} // namespace sedtest
