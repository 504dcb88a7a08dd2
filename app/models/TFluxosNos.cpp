/*
 * Gives each mesh node the sum of a general input and an input for specific nodes.
 * DefineConsultasFluxo writes the SQL of both inputs from one set of templates, so hydrodynamic
 * fluxes and substance infiltration differ there only in the names they supply. The derived
 * classes read their header row in leParametros before the base is constructed, and a second
 * constructor takes the result. Recupera and Inicializa bring both inputs up to date and end in
 * soma, which fills fValor. Verifica examines the input data and reports through the model's
 * TestaCondicao.
 */
#include "TFluxosNos.h"

#include "SchemaColumns.h"
#include "SubstanceList.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <cmath>

namespace {

// mm/h to m/s
constexpr double kMmPorHora = 1.0 / 3600000.0;

// Keeps an empty field apart from a stored 0, which AsFloat alone could not do; Verifica relies on
// this to report a missing exponent.
std::optional<double> opcional(const TField& f)
{
    const QVariant v = f.Value();
    if (v.isNull())
        return std::nullopt;
    return f.AsFloat();
}

} // namespace

// ---- the sum of two inputs

TFluxosNos::TFluxosNos(const TNosMalha& Malha, const TParamInfEmNos& geral, const TParamInfEmNos& especifico)
    : fValor(std::max(Malha.numNos, 0), 0.0),
      fespecifico(std::make_unique<TInfEmNos>(Malha, especifico)),
      fgeral(std::make_unique<TInfEmNos>(Malha, geral))
{
}

// fValor keeps the size it got at construction, the node count or none for a negative count. The
// inputs are indexed without a check, so both must hold at least that many values.
void TFluxosNos::soma()
{
    const std::vector<double>& g = fgeral->Valor();
    const std::vector<double>& e = fespecifico->Valor();
    for (std::size_t i = 0; i < fValor.size(); ++i)
        fValor[i] = g[i] + e[i];
    // Comes after the addition, so a modulus acts on the total of a node and not on each input.
    ConsideraModulo();
}

void TFluxosNos::Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido, int passoTempoDado)
{
    // Each input gets its own Ajuste() back, while the times and the given step are common to
    // both. fValor is stale until soma has run.
    fgeral->Recupera(Malha, tempoModelo, tempoDecorrido, fgeral->Ajuste(), passoTempoDado);
    fespecifico->Recupera(Malha, tempoModelo, tempoDecorrido, fespecifico->Ajuste(), passoTempoDado);
    soma();
}

void TFluxosNos::Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo)
{
    fgeral->Inicializa(modelo, cv, Malha, tempo);
    fespecifico->Inicializa(modelo, cv, Malha, tempo);
    // Until this first sum fValor holds the zeros of its construction.
    soma();
}

bool TFluxosNos::DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const
{
    return fgeral->DadosInsuficientesCobrirSimulacao(TempoTotalModelo) &&
           fespecifico->DadosInsuficientesCobrirSimulacao(TempoTotalModelo);
}

// ---- hydrodynamic fluxes

