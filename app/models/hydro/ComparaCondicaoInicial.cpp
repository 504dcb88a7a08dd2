// The initial condition of a new run against what the boundaries and the
// absorbing groups prescribe at the start: a level or a normal flux that
// differs by more than 10 % is worth a question, since the first steps would
// otherwise spend themselves on a spurious wave.
#include "THidro.h"

#include "ControlesHidro.h"

#include "DelphiFormat.h"
#include "TAbsorcao.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"

#include <cmath>

namespace {

// Built once and returned by reference, since both boundary checks ask the same question.
const QString& textoAbsorcaoDiferente()
{
    static const QString t = QStringLiteral(
        "Valor na condição Inicial tem diferença superior a 10% em relação ao da "
        "Absorção no tempo inicial. Recomenda-se ajustar condição inicial. "
        "Continua?");
    return t;
}

QString textoFronteiraDiferente(const QString& fronteira)
{
    // The percent sign is doubled because this text passes through Format; the absorption text
    // does not and has a single one.
    return Format(QStringLiteral("Valor na condição Inicial tem diferença superior a 10%% em relação ao prescrito na "
                                 "%s no tempo inícial. Recomenda-se ajustar condição inicial. Continua?"),
                  {fronteira});
}

} // namespace

// Check 51. A node absorbed with a level mode (2 or more) is compared with
// its absorption level, any other with the open boundary's level.
void THidro::ComparaFronteiraAberta()
{
    const TAbsorcao& ab = *absorcao;
    // Must come before the loop reads the absorption arrays. ComparaFronteiraTerra reads UAB and
    // VAB without making this call itself.
    if (fComAbsorcao > 0)
        absorcao->Recupera(*this, fTempoInicialSimulacao);
    bool absorvidaVel = false, comEntrada = false, absDiferente = false, fronteiraDiferente = false;
    for (int32_t i = 0; i < fFA->NN1 && !(fronteiraDiferente && absDiferente); ++i) {
        const int32_t n = fFA->NBV1[static_cast<size_t>(i)];
        // fGRHS holds three values per node, the level first and then the two velocity components,
        // so node 5 starts at index 12.
        const double e = fGRHS[3 * static_cast<size_t>(n - 1)];
        bool absorvido = false;
        if (fComAbsorcao > 0) {
            // The scan goes on after a match, so a node listed more than once has all its entries
            // considered.
            for (int32_t j = 0; j < ab.fNumNos; ++j) {
                if (ab.LISTA[static_cast<size_t>(j)] != n)
                    continue;
                const int32_t modo = ab.fModoAbsorcao[static_cast<size_t>(j)];
                const double eab = ab.EAB[static_cast<size_t>(j)];
                // Mode 2 meets this test and the one for modes up to 2, so it counts as absorbing
                // both level and velocity.
                if (modo >= 2) {
                    absorvido = true;
                    // An absorbed level of 2.0 against an initial 1.7 gives 0.15 and is flagged.
                    // The 1e-8 keeps a zero level from dividing by zero.
                    if (std::abs(eab - e) / std::abs(eab + 1e-8) > 0.1)
                        absDiferente = true;
                }
                if (modo <= 2)
                    absorvidaVel = true;
                comEntrada = true;
            }
        }
        const double bv = fFA->BV1[static_cast<size_t>(i)];
        // The added 0.05 softens the test near zero: with a prescribed level of 0, initial levels
        // up to 0.005 pass. With 1.00 prescribed, 1.12 gives 0.12 / 1.05 = 0.114 and is flagged.
        if (!absorvido && std::abs((e - bv) / (std::abs(bv) + 0.05)) > 0.1)
            fronteiraDiferente = true;
    }
    Testa(absorvidaVel && comEntrada, kControlesHidro(53), 1053,
          QStringLiteral("Absorção de U e V em nós de fronteira aberta pode ser usada para condicionamentos tipo "
                         "curva-chave ou regra-operacional de reservatórios. Entretanto, em tais casos costuma ser "
                         "melhor usar fronteira de terra prescrevendo vazões e absorver elevações. Continua?"));
    Testa(absDiferente, kControlesHidro(55), 1055, textoAbsorcaoDiferente());
    Testa(fronteiraDiferente, kControlesHidro(15), 1015, textoFronteiraDiferente(QStringLiteral("fronteira aberta")));
    // Kept for ComparaFronteiraTerra, which starts from this value, so this check has to run
    // first.
    fEntradaAbsorcao = comEntrada;
}

