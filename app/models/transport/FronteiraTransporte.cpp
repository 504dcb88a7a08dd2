#include "FronteiraTransporte.h"

#include "DatabaseError.h"
#include "Substancias.h"
#include "TModTransporte.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const std::array<const char*, 12> kAberta = {
    "CFACONCENTRACAO",  "CFACONCTEMP",    "CFACONCAMONIA", "CFACONCNITRATO", "CFACONCZOOPLANCTON", "CFACONCNITORG",
    "CFACONCFOSFINORG", "CFACONCFOSFORG", "CFACONCDBO",    "CFACONCOD",      "CFACONCCLOROFILA",   "CFACONCDBO"};
const std::array<const char*, 12> kTipoTerra = {"CFETIPONO",          "CFETIPONOTEMP",        "CFETIPONOAMONIA",
                                                "CFETIPONONITRATO",   "CFETIPONOZOOPLANCTON", "CFETIPONONITORG",
                                                "CFETIPONOFOSFINORG", "CFETIPONOFOSFORG",     "CFETIPONODBO",
                                                "CFETIPONOOD",        "CFETIPONOCLOROFILA",   "CFETIPONODBO"};
const std::array<const char*, 12> kValorTerra = {
    "CFECONCENTRACAO",  "CFECONCTEMP",    "CFECONCAMONIA", "CFECONCNITRATO", "CFECONCZOOPLANCTON", "CFECONCNITORG",
    "CFECONCFOSFINORG", "CFECONCFOSFORG", "CFECONCDBO",    "CFECONCOD",      "CFECONCCLOROFILA",   "CFECONCDBO"};

QString coluna(const std::array<const char*, 12>& t, int subst)
{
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

bool SeriesSuficientes(int32_t numMaxInf, double delta, double tempoTotal, const std::vector<int32_t>& nos,
                       const std::vector<int32_t>& contagem, int32_t& no)
{
    if (numMaxInf >= 3 && tempoTotal < numMaxInf * delta)
        return true;
    const double precisa = delta > 0 ? std::max(3.0, std::nearbyint(tempoTotal / delta)) : 3.0;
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

void PerguntaComLista(TModTransporte& mt, bool condicao, int codCtrl, int codigo, const QString& texto,
                      const std::vector<int32_t>& nos, int tipoLista)
{
    try {
        mt.TestaCondicao(condicao, codCtrl, codigo, texto, ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
    } catch (const corvane::EAbort&) {
        mt.EnviaListaNos(std::vector<int>(nos.begin(), nos.end()), tipoLista);
        throw;
    }
}