void DefineConsultasFluxo(const TNomesFluxo& t, int id, TParamInfEmNos& g, TParamInfEmNos& e)
{
    // Each {name} of a text is a table or column of the flux (t) or its id.
    const std::pair<const char*, QString> nomes[] = {{"{id}", QString::number(id)},
                                                     {"{chave}", t.chave},
                                                     {"{estacoes}", t.estacoes},
                                                     {"{estacaoId}", t.estacaoId},
                                                     {"{estacaoNome}", t.estacaoNome},
                                                     {"{estacaoX}", t.estacaoX},
                                                     {"{estacaoY}", t.estacaoY},
                                                     {"{estacaoTaxa}", t.estacaoTaxa},
                                                     {"{uniforme}", t.uniforme},
                                                     {"{uniformePasso}", t.uniformePasso},
                                                     {"{uniformeTaxa}", t.uniformeTaxa},
                                                     {"{serieEstacoes}", t.serieEstacoes},
                                                     {"{serieEstacoesPasso}", t.serieEstacoesPasso},
                                                     {"{serieEstacoesTaxa}", t.serieEstacoesTaxa},
                                                     {"{nos}", t.nos},
                                                     {"{noId}", t.noId},
                                                     {"{noTaxa}", t.noTaxa},
                                                     {"{serieNos}", t.serieNos},
                                                     {"{serieNosPasso}", t.serieNosPasso},
                                                     {"{serieNosTaxa}", t.serieNosTaxa},
                                                     {"{juncaoComprimento}", t.juncaoComprimento}};
    // Fills a template by replacing each placeholder wherever it occurs. The braces are part of
    // the searched text, so {uniforme} does not match inside {uniformePasso}. The header key is
    // written in as a number, for example 7 for {id}, whereas :PASSOTEMPO stays as a marker for
    // the sample number. A new placeholder needs an entry in nomes, or it would remain in the SQL.
    auto sql = [&](const char* text) {
        QString s = QString::fromLatin1(text);
        for (const auto& [nome, valor] : nomes)
            s.replace(QLatin1String(nome), valor);
        return s;
    };
    // Station rows end with their key, by which the samples are matched.
    g.sqlPermanente =
        sql("SELECT {estacaoX}, {estacaoY}, {estacaoTaxa}, {estacaoId} FROM {estacoes} WHERE {chave} = "
            "{id} ORDER BY {estacaoNome}");
    // One rate per sample for the whole mesh, hence no coordinates and no key.
    g.sqlVariavelUniforme =
        sql("SELECT {uniformeTaxa} FROM {uniforme} WHERE {chave} = {id} AND {uniformePasso} = "
            ":PASSOTEMPO");
    // Same four columns, in the same order, as the permanent query, with the rate taken from the
    // series. Because of the inner join a station without a row for this sample is missing from
    // the result.
    g.sqlVariavelVariado =
        sql("SELECT S.{estacaoX}, S.{estacaoY}, V.{serieEstacoesTaxa}, S.{estacaoId} FROM "
            "{estacoes} S INNER JOIN {serieEstacoes} V ON S.{estacaoId} = V.{estacaoId} WHERE "
            "S.{chave} = {id} AND V.{serieEstacoesPasso} = :PASSOTEMPO ORDER BY S.{estacaoNome}");
    // The two constants stand where the other coverage queries have key and name, so the count is
    // the third column in all of them. Without a GROUP BY it gives one row even when there are no
    // samples, with count 0.
    g.sqlTestVariavelUniforme = sql("SELECT 1, 1, COUNT({uniformePasso}) FROM {uniforme} WHERE {chave} = {id}");
    // The join word decides what happens to a station without samples: LEFT, used by the
    // hydrodynamic fluxes, keeps it with count 0, since COUNT skips nulls; INNER, used by the
    // substance infiltration, leaves it out.
    g.sqlTestVariavelVariado =
        sql("SELECT S.{estacaoId}, S.{estacaoNome}, COUNT(V.{serieEstacoesPasso}) FROM "
            "{estacoes} S {juncaoComprimento} JOIN {serieEstacoes} V ON S.{estacaoId} = "
            "V.{estacaoId} WHERE "
            "S.{chave} = {id} GROUP BY S.{estacaoId}, S.{estacaoNome} ORDER BY S.{estacaoNome}");
    // Lists the offending rows themselves, so any row at all means that a negative rate exists.
    g.sqlTestPermanenteNegativo =
        sql("SELECT {chave}, {estacaoTaxa} FROM {estacoes} WHERE {chave} = {id} AND "
            "{estacaoTaxa} < 0");
    g.sqlTestVariavelUniformeNegativo =
        sql("SELECT {chave}, {uniformeTaxa} FROM {uniforme} WHERE {chave} = {id} AND "
            "{uniformeTaxa} < 0");
    // Grouped by the header key: one row with the count in its second column, or no row when
    // nothing is negative.
    g.sqlTestVariavelVariadoNegativo =
        sql("SELECT S.{chave}, COUNT(V.{serieEstacoesTaxa}) FROM {estacoes} S INNER "
            "JOIN {serieEstacoes} V ON S.{estacaoId} = V.{estacaoId} "
            "WHERE S.{chave} = {id} AND V.{serieEstacoesTaxa} < 0 GROUP BY S.{chave}");
    // Coordinates come from the mesh's node table. The join needs both MALID and NONUMERO, as a
    // node number alone could match nodes of other meshes.
    e.sqlPermanente =
        sql("SELECT N.NOCOORDENADAX, N.NOCOORDENADAY, E.{noTaxa}, E.NONUMERO FROM {nos} E INNER JOIN "
            "[NO] N "
            "ON (E.MALID = N.MALID AND E.NONUMERO = N.NONUMERO) WHERE E.{chave} = {id} ORDER BY "
            "E.NONUMERO");
    // Jet SQL wants the first join in parentheses when a second follows. The specific input gets
    // no uniform queries, being given node by node.
    e.sqlVariavelVariado =
        sql("SELECT N.NOCOORDENADAX, N.NOCOORDENADAY, V.{serieNosTaxa}, E.NONUMERO FROM ({nos} E "
            "INNER JOIN "
            "{serieNos} V ON E.{noId} = V.{noId}) INNER JOIN [NO] N ON (E.MALID = N.MALID AND "
            "E.NONUMERO = "
            "N.NONUMERO) WHERE E.{chave} = {id} AND V.{serieNosPasso} = :PASSOTEMPO ORDER BY "
            "E.NONUMERO");
    e.sqlTestVariavelVariado =
        sql("SELECT E.{noId}, E.NONUMERO, COUNT(V.{serieNosPasso}) FROM {nos} E "
            "{juncaoComprimento} JOIN {serieNos} V ON E.{noId} = "
            "V.{noId} WHERE E.{chave} = {id} GROUP BY E.{noId}, E.NONUMERO ORDER BY E.NONUMERO");
    e.sqlTestPermanenteNegativo = sql("SELECT {chave}, {noTaxa} FROM {nos} WHERE {chave} = {id} AND {noTaxa} < 0");
    e.sqlTestVariavelVariadoNegativo =
        sql("SELECT E.{chave}, COUNT(V.{serieNosTaxa}) FROM {nos} E INNER JOIN "
            "{serieNos} V ON E.{noId} = V.{noId} "
            "WHERE E.{chave} = {id} AND V.{serieNosTaxa} < 0 GROUP BY E.{chave}");
}

