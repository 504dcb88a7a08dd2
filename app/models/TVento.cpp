/*
 * Reads a model's wind from its VENTO row and turns it into what the model needs: surface stress
 * per node for the hydrodynamic model, or windowed mean speed and direction for wave generation. A
 * TVentos holds two TVento objects, general and node-specific, built together from that row once
 * DefineConsultas has filled their query texts. The values and angles per node come from the base
 * class's Recupera, so a retrieval has to precede the stress or the means computed from them.
 * CalculaTensao also shifts the current stress into the previous one, which makes the number of
 * calls per step matter. Verifica asks both winds for bad data, from memory for fixed kinds and
 * mostly by query for varying ones.
 */
#include "TVento.h"

#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <cmath>

namespace {

// Keeps an empty database field distinct from a stored 0, so that the caller picks the default.
std::optional<double> opcional(const TField& f)
{
    if (f.Value().isNull())
        return std::nullopt;
    return f.AsFloat();
}

// Names of the general and of the node-specific wind in the messages of Verifica.
const QString W1 = QStringLiteral("campo de vento");
const QString W2 = QStringLiteral("vento em nós específicos");

} // namespace

// Linear in the speed until the cap. With Cw = 1, 10 m/s gives (0.8 + 0.65) * 0.001 = 0.00145, and
// the cap of 0.00275 is reached at 30 m/s; a larger Cw reaches it at a lower speed.
double CoeficienteArrasto(double Cw, double W)
{
    return std::min(Cw * (0.8 + 0.065 * W) * 0.001, 0.00275);
}

// Quadratic in W on top of the drag's own growth. With Cw = 1, W = 10 and densities 1.2 and 1000,
// the result is 0.0012 * 0.00145 * 100 = 0.000174. rhoAgua must not be 0.
double TensaoVento(double Cw, double W, double rhoAr, double rhoAgua)
{
    return rhoAr / rhoAgua * CoeficienteArrasto(Cw, W) * W * W;
}

// ---- one wind

TVento::TVento(const TNosMalha& Malha, const TParamInfEmNos& p, double Cw, TConsultasVerificacaoVento consultas)
    : TInfEmNos(Malha, p, true), fCw(Cw), fConsultas(std::move(consultas))
{
    // A negative node count becomes 0 here; converted straight to the unsigned size it would ask
    // for a huge array. MediaNoIntervalo takes its loop count from these arrays, so the retrieved
    // values and angles must have at least as many entries.
    for (auto* a : {&fMediaU, &fMediaV, &fMediaU2, &fMediaV2, &fP0, &fQ0})
        a->assign(std::max(Malha.numNos, 0), 0.0);
}

// Tells whether the query returns at least one row; the rows themselves are not read. An empty
// text means the wind's kind has no such check and answers false without touching the database.
// Runs on the project connection.
bool TVento::existeLinha(const QString& sql, std::optional<double> valor) const
{
    if (sql.isEmpty())
        return false;
    TADOQueryZv q(&ProjectConnection(), sql);
    // Only the intensity queries contain :VALOR; the direction query is passed nullopt and gets no
    // parameter.
    if (valor)
        q.SetParam(QStringLiteral("VALOR"), *valor, ftFloat);
    q.Open();
    return !q.Eof();
}

// Fixed kinds are answered from the values in memory, varying kinds by a query over the whole
// stored series, since memory holds only the values of the retrieved time. Both comparisons are
// strict: an intensity of exactly 50 is not above 50. Other kinds answer false.
bool TVento::ComparaIntensidadeCom(const QString& Sinal, double Valor) const
{
    using namespace TipoDistribuicao;
    const bool menor = Sinal == QLatin1String("<");
    if (fTipo == PermanenteUniforme || fTipo == PermanenteEstacoes || fTipo == PermanenteNos) {
        for (double v : fValor)
            if (menor ? v < Valor : v > Valor)
                return true;
        return false;
    }
    if (Variavel())
        return existeLinha(menor ? fConsultas.intensidadeMenor : fConsultas.intensidadeMaior, Valor);
    return false;
}

