/*
 * Builds the column and value pairs that a new transport model row starts with, without touching
 * the database. ValoresPadraoTransporte puts the study, kind and execution state first, then
 * passes one list through four helpers that append integers, texts, reals and kinetic constants.
 * The helpers share nothing but that list and read nothing back from it, so their order affects
 * only the order of the pairs. The kind changes just three columns: the salinity and temperature
 * switches and the Péclet limit.
 */
#include "ValoresPadraoTransporte.h"

#include "EstadosExecucao.h"
#include "TiposModeloTransporte.h"

namespace {

using Valores = std::vector<std::pair<QString, QVariant>>;

// Appends one pair per column, all with the same value. Nothing looks for a column already in the
// list, so a name given in two groups would come out twice. The names are plain strings, and the
// compiler catches no misspelling.
void todos(Valores& v, std::initializer_list<const char*> colunas, const QVariant& valor)
{
    // The type of the QVariant is that of the caller's argument: 1 is stored as an int, 1.0 as a
    // double and QStringLiteral("1") as text. Keep the literal's form when moving a column between
    // groups.
    for (const char* c : colunas)
        v.emplace_back(QString::fromLatin1(c), valor);
}

// Mode and option columns held as integers. They take no kind, so a sediment model gets the same
// flux modes as a water-quality one.
void inteiros(Valores& v)
{
    todos(v,
          {"MT2ModoDeDifusaoTurbulenta", "MT2MODOVERTICES", "MT2NumeroVezesAplicaFiltro", "MT2TIPOVELOCIDADE",
           "MT2CONSIDADVMEIOPOROSO", "MT2CALCCONCFUNDO", "MT2TERMOFILTRODH", "MT2TERMOFILTRODHACUM"},
          1);
    todos(v,
          {"MT2ModoDeFluxo", "mt2hora", "MT2TIPOVELSED", "MT2TIPOLEITO", "MT2BAROCLINICO",
           // land-boundary flux modes
           "MT2MODODEFLUXOTEMP", "MT2MODODEFLUXOAMONIA", "MT2MODODEFLUXONITRATO", "MT2MODODEFLUXOCLOROFILA",
           "MT2MODODEFLUXOZOOPLANCTON", "MT2MODODEFLUXODBO", "MT2MODODEFLUXOOD", "MT2MODODEFLUXONITROGENIO",
           "MT2MODODEFLUXOFOSFOROINORG", "MT2MODODEFLUXOFOSFOROORG",
           // open-boundary flux modes
           "MT2MODOFLUXOTEMPFTABERTA", "MT2MODOFLUXOFTABERTA", "MT2MODOFLUXOAMONIAFTABERTA",
           "MT2MODOFLUXONITRATOFTABERTA", "MT2MODOFLUXOZOOFTBERTA", "MT2MODOFLUXONITORGFTBERTA",
           "MT2MODOFLUXOFOSINORFTABERTA", "MT2MODOFLUXOFOSFORGFTABERTA", "MT2MODOFLUXOODFTABERTA",
           "MT2MODOFLUXODBOFTABERTA", "MT2MODOFLUXOCLOROFILAFTABERTA"},
          0);
}

// Switches held as text: the digits here are the strings "0" and "1", not numbers, and code that
// compares them must do so as text.
void textos(Valores& v, int tipo)
{
    v.emplace_back(QStringLiteral("MT2ModoDeFiltragem"), QStringLiteral("N"));
    v.emplace_back(QStringLiteral("MT2CICLOVELOCIDADE"), QStringLiteral("F"));
    todos(v,
          {"MT2USAESPESSURA", "MT2COMABSORCAO", "MT2COMCONDINTERNA", "MT2COMCONDINTERNATEMP", "MT2COMCONDINTERNAAMONIA",
           "MT2COMCONDINTERNANITRATO", "MT2COMCONDINTERNAZOOPLANCTON", "MT2COMCONDINTERNACLOROFILA",
           "MT2COMCONDINTERNANITROGENIO", "MT2COMCONDINTERNAFOSFOROORG", "MT2COMCONDINTERNAFOSFOROINORG",
           "MT2COMCONDINTERNAOD", "MT2COMCONDINTERNADBO"},
          QStringLiteral("0"));
    todos(v, {"MT2TIPORADIACAOSOLAR", "MT2LETEMPRADUMD", "MT2MODOT90"}, QStringLiteral("1"));
    // The two switches are chosen independently. Kinds 1 and 5 start with both at "1"; 0, 4 and 20
    // with salinity alone; 6 with temperature alone; the remaining quality kinds 2, 3 and 7 to 10
    // with both at "0".
    v.emplace_back(QStringLiteral("MT2TIPOCALCSALINIDADE"),
                   TipoEm(tipo, {0, 1, 4, 5, 20}) ? QStringLiteral("1") : QStringLiteral("0"));
    v.emplace_back(QStringLiteral("MT2TIPOCALCTEMPERATURA"),
                   TipoEm(tipo, {1, 5, 6}) ? QStringLiteral("1") : QStringLiteral("0"));
}

// Real columns in a group of zeros and a group of ones, followed by the one real value that
// depends on the kind: kind 4 gets a maximum Péclet number of 1, any other kind 50.
void reais(Valores& v, int tipo)
{
    todos(v,
          {"MT2FiltroTurbulenciaEspacial",
           "MT2FiltroTurbulenciaTemporal",
           "MT2ValorMinimoDaConcentracao",
           "MT2VALORMINCONCTEMPERATURA",
           "MT2VALORMINCONCAMONIA",
           "MT2VALORMINCONCNITRATO",
           "MT2VALORMINCONCZOOPLANCTON",
           "MT2VALORMINCONCCLOROFILA",
           "MT2VALORMINCONCNITROGENIOORG",
           "MT2VALORMINCONCFOSFOROINORG",
           "MT2VALORMINCONCFOSFOROORG",
           "MT2VALORMINCONCOD",
           "MT2VALORMINCONCDBO",
           "MT2ConstanteDeDecaimento",
           "MT2DXX",
           "MT2DXY",
           "MT2DYY",
           "MT2TAXAREAERACAO",
           "MT2TENSAOCRITICAFUNDO",
           "MT2VELSEDIMENTACAO"},
          0.0);
    // The decimal point matters: a plain 1 would make these QVariants integers.
    todos(v,
          {"MT2TermoXDaEscala", "MT2TermoYDaEscala", "MT2TermoDeFiltragemNoTempo", "MT2EscalaDifusaoLongitudinal",
           "MT2EscalaDifusaoTransversal", "MT2ALTURACAMADA", "MT2FRACAONORGDISSOLV", "MT2DEMANDAO2SEDIMENTO",
           "MT2CALIBRATAXAREAERACAO", "MT2FATORRESSUSPENSAO"},
          1.0);
    // The salinity model is stable with a far smaller cell Péclet number.
    v.emplace_back(QStringLiteral("MT2NUMPECLETMAX"), tipo == 4 ? 1.0 : 50.0);
}

// Constants with a value of their own, one pair per column. They are written for every kind, so a
// row of kind 0 also carries the plankton, nutrient and sediment values.
void cinetica(Valores& v)
{
    // The pair's second type is double, so entries written without a decimal point, such as 2 or
    // 1300, still reach the list as reals.
    const std::pair<const char*, double> valores[] = {
        {"MT2FORCAFILTRO", 0.1},
        {"MT2EFICPREDZOOSOBREFITO", 0.5},
        {"MT2PERDAZOOPORPREDACAO", 0.05},
        {"MT2TAXAPERDAFITOPORRESPEXCRE", 0.2},
        {"MT2TAXAPERDAZOOPORRESPEXCRE", 0.03},
        {"MT2TAXACRESFITO", 2},
        {"MT2TAXAPREDACAOZOOSOBREFITO", 10},
        {"MT2TAXAMEIASATPREFAMONIA", 50},
        {"MT2QTDOXIGENIOCONSUMIDA", 2.67},
        {"MT2RELCARBONOCLORFILA", 10},
        {"MT2VELDEPSUBSTORG", 0.01},
        {"MT2TAXADESNITRIFICACAO", 0.09},
        {"MT2COEFDESOXIG", 0.2},
        {"MT2TAXAOXIDACAO", 0.5},
        {"MT2TAXANITRIFICACAO", 0.1},
        {"MT2KNP", 2},
        {"MT2TXMORTENPREDFITO", 0.1},
        {"MT2VELSEDFITO", 0.15},
        {"MT2ENERGIAESP", 1000},
        {"MT2RADIACAOSOLAR", 1300},
        {"MT2UMIDADEAR", 80},
        {"MT2TEMPARMAX", 30},
        {"MT2TEMPARMIN", 20},
        {"MT2COEFMINERALIFOSFORO", 0.2},
        {"MT2FRACAOPORGDISSOLVIDO", 0.85},
        {"MT2COEFMINERALINITROGENIO", 0.08},
        {"MT2FRACAODBODISSOLVIDA", 0.5},
        {"MT2FRACAOMORTERESPFITONITORG", 0.5},
        {"MT2FRACMORTERESPFITOPRFOSORG", 0.5},
        {"MT2CONSTMEIASATN", 25},
        {"MT2CONSTMEIASATP", 20},
        {"MT2RAZAONITCLOROFILAMAX", 12},
        {"MT2RAZAONITCLOROFILAMIN", 3},
        {"MT2RAZAOFOSFOROCLOROFILAMAX", 5},
        {"MT2RAZAOFOSFOROCLOROFILAMIN", 0.5},
        {"MT2CONSTMEIASATCONSFOSFINORG", 0.05},
        {"MT2CONSTMEIASATCONSFOSF", 0.05},
        {"MT2VELPRECIPFOSFOROINORG", 0.4},
        {"MT2TAXAPREDFITO", 0.5},
        {"MT2TXMORTENPREDZOO", 0.01},
        {"MT2PESOPONDERACAO", 0.1},
        {"MT2OTIMOLUZ", 145},
        {"MT2FRACAODIANOITE", 0.5},
        {"MT2ODDAPRECIPITACAO", 10},
        {"MT2TAXAMINERALIZACAOCOD", 0.2},
        {"MT2MASSACONSUMIDACOD", 0.382},
        // cohesive sediment and the filters of the bed change
        {"MT2PESOPONDFILTRODH", 0.3333},
        {"MT2PESOPONDFILTRODHACUM", 0.001},
        {"MT2MASSAESPECIFICASEDIMENTO", 2650},
        {"MT2MASSAESPAGUA", 1025},
        {"MT2TENSAOCRITICADEPOSICAO", 0.1},
        {"MT2NUMEROPRANDTL", 0.7},
        {"MT2CONCLIMIAR", 5},
        {"MT2PARAMALFA", 0.0015},
        {"MT2PARAMN", 1.3333},
        {"MT2PARAMM", 2},
        {"MT2CONCENCRACAOGEL", 150},
        {"MT2VELEROSAO", 0.0000005},
        {"MT2VELSEDIMENTACAOMINIMA", 0.00001},
        {"MT2TOLERANCIA", 20},
    };
    for (const auto& [c, x] : valores)
        v.emplace_back(QString::fromLatin1(c), x);
}

} // namespace

// Returns a fresh list by value on each call. Neither argument is checked: an unknown kind is
// stored as given and takes the fallback of each choice, which is "0" for both switches and 50 for
// the Péclet limit.
std::vector<std::pair<QString, QVariant>> ValoresPadraoTransporte(int tipo, int estid)
{
    Valores v;
    v.emplace_back(QStringLiteral("ESTID"), estid);
    v.emplace_back(QStringLiteral("MT2TIPOMODELO"), tipo);
    // A new row has no run behind it, so it starts in the not-executed state.
    v.emplace_back(QStringLiteral("MT2ESTADOEXECUCAO"), kEstadoNaoExecutado);
    inteiros(v);
    textos(v, tipo);
    reais(v, tipo);
    cinetica(v);
    return v;
}
