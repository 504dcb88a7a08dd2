/*
 * Builds the ordered column list of each 1D transport output and derives from it the text header,
 * the graph column numbers and the source fields of each value. ColunasSaidaTransp1D picks one
 * builder per output, with a separate one for the generic kind 0. CabecalhoSaida1D and
 * ColunaGraficoSaida1D must then be given that same list, because a column is known by its
 * position in it. FonteValor1D names the parts of a value, and ValorFonte1D combines them in that
 * order. Nothing is kept between calls.
 */
#include "ColunasSaidaTransp1D.h"

#include "CampoSubstancia.h"
#include "CodigosSubstancia.h"
#include "MeshUnit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace {

using S = TTipoSubstancia;

bool em(int tipo, std::initializer_list<int> tipos)
{
    return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

// Collects columns in the order of the poe calls, so moving a call moves the column in the header,
// the data and the graphs alike. A false rule adds nothing and leaves no gap.
struct Lista {
    TColunasSaida1D c;
    void poe(bool regra, S tipo, const QString& nome, double fator = 1)
    {
        if (regra)
            c.push_back({tipo, false, false, fator, nome});
    }
};

// The station series text: salinity and temperature only while the model
// computes them, then the kind's groups; zooplankton in µg/L.
TColunasSaida1D textoEstacoes(const TOpcoesSaida1D& o)
{
    const int k = o.tipo;
    Lista l;
    // Blanks in a substance's name are left here; CabecalhoSaida1D replaces them once the whole
    // header is assembled. Kind 2 with only salinity computed gives four columns: salinity, OD,
    // DBO and OD minus saturation.
    const auto nome = [](S s) { return NomeSubstancia(s) + QStringLiteral("_EST_"); };
    l.poe(o.calcSalinidade == 1, S::Sal, nome(S::Sal));
    l.poe(o.calcTemperatura == 1, S::Temp, nome(S::Temp));
    for (S s : {S::OD, S::DBO, S::ODSat})
        l.poe(em(k, {1, 2}), s, nome(s));
    for (S s : {S::OD, S::CarbonoOrganico})
        l.poe(k == 9, s, nome(s));
    for (S s : {S::Amonia, S::Nitrato, S::NitOrg, S::NitrogenioKjeldahl, S::NitrogenioTotal})
        l.poe(em(k, {1, 3, 8}), s, nome(s));
    for (S s : {S::FosfInorg, S::FosfOrg, S::FosforoTotal})
        l.poe(em(k, {1, 7, 8}), s, nome(s));
    // The factor only travels with the column and is not applied in the builders: with 1000, a
    // value of 0.002 is to be written as 2. The other columns keep the default 1.
    l.poe(em(k, {1, 3, 8}), S::Zooplancton, nome(S::Zooplancton), 1000);
    l.poe(em(k, {1, 3, 8}), S::Clorofila, nome(S::Clorofila));
    return l.c;
}

// The names are table fields. Salinity and temperature are listed whatever the calculation choices
// say; kinds 4, 5, 6 and 9 have just these two.
TColunasSaida1D tabelaEstacao(const TOpcoesSaida1D& o)
{
    const int k = o.tipo;
    Lista l;
    l.poe(true, S::Sal, QStringLiteral("CS"));
    l.poe(true, S::Temp, QStringLiteral("CT"));
    const bool n = em(k, {1, 3, 8});
    l.poe(n, S::Amonia, QStringLiteral("CA"));
    l.poe(n, S::Nitrato, QStringLiteral("CN"));
    l.poe(n, S::Zooplancton, QStringLiteral("CZ"));
    l.poe(n, S::NitOrg, QStringLiteral("CNO"));
    l.poe(n, S::Clorofila, QStringLiteral("CC"));
    l.poe(n, S::NitrogenioKjeldahl, QStringLiteral("NK"));
    l.poe(n, S::NitrogenioTotal, QStringLiteral("NT"));
    const bool f = em(k, {1, 7, 8});
    l.poe(f, S::FosfInorg, QStringLiteral("CFI"));
    l.poe(f, S::FosfOrg, QStringLiteral("CFO"));
    l.poe(f, S::FosforoTotal, QStringLiteral("FT"));
    l.poe(em(k, {1, 2}), S::OD, QStringLiteral("COD"));
    l.poe(em(k, {1, 2}), S::DBO, QStringLiteral("CDBO"));
    return l.c;
}

// The section series text keeps salinity and temperature by kind: the
// water-quality files always carry both.
TColunasSaida1D textoSecoes(const TOpcoesSaida1D& o)
{
    const int k = o.tipo;
    Lista l;
    l.poe(em(k, {1, 4, 5}), S::Sal, QStringLiteral("Conc_Salinidade_"));
    l.poe(em(k, {1, 5, 6}), S::Temp, QStringLiteral("Conc_Temperatura_"));
    l.poe(em(k, {1, 2, 9}), S::OD, QStringLiteral("Conc_OD_"));
    l.poe(em(k, {1, 2}), S::DBO, QStringLiteral("Conc_DBO_"));
    // "COD" in this prefix is organic carbon, not OD. Kind 9 gets three columns: Conc_OD_,
    // Conc_COD_ and Conc_OD_ODSat_.
    l.poe(k == 9, S::CarbonoOrganico, QStringLiteral("Conc_COD_"));
    const bool n = em(k, {1, 3, 8});
    l.poe(n, S::Amonia, QStringLiteral("Conc_Amônio_"));
    l.poe(n, S::Nitrato, QStringLiteral("Conc_Nitrato_"));
    l.poe(n, S::NitOrg, QStringLiteral("Conc_Nitrogênio_Org_"));
    l.poe(n, S::NitrogenioKjeldahl, QStringLiteral("Conc_Nit_Kjeldahl_"));
    l.poe(n, S::NitrogenioTotal, QStringLiteral("Conc_Nit_Total_"));
    const bool f = em(k, {1, 7, 8});
    l.poe(f, S::FosfInorg, QStringLiteral("Conc_Fósforo_Inorg_"));
    l.poe(f, S::FosfOrg, QStringLiteral("Conc_Fósforo_Org_"));
    l.poe(f, S::FosforoTotal, QStringLiteral("Conc_Fósforo_Total_"));
    l.poe(n, S::Zooplancton, QStringLiteral("Conc_Zooplâncton_"));
    l.poe(n, S::Clorofila, QStringLiteral("Conc_Clorofila_"));
    l.poe(em(k, {1, 2, 9}), S::ODSat, QStringLiteral("Conc_OD_ODSat_"));
    return l.c;
}

// Close to tabelaEstacao but not interchangeable with it: NT comes before NK here, and kind 9 has
// its own fields. Mind the names: COD holds dissolved oxygen and CCOD organic carbon.
TColunasSaida1D tabelaResultado(const TOpcoesSaida1D& o)
{
    const int k = o.tipo;
    Lista l;
    l.poe(true, S::Sal, QStringLiteral("CS"));
    l.poe(true, S::Temp, QStringLiteral("CT"));
    const bool n = em(k, {1, 3, 8});
    l.poe(n, S::Amonia, QStringLiteral("CA"));
    l.poe(n, S::Nitrato, QStringLiteral("CN"));
    l.poe(n, S::Zooplancton, QStringLiteral("CZ"));
    l.poe(n, S::NitOrg, QStringLiteral("CNO"));
    l.poe(n, S::Clorofila, QStringLiteral("CC"));
    l.poe(n, S::NitrogenioTotal, QStringLiteral("NT"));
    l.poe(n, S::NitrogenioKjeldahl, QStringLiteral("NK"));
    const bool f = em(k, {1, 7, 8});
    l.poe(f, S::FosfInorg, QStringLiteral("CFI"));
    l.poe(f, S::FosfOrg, QStringLiteral("CFO"));
    l.poe(f, S::FosforoTotal, QStringLiteral("FT"));
    const bool od = em(k, {1, 2, 9});
    l.poe(od, S::OD, QStringLiteral("COD"));
    // Has to stay the last column added before the kind 9 test, which marks whatever is at the
    // back of the list. Kind 9 ends up with CS, CT, COD, CDBO (without value), COD_ODsat and CCOD.
    l.poe(od, S::DBO, QStringLiteral("CDBO"));
    // Kind 9 computes organic carbon instead of DBO: its field stays empty.
    if (k == 9)
        l.c.back().semValor = true;
    l.poe(od, S::ODSat, QStringLiteral("COD_ODsat"));
    l.poe(k == 9, S::CarbonoOrganico, QStringLiteral("CCOD"));
    return l.c;
}

// `idade` adds a second column to the two text outputs only; the tables ignore it.
TColunasSaida1D generico(TSaidaTransp1D saida, bool idade)
{
    // Both columns carry Euleriano as their type, so the age flag is what lets
    // ColunaGraficoSaida1D tell them apart.
    const auto coluna = [](const char* nome, bool ehIdade) {
        return TColunaSaida1D{S::Euleriano, ehIdade, false, 1, QString::fromUtf8(nome)};
    };
    switch (saida) {
    case TSaidaTransp1D::TextoEstacoes:
        if (idade)
            return {coluna("CONC_EST", false), coluna("IDADAGUA_EST_", true)};
        return {coluna("CONC_EST", false)};
    case TSaidaTransp1D::TextoSecoes:
        if (idade)
            return {coluna("CONCENTRACAO_", false), coluna("IDADEAGUA_", true)};
        return {coluna("CONCENTRACAO_", false)};
    case TSaidaTransp1D::TabelaEstacao:
        // In this table the generic concentration goes into CS, the field that holds salinity for
        // the other kinds.
        return {coluna("CS", false)};
    case TSaidaTransp1D::TabelaResultado:
        break;
    }
    return {coluna("CONC", false)};
}

} // namespace

