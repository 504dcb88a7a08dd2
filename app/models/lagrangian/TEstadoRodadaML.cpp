/*
 * Works out how much room a particle run needs and allocates it. The constructor only derives
 * counts from the dimensions; Dimensiona turns them into zeroed arrays, concentration first, then
 * particles, then the fixed tables. It may lower nPontosConc on the way, so that count is final
 * only once it returns. GrupoDaEntrada, EntradaDoGrupo and PrimeiraParticula then translate
 * between working-set entries, groups and positions in the per-particle arrays.
 */
#include "TEstadoRodadaML.h"

#include "DelphiFormat.h"

#include <cmath>
#include <new>

namespace {

template <class T>
void zera(std::vector<T>& v, std::size_t n)
{
    v.assign(n, T{});
}

std::size_t sz(long long n)
{
    // Negative counts become 0 instead of wrapping to a huge size.
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

} // namespace

TEstadoRodadaML::TEstadoRodadaML(const Dimensoes& d) : dim(d)
{
    nFontes = d.nFontes;
    // Every source keeps its group, and the regions follow all of them.
    nFontesJanela = nFontes;
    nGrupos = nFontes + d.numRegioes;
    npm = d.npm;
    nPartRessusp = d.fCOMRESSUSPENSAO == 1 ? 6 * d.fndivSedX * d.fndivSedY : 0;
    // With 3 sources, 2 regions, npm 100 and a 10 × 10 sediment grid under resuspension this is 5
    // × 100 + 600 = 1100.
    nPartMax = nGrupos * npm + nPartRessusp;
    nPontosConc = d.fCalcConc == 1 ? PontosConcentracao(d.NumElementos, d.fNumSubDivisoes) : 0;
    // One column per group when each source is an event: the engine writes
    // column g for every group, regions included.
    nColunasConc = d.fccpfonte == 1 ? nGrupos : 1;
}

int32_t TEstadoRodadaML::PontosConcentracao(int32_t NumElementos, int32_t fNumSubDivisoes)
{
    // The floor of 68 points per element holds up to 10 subdivisions (the power gives about 63.6);
    // from 11 on the power, about 75.5, takes over.
    const double fator = std::max(std::pow(static_cast<double>(fNumSubDivisoes), 1.80321459767286), 68.0);
    return static_cast<int32_t>(std::trunc(NumElementos * fator));
}

int32_t TEstadoRodadaML::NumPassos(double duracao, double passo)
{
    // A duration of 100 with a step of 8 gives 12.5, which rounds to the even 12.
    return static_cast<int32_t>(RoundHalfEven(duracao / passo));
}

std::size_t TEstadoRodadaML::BytesConcentracao() const
{
    const std::size_t n = sz(nPontosConc);
    // Must match the arrays sized in dimensionaConcentracao; with one column a point takes 34
    // bytes.
    return n * (sizeof(double) * (static_cast<std::size_t>(nColunasConc) + 3) + sizeof(int16_t));
}

std::size_t TEstadoRodadaML::BytesParticulas() const
{
    return sz(nPartMax) * (10 * sizeof(double) + sizeof(int16_t)) + sz(nGrupos) * sizeof(int32_t);
}

void TEstadoRodadaML::Dimensiona(std::size_t limite)
{
    // The particle block cannot shrink: the concentration points get what
    // the budget leaves them.
    const std::size_t particulas = BytesParticulas();
    // Equality must fail as well: a remainder of 0 would reach dimensionaConcentracao as its sign
    // for no limit.
    if (limite != 0 && particulas >= limite)
        throw std::bad_alloc();
    dimensionaConcentracao(limite == 0 ? 0 : limite - particulas);
    dimensionaParticulas();
    nGruposAlocados = nGrupos;
    dimensionaFixos();
}

// A shortage of memory costs concentration points, 10 % per attempt.
void TEstadoRodadaML::dimensionaConcentracao(std::size_t limite)
{
    if (dim.fCalcConc != 1)
        return;
    for (;;) {
        try {
            if (limite != 0 && BytesConcentracao() > limite)
                throw std::bad_alloc();
            const std::size_t n = sz(nPontosConc);
            zera(conc, n * static_cast<std::size_t>(nColunasConc));
            zera(pontosConc, n * 3);
            zera(marcaPontoConc, n);
            return;
        } catch (const std::bad_alloc&) {
            conc.clear();
            conc.shrink_to_fit();
            pontosConc.clear();
            pontosConc.shrink_to_fit();
            // From 1000 the count goes to 900, then 810; truncation finally takes 1 to 0, and only
            // a failure at 0 is passed on.
            if (nPontosConc == 0)
                throw;
            nPontosConc = static_cast<int32_t>(std::trunc(nPontosConc * 0.9));
        }
    }
}

// The groups are not shrunk: a group less would leave a source or a region
// without room, so a shortage here stops the run.
void TEstadoRodadaML::dimensionaParticulas()
{
    const std::size_t n = sz(nPartMax);
    zera(nPartGrupo, sz(nGrupos));
    for (auto* v : {&xPart, &yPart, &xPartAnt, &yPartAnt, &trabPartA, &trabPartB, &trabPartC, &instLancPart, &massaPart,
                    &massaSedPart})
        zera(*v, n);
    zera(elemPart, n);
}

void TEstadoRodadaML::dimensionaFixos()
{
    // Widened before multiplying so that the product cannot overflow int32.
    const std::size_t regiao = sz(static_cast<long long>(dim.numRegioes) * npm);
    const std::size_t ne = sz(dim.NumElementos), nn = sz(dim.numNos), nb = sz(dim.numBarreiras);
    zera(nPartLanc, sz(nFontes + dim.numRegioes));
    zera(nPartRegiao, sz(dim.numRegioes));
    zera(numOrigPart, regiao);
    for (auto* v : {&xRegPart, &yRegPart, &massaOrigPart, &instFimResidencia})
        zera(*v, regiao);
    // The engine reads the particle mass of every group's entry, regions included.
    zera(massaPartFonte, sz(nFontes + dim.numRegioes));
    zera(trabRessuspA, sz(nPartRessusp));
    zera(trabRessuspB, sz(nPartRessusp));
    zera(massaSedCelula, sz(static_cast<long long>(dim.fndivSedX) * dim.fndivSedY));
    zera(grupoFora, kNumFora);
    for (auto* v : {&xFora, &yFora, &massaFora, &idadeFora})
        zera(*v, kNumFora);
    zera(tab50, kTab50);
    zera(tabElem24, ne * 24);
    zera(marcaSeco, ne);
    zera(trabElemA, ne);
    zera(trabElemB, ne);
    for (auto* v : {&trabElemX, &trabElemY, &trabElemZ})
        zera(*v, ne);
    for (auto* v : {&trabNo, &prof, &colunaDagua, &uMedia, &vMedia})
        zera(*v, nn);
    zera(posBarreiras, 10 * nb);
    zera(posBarreirasAnt, 10 * nb);
    zera(volumeRecolhido, nb);
    zera(tempoParadaRec, nb);
}

int32_t TEstadoRodadaML::GrupoDaEntrada(int32_t f) const
{
    // Region entries start at nFontes but their groups start at nFontesJanela. With nFontes 5,
    // nFontesJanela 2 and primeiraFonte 3, entries 2 and 3 give groups 0 and 1, entry 5 gives
    // group 2, and entry 0 gives -1.
    if (f >= nFontes) {
        const int32_t r = f - nFontes;
        return r < dim.numRegioes ? nFontesJanela + r : -1;
    }
    const int32_t g = f - (primeiraFonte - 1);
    return g >= 0 && g < nFontesJanela ? g : -1;
}

int32_t TEstadoRodadaML::EntradaDoGrupo(int32_t g) const
{
    // Inverse of GrupoDaEntrada for a valid g; the range is not checked.
    return g < nFontesJanela ? primeiraFonte - 1 + g : nFontes + (g - nFontesJanela);
}

int32_t TEstadoRodadaML::PrimeiraParticula(int32_t g) const
{
    // Groups are packed without gaps, so a start moves when an earlier count changes: counts 5, 0,
    // 7 put group 2 at 5.
    int32_t p = 0;
    for (int32_t i = 0; i < g; ++i)
        p += nPartGrupo[i];
    return p;
}