// Runs while the constructor arguments are being evaluated, so it can use no member of the object
// and returns all that the base and the members need. Without a row for this model and flux type
// the kinds and intervals keep their defaults, fluid stays 0 and the queries are written for key
// 0.
TFluxosNosMH::Linha TFluxosNosMH::leParametros(int mdhid, int fluTipo, double tempoInicial)
{
    Linha l;
    TParamInfEmNos& g = l.geral;
    TParamInfEmNos& e = l.especifico;
    int& fluid = l.fluid;
    // For example, 3.6 mm/h becomes 0.000001 m/s.
    g.conv = e.conv = kMmPorHora;
    g.ajuste = e.ajuste = tempoInicial;
    fluid = 0;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT FLUID, FLUTIPODISTGERAL, FLUINTTEMPOGERAL, FLUDISTMINIMA, FLUPOTENCIA, "
                                 "FLUTAXA, FLUTIPODISTESPECIFICO, FLUINTTEMPOESPECIFICO FROM FLUXOSPORAREA WHERE "
                                 "MDHID = :MDHID AND FLUTIPO = :FLUTIPO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.SetParam(QStringLiteral("FLUTIPO"), fluTipo);
    q.Open();
    if (!q.Eof()) {
        // Fields are read by position, so this block must follow the column order of the SELECT.
        // The stored kind numbers serve directly as TipoDistribuicao values.
        fluid = q.Fields(0).AsInteger();
        g.tipo = static_cast<uint8_t>(q.Fields(1).AsInteger());
        g.intervalo = q.Fields(2).AsFloat();
        g.distanciaMinima = q.Fields(3).AsFloat();
        g.potencia = opcional(q.Fields(4));
        g.valorUniforme = opcional(q.Fields(5));
        e.tipo = static_cast<uint8_t>(q.Fields(6).AsInteger());
        e.intervalo = q.Fields(7).AsFloat();
        // The header row has no such columns for the specific input; 0 marks both as present
        // instead of empty.
        e.potencia = 0.0;
        e.valorUniforme = 0.0;
    }
    // Filled by position, so the order must match the fields of TNomesFluxo. One table set serves
    // the three flux types, because the header key already tells them apart. Being static, it is
    // built on the first call only.
    static const TNomesFluxo nomes{col::ESTACAODEFLUXOS::FLUID,
                                   QStringLiteral("ESTACAODEFLUXOS"),
                                   col::ESTACAODEFLUXOS::EFLID,
                                   col::ESTACAODEFLUXOS::EFLESTACAO,
                                   col::ESTACAODEFLUXOS::EFLCOORDX,
                                   col::ESTACAODEFLUXOS::EFLCOORDY,
                                   col::ESTACAODEFLUXOS::EFLTAXA,
                                   QStringLiteral("FLUXOVARIAVELNOTEMPO"),
                                   col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO,
                                   col::FLUXOVARIAVELNOTEMPO::FVTTAXA,
                                   QStringLiteral("ESTACAOFLUXOVARTEMPO"),
                                   col::ESTACAOFLUXOVARTEMPO::EFTPASSOTEMPO,
                                   col::ESTACAOFLUXOVARTEMPO::EFTTAXA,
                                   QStringLiteral("ESTACAOFLUXOSNOESP"),
                                   col::ESTACAOFLUXOSNOESP::EFEID,
                                   QStringLiteral("EFETAXA"),
                                   QStringLiteral("FLUXOSVARTEMPONOESP"),
                                   col::FLUXOSVARTEMPONOESP::FVTPASSOTEMPO,
                                   col::FLUXOSVARTEMPONOESP::FVTTAXA,
                                   QStringLiteral("LEFT")};
    DefineConsultasFluxo(nomes, fluid, g, e);
    return l;
}

