/*
 * Turns one EMISSARIO row into a diffuser line with its effluent series, and builds the list of
 * checks made on it before a near-field run. The constructor converts the two ends to the mesh's
 * coordinates, which the later element searches and the length of the line depend on. verificacoes
 * works out depths, elements and texts once and returns conditions paired with codes and messages.
 * Verifica then walks that list in order and places the check of the temperature and salinity
 * profile at a fixed position within it.
 */
#include "TTubulacaoDifusora.h"

#include "ControlesDriftan.h"
#include "ElementGeometry.h"
#include "Georeferencia.h"
#include "ModelEngines.h"
#include "ModeloParticulas.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TMalha.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds one effluent series from three columns of the row (type, constant value, interval) and
// the query for its values. tipoNulo, when not 0, is the type taken if the type column is NULL.
std::unique_ptr<TInfTemporal> serie(const TADOQueryZv& l, const char* tipo, const char* constante,
                                    const char* intervalo, const QString& sql, int tipoNulo = 0)
{
    const TField& t = l.FieldByName(QLatin1String(tipo));
    const auto codigo = static_cast<uint8_t>(t.IsNull() && tipoNulo != 0 ? tipoNulo : t.AsInteger());
    return std::make_unique<TInfTemporal>(codigo,
                                          std::vector<double>{l.FieldByName(QLatin1String(constante)).AsFloat()},
                                          l.FieldByName(QLatin1String(intervalo)).AsFloat(), sql, 1);
}

// Whether a tabulated series (type 2) ends before the run does: 10 values every 3600 s cover 36000
// s, enough for a run of exactly 36000 s but not for 36001 s. Other types are never short.
bool curta(const TInfTemporal& s, double duracao)
{
    return s.tipo == 2 && s.NumMaxInf * s.intTempo < duracao;
}

// Looks at the first value of a type 1 series only; a zero inside a tabulated series is not
// reported by this test.
bool constanteZero(const TInfTemporal& s)
{
    return s.tipo == 1 && s.val[0][0] == 0;
}

// Gives the element that holds the point; the callers below take 0 as outside the mesh, so the
// result must be tested before it is used as an element.
int elementoDe(const TMalha& m, double x, double y)
{
    return LocalizaElemento(m.NumElementos, x, y, m.nos.X, m.nos.Y, m.Elementos);
}

// Depth at a point: node depths weighted by the element's shape functions.
double profundidadePonderada(const TMalha& m, int e, double x, double y)
{
    int32_t nn = 0, status = 0;
    // Room for the weights of the largest element, which has nine nodes.
    double w[9] = {};
    modelEngines().marquel.CALCEST(e, m.NumElementos, m.numNos, &nn, &status, x, y, m.nos.X.data(), m.nos.Y.data(), w,
                                   m.Elementos.data());
    // A seventh node marks a nine-node element; without one the element has six. Node numbers
    // count from 1, hence the -1 when indexing the depths and the weights.
    const int n = m.elemento(e, 7) != 0 ? 9 : 6;
    double z = 0;
    for (int c = 1; c <= n; ++c)
        z += m.nos.Profundidade[m.elemento(e, c) - 1] * w[c - 1];
    return z;
}

// Plain mean of the element's node depths, each node counting the same wherever the point lies.
// The element must not be 0.
double profundidadeMedia(const TMalha& m, int e)
{
    const int n = m.elemento(e, 7) != 0 ? 9 : 6;
    double z = 0;
    for (int c = 1; c <= n; ++c)
        z += m.nos.Profundidade[m.elemento(e, c) - 1];
    return z / n;
}

} // namespace

