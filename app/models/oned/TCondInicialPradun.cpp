/*
 * Loads the level and the velocity or discharge of each section into arrays indexed by section
 * position, then checks them before a run. The arrays start at zero, so a separate flag per
 * section tells a stored zero from a missing row. Verifica reads those flags first and may then
 * change fTipoValor.
 */
#include "TCondInicialPradun.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <cmath>

TCondInicialPradun::TCondInicialPradun(const TSecoes& secoes, int mh1id, int tipoValor)
    : fTipoValor(tipoValor), fSecoes(secoes)
{
    const auto n = static_cast<std::size_t>(secoes.NumSecoes());
    fElevacao.assign(n, 0.0);
    fValor.assign(n, 0.0);
    fTemValor.assign(n, 0);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT SE1ID,CIHELEVACAO,CIHVELOCIDADE FROM CONDINICPRADUN C "
                                                       "WHERE MH1ID = :MH1ID ORDER BY SE1ID"));
    q.SetParam(QStringLiteral("MH1ID"), mh1id, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int p = secoes.BuscaPosicao(static_cast<int32_t>(q.Fields(0).AsInteger()));
        // Rows of sections outside the network are skipped; if a section has several rows, the
        // first one read stays.
        if (p < 0 || fTemValor[p])
            continue;
        fElevacao[p] = q.Fields(1).IsNull() ? 0.0 : q.Fields(1).AsFloat();
        fValor[p] = q.Fields(2).IsNull() ? 0.0 : q.Fields(2).AsFloat();
        fTemValor[p] = 1;
    }
}

void TCondInicialPradun::Verifica(TVerificador1D& modelo)
{
    for (std::size_t i = 0; i < fTemValor.size(); ++i)
        if (!fTemValor[i]) {
            modelo.TestaCondicao1D(
                true, 0, 200,
                QStringLiteral("Verifique a condição inicial. A seção %1 não tem valores.").arg(fSecoes.fNome[i]));
            return;
        }
    if (fTipoValor != 0)
        return;
    // One value settles it and the question comes at most once: -3.5 asks, 3.0 does not.
    for (double v : fValor)
        if (std::fabs(v) > 3) {
            if (modelo.PerguntaValoresSaoVazoes(fTipoValor))
                fTipoValor = 1;
            return;
        }
}
