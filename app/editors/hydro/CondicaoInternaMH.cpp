/*
 * Checks, default values and step numbering for internal conditions, with no state kept between
 * calls. Field values arrive as QVariant, and two helpers decide when one counts as empty and read
 * an empty one as 0. The steps are rows of CONDINTERNAMHVARTEMPO, keyed by model, node and value
 * kind; the next number comes from counting the rows of a key, which relies on removal closing the
 * gap it leaves.
 */
#include "CondicaoInternaMH.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"

#include <QCoreApplication>

namespace {
bool vazio(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}
int comoInteiro(const QVariant& v)
{
    return vazio(v) ? 0 : v.toInt();
}
} // namespace

QString ChecaCondicaoInterna(const TCondicaoInternaRegistro& r)
{
    const int no = comoInteiro(r.no);
    // The difference tests run before the required ones, so when the conditioned node is 0 or
    // empty, an empty node A gets this message.
    if (comoInteiro(r.noA) == no)
        return traduz("O nó A deve ser diferente do nó condicionado.");
    if (comoInteiro(r.noB) == no)
        return traduz("O nó B deve ser diferente do nó condicionado.");
    if (vazio(r.noA))
        return traduz("O nó A é de preenchimento obrigatório.");
    if (vazio(r.noB))
        return traduz("O nó B é de preenchimento obrigatório.");
    // An empty kind reads as 0, so it needs the coefficients too.
    if (comoInteiro(r.tipo) == 0) {
        if (vazio(r.coefA))
            return traduz("O coeficiente do nó A é de preenchimento obrigatório.");
        if (vazio(r.coefB))
            return traduz("O coeficiente do nó B é de preenchimento obrigatório.");
        if (vazio(r.coefC))
            return traduz("O coeficiente do nó C é de preenchimento obrigatório.");
    }
    return {};
}

TCondicaoInternaRegistro NovaCondicaoInterna()
{
    TCondicaoInternaRegistro r;
    r.tipo = 0;
    r.coefA = 0.5;
    r.coefB = 0.5;
    r.coefC = 0.0;
    return r;
}

TPaginaCondicao PaginaCondicaoInterna(const QVariant& tipo)
{
    return comoInteiro(tipo) == 1 ? TPaginaCondicao::Variavel : TPaginaCondicao::Permanente;
}

double TempoPassoCondicao(int passo, double intervalo, double tempoInicial)
{
    // Steps count from 1: step 3 with interval 600 and initial time 100 gives 2 × 600 + 100 =
    // 1300.
    return (passo - 1) * intervalo + tempoInicial;
}

int ProximoPassoCondicao(int mdhid, int no, int tipoValor)
{
    // A gap would repeat a number: steps 1, 2 and 4 count as 3 and give 4 again.
    return ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM CONDINTERNAMHVARTEMPO WHERE MDHID=?1 AND "
                                         "CIHNONUMERO=?2 AND CIHTIPOVALOR=?3"),
                          {mdhid, no, tipoValor})
               .toInt() +
           1;
}

void RemovePassoCondicao(int mdhid, int no, int tipoValor, int passo)
{
    RemovePassoRenumerando(QStringLiteral("CONDINTERNAMHVARTEMPO"), QStringLiteral("CIHPASSOTEMPO"),
                           QStringLiteral("MDHID=?1 AND CIHNONUMERO=?2 AND CIHTIPOVALOR=?3"), {mdhid, no, tipoValor},
                           passo);
}