TColunasSaida1D ColunasSaidaTransp1D(TSaidaTransp1D saida, const TOpcoesSaida1D& o)
{
    // Kind 0 must branch off first: the builders below have no group for it, and the tables would
    // come out with salinity and temperature instead.
    if (o.tipo == 0)
        return generico(saida, o.idade);
    switch (saida) {
    case TSaidaTransp1D::TextoEstacoes:
        return textoEstacoes(o);
    case TSaidaTransp1D::TabelaEstacao:
        return tabelaEstacao(o);
    case TSaidaTransp1D::TextoSecoes:
        return textoSecoes(o);
    case TSaidaTransp1D::TabelaResultado:
        break;
    }
    return tabelaResultado(o);
}

// The result starts with a comma, so it can be appended directly after the leading columns. The
// blank replacement covers the assembled text, name included: station "Foz Sul" ends as "Foz_Sul".
QString CabecalhoSaida1D(TSaidaTransp1D saida, const TOpcoesSaida1D& o, const TColunasSaida1D& c, const QString& nome)
{
    QString h;
    for (const TColunaSaida1D& col : c)
        h += QLatin1Char(',') + col.nome + nome;
    if (saida == TSaidaTransp1D::TextoEstacoes && o.tipo != 0)
        h.replace(QLatin1Char(' '), QLatin1Char('_'));
    return h;
}

