// What the particle run passes in every position of INILADT and LADT,
// compared with the tables of the two calls, and the counts and group
// layout of the run state.
#include "CanalFixture.h"

#include "ChamadasDriftan.h"
#include "LeitoresOnda.h"
#include "TBarreira.h"
#include "TBarreiraContencao.h"
#include "TCampoVelocidade.h"
#include "TEstadoRodadaML.h"
#include "TFonteLagrangeano.h"
#include "TFronteiraAbertaML.h"
#include "TFronteiraTerraML.h"
#include "TMalha.h"
#include "TRegiaoLagrangeano.h"

#include <cmath>
#include <type_traits>
#include <variant>

using namespace particletest;

namespace {

using Valor = std::variant<long long, double, const void*>;

// Brings an argument of any type to one of three comparable forms. Variants are equal only when
// both the alternative and the value match, so an integer 3000 does not equal a floating 3000.0.
// Widths are lost on purpose: a 16-bit and a 32-bit integer with the same value compare equal,
// which is why the static assertions below check the declared types separately.
template <class T>
Valor val(T v)
{
    // The branches have to be `if constexpr`, because a pointer cannot be static_cast to long long
    // and the unused branches must not be compiled for it.
    if constexpr (std::is_pointer_v<T>)
        return static_cast<const void*>(v);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(v);
    else
        return static_cast<long long>(v);
}

template <class T>
const void* arr(const std::vector<T>& v)
{
    // data() of an empty vector may or may not be null, so the expected value for an empty array
    // is fixed as nullptr here. The calls have to pass null in that case to compare equal.
    return v.empty() ? nullptr : v.data();
}

// Applied by the argument-list macros to each (type, name) pair. Only the name is used, and since
// the entries are appended in list order, index i of the result is argument i + 1 of the call.
#define POR_POSICAO_(type, name) v.push_back(val(a.name));

std::vector<Valor> porPosicao(const DriftanIniladtArgs& a)
{
    std::vector<Valor> v;
    DRIFTAN_INILADT_ARGS(POR_POSICAO_)
    return v;
}

std::vector<Valor> porPosicao(const DriftanLadtArgs& a)
{
    std::vector<Valor> v;
    DRIFTAN_LADT_ARGS(POR_POSICAO_)
    return v;
}

// By value, LADT 46-47 are 16-bit and 31 is widened to 32 bits.
static_assert(std::is_same_v<decltype(DriftanLadtArgs::itranspcond), int16_t>);
static_assert(std::is_same_v<decltype(DriftanLadtArgs::itipocond), int16_t>);
static_assert(std::is_same_v<decltype(DriftanLadtArgs::itipocamada), int32_t>);
// val() turns every pointer into const void*, so a changed element type would pass the comparison
// by position; this pins it to 16 bits for ELEMP.
static_assert(std::is_same_v<decltype(DriftanLadtArgs::ELEMP), int16_t*>);

void comparaPosicoes(const std::vector<Valor>& recebido, const std::vector<Valor>& tabela)
{
    // The loop indexes both vectors, so unequal lengths must stop here. ASSERT_EQ returns only
    // from this helper, not from the calling test, and it needs a function returning void.
    ASSERT_EQ(recebido.size(), tabela.size());
    for (std::size_t i = 0; i < tabela.size(); ++i)
        EXPECT_EQ(recebido[i], tabela[i]) << "argument " << i + 1;
}

class Chamadas : public CanalML {
protected:
    // A model with every kind of input, so no array of the calls is empty
    // by accident: two sources, two regions, a barrier, a boom, settled
    // mass with resuspension, concentrations per source.
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base one has to be called by hand,
        // and before any table is written.
        CanalML::SetUp();
        escreveCanal();
        // The values are SQL text, so text columns bring their own quotes ('1') and numeric ones
        // do not. The settling grid has unequal divisions (11 and 21) and unequal limits (5000 and
        // 500), so exchanging X and Y in a call would change the values that arrive.
        escreveModeloML({{"MTLCALCULACONCENTRACAO", "'1'"},
                         {"MTLCONCPORFONTE", "'1'"},
                         {"MTLGUARDASEDIMETACAO", "'1'"},
                         {"MTLCOMRESSUSPENSAO", "1"},
                         {"MTLGRADESEDNUMDIVX", "11"},
                         {"MTLGRADESEDNUMDIVY", "21"},
                         {"MTLGRADESEDMAXX", "5000"},
                         {"MTLGRADESEDMAXY", "500"},
                         {"MTLTENSAOCRITICASEDIMENTO", "0.2"}});
        fonte(1, 7);
        fonte(2, 8, 0, 1800, 5, 2000);
        regiao(1, 1, {3, 4});
        regiao(2, 2, {10});
        exec(QStringLiteral("INSERT INTO BARREIRA VALUES (1,'b',1)"));
        exec(QStringLiteral("INSERT INTO PONTOSDABARREIRA VALUES (1,3000,100,1),(1,3000,400,2)"));
        // The boom has identifier 5 here and in its position row below; that shared key ties the
        // two together.
        exec(QStringLiteral("INSERT INTO CONTENCAODRIFTAN VALUES (5,1,50,'eq',3600,0.2,1)"));
        exec(QStringLiteral("INSERT INTO POSICAOBARREIRACONTENCAO VALUES (5,0,1,2,3,4,5,6,7,8)"));
        fake.npmResposta = 40;
        // All rows are written before open(), and the model is built after it.
        open();
        m = constroi(true, false);
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences the
        // parts of a model that failed to build. The model's own reason is printed with the
        // failure.
        ASSERT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
        m->ConfiguraExecucao(false, 0, 0, 0, 0, 0, 0, 0);
        // The tests hand this same FL and e to ArgumentosINILADT and ArgumentosLADT. The tables
        // hold addresses of their vectors and fields, so a copy of either would fail the
        // comparison even with equal contents.
        e = estadoDe(*m, FL);
        // Step 3 of 6, with flags 0 and 1: the two values of each pair differ, so an exchange of
        // neighbouring arguments is noticed. The LADT table expects 3 and 6 as literals in
        // positions 1 and 2.
        e->k = 3;
        e->nPassos = 6;
        e->marcaNuvem = 0;
        e->marcaConc = 1;
    }
    std::unique_ptr<TDriftan> m;
    TFonteLagrangeano FL;
    std::unique_ptr<TEstadoRodadaML> e;
    // A member, so that its address is the same in the expected table and in the call; the tables
    // compare &ierro itself and not the value behind it.
    int32_t ierro = 0;
};