// Reads the row the query stands on and does not advance it. The id has to be read before the
// series are built, because their queries are formed from it.
TTubulacaoDifusora::TTubulacaoDifusora(const TADOQueryZv& l, const TGeoreferencia& geo)
{
    auto f = [&](const char* c) { return l.FieldByName(QLatin1String(c)).AsFloat(); };
    auto i = [&](const char* c) { return l.FieldByName(QLatin1String(c)).AsInteger(); };
    id = i(col::EMISSARIO::EMIID);
    nome = l.FieldByName(col::EMISSARIO::EMINOME).AsString();
    profundidade = f(col::EMISSARIO::EMIPROFUNDIDADE);
    numPartLanc = i(col::EMISSARIO::EMINUMPARTICULAS);
    contaminante = i(col::EMISSARIO::EMICONTAMINANTE);
    if (contaminante > 3)
        contaminante = 1; // fecal and thermotolerant coliforms decay as E. coli
    t90Limitante = f(col::EMISSARIO::EMIT90LIMITANTE);
    qtdDifusores = i(col::EMISSARIO::EMIQTDDIFUSORES);
    numOrificiosPorDif = i(col::EMISSARIO::EMIORIFICIOPORDIF);
    thetaB = f(col::EMISSARIO::EMIANGINCLFUNDO);
    diametroOrificios = f(col::EMISSARIO::EMIDIAMETROORIF);
    espacamentoOrificios = f(col::EMISSARIO::EMIESPACAMENTOORIF);
    xInicial = f(col::EMISSARIO::EMICOORDXINICIAL);
    xFinal = f(col::EMISSARIO::EMICOORDXFINAL);
    yInicial = f(col::EMISSARIO::EMICOORDYINICIAL);
    yFinal = f(col::EMISSARIO::EMICOORDYFINAL);
    densidade = f(col::EMISSARIO::EMIDENSIDADEINICEFLU);
    // Each end is converted as a pair and in place, so from here on xInicial to yFinal are mesh
    // coordinates and no longer the stored ones.
    geo.ParaMetrico(xInicial, yInicial);
    geo.ParaMetrico(xFinal, yFinal);
    auto sql = [&](const char* texto) { return QString::fromLatin1(texto).arg(id); };
    Vazao = serie(l, col::EMISSARIO::EMITIPOVAZAO, col::EMISSARIO::EMIVAZAO, col::EMISSARIO::EMIINTTEMPOVAZAO,
                  sql("SELECT EVEVAZAO FROM EMISSARIOVAZAOEFLU WHERE EMIID=%1 ORDER BY EVEPASSOTEMPO"));
    // The only series with a default type: a NULL type is read as 1, the constant T90 of the row.
    t90Dado = serie(l, col::EMISSARIO::EMITIPOT90, col::EMISSARIO::EMIVALORT90, col::EMISSARIO::EMIINTTEMPOCONTAM,
                    sql("SELECT ECTT90 FROM EMISSARIOCONTAMINANTEEFLU WHERE EMIID=%1 ORDER BY ECTPASSOTEMPO"), 1);
    concentracao =
        serie(l, col::EMISSARIO::EMITIPOCONC, col::EMISSARIO::EMICONCENTRACAO, col::EMISSARIO::EMIINTTEMPOCONC,
              sql("SELECT ECECONCENTRACAO FROM EMISSARIOCONCEFLU WHERE EMIID=%1 ORDER BY ECEPASSOTEMPO"));
    // Both Secchi series take their type and interval from the same columns; they differ in the
    // constant and in the column of values read.
    ProfSecchiMar = serie(
        l, col::EMISSARIO::EMITIPOPROFSECCHI, col::EMISSARIO::EMIPROFSECCHIMAR, col::EMISSARIO::EMIINTTEMPOPROFSECCHI,
        sql("SELECT EVSPRFSECCHIMAR FROM EMISSARIOVISIBILIDADE WHERE EMIID=%1 ORDER BY EVSPASSOTEMPO"));
    ProfSecchiPluma = serie(
        l, col::EMISSARIO::EMITIPOPROFSECCHI, col::EMISSARIO::EMIPROFSECCHIPLUMA, col::EMISSARIO::EMIINTTEMPOPROFSECCHI,
        sql("SELECT EVSPRFSECCHIPLUMA FROM EMISSARIOVISIBILIDADE WHERE EMIID=%1 ORDER BY EVSPASSOTEMPO"));
    ts = std::make_unique<TPerfilTempSal>(id, static_cast<uint8_t>(i(col::EMISSARIO::EMITIPOTEMPSAL)),
                                          f(col::EMISSARIO::EMIINTTEMPOTEMPSAL));
}

TTubulacaoDifusora::~TTubulacaoDifusora() = default;