// For uniform and station winds the angle in memory, in radians, is converted back to a direction
// in degrees before its sign is tested. With AnguloNorteX = 90, an angle of 270 degrees gives 0
// and passes, while 280 gives -10 and answers true.
bool TVento::ExisteDirNegativa(double AnguloNorteX) const
{
    using namespace TipoDistribuicao;
    if (fTipo == PermanenteUniforme || fTipo == PermanenteEstacoes) {
        for (double a : fAngulo)
            if (AnguloNorteX + 180 - a * 57.29577951308232 < 0)
                return true;
        return false;
    }
    // Fixed winds at nodes join the varying kinds here: the stored direction is tested by query.
    // DefineConsultas supplies that query for the specific wind, and an empty one answers false.
    if (fTipo == PermanenteNos || Variavel())
        return existeLinha(fConsultas.direcaoNegativa, std::nullopt);
    return false;
}

// Walks the window in steps of the series interval, retrieving the wind at each step's end and
// summing trapezoids, then divides by the time covered. On return the wind's current values are
// those of the last retrieval, not the means.
void TVento::MediaNoIntervalo(const TNosMalha& Malha, double tempo, double duracao, double T0)
{
    const std::size_t n = fMediaU.size();
    auto u = [this](std::size_t i) { return fValor[i] * std::cos(fAngulo[i]); };
    auto v = [this](std::size_t i) { return fValor[i] * std::sin(fAngulo[i]); };
    // A fixed wind needs one retrieval: its mean is its value, and the mean of the squares is the
    // square.
    if (!Variavel()) {
        Recupera(Malha, tempo, tempo - T0, T0, -1);
        for (std::size_t i = 0; i < n; ++i) {
            fMediaU[i] = u(i);
            fMediaV[i] = v(i);
            fMediaU2[i] = fMediaU[i] * fMediaU[i];
            fMediaV2[i] = fMediaV[i] * fMediaV[i];
        }
        return;
    }
    const double dt = fIntervaloTempo;
    double b = tempo - duracao;
    std::fill(fMediaU.begin(), fMediaU.end(), 0.0);
    std::fill(fMediaV.begin(), fMediaV.end(), 0.0);
    std::fill(fMediaU2.begin(), fMediaU2.end(), 0.0);
    std::fill(fMediaV2.begin(), fMediaV2.end(), 0.0);
    // Must come before the first retrieval below, which goes back to the start of the window, here
    // at least two series intervals before tempo.
    if (duracao >= 2 * dt)
        EsvaziaJanela();
    // A window may begin before T0, where there is nothing to retrieve, so the values at T0 stand
    // in. b itself is not moved: the time before T0 still counts in the mean, with those held
    // values.
    if (b < T0)
        Recupera(Malha, T0, 0, T0, -1);
    else
        Recupera(Malha, b, b - T0, T0, -1);
    // The components at the start of each sub-interval.
    std::vector<double>& pu = fP0;
    // These work arrays are members, so a call per step does not allocate them again.
    std::vector<double>& qv = fQ0;
    for (std::size_t i = 0; i < n; ++i) {
        pu[i] = u(i);
        qv[i] = v(i);
    }
    double coberto = 0;
    for (bool ultimo = false; !ultimo;) {
        // Without a positive interval the whole window is a single step; adding 0 to b would never
        // reach tempo.
        double t = dt > 0 ? b + dt : tempo;
        // The last step is cut to end exactly at tempo. A window of 1500 s with a 600 s interval
        // is taken as 600, 600 and 300.
        if (t >= tempo) {
            t = tempo;
            ultimo = true;
        }
        // With T0 = 0, tempo = 1000, a window of 1800 and an interval of 600, the steps end at
        // -200, 400 and 1000. The first retrieves nothing and keeps the values of T0.
        if (t >= T0)
            Recupera(Malha, t, t - T0, T0, -1);
        const double d = t - b;
        // An empty window has no width to add, and coberto stays 0 for the case handled after the
        // loop.
        if (d > 0) {
            coberto += d;
            for (std::size_t i = 0; i < n; ++i) {
                const double ui = u(i), vi = v(i);
                // For u going from 2 to 4 in 600 s this adds 3 * 600 = 1800, and the squares below
                // add (4 + 16) / 2 * 600 = 6000. After the division the means are 3 and 10: the
                // mean of the squares is not the square of the mean, so both are kept.
                fMediaU[i] += (pu[i] + ui) / 2 * d;
                fMediaV[i] += (qv[i] + vi) / 2 * d;
                fMediaU2[i] += (pu[i] * pu[i] + ui * ui) / 2 * d;
                fMediaV2[i] += (qv[i] * qv[i] + vi * vi) / 2 * d;
                // The end of this step is the start of the next, which saves a second retrieval.
                pu[i] = ui;
                qv[i] = vi;
            }
        }
        b = t;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Nothing was covered, as with a duration of 0: the values at the window start serve as
        // the means, and a division by 0 is avoided.
        if (coberto == 0) {
            fMediaU[i] = pu[i];
            fMediaV[i] = qv[i];
            fMediaU2[i] = pu[i] * pu[i];
            fMediaV2[i] = qv[i] * qv[i];
        } else {
            fMediaU[i] /= coberto;
            fMediaV[i] /= coberto;
            fMediaU2[i] /= coberto;
            fMediaV2[i] /= coberto;
        }
    }
}