// Three kinds of entries are compared: scalars by value, scalars passed by address (24-27 and
// 34-37), and arrays by the address of their first element. The trailing comments give the
// positions of each group, so an argument inserted in the middle shifts every group after it.
TEST_F(Chamadas, SetUpPassesTheTableOfItsEightyEightPositions)
{
    const TMalha& M = m->malhaHidro();
    const TRegiaoLagrangeano& r = *m->regiao;
    const TEstadoRodadaML& s = *e;
    // The table is filled before the arguments are built, so it keeps the addresses and values of
    // that moment. If building the arguments moved a vector to new storage, its entry would no
    // longer match.
    const std::vector<Valor> tabela = {val(0),
                                       val(M.NumElementos),
                                       val(M.numNos),
                                       val(m->Fa->NN1),
                                       val(m->ft->NN2), // 1-5
                                       val(s.nGruposAlocados),
                                       val(s.nPartMax),
                                       val(s.nPontosConc),
                                       val(s.nColunasConc), // 6-9
                                       val(s.nFontes),
                                       val(r.numRegioes),
                                       val(s.nFontesJanela),
                                       val(s.nGrupos),
                                       val(s.npm),
                                       val(3000),
                                       val(50), // 10-16
                                       val(m->fNumSubDivisoes),
                                       val(m->fCOMRESSUSPENSAO),
                                       val(m->fndivSedX),
                                       val(m->fndivSedY),
                                       val(r.TipoDistribuicao),
                                       val(static_cast<int>(r.coordX.size())),
                                       val(r.incluiAreasSecas), // 17-23
                                       val(&e->ladtAux1),
                                       val(&e->nPontosConcUso),
                                       val(&ierro),
                                       val(&e->ladtAux2), // 24-27
                                       val(600.0),
                                       val(m->fCD),
                                       val(m->TempoInicialSimulacao()),
                                       val(s.profMin),
                                       val(r.DXMAXGRP),
                                       val(r.DYMAXGRP), // 28-33
                                       val(&e->limite1),
                                       val(&e->limite2),
                                       val(&e->limite3),
                                       val(&e->limite4), // 34-37
                                       arr(M.Elementos),
                                       arr(FL.np),
                                       arr(s.nPartLanc),
                                       arr(s.nPartGrupo),
                                       arr(s.nPartRegiao),
                                       arr(s.numOrigPart),
                                       arr(r.numParticulas), // 38-44
                                       arr(s.tab50),
                                       arr(s.tabElem24),
                                       arr(m->Fa->NBV1),
                                       arr(m->ft->NBV2),
                                       arr(s.elemPart),
                                       arr(r.nelem),
                                       arr(r.egrp), // 45-51
                                       arr(s.trabElemA),
                                       arr(s.marcaPontoConc),
                                       arr(s.trabElemB),
                                       arr(FL.pfix),
                                       arr(FL.pluma), // 52-56
                                       arr(M.nos.X),
                                       arr(M.nos.Y),
                                       arr(s.colunaDagua),
                                       arr(s.prof),
                                       arr(M.nos.Rugosidade),
                                       arr(FL.xcf),
                                       arr(FL.ycf),
                                       arr(FL.qe),
                                       arr(FL.ci),
                                       arr(FL.hc), // 57-66
                                       arr(s.massaPartFonte),
                                       arr(m->cv->Valor(0)),
                                       arr(s.xPartAnt),
                                       arr(s.yPartAnt),
                                       arr(s.xPart),
                                       arr(s.yPart),
                                       arr(s.xRegPart),
                                       arr(s.yRegPart),
                                       arr(s.massaPart),
                                       arr(s.instLancPart), // 67-76
                                       arr(s.pontosConc),
                                       arr(s.trabElemX),
                                       arr(s.trabElemY),
                                       arr(s.trabElemZ),
                                       arr(s.massaOrigPart),
                                       arr(r.coordX),
                                       arr(r.coordY),
                                       arr(m->ft->coefAbs),
                                       arr(s.trabNo),
                                       arr(s.instFimResidencia),
                                       arr(s.massaSedPart),
                                       arr(s.massaSedCelula)}; // 77-88
    const DriftanIniladtArgs a = ArgumentosINILADT(*m, FL, *e, ierro);
    // callWith passes the fields on as separate arguments, and the fake library records what it
    // receives in fake.iniladt. The comparison therefore covers what arrives at the called
    // function, not just what the structure holds.
    a.callWith(fake.tables.driftan.INILADT);
    // Exactly one call must be recorded before element 0 is read.
    ASSERT_EQ(fake.iniladt.size(), 1u);
    comparaPosicoes(porPosicao(fake.iniladt[0]), tabela);
}

