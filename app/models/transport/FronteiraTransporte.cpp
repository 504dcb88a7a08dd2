/*
 * Supplies both boundaries of a transport model with their column names, series check and message
 * parts. The column lookups share one bounds-checked access to three parallel tables indexed by
 * substance ordinal. The suffixes and the joined node list are pieces of message text, while
 * PerguntaComLista passes a finished text to the model's own check and adds the node list when
 * that check aborts. Nothing is kept between calls.
 */
#include "FronteiraTransporte.h"

#include "DatabaseError.h"
#include "SchemaColumns.h"
#include "Substancias.h"
#include "TModTransporte.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The position is the substance ordinal, so the order of the three tables must stay the same. It
// is not the order of the editor's families: nitrate is entry 3 here but family place 4, and BOD
// comes before dissolved oxygen.
const std::array<const char*, 12> kAberta = {
    col::CONDFRONTABERTAEULERIANO::CFACONCENTRACAO,    col::CONDFRONTABERTAEULERIANO::CFACONCTEMP,
    col::CONDFRONTABERTAEULERIANO::CFACONCAMONIA,      col::CONDFRONTABERTAEULERIANO::CFACONCNITRATO,
    col::CONDFRONTABERTAEULERIANO::CFACONCZOOPLANCTON, col::CONDFRONTABERTAEULERIANO::CFACONCNITORG,
    col::CONDFRONTABERTAEULERIANO::CFACONCFOSFINORG,   col::CONDFRONTABERTAEULERIANO::CFACONCFOSFORG,
    col::CONDFRONTABERTAEULERIANO::CFACONCDBO,         col::CONDFRONTABERTAEULERIANO::CFACONCOD,
    col::CONDFRONTABERTAEULERIANO::CFACONCCLOROFILA,   col::CONDFRONTABERTAEULERIANO::CFACONCDBO};
const std::array<const char*, 12> kTipoTerra = {col::CONDFRONTTERRAEULERIANO::CFETIPONO,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOTEMP,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOAMONIA,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONONITRATO,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOZOOPLANCTON,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONONITORG,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOFOSFINORG,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOFOSFORG,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONODBO,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOOD,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONOCLOROFILA,
                                                col::CONDFRONTTERRAEULERIANO::CFETIPONODBO};
const std::array<const char*, 12> kValorTerra = {
    col::CONDFRONTTERRAEULERIANO::CFECONCENTRACAO,    col::CONDFRONTTERRAEULERIANO::CFECONCTEMP,
    col::CONDFRONTTERRAEULERIANO::CFECONCAMONIA,      col::CONDFRONTTERRAEULERIANO::CFECONCNITRATO,
    col::CONDFRONTTERRAEULERIANO::CFECONCZOOPLANCTON, col::CONDFRONTTERRAEULERIANO::CFECONCNITORG,
    col::CONDFRONTTERRAEULERIANO::CFECONCFOSFINORG,   col::CONDFRONTTERRAEULERIANO::CFECONCFOSFORG,
    col::CONDFRONTTERRAEULERIANO::CFECONCDBO,         col::CONDFRONTTERRAEULERIANO::CFECONCOD,
    col::CONDFRONTTERRAEULERIANO::CFECONCCLOROFILA,   col::CONDFRONTTERRAEULERIANO::CFECONCDBO};

QString coluna(const std::array<const char*, 12>& t, int subst)
{
    // An ordinal outside 0 to 11 reads the first column instead of failing, so -1 and 12 give the
    // same name as 0.
    return QString::fromLatin1(t[static_cast<std::size_t>(subst >= 0 && subst < 12 ? subst : 0)]);
}

} // namespace

QString ColunaValorAberta(int subst)
{
    return coluna(kAberta, subst);
}

QString ColunaTipoTerra(int subst)
{
    return coluna(kTipoTerra, subst);
}

QString ColunaValorTerra(int subst)
{
    return coluna(kValorTerra, subst);
}

// Expects contagem to have at least as many entries as nos, in the same order. When the series
// suffice, the result parameter is left untouched.
bool SeriesSuficientes(int32_t numMaxInf, double delta, double tempoTotal, const std::vector<int32_t>& nos,
                       const std::vector<int32_t>& contagem, int32_t& no)
{
    // The comparison is strict: at 600 s intervals, 7 values (4200 s) cover a run of 3600 s, but 6
    // values (exactly 3600 s) do not.
    if (numMaxInf >= 3 && tempoTotal < numMaxInf * delta)
        return true;
    // The count each node needs, never below three: 3600 s at 600 s needs 6, and 1000 s at 600 s
    // rounds to 2 and is raised to 3. A zero or negative interval also gives 3, which avoids the
    // division.
    const double precisa = delta > 0 ? std::max(3.0, std::nearbyint(tempoTotal / delta)) : 3.0;
    // Stays 0 when no single node falls short, so a false result does not always name a node.
    no = 0;
    for (std::size_t k = 0; k < nos.size(); ++k)
        if (contagem[k] < precisa) {
            no = nos[k];
            break;
        }
    return false;
}

QString JuntaNos(const std::vector<int32_t>& nos)
{
    QStringList t;
    for (int32_t n : nos)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

QString SufixoS1(const TModTransporte& mt, int subst)
{
    // Only a water-quality model names the substance, so other models' messages read the same
    // without it.
    if (!mt.ehQualidade())
        return QString();
    return QStringLiteral(" de ") + NomeSubstancia(static_cast<TTipoSubstancia>(subst));
}

QString SufixoS2(int numSubst, int subst)
{
    if (numSubst < 2)
        return QString();
    return QStringLiteral(" para a substância %1").arg(NomeSubstancia(static_cast<TTipoSubstancia>(subst)));
}

// The nodes are sent only when the check throws EAbort; a check that passes sends nothing, and
// other exceptions go through without the list.
void PerguntaComLista(TModTransporte& mt, bool condicao, int codCtrl, int codigo, const QString& texto,
                      const std::vector<int32_t>& nos, int tipoLista)
{
    try {
        mt.TestaCondicao(condicao, codCtrl, codigo, texto, ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
    } catch (const corvane::EAbort&) {
        mt.EnviaListaNos(std::vector<int>(nos.begin(), nos.end()), tipoLista);
        // Rethrows the same exception once the list is sent, so callers still see the abort and
        // stop.
        throw;
    }
}
