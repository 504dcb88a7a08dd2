#include "TFluxosNos.h"

#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <cmath>

namespace {

// mm/h to m/s
constexpr double kMmPorHora = 1.0 / 3600000.0;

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
    : fValor(std::max(Malha.numNos, 0), 0.0)
    , fespecifico(std::make_unique<TInfEmNos>(Malha, especifico))
    , fgeral(std::make_unique<TInfEmNos>(Malha, geral))
{
}

void TFluxosNos::soma()
{
    const std::vector<double>& g = fgeral->Valor();
    const std::vector<double>& e = fespecifico->Valor();
    for (std::size_t i = 0; i < fValor.size(); ++i)
        fValor[i] = g[i] + e[i];
    ConsideraModulo();
}

void TFluxosNos::Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido, int passoTempoDado)
{
    fgeral->Recupera(Malha, tempoModelo, tempoDecorrido, fgeral->Ajuste(), passoTempoDado);
    fespecifico->Recupera(Malha, tempoModelo, tempoDecorrido, fespecifico->Ajuste(), passoTempoDado);
    soma();
}

void TFluxosNos::Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo)
{
    fgeral->Inicializa(modelo, cv, Malha, tempo);
    fespecifico->Inicializa(modelo, cv, Malha, tempo);
    soma();
}

bool TFluxosNos::DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const
{
    return fgeral->DadosInsuficientesCobrirSimulacao(TempoTotalModelo) &&
           fespecifico->DadosInsuficientesCobrirSimulacao(TempoTotalModelo);
}

// ---- hydrodynamic fluxes

void TFluxosNosMH::DefineConsultas(int fluid, TParamInfEmNos& g, TParamInfEmNos& e)
{
    const QString id = QString::number(fluid);
    // Station rows end with their key, by which the samples are matched.
    g.sqlPermanente = QStringLiteral("SELECT EFLCOORDX, EFLCOORDY, EFLTAXA, EFLID FROM ESTACAODEFLUXOS WHERE FLUID = "
                                     "%1 ORDER BY EFLESTACAO")
                          .arg(id);
    g.sqlVariavelUniforme = QStringLiteral("SELECT FVTTAXA FROM FLUXOVARIAVELNOTEMPO WHERE FLUID = %1 AND "
                                           "FVTPASSOTEMPO = :PASSOTEMPO")
                                .arg(id);
    g.sqlVariavelVariado = QStringLiteral("SELECT S.EFLCOORDX, S.EFLCOORDY, V.EFTTAXA, S.EFLID FROM ESTACAODEFLUXOS S "
                                          "INNER JOIN ESTACAOFLUXOVARTEMPO V ON S.EFLID = V.EFLID WHERE S.FLUID = %1 "
                                          "AND V.EFTPASSOTEMPO = :PASSOTEMPO ORDER BY S.EFLESTACAO")
                               .arg(id);
    g.sqlTestVariavelUniforme =
        QStringLiteral("SELECT 1, 1, COUNT(FVTPASSOTEMPO) FROM FLUXOVARIAVELNOTEMPO WHERE FLUID = %1").arg(id);
    g.sqlTestVariavelVariado = QStringLiteral("SELECT S.EFLID, S.EFLESTACAO, COUNT(V.EFTPASSOTEMPO) FROM "
                                              "ESTACAODEFLUXOS S LEFT JOIN ESTACAOFLUXOVARTEMPO V ON S.EFLID = "
                                              "V.EFLID WHERE S.FLUID = %1 GROUP BY S.EFLID, S.EFLESTACAO ORDER BY "
                                              "S.EFLESTACAO")
                                   .arg(id);
    g.sqlTestPermanenteNegativo =
        QStringLiteral("SELECT FLUID, EFLTAXA FROM ESTACAODEFLUXOS WHERE FLUID = %1 AND EFLTAXA < 0").arg(id);
    g.sqlTestVariavelUniformeNegativo =
        QStringLiteral("SELECT FLUID, FVTTAXA FROM FLUXOVARIAVELNOTEMPO WHERE FLUID = %1 AND FVTTAXA < 0").arg(id);
    g.sqlTestVariavelVariadoNegativo = QStringLiteral("SELECT S.FLUID, COUNT(V.EFTTAXA) FROM ESTACAODEFLUXOS S INNER "
                                                      "JOIN ESTACAOFLUXOVARTEMPO V ON S.EFLID = V.EFLID WHERE "
                                                      "S.FLUID = %1 AND V.EFTTAXA < 0 GROUP BY S.FLUID")
                                           .arg(id);

    const QString nos = QStringLiteral("INNER JOIN [NO] N ON (E.MALID = N.MALID AND E.NONUMERO = N.NONUMERO)");
    e.sqlPermanente = QStringLiteral("SELECT N.NOCOORDENADAX, N.NOCOORDENADAY, E.EFETAXA, E.NONUMERO FROM "
                                     "ESTACAOFLUXOSNOESP E %2 WHERE E.FLUID = %1 ORDER BY E.NONUMERO")
                          .arg(id, nos);
    e.sqlVariavelVariado = QStringLiteral("SELECT N.NOCOORDENADAX, N.NOCOORDENADAY, V.FVTTAXA, E.NONUMERO FROM "
                                          "(ESTACAOFLUXOSNOESP E INNER JOIN FLUXOSVARTEMPONOESP V ON E.EFEID = "
                                          "V.EFEID) %2 WHERE E.FLUID = %1 AND V.FVTPASSOTEMPO = :PASSOTEMPO ORDER BY "
                                          "E.NONUMERO")
                               .arg(id, nos);
    e.sqlTestVariavelVariado = QStringLiteral("SELECT E.EFEID, E.NONUMERO, COUNT(V.FVTPASSOTEMPO) FROM "
                                              "ESTACAOFLUXOSNOESP E LEFT JOIN FLUXOSVARTEMPONOESP V ON E.EFEID = "
                                              "V.EFEID WHERE E.FLUID = %1 GROUP BY E.EFEID, E.NONUMERO")
                                   .arg(id);
    e.sqlTestPermanenteNegativo =
        QStringLiteral("SELECT FLUID, EFETAXA FROM ESTACAOFLUXOSNOESP WHERE FLUID = %1 AND EFETAXA < 0").arg(id);
    e.sqlTestVariavelVariadoNegativo = QStringLiteral("SELECT E.FLUID, COUNT(V.FVTTAXA) FROM ESTACAOFLUXOSNOESP E "
                                                      "INNER JOIN FLUXOSVARTEMPONOESP V ON E.EFEID = V.EFEID WHERE "
                                                      "E.FLUID = %1 AND V.FVTTAXA < 0 GROUP BY E.FLUID")
                                           .arg(id);
}

