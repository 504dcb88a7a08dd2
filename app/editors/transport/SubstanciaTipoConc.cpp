/*
 * Works out what the concentration-type lists show for a kind of model: first the vocabularies to
 * look up, then, from the rows found, the entries and their substances. Both functions hand back
 * their result and leave the shared vector untouched.
 */
#include "SubstanciaTipoConc.h"

#include "CodigosSubstancia.h"
#include "TiposConcPorModelo.h"
#include "TiposModeloTransporte.h"

std::vector<TTipoSubstancia> SubstanciaTipoConc;

QStringList VocabulariosTipoConc(int tipo, const QString& calculoSal, const QString& calculoTemp)
{
    QStringList tipos;
    if (!TipoQualidade(tipo))
        return tipos;
    const bool gruposEditaveis = !TipoEm(tipo, {4, 5, 6, 7});
    const bool sal = calculoSal == QLatin1String("1");
    const bool temp = calculoTemp == QLatin1String("1");
    if (gruposEditaveis && tipo != 1 && (sal || temp))
        tipos << (sal && temp ? QStringLiteral("TPSAL_TEMP")
                  : sal       ? QStringLiteral("TPSAL")
                              : QStringLiteral("TPTEMP"));
    // The table holds kinds 1 to 9; kind 10 lists every constituent, as kind 1.
    const int indice = tipo == 10 ? 0 : tipo - 1;
    // Kind 3 with salinity alone gives "TPSAL" and then the table's index 2. The early return
    // above keeps kind 0 from reaching index -1.
    tipos << QString::fromLatin1(TiposConcPorModelo[static_cast<size_t>(indice)]);
    return tipos;
}

TTiposConc MontaTiposConc(int tipo, const std::vector<TLinhaTipoConc>& linhas)
{
    TTiposConc r;
    if (!TipoQualidade(tipo)) {
        r.descricoes << QStringLiteral("Euleriano");
        r.substancias.push_back(TTipoSubstancia::Euleriano);
        return r;
    }
    for (const TLinhaTipoConc& l : linhas) {
        if (l.codigo.isEmpty())
            continue;
        const QChar letra = l.codigo.at(0);
        int s = SubstanciaDaLetra(letra);
        if (tipo == 9 && letra == QLatin1Char('D'))
            s = static_cast<int>(TTipoSubstancia::CarbonoOrganico);
        if (s < 0)
            continue;
        // Description and substance are added together and skipped together, so an index in one
        // list is valid for the other.
        r.descricoes << l.descricao;
        r.substancias.push_back(static_cast<TTipoSubstancia>(s));
    }
    return r;
}
