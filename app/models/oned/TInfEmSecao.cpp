/*
 * Loads per-section values and, for a variable kind, adds an interpolated series to each entry's
 * constant. A descendant's constructor calls carrega, which builds the entries, matches the series
 * to them by section key and prepares the window. ExistemValoresSuficientes and SecaoIncompleta
 * report from those counts without touching the database. Recupera then lets the window pull the
 * steps it needs through lePasso and refreshes fValor.
 */
#include "TInfEmSecao.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

// Reads nothing here: carrega calls a virtual method, and from this constructor the call would
// reach only the empty base version.
TInfEmSecao::TInfEmSecao(const TSecoes& secoes, int modeloID, int tipo, double intervaloTempo,
                         double tempoInicialModelo, const TSqlInfEmSecao& sql)
    : fSecoes(secoes),
      fModeloID(modeloID),
      fSql(sql),
      fTipo(tipo),
      fIntervaloTempo(intervaloTempo),
      fTempoInicialModelo(tempoInicialModelo)
{
}

void TInfEmSecao::carrega()
{
    TADOQueryZv q(&ProjectConnection(), fSql.permanente.arg(fModeloID));
    q.Open();
    fNumInf = q.RecordCount();
    fPos.assign(fNumInf, -1);
    fSecaoID.assign(fNumInf, 0);
    fValorCte.assign(fNumInf, 0.0);
    fNumValores.assign(fNumInf, 0);
    if (fNumInf == 0)
        fTipo = 1;
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        fSecaoID[i] = q.Fields(0).AsInteger();
        fPos[i] = fSecoes.BuscaPosicao(fSecaoID[i]);
        fValorCte[i] = orZero(q.Fields(1));
        // When a key repeats, emplace keeps the first entry.
        fEntrada.emplace(fSecaoID[i], i);
        LeLinhaPermanente(q, i);
    }
    fValor = fValorCte;
    if (fTipo != 2)
        return;

    // Values per section: each series is matched to its entry by key.
    TADOQueryZv c(&ProjectConnection(), fSql.contagem.arg(fModeloID));
    c.Open();
    for (; !c.Eof(); c.Next()) {
        const int32_t id = c.Fields(0).AsInteger();
        const int32_t n = c.Fields(1).AsInteger();
        // Distinct steps that start at 1 and end at their own count have no gap; steps 1, 2, 4
        // give a count of 3 against a last step of 4.
        const bool semLacuna = c.Fields(2).AsInteger() == 1 && c.Fields(3).AsInteger() == n;
        const auto it = fEntrada.find(id);
        if (it == fEntrada.end() || !semLacuna)
            fSemEntrada.push_back(id);
        if (it != fEntrada.end())
            fNumValores[it->second] = n;
        fNumPassos = std::max(fNumPassos, n);
    }
    fVisto.assign(fNumInf, 0);
    // Comes last because it hands the final fNumInf and fNumPassos to the window.
    Inicializa();
}

bool TInfEmSecao::ExistemValoresSuficientes(double tempoSimulacao) const
{
    if (fTipo != 2)
        return true;
    for (int j = 0; j < fNumInf; ++j) {
        const int32_t n = fNumValores[j];
        // 5 values at 3600 s cover 14400 s; an entry without a series sets no limit.
        if (n > 0 && tempoSimulacao - fTempoInicialModelo > (n - 1) * fIntervaloTempo + 1e-6)
            return false;
    }
    return true;
}

QString TInfEmSecao::nomeEntrada(int j) const
{
    const int p = fPos[j];
    return p >= 0 ? fSecoes.fNome[p] : QString::number(fSecaoID[j]);
}

QString TInfEmSecao::SecaoIncompleta() const
{
    // An unknown section matters for the permanent kind too, so this test precedes the kind test.
    for (int j = 0; j < fNumInf; ++j)
        if (fPos[j] < 0)
            return nomeEntrada(j);
    if (fTipo != 2)
        return {};
    if (!fSemEntrada.empty()) {
        const auto it = fEntrada.find(fSemEntrada.front());
        return it != fEntrada.end() ? nomeEntrada(it->second) : QString::number(fSemEntrada.front());
    }
    // Compares with the longest series: lengths 10, 10 and 8 name the third entry.
    for (int j = 0; j < fNumInf; ++j)
        if (fNumValores[j] > 0 && fNumValores[j] < fNumPassos)
            return nomeEntrada(j);
    return {};
}

// An entry without series keeps its permanent value (its series part is 0).
void TInfEmSecao::lePasso(int32_t passo, std::vector<double>& valores)
{
    const void* linha = QThread::currentThread();
    // The thread's address serves as its identity; a call from another thread replaces the query
    // with one created there.
    if (!fQrySerie || fLinhaSerie != linha) {
        fQrySerie = std::make_unique<TConsultaAmostra>(ProjectConnection().fileName(), fSql.variavel.arg(fModeloID));
        fLinhaSerie = linha;
    }
    TConsultaAmostra& q = *fQrySerie;
    q.abre(passo);
    std::fill(fVisto.begin(), fVisto.end(), 0);
    while (q.proxima()) {
        const auto it = fEntrada.find(static_cast<int32_t>(q.valor(0)));
        if (it == fEntrada.end())
            continue;
        valores[it->second] = q.valor(1);
        fVisto[it->second] = 1;
    }
    // Closed before the completeness check, so the exception below does not leave the query open.
    q.fecha();
    if (passo > fNumPassos)
        return; // past the end the window keeps its samples
    for (int j = 0; j < fNumInf; ++j)
        if (fNumValores[j] > 0 && !fVisto[j])
            throw std::runtime_error(
                QStringLiteral("A série da seção %1 não tem o passo %2.").arg(nomeEntrada(j)).arg(passo).toStdString());
}

void TInfEmSecao::Recupera(double tempo)
{
    if (fTipo != 2)
        return;
    // The window has to cover the time before valor interpolates in it.
    fJanela.cobre(tempo, [this](int32_t passo, std::vector<double>& v) { lePasso(passo, v); });
    for (int j = 0; j < fNumInf; ++j)
        fValor[j] = fValorCte[j] + (fNumValores[j] > 0 ? fJanela.valor(j, tempo) : 0.0);
}