// ---- the pair

void TVentos::DefineConsultas(int venid, TParamInfEmNos& g, TParamInfEmNos& e, TConsultasVerificacaoVento& vg,
                              TConsultasVerificacaoVento& ve)
{
    // The id goes into the texts as a number, while :PASSOTEMPO and :VALOR stay as parameters to
    // be bound when a query runs. The kinds in g and e must already be set, because the check
    // queries at the end depend on them.
    const QString id = QString::number(venid);
    auto sql = [&id](const char* text) { return QString::fromUtf8(text).arg(id); };
    // Station rows end with their key, by which the samples are matched.
    g.sqlPermanente =
        sql("SELECT EVHCOORDX, EVHCOORDY, EVHINTENSIDADE, EVHESTACAO, EVHANGULO, EVHID FROM "
            "ESTACAOVENTO WHERE VENID = %1 ORDER BY EVHESTACAO");
    g.sqlVariavelUniforme =
        sql("SELECT VVTINTENSIDADE, VVTANGULO FROM VENTOVARIAVELNOTEMPO WHERE VENID = %1 AND "
            "VVTPASSOTEMPO = :PASSOTEMPO");
    // Selects its columns in the order of the fixed station query: x, y, intensity, station,
    // angle, key. A reader by position depends on that order.
    g.sqlVariavelVariado =
        sql("SELECT E.EVHCOORDX, E.EVHCOORDY, V.EVTINTENSIDADE, E.EVHESTACAO, V.EVTANGULO, "
            "E.EVHID FROM ESTACAOVENTO E INNER JOIN ESTACAOVENTOVARTEMPO V ON E.EVHID = V.EVHID "
            "WHERE E.VENID = %1 AND V.EVTPASSOTEMPO = :PASSOTEMPO ORDER BY E.EVHESTACAO");
    g.sqlTestVariavelUniforme = sql("SELECT 1, 1, COUNT(VVTPASSOTEMPO) FROM VENTOVARIAVELNOTEMPO WHERE VENID = %1");
    g.sqlTestVariavelVariado =
        sql("SELECT E.EVHID, E.EVHESTACAO, COUNT(V.EVTPASSOTEMPO) FROM ESTACAOVENTO E INNER "
            "JOIN ESTACAOVENTOVARTEMPO V ON E.EVHID = V.EVHID WHERE E.VENID = %1 GROUP BY "
            "E.EVHID, E.EVHESTACAO ORDER BY E.EVHESTACAO");
    g.sqlNumeroEstacoes = sql("SELECT COUNT(*) FROM ESTACAOVENTO WHERE VENID = %1");
    // Specific winds store no coordinates; they come from the mesh node, matched by both mesh and
    // node number.
    const QString nos = QStringLiteral("INNER JOIN [NO] N ON (E.MALID = N.MALID AND E.NONUMERO = N.NONUMERO)");
    // Filled in two passes: sql replaces %1 with the id, then arg puts the join in the remaining
    // %2. The join text must hold no markers of its own.
    e.sqlPermanente = sql("SELECT N.NOCOORDENADAX, N.NOCOORDENADAY, E.EVEINTENSIDADE, E.NONUMERO, E.EVEANGULO FROM "
                          "ESTACAOVENTONOESP E %2 WHERE E.VENID = %1 ORDER BY E.NONUMERO")
                          .arg(nos);
    e.sqlVariavelVariado = sql("SELECT N.NOCOORDENADAX, N.NOCOORDENADAY, V.VVEINTENSIDADE, E.NONUMERO, V.VVEANGULO "
                               "FROM (ESTACAOVENTONOESP E INNER JOIN VENTOVARTEMPONOESP V ON E.EVEID = V.EVEID) %2 "
                               "WHERE E.VENID = %1 AND V.VVEPASSOTEMPO = :PASSOTEMPO ORDER BY E.NONUMERO")
                               .arg(nos);
    e.sqlTestVariavelVariado =
        sql("SELECT E.EVEID, ' ', COUNT(V.VVEPASSOTEMPO) FROM ESTACAOVENTONOESP E INNER JOIN "
            "VENTOVARTEMPONOESP V ON E.EVEID = V.EVEID WHERE E.VENID = %1 GROUP BY E.EVEID, "
            "E.NONUMERO ORDER BY E.NONUMERO");

    using namespace TipoDistribuicao;
    // The FROM and WHERE parts shared by the check queries end in "AND ", so each use must add a
    // condition.
    const QString est = QStringLiteral(
                            "FROM ESTACAOVENTO E INNER JOIN ESTACAOVENTOVARTEMPO V ON E.EVHID = V.EVHID "
                            "WHERE E.VENID = %1 AND ")
                            .arg(id);
    const QString noesp = QStringLiteral(
                              "FROM ESTACAOVENTONOESP E INNER JOIN VENTOVARTEMPONOESP V ON E.EVEID = "
                              "V.EVEID WHERE E.VENID = %1 AND ")
                              .arg(id);
    const QString uni = QStringLiteral("FROM VENTOVARIAVELNOTEMPO WHERE VENID = %1 AND ").arg(id);
    // Kinds not listed keep empty check texts, which existeLinha answers with false. Fixed kinds
    // need no intensity query because ComparaIntensidadeCom scans their values in memory.
    if (g.tipo == VariavelUniforme) {
        vg.intensidadeMenor = QStringLiteral("SELECT VVTPASSOTEMPO ") + uni + QStringLiteral("VVTINTENSIDADE < :VALOR");
        vg.intensidadeMaior = QStringLiteral("SELECT VVTPASSOTEMPO ") + uni + QStringLiteral("VVTINTENSIDADE > :VALOR");
        vg.direcaoNegativa = QStringLiteral("SELECT VVTPASSOTEMPO ") + uni + QStringLiteral("VVTANGULO < 0");
    } else if (g.tipo == VariavelEstacoes) {
        vg.intensidadeMenor =
            QStringLiteral("SELECT V.EVTPASSOTEMPO ") + est + QStringLiteral("V.EVTINTENSIDADE < :VALOR");
        vg.intensidadeMaior =
            QStringLiteral("SELECT V.EVTPASSOTEMPO ") + est + QStringLiteral("V.EVTINTENSIDADE > :VALOR");
        vg.direcaoNegativa = QStringLiteral("SELECT V.EVTPASSOTEMPO ") + est + QStringLiteral("V.EVTANGULO < 0");
    }
    if (e.tipo == VariavelNos) {
        ve.intensidadeMenor =
            QStringLiteral("SELECT V.VVEPASSOTEMPO ") + noesp + QStringLiteral("V.VVEINTENSIDADE < :VALOR");
        ve.intensidadeMaior =
            QStringLiteral("SELECT V.VVEPASSOTEMPO ") + noesp + QStringLiteral("V.VVEINTENSIDADE > :VALOR");
        ve.direcaoNegativa = QStringLiteral("SELECT V.VVEPASSOTEMPO ") + noesp + QStringLiteral("V.VVEANGULO < 0");
    } else if (e.tipo == PermanenteNos) {
        ve.direcaoNegativa = sql("SELECT EVEANGULO FROM ESTACAOVENTONOESP WHERE VENID = %1 AND EVEANGULO < 0");
    }
}