// Works like the INILADT test, with the by-address scalars in 41-45 and 72-75. Positions 119-120
// and 123-124 both expect the arrays u() and v() of the velocity field, with DUDT() and DVDT()
// between them, so the callee receives the same storage twice.
TEST_F(Chamadas, StepPassesTheTableOfItsHundredAndSixtyOnePositions)
{
    const TMalha& M = m->malhaHidro();
    const TRegiaoLagrangeano& r = *m->regiao;
    const TEstadoRodadaML& s = *e;
    // Through this const reference Valor(0), u() and v() resolve to const overloads where the
    // class has them; the wave reader gets the same treatment in the table through std::as_const.
    const TCampoVelocidade& cv = *m->cv;
    const TBarreira& b = *m->Barreira;
    const TBarreiraContencao& c = *m->BarContencao;
    const std::vector<Valor> tabela = {val(3),
                                       val(6),
                                       val(0),
                                       val(M.NumElementos),
                                       val(M.numNos),
                                       val(m->Fa->NN1),
                                       val(m->ft->NN2), // 1-7
                                       val(s.nFontes),
                                       val(s.nFontesJanela),
                                       val(s.primeiraFonte),
                                       val(s.nGruposAlocados),
                                       val(s.nPartMax),
                                       val(s.nPartRessusp),
                                       val(FL.numDecai()), // 8-14
                                       val(s.nPontosConc),
                                       val(m->fccpfonte),
                                       val(s.nColunasConc),
                                       val(1), // 15-18
                                       val(r.numRegioes),
                                       val(FL.numFontes()),
                                       val(s.nGrupos),
                                       val(s.npm),
                                       val(3000),
                                       val(50), // 19-24
                                       val(0),
                                       val(1),
                                       val(m->fNumSubDivisoes),
                                       val(m->fDMOUC),
                                       val(m->fndivSedX),
                                       val(m->fndivSedY), // 25-30
                                       val(static_cast<int>(cv.TipoFaixa())),
                                       val(cv.NumFaixas()),
                                       val(cv.NumPRf()),
                                       val(cv.NumPontosVertical()), // 31-34
                                       val(b.qtd),
                                       val(b.numPontos),
                                       val(c.fNumBarreiras),
                                       val(r.TipoDistribuicao),
                                       val(m->fCOMRESSUSPENSAO),
                                       val(m->fComMaximaAdmissivel), // 35-40
                                       val(&e->ladtAux1),
                                       val(&e->nPontosConcUso),
                                       val(&e->nPartFora),
                                       val(&ierro),
                                       val(&e->ladtAux2), // 41-45
                                       val(m->fTranspCondicionado),
                                       val(m->fValorCondicionante), // 46-47
                                       val(m->fALFA),
                                       val(m->fAMPL),
                                       val(m->fALFAL),
                                       val(m->fALFAT),
                                       val(600.0),
                                       val(m->fCD),
                                       val(m->TempoInicialSimulacao()),
                                       val(s.profMin), // 48-55
                                       val(m->fXMINGD),
                                       val(m->fYMINGD),
                                       val(m->fXMAXGD),
                                       val(m->fYMAXGD), // 56-59
                                       val(M.Local().CteGravidade()),
                                       val(m->fCteVonKarman),
                                       val(m->fPorosidadeSedimento),
                                       val(m->ferosaoMinRessusp),
                                       val(m->fMassaEspSedimento),
                                       val(m->fVelErosaoSedimento),
                                       val(m->FTensaoCriticaSedimento),
                                       val(m->fVelSedimentacaoSedimento),
                                       val(m->fNUMPRANDTL),
                                       val(M.MassaEspecificaAgua),
                                       val(m->fLIMITE2ELIMPART),
                                       val(m->fMaxConcAdmissivel), // 60-71
                                       val(&e->limite1),
                                       val(&e->limite2),
                                       val(&e->limite3),
                                       val(&e->limite4), // 72-75
                                       arr(M.Elementos),
                                       arr(s.nPartLanc),
                                       arr(s.nPartGrupo),
                                       arr(s.numOrigPart), // 76-79
                                       arr(s.tab50),
                                       arr(s.tabElem24),
                                       arr(FL.iti90),
                                       arr(FL.npc),
                                       arr(s.elemPart),
                                       arr(s.grupoFora),
                                       arr(r.nelem),
                                       arr(r.egrp), // 80-87
                                       arr(s.trabElemA),
                                       arr(s.marcaPontoConc),
                                       arr(FL.elemento),
                                       arr(s.trabElemB),
                                       arr(s.marcaSeco),
                                       arr(FL.ielipse),
                                       arr(FL.pfix),
                                       arr(FL.tolerancia),
                                       arr(FL.pluma),
                                       arr(b.numPtos), // 88-97
                                       arr(M.nos.X),
                                       arr(M.nos.Y),
                                       arr(s.colunaDagua),
                                       arr(M.nos.Rugosidade), // 98-101
                                       arr(FL.xcf),
                                       arr(FL.ycf),
                                       arr(FL.ang),
                                       arr(FL.xf),
                                       arr(FL.yf),
                                       arr(FL.ci),
                                       arr(FL.xk),
                                       arr(FL.t),
                                       arr(FL.decai),
                                       arr(FL.til),
                                       arr(FL.tfl),
                                       arr(FL.valcond),
                                       arr(FL.velSed),
                                       arr(FL.hc), // 102-115
                                       arr(std::as_const(*m->onda).Valor(0)),
                                       arr(s.massaPartFonte),
                                       arr(cv.Valor(0)), // 116-118
                                       arr(cv.u()),
                                       arr(cv.v()),
                                       arr(cv.DUDT()),
                                       arr(cv.DVDT()),
                                       arr(cv.u()),
                                       arr(cv.v()), // 119-124
                                       arr(s.xPartAnt),
                                       arr(s.yPartAnt),
                                       arr(s.xPart),
                                       arr(s.yPart),
                                       arr(s.massaPart),
                                       arr(s.instLancPart),
                                       arr(s.trabPartA),
                                       arr(s.trabPartB),
                                       arr(s.trabPartC), // 125-133
                                       arr(s.conc),
                                       arr(s.pontosConc),
                                       arr(b.X),
                                       arr(b.Y), // 134-137
                                       arr(s.trabElemX),
                                       arr(s.trabElemY),
                                       arr(s.trabElemZ),
                                       arr(s.massaOrigPart), // 138-141
                                       arr(s.xFora),
                                       arr(s.yFora),
                                       arr(s.massaFora),
                                       arr(s.idadeFora), // 142-145
                                       arr(s.trabNo),
                                       arr(s.instFimResidencia),
                                       arr(s.massaSedPart),
                                       arr(s.massaSedCelula), // 146-149
                                       arr(cv.Faixas()),
                                       arr(FL.Prof),
                                       arr(s.posBarreirasAnt),
                                       arr(s.posBarreiras), // 150-153
                                       arr(c.fVolume),
                                       arr(c.fTempoParada),
                                       arr(c.fVazaoMaxima),
                                       arr(c.fEspMeiaSaturacao),
                                       arr(s.volumeRecolhido),
                                       arr(s.tempoParadaRec), // 154-159
                                       arr(s.trabRessuspA),
                                       arr(s.trabRessuspB)}; // 160-161
    const DriftanLadtArgs a = ArgumentosLADT(*m, FL, *e, ierro);
    a.callWith(fake.tables.driftan.LADT);
    ASSERT_EQ(fake.ladt.size(), 1u);
    comparaPosicoes(porPosicao(fake.ladt[0]), tabela);
    // Argument 8 counts the working set's sources, near-field ones included.
    EXPECT_EQ(fake.ladt[0].nfontes, 3);
    // The entries are the 3 sources of the working set plus the 2 regions written in SetUp, so
    // this count differs from argument 8.
    EXPECT_EQ(fake.ladt[0].nentradas, 5);
}