// Delegates so that the header row is read once and the same Linha feeds both the base and the
// members.
TFluxosNosMH::TFluxosNosMH(const TNosMalha& Malha, int mdhid, int fluTipo, double tempoInicial,
                           TVerificacaoFluxo codigos)
    : TFluxosNosMH(Malha, leParametros(mdhid, fluTipo, tempoInicial), codigos)
{
}

TFluxosNosMH::TFluxosNosMH(const TNosMalha& Malha, const Linha& l, TVerificacaoFluxo codigos)
    : TFluxosNos(Malha, l.geral, l.especifico), fFluid(l.fluid), fCodigos(codigos)
{
}

// Looks in the stored data, not in the values at the nodes, so it covers the whole series. A kind
// that is neither permanent by station or node nor uniform in space falls to the series query, so
// callers test the kind first.
bool TFluxosNosMH::temNegativo(const TInfEmNos& in) const
{
    using namespace TipoDistribuicao;
    const TParamInfEmNos& p = in.Parametros();
    const uint8_t k = in.GetTipo();
    const QString& sql = k == PermanenteEstacoes || k == PermanenteNos ? p.sqlTestPermanenteNegativo
                         : k == VariavelUniforme                       ? p.sqlTestVariavelUniformeNegativo
                                                                       : p.sqlTestVariavelVariadoNegativo;
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    // The series query answers with a count in its second column, the others with the negative
    // rows themselves.
    if (k == VariavelEstacoes || k == VariavelNos)
        return !q.Eof() && q.Fields(1).AsInteger() > 0;
    return !q.Eof();
}