// Reads the VENTO row of the model with this id, then builds both winds. Without a row fVenID
// stays 0 and the winds are built from the default parameters.
TVentos::TVentos(const TNosMalha& Malha, const QString& coluna, int id, double tempoInicial)
{
    const std::size_t n = std::max(Malha.numNos, 0);
    for (auto* a : {&fTsx, &fTsy, &fTsx1, &fTsy1, &fIntensidade})
        a->assign(n, 0.0);
    TParamInfEmNos g, e;
    double cwGeral = 0, cwEspecifico = 0;
    {
        // coluna only chooses between two constant column names and is never put into the SQL
        // itself; a value other than MGOID selects MDHID. The fields below are read by position,
        // so the SELECT list and the indexes must change together.
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT VENID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, VENTIPODIRECAOGERAL, "
                                     "VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENINTTEMPOESPECIFICO, "
                                     "VENDISTMINIMA, VENPOTENCIA, VENINTENSIDADE, VENANGULO, VENPARAMETROCWGERAL, "
                                     "VENPARAMETROCWESPECIFICO FROM VENTO WHERE %1 = :ID")
                          .arg(coluna == QLatin1String(col::MODELOHIDRODINAMICO::MGOID)
                                   ? QString::fromLatin1(col::MODELOHIDRODINAMICO::MGOID)
                                   : QString::fromLatin1(col::MODELOHIDRODINAMICO::MDHID)));
        q.SetParam(QStringLiteral("ID"), id);
        q.Open();
        if (!q.Eof()) {
            fVenID = q.Fields(0).AsInteger();
            g.tipo = static_cast<uint8_t>(q.Fields(1).AsInteger());
            e.tipo = static_cast<uint8_t>(q.Fields(2).AsInteger());
            g.tipoDirecao = static_cast<uint8_t>(q.Fields(3).AsInteger());
            e.tipoDirecao = static_cast<uint8_t>(q.Fields(4).AsInteger());
            g.intervalo = q.Fields(5).AsFloat();
            e.intervalo = q.Fields(6).AsFloat();
            // Minimum distance, exponent, and uniform intensity and direction are read for the
            // general wind only.
            g.distanciaMinima = q.Fields(7).AsFloat();
            // An empty exponent, intensity or direction counts as 0.
            g.potencia = opcional(q.Fields(8)).value_or(0.0);
            g.valorUniforme = q.Fields(9).AsFloat();
            g.anguloUniforme = q.Fields(10).AsFloat();
            cwGeral = q.Fields(11).AsFloat();
            cwEspecifico = q.Fields(12).AsFloat();
        }
    }
    e.potencia = 0.0;
    // Both winds get the model's start time, and it has to be set before they are constructed from
    // g and e.
    g.ajuste = e.ajuste = tempoInicial;
    TConsultasVerificacaoVento vg, ve;
    DefineConsultas(fVenID, g, e, vg, ve);
    fgeral = std::make_unique<TVento>(Malha, g, cwGeral, vg);
    fespecifico = std::make_unique<TVento>(Malha, e, cwEspecifico, ve);
}