// An empty array is null in the table and in the call alike, so two empty arrays could change
// places unnoticed. This test takes a sample of the arrays and shows that they do have storage.
TEST_F(Chamadas, ArraysOfTheWorkingSetAreNotEmpty)
{
    // Every array above has room, so a null in the tables would be a fault.
    for (const auto* v : {&e->conc, &e->massaSedCelula, &e->trabRessuspA, &e->posBarreiras, &e->xRegPart})
        EXPECT_FALSE(v->empty());
    // Checked apart from the loop because its elements are 16-bit: the pointers in the braced list
    // above must all have one type for the list to be deduced.
    EXPECT_FALSE(m->Barreira->numPtos.empty());
}

// ---- counts and group layout

TEST(EstadoRodada, StepsAreTheNearestWholeNumberHalfToEven)
{
    EXPECT_EQ(TEstadoRodadaML::NumPassos(3600, 600), 6);
    // 3900 / 600 = 6.5 goes down to the even 6, and 4500 / 600 = 7.5 goes up to the even 8. Both
    // are needed: rounding halves up would give 7 for the first, and truncating would give 7 for
    // the second.
    EXPECT_EQ(TEstadoRodadaML::NumPassos(3900, 600), 6);
    EXPECT_EQ(TEstadoRodadaML::NumPassos(4500, 600), 8);
}