void TFluxosNosMH::Verifica(TModelo& modelo) const
{
    using namespace TipoDistribuicao;
    const TVerificacaoFluxo& c = fCodigos;
    const QString nome = QString::fromUtf8(c.nome);
    const uint8_t kg = fgeral->GetTipo();
    const uint8_t ke = fespecifico->GetTipo();
    // Carried from block to block: for VariavelEstacoes the interval and coverage messages use
    // ctrlIntervalo23, then the exponent block replaces it with ctrlPotencia23, which the later
    // messages use.
    int controle = 0;
    if (kg == VariavelUniforme || kg == VariavelEstacoes) {
        controle = kg == VariavelUniforme ? c.ctrlIntervalo21 : c.ctrlIntervalo23;
        modelo.TestaCondicao(fgeral->IntervaloTempo() == 0, controle, c.codIntervalo,
                             QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com "
                                            "um "
                                            "valor maior que 0.")
                                 .arg(QString(), nome),
                             ModelMessage::Erro, mbYes);
        modelo.TestaCondicao(
            fgeral->DadosInsuficientesCobrirSimulacao(modelo.TempoTotalModelo()), controle, c.codCobertura,
            QStringLiteral("A lista de dados de %1 é insuficiente para a duração da simulação.").arg(nome),
            ModelMessage::Erro, mbYes);
    }
    if (kg == PermanenteEstacoes || kg == VariavelEstacoes) {
        controle = kg == PermanenteEstacoes ? c.ctrlPotencia13 : c.ctrlPotencia23;
        // Only an empty exponent is reported; a stored 0 passes.
        modelo.TestaCondicao(!fgeral->Potencia().has_value(), controle, 34,
                             QStringLiteral("A potência da %1 é de preencimento obrigatório.").arg(nome),
                             ModelMessage::Erro, mbYes);
    }
    // A zero code turns the negative tests off, as infiltration does.
    if (c.codNegativoGeral == 0)
        return;
    const QString negativo = QStringLiteral(
                                 "Há valores de taxas de %1 negativas. O Corvane opera com taxas (mm/h) "
                                 "de "
                                 "precipitação (P) e de evaporação (E) positivas, pois faz contas tipo P "
                                 "– "
                                 "E. Considera módulo do valor e continua?")
                                 .arg(nome.left(1).toUpper() + nome.mid(1));
    if (kg == PermanenteEstacoes || kg == VariavelUniforme || kg == VariavelEstacoes)
        modelo.TestaCondicao(temNegativo(*fgeral), controle, c.codNegativoGeral, negativo, ModelMessage::Erro, mbYes);
    if (ke == PermanenteNos || ke == VariavelNos)
        modelo.TestaCondicao(temNegativo(*fespecifico), controle, c.codNegativoEspecifico, negativo, ModelMessage::Erro,
                             mbYes);
}

// The 3 is the FLUTIPO of the precipitation row. The braced list is positional: name, then control
// numbers and message codes in the order of TVerificacaoFluxo.
TPrecipitacao::TPrecipitacao(const TNosMalha& Malha, int mdhid, double tempoInicial)
    : TFluxosNosMH(Malha, mdhid, 3, tempoInicial,
                   {"precipitação", kControlesFluxosMH(25), kControlesFluxosMH(26), 33, 34, kControlesFluxosMH(41),
                    kControlesFluxosMH(42), 1034, 1034})
{
}

// Works on the finished sum: -5 from the general input and 2 from the specific one give 3, where
// separate moduli would give 7.
void TPrecipitacao::ConsideraModulo()
{
    for (double& v : fValor)
        v = std::fabs(v);
}