// Adds the two speeds as plain numbers, whatever their directions: 5 and 3 give 8 even when
// opposed. The sum is redone on each call into one array, so the returned reference shows the
// newest result.
const std::vector<double>& TVentos::intensidade()
{
    for (std::size_t i = 0; i < fIntensidade.size(); ++i)
        fIntensidade[i] = fgeral->Valor()[i] + fespecifico->Valor()[i];
    return fIntensidade;
}

// Computed straight from the two winds, so it does not depend on an earlier call to intensidade.
// The node index is 0-based and not checked.
double TVentos::valorNo(int no) const
{
    return fgeral->Valor()[no] + fespecifico->Valor()[no];
}

// True only when both winds are short of data; Verifica asks each varying wind on its own instead.
bool TVentos::DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const
{
    return fgeral->DadosInsuficientesCobrirSimulacao(TempoTotalModelo) &&
           fespecifico->DadosInsuficientesCobrirSimulacao(TempoTotalModelo);
}

void TVentos::Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo)
{
    fgeral->Inicializa(modelo, cv, Malha, tempo);
    fespecifico->Inicializa(modelo, cv, Malha, tempo);
}

// Each wind gets its own stress from its own Cw, and the stresses are added as vectors. This
// differs from the stress of the summed speed: with Cw = 1, two aligned winds of 5 m/s give 2 *
// 0.001125 * 25 = 0.05625 before the density ratio, one of 10 m/s gives 0.145.
void TVentos::CalculaTensao(double rhoAr, double rhoAgua)
{
    // The copy must precede the loop that overwrites the current stress. A second call within one
    // step would replace the previous step's stress with the current one.
    fTsx1 = fTsx;
    fTsy1 = fTsy;
    const TVento& g = *fgeral;
    const TVento& e = *fespecifico;
    for (std::size_t i = 0; i < fTsx.size(); ++i) {
        const double tg = TensaoVento(g.fCw, g.Valor()[i], rhoAr, rhoAgua);
        const double te = TensaoVento(e.fCw, e.Valor()[i], rhoAr, rhoAgua);
        fTsx[i] = tg * std::cos(g.Angulo()[i]) + te * std::cos(e.Angulo()[i]);
        fTsy[i] = tg * std::sin(g.Angulo()[i]) + te * std::sin(e.Angulo()[i]);
    }
}