TEST(EstadoRodada, ConcentrationPointsPerElementFromTheSubdivisions)
{
    // Each element gets at least 68 points, so 10 subdivisions give 100 × 68 = 6800.
    EXPECT_EQ(TEstadoRodadaML::PontosConcentracao(100, 10), 6800);  // 10^1.80 ≈ 63.6 < 68
    // The cut comes after the multiplication by the number of elements: 22183.99 becomes 22183,
    // while cutting 221.8399 first would give 22100 and rounding would give 22184.
    EXPECT_EQ(TEstadoRodadaML::PontosConcentracao(100, 20), 22183); // Trunc(100 × 221.8399)
    // Shows that the expected count needs the long exponent: with 1.80 alone the power would be
    // about 219.7 and the count 21971.
    EXPECT_NEAR(std::pow(20.0, 1.80321459767286), 221.84, 0.005);
}

TEST(EstadoRodada, RegionsFollowEverySourceGroup)
{
    struct Caso {
        int fontes, regioes, npm, ccp;
        int janela, grupos, partMax, colunas;
    };
    // Groups are sources plus regions, and the particle room is groups × npm: 2 + 2 = 4 groups of
    // 10 give 40. Concentration has one column per group when ccp is 1 (4 in the second row) and a
    // single column when it is 0 (first row). The first row has no source at all and the last no
    // region, so each part of the sum is also tested alone.
    const Caso casos[] = {
        {0, 3, 500, 0, 0, 3, 1500, 1},
        {2, 2, 10, 1, 2, 4, 40, 4},
        {3, 0, 10, 1, 3, 3, 30, 3},
    };
    for (const Caso& c : casos) {
        TEstadoRodadaML::Dimensoes d;
        d.nFontes = c.fontes;
        d.numRegioes = c.regioes;
        d.npm = c.npm;
        d.fccpfonte = c.ccp;
        TEstadoRodadaML e(d);
        EXPECT_EQ(e.nFontesJanela, c.janela);
        EXPECT_EQ(e.nGrupos, c.grupos);
        EXPECT_EQ(e.nPartMax, c.partMax);
        EXPECT_EQ(e.nColunasConc, c.colunas);
        // Entries and groups count from 0 with the sources first, so with 2 sources the regions
        // are entries 2 and 3 and have the same group numbers. Both directions of the mapping are
        // checked. With no regions the loop does not run.
        for (int r = 0; r < c.regioes; ++r) {
            EXPECT_EQ(e.GrupoDaEntrada(c.fontes + r), c.fontes + r);
            EXPECT_EQ(e.EntradaDoGrupo(c.fontes + r), c.fontes + r);
        }
    }
}