// FLUTIPO 2 selects the evaporation row; the tables are those of precipitation.
TEvaporacao::TEvaporacao(const TNosMalha& Malha, int mdhid, double tempoInicial)
    : TFluxosNosMH(Malha, mdhid, 2, tempoInicial,
                   {"evaporação", kControlesFluxosMH(22), kControlesFluxosMH(23), 30, 31, kControlesFluxosMH(39),
                    kControlesFluxosMH(40), 1035, 1034})
{
}

// Keeps evaporation positive, as P – E expects; a negative rate would add water there instead of
// removing it.
void TEvaporacao::ConsideraModulo()
{
    for (double& v : fValor)
        v = std::fabs(v);
}

// FLUTIPO 1. The two closing zeros switch off the negative tests, so a negative infiltration rate
// raises no message.
TInfiltracao::TInfiltracao(const TNosMalha& Malha, int mdhid, double tempoInicial)
    : TFluxosNosMH(Malha, mdhid, 1, tempoInicial,
                   {"infiltração", kControlesFluxosMH(28), kControlesFluxosMH(29), 36, 37, kControlesFluxosMH(43),
                    kControlesFluxosMH(44), 0, 0})
{
}

// ---- substance infiltration

TInfiltracaoMQA::Linha TInfiltracaoMQA::leParametros(int mt2Id, TTipoSubstancia subst, double tempoInicial, double conv)
{
    Linha l;
    TParamInfEmNos& g = l.geral;
    TParamInfEmNos& e = l.especifico;
    // The factor comes from the caller, not from the fixed mm/h conversion of the hydrodynamic
    // fluxes.
    g.conv = e.conv = conv;
    g.ajuste = e.ajuste = tempoInicial;
    e.potencia = 0.0;
    e.valorUniforme = 0.0;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT INFID, INFTIPODISTGERAL, INFINTTEMPOGERAL, INFDISTMINIMA, INFPOTENCIA, "
                                 "INFTAXA, INFTIPODISTESPECIFICO, INFINTTEMPOESPECIFICO FROM INFILTRACAOMT WHERE "
                                 "MT2ID = :MT2ID AND INFTIPOSUBST = :SUBST"));
    q.SetParam(QStringLiteral("MT2ID"), mt2Id);
    // The table identifies a substance by letter, so the enum value is converted and bound as
    // text.
    q.SetParam(QStringLiteral("SUBST"), QString(LetraSubstancia(subst)));
    q.Open();
    if (!q.Eof()) {
        l.infid = q.Fields(0).AsInteger();
        g.tipo = static_cast<uint8_t>(q.Fields(1).AsInteger());
        g.intervalo = q.Fields(2).AsFloat();
        g.distanciaMinima = q.Fields(3).AsFloat();
        g.potencia = q.Fields(4).AsFloat(); // an empty exponent counts as 0
        g.valorUniforme = q.Fields(5).AsFloat();
        e.tipo = static_cast<uint8_t>(q.Fields(6).AsInteger());
        e.intervalo = q.Fields(7).AsFloat();
    }
    static const TNomesFluxo nomes{col::ESTACAODEINFILTRACAOMT::INFID,
                                   QStringLiteral("ESTACAODEINFILTRACAOMT"),
                                   col::ESTACAODEINFILTRACAOMT::EILID,
                                   col::ESTACAODEINFILTRACAOMT::EILESTACAO,
                                   col::ESTACAODEINFILTRACAOMT::EILCOORDX,
                                   col::ESTACAODEINFILTRACAOMT::EILCOORDY,
                                   col::ESTACAODEINFILTRACAOMT::EILTAXA,
                                   QStringLiteral("INFILTRACAOVARIAVELNOTEMPO"),
                                   col::INFILTRACAOVARIAVELNOTEMPO::IVTPASSOTEMPO,
                                   col::INFILTRACAOVARIAVELNOTEMPO::IVTTAXA,
                                   QStringLiteral("ESTACAOINFILTRACAOVARTEMPOMT"),
                                   col::ESTACAOINFILTRACAOVARTEMPOMT::EITPASSOTEMPO,
                                   col::ESTACAOINFILTRACAOVARTEMPOMT::EITTAXA,
                                   QStringLiteral("ESTACAOINFILTRACAOMTNOESP"),
                                   col::ESTACAOINFILTRACAOMTNOESP::EIEID,
                                   QStringLiteral("EIETAXA"),
                                   QStringLiteral("INFILTRACAOMTVARTEMPONOESP"),
                                   col::INFILTRACAOMTVARTEMPONOESP::IVEPASSOTEMPO,
                                   col::INFILTRACAOMTVARTEMPONOESP::IVETAXA,
                                   QStringLiteral("INNER")};
    DefineConsultasFluxo(nomes, l.infid, g, e);
    return l;
}