TFluxosNosMH::Linha TFluxosNosMH::leParametros(int mdhid, int fluTipo, double tempoInicial)
{
    Linha l;
    TParamInfEmNos& g = l.geral;
    TParamInfEmNos& e = l.especifico;
    int& fluid = l.fluid;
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
        fluid = q.Fields(0).AsInteger();
        g.tipo = static_cast<uint8_t>(q.Fields(1).AsInteger());
        g.intervalo = q.Fields(2).AsFloat();
        g.distanciaMinima = q.Fields(3).AsFloat();
        g.potencia = opcional(q.Fields(4));
        g.valorUniforme = opcional(q.Fields(5));
        e.tipo = static_cast<uint8_t>(q.Fields(6).AsInteger());
        e.intervalo = q.Fields(7).AsFloat();
        e.potencia = 0.0;
        e.valorUniforme = 0.0;
    }
    DefineConsultas(fluid, g, e);
    return l;
}

TFluxosNosMH::TFluxosNosMH(const TNosMalha& Malha, int mdhid, int fluTipo, double tempoInicial,
                           TVerificacaoFluxo codigos)
    : TFluxosNosMH(Malha, leParametros(mdhid, fluTipo, tempoInicial), codigos)
{
}

TFluxosNosMH::TFluxosNosMH(const TNosMalha& Malha, const Linha& l, TVerificacaoFluxo codigos)
    : TFluxosNos(Malha, l.geral, l.especifico)
    , fFluid(l.fluid)
    , fCodigos(codigos)
{
}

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
    int controle = 0;
    if (kg == VariavelUniforme || kg == VariavelEstacoes) {
        controle = kg == VariavelUniforme ? c.ctrlIntervalo21 : c.ctrlIntervalo23;
        modelo.TestaCondicao(fgeral->IntervaloTempo() == 0, controle, c.codIntervalo,
                             QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com um "
                                            "valor maior que 0.")
                                 .arg(QString(), nome),
                             ModelMessage::Erro, mbYes);
        modelo.TestaCondicao(fgeral->DadosInsuficientesCobrirSimulacao(modelo.TempoTotalModelo()), controle,
                             c.codCobertura,
                             QStringLiteral("A lista de dados de %1 é insuficiente para a duração da simulação.")
                                 .arg(nome),
                             ModelMessage::Erro, mbYes);
    }
    if (kg == PermanenteEstacoes || kg == VariavelEstacoes) {
        controle = kg == PermanenteEstacoes ? c.ctrlPotencia13 : c.ctrlPotencia23;
        modelo.TestaCondicao(!fgeral->Potencia().has_value(), controle, 34,
                             QStringLiteral("A potência da %1 é de preencimento obrigatório.").arg(nome),
                             ModelMessage::Erro, mbYes);
    }
    if (c.codNegativoGeral == 0)
        return;
    const QString negativo = QStringLiteral("Há valores de taxas de %1 negativas. O Corvane opera com taxas (mm/h) de "
                                            "precipitação (P) e de evaporação (E) positivas, pois faz contas tipo P – "
                                            "E. Considera módulo do valor e continua?")
                                 .arg(nome.left(1).toUpper() + nome.mid(1));
    if (kg == PermanenteEstacoes || kg == VariavelUniforme || kg == VariavelEstacoes)
        modelo.TestaCondicao(temNegativo(*fgeral), controle, c.codNegativoGeral, negativo, ModelMessage::Erro, mbYes);
    if (ke == PermanenteNos || ke == VariavelNos)
        modelo.TestaCondicao(temNegativo(*fespecifico), controle, c.codNegativoEspecifico, negativo,
                             ModelMessage::Erro, mbYes);
}

TPrecipitacao::TPrecipitacao(const TNosMalha& Malha, int mdhid, double tempoInicial)
    : TFluxosNosMH(Malha, mdhid, 3, tempoInicial, {"precipitação", 25, 26, 33, 34, 41, 42, 1034, 1034})
{
}

void TPrecipitacao::ConsideraModulo()
{
    for (double& v : fValor)
        v = std::fabs(v);
}

TEvaporacao::TEvaporacao(const TNosMalha& Malha, int mdhid, double tempoInicial)
    : TFluxosNosMH(Malha, mdhid, 2, tempoInicial, {"evaporação", 22, 23, 30, 31, 39, 40, 1035, 1034})
{
}

void TEvaporacao::ConsideraModulo()
{
    for (double& v : fValor)
        v = std::fabs(v);
}

TInfiltracao::TInfiltracao(const TNosMalha& Malha, int mdhid, double tempoInicial)
    : TFluxosNosMH(Malha, mdhid, 1, tempoInicial, {"infiltração", 28, 29, 36, 37, 43, 44, 0, 0})
{
}