TEST(EstadoRodada, ResuspensionRoomIsSixPerCell)
{
    TEstadoRodadaML::Dimensoes d;
    d.nFontes = 4;
    d.npm = 10;
    d.fCOMRESSUSPENSAO = 1;
    d.fndivSedX = 10;
    d.fndivSedY = 20;
    TEstadoRodadaML e(d);
    // The grid has 10 × 20 = 200 cells, and 200 × 6 = 1200. This room is added to that of the 4
    // sources with 10 particles each, giving 1240 in all.
    EXPECT_EQ(e.nPartRessusp, 1200);
    EXPECT_EQ(e.nPartMax, 40 + 1200);
}

TEST(EstadoRodada, ShortageShrinksTheConcentrationPointsAndNeverTheGroups)
{
    // Two sources and one region give 3 groups, and 100 elements with 10 subdivisions start from
    // 6800 concentration points.
    TEstadoRodadaML::Dimensoes d;
    d.NumElementos = 100;
    d.numNos = 300;
    d.nFontes = 2;
    d.numRegioes = 1;
    d.npm = 100;
    d.fCalcConc = 1;
    d.fNumSubDivisoes = 10;
    TEstadoRodadaML e(d);
    // Both sizes are read before Dimensiona, while the counts are still the full ones.
    const std::size_t particulas = e.BytesParticulas();
    // The limit leaves room for all particle arrays but only half of the concentration arrays, so
    // the points have to shrink to fit.
    const std::size_t limite = particulas + e.BytesConcentracao() / 2;
    e.Dimensiona(limite);
    EXPECT_LT(e.nPontosConc, 6800);
    // The lower bound allows seven cuts to nine tenths: 0.9^6 ≈ 0.531 is still above one half and
    // 0.9^7 ≈ 0.478 is below it. That is about 3252 of the 6800 points, and the 10 taken off
    // leaves slack for rounding at each cut.
    EXPECT_GE(e.nPontosConc, 6800 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 - 10);
    EXPECT_EQ(e.nGrupos, 3);
    // The vector is sized from the reduced count. One value per point is enough here because
    // fccpfonte is not set, which leaves a single column.
    EXPECT_EQ(e.conc.size(), static_cast<std::size_t>(e.nPontosConc));

    // A new object, since the first one already holds reduced counts. Half of the particle bytes
    // cannot be reached by giving up concentration points, and the groups are not reduced to fit,
    // so Dimensiona throws std::bad_alloc.
    TEstadoRodadaML pouco(d);
    EXPECT_THROW(pouco.Dimensiona(particulas / 2), std::bad_alloc);
}

} // namespace