// ---- the hydrodynamic model's wind

TVentoMH::TVentoMH(const TNosMalha& Malha, int mdhid, double tempoInicial, double rhoAr, double rhoAgua)
    : TVentos(Malha, col::MODELOHIDRODINAMICO::MDHID, mdhid, tempoInicial), fRhoAr(rhoAr), fRhoAgua(rhoAgua)
{
    // This first call moves the initial zeros into the previous stress. The copies after it make
    // previous equal current, so the first step sees no jump from zero.
    CalculaTensao(fRhoAr, fRhoAgua);
    fTsx1 = fTsx;
    fTsy1 = fTsy;
}

// Fixed winds are skipped here, but their values still enter the stress when the other wind
// varies. If neither varies, both the current and the previous stress keep the values set at
// construction.
void TVentoMH::Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido)
{
    bool varia = false;
    for (TVento* w : {fgeral.get(), fespecifico.get()}) {
        if (!w->Variavel())
            continue;
        w->TInfEmNos::Recupera(Malha, tempoModelo, tempoDecorrido, w->Ajuste(), -1);
        varia = true;
    }
    if (varia)
        CalculaTensao(fRhoAr, fRhoAgua);
}

// Unlike Recupera, this also retrieves fixed winds and recomputes the stress each time, so every
// call shifts the current stress into the previous one.
void TVentoMH::RecuperaEditor(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido)
{
    for (TVento* w : {fgeral.get(), fespecifico.get()})
        w->TInfEmNos::Recupera(Malha, tempoModelo, tempoDecorrido, w->Ajuste(), -1);
    CalculaTensao(fRhoAr, fRhoAgua);
}

