/*
 * Reads an outfall's depths in ascending order with their salinity and temperature, and returns
 * the whole profile for a requested time. With tipo 2 a second query per depth fetches its samples
 * by time step; otherwise the depth row itself supplies the single value. getSalTemp interpolates
 * linearly between samples, while Verifica compares the series with the run's length and the
 * depths with the outfall's.
 */
#include "TPerfilTempSal.h"

#include "ControlesDriftan.h"
#include "ModeloParticulas.h"
#include "TADOQueryZv.h"
#include "TTubulacaoDifusora.h"
#include "TdmKqz.h"

TPerfilTempSal::TPerfilTempSal(int emiid, uint8_t tipo_, double intTempo_) : tipo(tipo_), intTempo(intTempo_)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT EPMPROFUNDIDADE,EPMID,EPMSALINIDADE,EPMTEMPERATURA FROM EMISSARIOPROFMEDICAO "
                                 "WHERE EMIID=%1 ORDER BY EPMPROFUNDIDADE")
                      .arg(emiid));
    q.Open();
    numProf = q.RecordCount();
    item.resize(numProf);
    NumMaxInf.assign(numProf, 0);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        item[i].Prof = q.Fields(0).AsFloat();
        // NumMaxInf stays 0 for a permanent profile; Verifica reads it only for tipo 2.
        if (tipo != 2) {
            item[i].Sal = {q.Fields(2).AsFloat()};
            item[i].Temp = {q.Fields(3).AsFloat()};
            continue;
        }
        TADOQueryZv s(&ProjectConnection(),
                      QStringLiteral("SELECT ETSSALINIDADE,ETSTEMPERATURA,ETSPASSOTEMPO FROM EMISSARIOTEMPSAL WHERE "
                                     "EPMID=%1 ORDER BY ETSPASSOTEMPO")
                          .arg(q.Fields(1).AsInteger()));
        s.Open();
        for (; !s.Eof(); s.Next()) {
            item[i].Sal.push_back(s.Fields(0).AsFloat());
            item[i].Temp.push_back(s.Fields(1).AsFloat());
        }
        NumMaxInf[i] = s.RecordCount();
    }
}

// One interval index for every depth (from the first depth's samples); a
// series of fewer than two samples or without an interval keeps its first
// sample.
void TPerfilTempSal::getSalTemp(double tempo, double* prof1, double* sal1, double* temp1) const
{
    const int n = numProf > 0 ? static_cast<int>(item[0].Sal.size()) : 0;
    const bool serie = tipo == 2 && n >= 2 && intTempo > 0;
    int c = serie ? static_cast<int>(tempo / intTempo) : 0;
    // The index stops at the last interval, so later times extrapolate the line through the last
    // two samples: with 3 samples at 600 s, tempo 1500 gives c = 2, lowered to 1.
    if (serie && c >= n - 1)
        c = n - 2;
    auto valor = [&](const std::vector<double>& s) {
        // A depth with fewer samples than the first may not reach this interval; it falls back to
        // its own first sample, or to 0 when it has none, instead of reading past the end.
        if (!serie || static_cast<int>(s.size()) < c + 2)
            return s.empty() ? 0.0 : s[0];
        // Slope times tempo plus the intercept at time 0. With s[1] = 10, s[2] = 16, c = 1 and an
        // interval of 600, tempo 900 gives 9 + (20 - 16) = 13, halfway between the two.
        return (s[c + 1] - s[c]) / intTempo * tempo + ((c + 1) * s[c] - c * s[c + 1]);
    };
    for (int i = 0; i < numProf; ++i) {
        prof1[i] = item[i].Prof;
        sal1[i] = valor(item[i].Sal);
        temp1[i] = valor(item[i].Temp);
    }
}

void TPerfilTempSal::Verifica(ModeloParticulas& ml, const TTubulacaoDifusora& tubDif) const
{
    const double duracao = ml.TempoFinalModelo() - ml.TempoInicialModelo();
    if (tipo == 2)
        for (int i = 0; i < numProf; ++i)
            ml.TestaCondicao(NumMaxInf[i] * intTempo < duracao, kControlesDriftan(42), 307,
                             QStringLiteral("A tubulação difusora %1 não possui dados de temperatura e salinidade "
                                            "suficientes na profundidade %2.")
                                 .arg(tubDif.nome, QString::asprintf("%g", item[i].Prof)),
                             ModelMessage::Erro, mbYes);
    ml.TestaCondicao(
        numProf < 2, kControlesDriftan(42), 308,
        QStringLiteral("A tubulação difusora %1 deve ter pelo menos 2 profundidades definidas.").arg(tubDif.nome),
        ModelMessage::Erro, mbYes);
    // The numProf > 0 guard, here and in the next check, keeps item from being indexed when the
    // profile is empty.
    ml.TestaCondicao(
        numProf > 0 && item[0].Prof != 0, kControlesDriftan(42), 308,
        QStringLiteral("A tubulação difusora %1 deve ter a primeira profundidade igual a 0.").arg(tubDif.nome),
        ModelMessage::Erro, mbYes);
    // The query's ascending order makes the last entry the deepest. An outfall at 20 m with a last
    // depth of 15 m is reported; equal depths pass.
    ml.TestaCondicao(numProf > 0 && tubDif.profundidade > item[numProf - 1].Prof, kControlesDriftan(42), 308,
                     QStringLiteral("A tubulação difusora %1 deve ter a última profundidade >= a profundidade da "
                                    "tubulação difusora (%2).")
                         .arg(tubDif.nome, QString::asprintf("%g", tubDif.profundidade)),
                     ModelMessage::Erro, mbYes);
}