// Builds the checks without reporting any. The depths, elements and texts are computed now and
// copied into the conditions, but the conditions still refer to this object, and one of them to
// ml, so both must outlive the returned list. The order matters: kChecagensAntesDoPerfil is an
// index into it, and a check added before the particle count has to raise that constant by one.
std::vector<TTubulacaoDifusora::Verificacao> TTubulacaoDifusora::verificacoes(const ModeloParticulas& ml) const
{
    const double TI = ml.TempoInicialModelo(), TF = ml.TempoFinalModelo(), duracao = TF - TI;
    const TMalha& m = ml.malhaHidro();
    const double nivel = ml.nivelMedioFA();
    // Fills in the outfall's name only where the text has a %1. Where a text also has %2, that
    // becomes the lowest marker left, and the arg call that follows fills it with the number.
    auto texto = [&](const char* t) {
        const QString s = QString::fromUtf8(t);
        return s.contains(QLatin1String("%1")) ? s.arg(nome) : s;
    };
    // Discharge at the start of the run; the discharge check uses it for series that are not
    // tabulated, while a tabulated one is checked for coverage.
    double vazaoInicial = 0;
    Vazao->getValor(TI, vazaoInicial, 1);
    // An empty series counts as 0, since the minimum of an empty range cannot be dereferenced.
    // With a minimum of 1e6 the detectable concentration is questioned below 0.01, and the
    // suggested 1e6 * 1.01e-8 = 0.0101 lies just above that limit.
    const double minConc =
        concentracao->val[0].empty() ? 0 : *std::min_element(concentracao->val[0].begin(), concentracao->val[0].end());
    // Straight distance between the converted ends. The check on it is strict: 10 diffusers at a
    // spacing of 5 need a line longer than 50.
    const double comprimento = std::hypot(xFinal - xInicial, yFinal - yInicial);
    const int eIni = elementoDe(m, xInicial, yInicial);
    const int eFim = elementoDe(m, xFinal, yFinal);
    const int eMeio = elementoDe(m, xMedio(), yMedio());
    // Mean water level plus the node depths at the point. An end outside the mesh gets 0 instead,
    // so no element number 0 reaches the depth functions.
    const double zIni = eIni ? nivel + profundidadePonderada(m, eIni, xInicial, yInicial) : 0;
    const double zFim = eFim ? nivel + profundidadeMedia(m, eFim) : 0;
    return {
        {[=, this] { return !(TF > TI); }, kControlesDriftan(8), 8,
         texto("O instante inicial deve ser menor que o instante final de simulação.")},
        {[=, this] { return thetaB < 0 || thetaB > 90; }, kControlesDriftan(41), 312,
         texto("O ângulo da tubulação difusora deve ser entre 0 e 90 em relação ao plano horizontal.")},
        {[=, this] { return contaminante == 3 && constanteZero(*t90Dado); }, kControlesDriftan(44), 313,
         texto("Na tubulação difusora %1 o valor de t90 não pode ser zero, se o decaimento for com t90 dado.")},
        {[=, this] { return Vazao->tipo == 2 ? curta(*Vazao, duracao) : !(vazaoInicial > 0); }, kControlesDriftan(44),
         301,
         Vazao->tipo == 2 ? texto("A tubulação difusora %1 não possui dados de vazão suficientes.")
                          : texto("O valor da vazão da tubulação difusora %1 deve ser maior que 0.")},
        {[=, this] { return curta(*concentracao, duracao); }, kControlesDriftan(44), 302,
         texto("A tubulação difusora %1 não possui dados de concentração suficientes.")},
        {[=, this] { return constanteZero(*concentracao); }, kControlesDriftan(44), 313,
         texto("Na tubulação difusora %1 o valor da concentração não pode ser zero.")},
        {[=, this, &ml] { return minConc * 1e-8 > ml.concMinimaDetectavel(); }, 0, 1104,
         texto("A concentração mínima detectável é mais que 1.0E8 vezes menor que a mínima concentração nos dados do "
               "efluente da tubulação difusora %1. Isto pode causar erros numéricos. Continua? Valor sugerido: %2 ")
             .arg(QString::asprintf("%8.3e", minConc * 1.01e-8))},
        {[=, this] { return curta(*ProfSecchiMar, duracao); }, kControlesDriftan(43), 303,
         texto("A tubulação difusora %1 não possui dados de prof. secchi do mar suficientes.")},
        {[=, this] { return constanteZero(*ProfSecchiMar); }, kControlesDriftan(43), 313,
         texto("Na tubulação difusora %1 o valor da profundidade do secchi no mar não pode ser zero.")},
        {[=, this] { return curta(*ProfSecchiPluma, duracao); }, kControlesDriftan(43), 304,
         texto("A tubulação difusora %1 não possui dados de prof. secchi da pluma suficientes.")},
        {[=, this] { return constanteZero(*ProfSecchiPluma); }, kControlesDriftan(43), 313,
         texto("Na tubulação difusora %1 o valor da  profundidade do secchi da pluma não pode ser zero.")},
        {[=, this] { return diametroOrificios >= espacamentoOrificios; }, kControlesDriftan(41), 305,
         texto("O espaçamento entre difusores deve ser maior que diâmetro dos difusores da tubulação difusora %1.")},
        {[=, this] { return qtdDifusores * espacamentoOrificios >= comprimento; }, kControlesDriftan(41), 305,
         texto("A quantidade de difusores x espaçamento tem que ser menor que o comprimento da linha difusora do %1.")},
        {[=, this] { return eIni == 0; }, kControlesDriftan(41), 305,
         texto("O ponto inicial da tubulação difusora %1 esta fora da malha.")},
        {[=, this] { return profundidade > zIni; }, kControlesDriftan(41), 1305,
         texto("A profundidade do ponto inicial da tubulação difusora %1 esta abaixo da cota do fundo. A profundidade "
               "média deste ponto é %2. Continua?")
             .arg(QString::asprintf("%8.2f", zIni))},
        {[=, this] { return eFim == 0; }, kControlesDriftan(41), 306,
         texto("O ponto final da tubulação difusora %1 esta fora da malha.")},
        {[=, this] { return profundidade > zFim; }, kControlesDriftan(41), 1306,
         texto("A profundidade do ponto final da tubulaçãodifusora %1 esta abaixo da cota do fundo. A profundidade "
               "média deste ponto é %2. Continua?")
             .arg(QString::asprintf("%8.2f", zFim))},
        // The near field takes the current at the middle of the line.
        {[=, this] { return eMeio == 0; }, kControlesDriftan(41), 305,
         texto("O ponto médio da tubulação difusora %1 esta fora da malha.")},
        {[=, this] { return !(numPartLanc > 0); }, kControlesDriftan(41), 308,
         texto("O número de partículas lançadas da tubulação difusora %1 deve ser maior que 0.")},
        {[=, this] { return qtdDifusores < 2; }, kControlesDriftan(41), 309,
         texto("A quantidade de difusores da tubulação difusora %1 deve ser maior que 1.")},
        {[=, this] { return !(numOrificiosPorDif > 0); }, kControlesDriftan(41), 310,
         texto("O número de oríficios por difusor da tubulação difusora %1 deve ser maior que 0.")},
        {[=, this] { return !(diametroOrificios > 0); }, kControlesDriftan(41), 311,
         texto("O diâmetro dos oríficios da tubulação difusora %1 deve ser maior que 0.")},
        {[=, this] { return !(espacamentoOrificios > 0); }, kControlesDriftan(41), 312,
         texto("O espaçamento dos oríficios da tubulação difusora %1 deve ser maior que 0.")},
        {[=, this] { return densidade < 995 || densidade > 1030; }, kControlesDriftan(44), 1000,
         texto(
             "A massa específica, em kg/m³, de efluentes típicos, por exemplo, esgoto doméstico, costuma ser entre 995 "
             "(30°) e 1000 (4°) para água doce e pode chegar a mais de 1030 para água muito salgada. O valor dado "
             "para o emissário %1 é típico de salmoura. Continua?")},
    };
}

// Builds the whole list first, then evaluates the conditions one at a time, reporting each through
// the model.
void TTubulacaoDifusora::Verifica(ModeloParticulas& ml) const
{
    const std::vector<Verificacao> v = verificacoes(ml);
    for (std::size_t k = 0; k < v.size(); ++k) {
        // Before index 18, the particle count, the profile makes its own checks. The 18 checks
        // before it run from the time span to the middle point of the line.
        if (k == kChecagensAntesDoPerfil)
            ts->Verifica(ml, *this);
        ml.TestaCondicao(v[k].falha(), v[k].codCtrl, v[k].codigo, v[k].texto, ModelMessage::Erro, mbYes);
    }
}