// Passes each condition to the model's TestaCondicao with its control and message code; a
// condition is true when the problem is present. Some conditions run queries on the project
// connection.
void TVentoMH::Verifica(TModelo& hidro, const TNosMalha& M)
{
    using namespace TipoDistribuicao;
    auto testa = [&hidro](bool cond, int ctrl, int code, const QString& msg) {
        hidro.TestaCondicao(cond, ctrl, code, msg, ModelMessage::Erro, mbYes);
    };
    const QString intervalo =
        QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com um valor maior que 0.");
    const QString cobertura = QStringLiteral("A lista de dados de %1 é insuficiente para a duração da simulação.");
    const QString dirNeg =
        QStringLiteral("A direção do %1 está como Azimute, mas há dados com direção negativa. Continua ?");
    const QString intNeg = QStringLiteral(
        "Há intensidades de %1 com valor negativo, isso ocasionará mudança de "
        "sentido na direção do vento. Continua ?");
    const QString cw = QStringLiteral(
        "Valores usuais do parâmetro de calibração CW do %1 entre 0.8 e 1.2, valores "
        "admissíveis entre 0.5 e 2. ");
    const QString acima = QStringLiteral("Existe(m) velocidade(s) de %1 acima de 50m/s. Continua?");
    TVento& g = *fgeral;
    TVento& e = *fespecifico;
    const uint8_t kg = g.GetTipo(), ke = e.GetTipo();

    testa(g.ExisteApenas1Estacao(), 0, 100, QStringLiteral("Os dados de vento devem ter mais de 1 estação."));
    if (g.Variavel()) {
        // The control follows the general wind's kind, so that the message points to the interval
        // of that kind.
        const int ctrl = kg == VariavelUniforme   ? kControlesVentoMH(18)
                         : kg == VariavelEstacoes ? kControlesVentoMH(19)
                                                  : kControlesVentoMH(20);
        // The two-argument arg fills %1 with nothing and %2 with the wind's name.
        testa(g.IntervaloTempo() == 0, ctrl, 27, intervalo.arg(QString(), W1));
        testa(g.DadosInsuficientesCobrirSimulacao(hidro.TempoTotalModelo()), ctrl, 28, cobertura.arg(W1));
    }
    if (e.Variavel()) {
        const int ctrl = ke == VariavelUniforme ? kControlesVentoMH(19) : kControlesVentoMH(20);
        testa(e.IntervaloTempo() == 0, ctrl, 27, intervalo.arg(QString(), W2));
        testa(e.DadosInsuficientesCobrirSimulacao(hidro.TempoTotalModelo()), ctrl, 28, cobertura.arg(W2));
    }
    // Two nested ranges: a Cw of 0.4 meets both conditions, 1.5 only the second, and the limits
    // 0.8 and 1.2 neither.
    auto verificaCw = [&](const TVento& w, const QString& nome) {
        testa(w.fCw < 0.5 || w.fCw > 2, kControlesVentoMH(47), 47, cw.arg(nome));
        testa(w.fCw < 0.8 || w.fCw > 1.2, kControlesVentoMH(47), 2000, cw.arg(nome) + QStringLiteral("Continua?"));
    };
    if (kg != Nenhum) {
        // Direction type 1 is the azimuth named in the message; other types are not tested for
        // negative directions.
        if (g.TipoDirecaoVento() == 1)
            testa(g.ExisteDirNegativa(M.AnguloNorteX), 0, 1003, dirNeg.arg(W1));
        testa(g.ExisteIntensidadeMenorQue(0), 0, 1004, intNeg.arg(W1));
        // The rectangle in the message is the mesh's box widened by its own size on every side: x
        // from 0 to 1000 gives limits of -1000 and 2000.
        testa(g.ExisteEstacoesInvalidas(M), 0, 1005,
              QString::asprintf("Verifique as coordenadas das estações de vento, ao menos uma das estações está "
                                "posicionada muito longe do domínio da malha. Recomenda-se que as estações de vento "
                                "estejam dentro do retângulo com coordenadas (x; y) mínimas (%10.0f; %10.0f) e "
                                "coordenadas (x; y) máximas (%10.0f; %10.0f).",
                                2 * M.xMin - M.xMax, 2 * M.yMin - M.yMax, 2 * M.xMax - M.xMin, 2 * M.yMax - M.yMin));
        verificaCw(g, W1);
        testa(g.ExisteIntensidadeMaiorQue(50), kControlesVentoMH(47), 2000, acima.arg(W1));
    }
    if (e.TipoDirecaoVento() == 1)
        testa(e.ExisteDirNegativa(M.AnguloNorteX), 0, 1003, dirNeg.arg(W2));
    testa(e.ExisteIntensidadeMenorQue(0), 0, 1004, intNeg.arg(W2));
    // For the specific wind, the Cw and 50 m/s conditions are tested only for a series at nodes
    // that has at least one station.
    if (ke == VariavelNos && e.NumEstacoes() > 0) {
        verificaCw(e, W2);
        testa(e.ExisteIntensidadeMaiorQue(50), kControlesVentoMH(47), 2000, acima.arg(W2));
    }
}

// ---- the wave-generation model's wind

TVentoMO::TVentoMO(const TNosMalha& Malha, int mgoid, double tempoInicial)
    : TVentos(Malha, col::MODGERACAOONDA::MGOID, mgoid, tempoInicial),
      fvelMedia(std::max(Malha.numNos, 0), 0.0),
      fangMedia(std::max(Malha.numNos, 0), 0.0)
{
}

// Both means must be computed before the loop reads them. The general wind enters the speed as the
// root of its mean square, the specific one as the length of its mean vector: a mean square of 25
// and mean components (3, 4) give 5 + 5 = 10.
void TVentoMO::Recupera(const TNosMalha& Malha, double tempo, double duracao, double TempoInicialModelo)
{
    fespecifico->MediaNoIntervalo(Malha, tempo, duracao, TempoInicialModelo);
    fgeral->MediaNoIntervalo(Malha, tempo, duracao, TempoInicialModelo);
    const TVento& g = *fgeral;
    const TVento& e = *fespecifico;
    for (std::size_t i = 0; i < fvelMedia.size(); ++i) {
        fvelMedia[i] = std::sqrt(g.MediaU2()[i] + g.MediaV2()[i]) +
                       std::sqrt(e.MediaU()[i] * e.MediaU()[i] + e.MediaV()[i] * e.MediaV()[i]);
        // The direction is that of the summed mean components, in radians from -pi to pi; atan2
        // also handles a zero u, where a plain division would fail.
        fangMedia[i] = std::atan2(g.MediaV()[i] + e.MediaV()[i], g.MediaU()[i] + e.MediaU()[i]);
    }
}