int ColunaGraficoSaida1D(const TColunasSaida1D& c, int i, TTipoSubstancia tipo, bool idade)
{
    const auto it =
        std::find_if(c.begin(), c.end(), [&](const TColunaSaida1D& x) { return x.tipo == tipo && x.idade == idade; });
    if (it == c.end() || i < 1)
        return 0;
    // With 3 columns per station, the third column of station 2 is at 5 + 1 × 3 + 2 = 10.
    return 5 + (i - 1) * static_cast<int>(c.size()) + static_cast<int>(it - c.begin());
}

TTipoSubstancia SubstanciaItemTransp1D(int tipo, QChar letra)
{
    if (tipo == 9 && letra == QLatin1Char('D'))
        return S::CarbonoOrganico;
    const int i = SubstanciaDaLetra(letra);
    if (i < 0)
        throw std::out_of_range("value type without a substance");
    return static_cast<S>(i);
}

// The order of the parts is a contract with ValorFonte1D, which receives their values by position.
// A type not listed here is its own single part.
TFonteValor1D FonteValor1D(TTipoSubstancia tipo)
{
    switch (tipo) {
    case S::NitrogenioKjeldahl:
        return {{S::Amonia, S::NitOrg}};
    case S::NitrogenioTotal:
        return {{S::Amonia, S::NitOrg, S::Nitrato}};
    case S::FosforoTotal:
        return {{S::FosfInorg, S::FosfOrg}};
    case S::ODSat:
        return {{S::OD, S::Temp, S::Sal}, true};
    default:
        return {{tipo}};
    }
}

QString CampoResultadoTransp1D(TTipoSubstancia tipo)
{
    const int i = static_cast<int>(tipo);
    // Types up to Euleriano index CampoSubstancia directly, so the enum and that table must keep
    // the same order. Anything beyond has no entry and raises.
    if (i < 0 || i > static_cast<int>(S::Euleriano))
        throw std::out_of_range("a summed value has no field of its own");
    return QString::fromLatin1(CampoSubstancia[static_cast<std::size_t>(i)]);
}

// `partes` must hold one value per entry of `parcelas`, or three for OD minus saturation; the
// length is not checked. The altitude plays no part in a sum.
double ValorFonte1D(const TFonteValor1D& f, const double* partes, double altitude)
{
    if (f.odMenosSaturacao)
        return ODSaturacao(partes[0], partes[1], partes[2], altitude);
    double soma = 0;
    for (std::size_t k = 0; k < f.parcelas.size(); ++k)
        soma += partes[k];
    return soma;
}

double IdadeAgua1D(double concentracao, double T90)
{
    // A concentration of 0.1 gives −ln(0.1) = 2.302585, hence an age of exactly one T90; 1 gives
    // age 0. The test also keeps zero and negative values away from the logarithm.
    if (concentracao > 0)
        return -std::log(concentracao) * T90 / 2.302585;
    return 3 * T90;
}