// Same delegation as in the hydrodynamic fluxes: one read of the header row serves base and
// members.
TInfiltracaoMQA::TInfiltracaoMQA(const TNosMalha& Malha, int mt2Id, TTipoSubstancia subst, double tempoInicial,
                                 double conv)
    : TInfiltracaoMQA(Malha, leParametros(mt2Id, subst, tempoInicial, conv), subst)
{
}

TInfiltracaoMQA::TInfiltracaoMQA(const TNosMalha& Malha, const Linha& l, TTipoSubstancia subst)
    : TFluxosNos(Malha, l.geral, l.especifico), fInfid(l.infid), fSubst(subst)
{
}

// Adding subst to a base slot gives each substance its own control number: subst 2 reports at the
// base plus 2. With qualidade set, the messages also carry the substance's name.
void TInfiltracaoMQA::Verifica(TModelo& modTransp, int subst, bool qualidade) const
{
    using namespace TipoDistribuicao;
    const QString sufixo = qualidade ? QStringLiteral("(") + NomeSubstancia(fSubst) + QStringLiteral(") ") : QString();
    const QString nome = QStringLiteral("infiltração");
    if (fespecifico->GetTipo() == PermanenteNos) {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM ESTACAOINFILTRACAOMTNOESP WHERE "
                                                           "INFID = :INFID AND EIETAXA = 0"));
        q.SetParam(QStringLiteral("INFID"), fInfid);
        q.Open();
        // COUNT(*) yields a row even for an empty table, so the result rests on the count; one
        // zero rate is enough to raise the question.
        modTransp.TestaCondicao(!q.Eof() && q.Fields(0).AsInteger() > 0, kControleInfiltracaoNosSlot + subst, 1110,
                                QStringLiteral("Há valores de taxas%1 da %2 permanente em nós específicos iguais a "
                                               "0. "
                                               "Continua?")
                                    .arg(QStringLiteral(" ") + sufixo, nome),
                                ModelMessage::Erro, mbYes);
    }
    const uint8_t kg = fgeral->GetTipo();
    // The other general kinds have no series, hence no interval or duration to check.
    if (kg != VariavelUniforme && kg != VariavelEstacoes)
        return;
    const int controle =
        kg == VariavelUniforme ? kControleInfiltracaoUniformeSlot + subst : kControleInfiltracaoEstacoesSlot + subst;
    modTransp.TestaCondicao(fgeral->IntervaloTempo() == 0, controle, 36,
                            QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com um "
                                           "valor maior que 0.")
                                .arg(QStringLiteral(" ") + sufixo, nome),
                            ModelMessage::Erro, mbYes);
    modTransp.TestaCondicao(
        fgeral->DadosInsuficientesCobrirSimulacao(modTransp.TempoTotalModelo()), controle, 37,
        QStringLiteral("A lista de dados de %1 é insuficiente para a duração da simulação.").arg(sufixo),
        ModelMessage::Erro, mbYes);
}
