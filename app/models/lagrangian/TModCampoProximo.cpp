/*
 * Builds the near-field model from its parameters and the project database, and checks it before a
 * run. The constructor prepares the weather data first and then creates one outfall per EMISSARIO
 * row, in the mesh's georeference. Verifica puts its conditions to the particle model through
 * TestaCondicao, going from start date and interval to the outfalls and then the weather. Whether
 * radiacaoSolar exists decides which weather data is checked: the radiation itself, or dew point
 * and cloud cover.
 */
#include "TModCampoProximo.h"

#include "ControlesDriftan.h"
#include "ModeloParticulas.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <cmath>

// Only the address of what malha.Local() refers to is kept, so that object must outlive this
// model.
TModCampoProximo::TModCampoProximo(const TParamCampoProximo& p, const TMalha& malha)
    : dataInicial(p.dtInic),
      local(&malha.Local()),
      intervaloTempo(p.intTempo),
      ctecobNebulosa(p.CobNeb),
      ctetempPtoOrvalho(p.tpo)
{
    // The pointer stays null when the engine computes the radiation, and Verifica takes that null
    // as the sign that dew point and cloud cover are needed.
    if (p.CalcRadiacaoSolar != 1)
        radiacaoSolar = std::make_unique<TRadiacaoSolar>(p.mtlid, p.intTempoRadSolar);
    // A null QVariant converts to 0 here. The constant is therefore also kept as a QVariant, where
    // Verifica can still tell a missing value from a real 0; cloud cover works the same way.
    tempPtoOrvalho = std::make_unique<TInfTemporal>(
        static_cast<uint8_t>(p.tipoDistTPO), std::vector<double>{p.tpo.toDouble()}, p.intTempoTpo,
        QStringLiteral("SELECT EPOTEMPERATURA FROM EMISSARIOPONTOORVALHO WHERE MTLID=%1 ORDER BY EPOPASSOTEMPO")
            .arg(p.mtlid),
        1);
    cobNebulosa = std::make_unique<TInfTemporal>(
        static_cast<uint8_t>(p.tipoDistCobNEb), std::vector<double>{p.CobNeb.toDouble()}, p.intTempoCobNeb,
        QStringLiteral("SELECT ECNCOBERTNEBULOSA FROM EMISSARIOCOBNEBULOSA WHERE  MTLID=%1 ORDER BY ECNPASSOTEMPO")
            .arg(p.mtlid),
        1);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM EMISSARIO WHERE MTLID=%1").arg(p.mtlid));
    q.Open();
    numEmissarios = q.RecordCount();
    for (; !q.Eof(); q.Next())
        emissarios.push_back(std::make_unique<TTubulacaoDifusora>(q, malha.Georeferencia()));
}

TModCampoProximo::~TModCampoProximo() = default;

int TModCampoProximo::numTempos(double TI, double TF, double intervalo)
{
    // Both ends count: from 0 to 3600 at an interval of 1000 the result is floor(3.6) + 1 = 4, for
    // 0, 1000, 2000 and 3000. The interval must be positive.
    return static_cast<int>(std::floor((TF - TI) / intervalo)) + 1;
}

double TModCampoProximo::diaDoAno(const QDateTime& d)
{
    const QTime t = d.time();
    // dayOfYear starts at 1 and the time of day adds the fraction, so 2 January 06:00 gives 2.25.
    return d.date().dayOfYear() + (t.msecsSinceStartOfDay() / 86400000.0);
}

void TModCampoProximo::Verifica(ModeloParticulas& ml) const
{
    if (numEmissarios == 0)
        return;
    // Day 0 of the date count used by dataInicialHidro below; a start date equal to it is treated
    // as not filled in.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    ml.TestaCondicao(!dataInicial.isValid() || dataInicial == zero, kControlesDriftan(38), 100,
                     QStringLiteral("A data Inicial é de preenchimento obrigatório."), ModelMessage::Erro, mbYes);
    const double dias = zero.msecsTo(dataInicial) / 86400000.0;
    // The tolerance of 1e-9 day is about 0.09 ms, so it absorbs rounding while a difference of one
    // millisecond still raises the question.
    ml.TestaCondicao(std::abs(dias - ml.dataInicialHidro()) > 1e-9, kControlesDriftan(38), 1310,
                     QStringLiteral("A data inicial do campo próximo esta diferente da data inicial do modelo "
                                    "hidrodinâmico. Continua?"),
                     ModelMessage::Erro, mbYes);
    ml.TestaCondicao(intervaloTempo == 0, kControlesDriftan(39), 101,
                     QStringLiteral("A intervalo de tempo do campo próximo é de preenchimento obrigatório."),
                     ModelMessage::Erro, mbYes);
    for (const auto& e : emissarios)
        e->Verifica(ml);
    if (radiacaoSolar) {
        radiacaoSolar->Verifica(ml);
        return;
    }
    // Dew point, then cloud cover: a series needs an interval and the
    // model's length, a constant needs a value.
    struct Clima {
        const TInfTemporal& serie;
        const QVariant& constante;
        int ctrlIntervalo, ctrlDuracao, codDuracao, ctrlValor;
        QString intervalo, duracao, valor;
    };
    const Clima climas[] = {
        {*tempPtoOrvalho, ctetempPtoOrvalho, kControlesDriftan(54), kControlesDriftan(49), 321, kControlesDriftan(47),
         QStringLiteral("O intervalo de tempo de temperatura de ponto de orvalho deve ser maior que 0."),
         QStringLiteral("O modelo de campo próximo não possui informações de temperatura de ponto de orvalho "
                        "suficientes."),
         QStringLiteral("A temperatura do ponto de orvalho é de preenchimento obrigatório.")},
        {*cobNebulosa, ctecobNebulosa, kControlesDriftan(55), kControlesDriftan(50), 322, kControlesDriftan(48),
         QStringLiteral("O intervalo de tempo da cobertura nebulosa deve ser maior que 0."),
         QStringLiteral("O modelo de campo próximo não possui informações de cobertura nebulosa suficientes."),
         QStringLiteral("A percentagem de cobertura de nebulosa é de preenchimento obrigatório.")},
    };
    const double duracao = ml.TempoFinalModelo() - ml.TempoInicialModelo();
    for (const Clima& c : climas) {
        const bool serie = c.serie.tipo == 2;
        // Written as a negation so that a NaN interval is reported too, which a <= 0 test would
        // let pass.
        ml.TestaCondicao(serie && !(c.serie.intTempo > 0), c.ctrlIntervalo, 321, c.intervalo, ModelMessage::Erro,
                         mbYes);
        // With NumMaxInf 24 and an interval of 3600 s the series covers 86400 s: a run of exactly
        // that length passes, one of 90000 s is reported.
        ml.TestaCondicao(serie && c.serie.NumMaxInf * c.serie.intTempo < duracao, c.ctrlDuracao, c.codDuracao,
                         c.duracao, ModelMessage::Erro, mbYes);
        ml.TestaCondicao(!serie && c.constante.isNull(), c.ctrlValor, 100, c.valor, ModelMessage::Erro, mbYes);
    }
}