// Check 52: the initial normal velocity (or discharge per width) against the
// prescribed values of the flux nodes (kinds 3 and 6).
void THidro::ComparaFronteiraTerra()
{
    const TAbsorcao& ab = *absorcao;
    bool absorvidaNivel = false, comEntrada = fEntradaAbsorcao, absDiferente = false, fronteiraDiferente = false;
    const int32_t NN2 = fFT->NN2;
    for (int32_t i = 0; i < NN2 && !(fronteiraDiferente && absDiferente); ++i) {
        const int32_t n = fFT->NBV2[static_cast<size_t>(i)];
        const size_t k = 3 * static_cast<size_t>(n - 1);
        // The factor is pi / 180: anx2 is in degrees.
        const double a = fFT->anx2[static_cast<size_t>(i)] * 0.017453292519943295;
        // Projects the velocity on the direction of that angle; at 90 degrees the second component
        // is what remains.
        double vn = fGRHS[k + 1] * std::cos(a) + fGRHS[k + 2] * std::sin(a);
        bool absorvidoVel = false;
        if (fComAbsorcao > 0) {
            for (int32_t j = 0; j < ab.fNumNos; ++j) {
                if (ab.LISTA[static_cast<size_t>(j)] != n)
                    continue;
                const int32_t modo = ab.fModoAbsorcao[static_cast<size_t>(j)];
                if (modo >= 2)
                    absorvidaNivel = true;
                if (modo <= 2) {
                    const double va =
                        ab.UAB[static_cast<size_t>(j)] * std::cos(a) + ab.VAB[static_cast<size_t>(j)] * std::sin(a);
                    // Compares plain velocities, which is why vn is multiplied by the depth only
                    // after this loop. An absorbed 0.5 against an initial 0.4 gives 0.2 and is
                    // flagged.
                    if (std::abs((va - vn) / (std::abs(va) + 1e-8)) > 0.1)
                        absDiferente = true;
                    // The node is now judged by its absorbed velocity, so the comparison with the
                    // prescribed flux below is skipped.
                    absorvidoVel = true;
                }
                comEntrada = true;
            }
        }
        const int32_t tipo = fFT->NBV2[static_cast<size_t>(NN2 + i)];
        if ((tipo == 3 || tipo == 6) && !absorvidoVel) {
            const double q = fFT->BV2[static_cast<size_t>(i)];
            // With MQBV2 equal to 1 the prescribed value is a discharge per width, so the velocity
            // is multiplied by level plus depth: 0.2 with a level of 0.5 and a depth of 4.5 gives
            // 1.0.
            if (fFT->MQBV2 == 1)
                vn *= fEUV1[k] + Malha->nos.Profundidade[static_cast<size_t>(n - 1)];
            // The 1e-5 allows a prescribed 0, where an initial value above about 1e-6 is already
            // flagged.
            if (std::abs((vn - q) / (std::abs(q) + 1e-5)) > 0.1)
                fronteiraDiferente = true;
        }
    }
    // comEntrada may have come from the open boundary, but absorvidaNivel needs a land node
    // absorbed with mode 2 or more.
    Testa(absorvidaNivel && comEntrada, kControlesHidro(53), 1053,
          QStringLiteral("Absorção de elevação em nós de fronteira de terra é recomendada para condicionamentos tipo "
                         "curva-chave ou regra-operacional de reservatórios. Continua?"));
    Testa(absDiferente, kControlesHidro(55), 1055, textoAbsorcaoDiferente());
    // Shares message 1015 with the open boundary check but has its own control, 14; the text names
    // the boundary.
    Testa(fronteiraDiferente, kControlesHidro(14), 1015, textoFronteiraDiferente(QStringLiteral("fronteira de terra")));
}
