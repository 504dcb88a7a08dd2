/*
 * Keeps a scalar, and for wind a direction too, at the mesh nodes, either fixed at construction or
 * followed through a series of numbered samples. A steady distribution is filled once by the
 * constructor. A variable one holds a sliding window of three consecutive samples, which
 * LeProximoPasso moves on by one and interpola turns into node values for the requested time.
 * fPassoTempo is the number of the newest sample read, and 0 means that no window is loaded, so
 * Recupera or Inicializa must load one first. Sample p stands at (p - 1) * interval plus the time
 * origin, and the rest of the timing depends on this.
 */
#include "TInfEmNos.h"

#include "DatabaseError.h"
#include "Georeferencia.h"
#include "ModelEngines.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TModelo.h"
#include "TResultModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kGrau = 0.017453292519943295;

// Parabola through y1, y2 and y3 at s = 0, dt and 2*dt; dt must not be zero. The clamp stops
// overshoot: 0, 0, 10 at s = dt/2 gives -1.25, which becomes 0, so a rate cannot turn negative
// between non-negative samples. It also bounds the result when s runs past the window.
double parabola(double y1, double y2, double y3, double s, double dt)
{
    const double p = y1 + (-3 * y1 + 4 * y2 - y3) / (2 * dt) * s + (y1 - 2 * y2 + y3) / (2 * dt * dt) * s * s;
    return std::clamp(p, std::min({y1, y2, y3}), std::max({y1, y2, y3}));
}

void shift(std::vector<double>& t1, std::vector<double>& t2, const std::vector<double>& t3, std::size_t i)
{
    t1[i] = t2[i];
    t2[i] = t3[i];
}

} // namespace

// The result points into the mesh's coordinates and georeference, so the mesh must outlive it.
TNosMalha NosDaMalha(const TMalha& malha)
{
    TNosMalha m;
    m.numNos = malha.numNos;
    m.X = &malha.nos.X;
    m.Y = &malha.nos.Y;
    m.xMin = malha.xMin;
    m.xMax = malha.xMax;
    m.yMin = malha.yMin;
    m.yMax = malha.yMax;
    m.AnguloNorteX = malha.AnguloNorteX;
    m.geo = &malha.Georeferencia();
    return m;
}

TInfEmNos::TInfEmNos(const TNosMalha& Malha, const TParamInfEmNos& p, bool vento)
    : fVento(vento),
      fTipo(p.tipo),
      fTipoDirecao(p.tipoDirecao),
      fIntervaloTempo(p.intervalo),
      fPotencia(p.potencia),
      fDistanciaMinima(p.distanciaMinima),
      fConv(p.conv),
      fAjuste(p.ajuste),
      fAnguloNorteX(Malha.AnguloNorteX),
      fParam(p)
{
    using namespace TipoDistribuicao;
    const std::size_t n = std::max(Malha.numNos, 0);
    const std::size_t c = componentes();
    fValor.assign(n, 0.0);
    fAngulo.assign(n, 0.0);
    // Each sample holds one block of n per component: the node values first, the directions from
    // offset n on.
    for (auto* t : {&fValT1, &fValT2, &fValT3})
        t->assign(n * c, 0.0);
    if (Variavel()) {
        fSinDE.assign(n, 0.0);
        fCosDE.assign(n, 0.0);
        if (fVento) {
            for (auto* a : {&fSen1, &fSen2, &fSen3})
                a->assign(n, 0.0);
            // Sine 0 with cosine 1 is the angle zero, so an unfilled window still describes a
            // valid direction.
            for (auto* a : {&fCos1, &fCos2, &fCos3})
                a->assign(n, 1.0);
        }
    }
    if (fTipo == PermanenteUniforme && n > 0) {
        const double v = p.valorUniforme.value_or(0.0) * fConv;
        const double a = fVento ? DirVento(fAnguloNorteX, p.anguloUniforme.value_or(0.0)) : 0.0;
        std::fill(fValor.begin(), fValor.end(), v);
        std::fill(fAngulo.begin(), fAngulo.end(), a);
    }
    // A station series needs this read as well: it supplies the coordinates and keys that every
    // later sample is matched against.
    if (fTipo == PermanenteEstacoes || fTipo == PermanenteNos || fTipo == VariavelEstacoes || fTipo == VariavelNos)
        lePermanente(Malha);
    const QString arquivo = ProjectConnection().fileName();
    if (fTipo == VariavelEstacoes || fTipo == VariavelNos)
        fQry = std::make_unique<TConsultaAmostra>(arquivo, p.sqlVariavelVariado);
    if (fTipo == VariavelUniforme)
        fQry = std::make_unique<TConsultaAmostra>(arquivo, p.sqlVariavelUniforme);
    CalculaNumMaxInf();
}

TInfEmNos::~TInfEmNos() = default;

bool TInfEmNos::Variavel() const
{
    using namespace TipoDistribuicao;
    return fTipo == VariavelUniforme || fTipo == VariavelEstacoes || fTipo == VariavelNos;
}

double TInfEmNos::DirVento(double AnguloNorteX, double Valor) const
{
    // Subtracting Valor reverses the sense of rotation and the 180 turns the direction around.
    // With AnguloNorteX 90, a Valor of 30 gives 240 degrees, returned in radians. Other direction
    // types are only converted from degrees.
    if (fTipoDirecao == 1)
        return (180 - Valor + AnguloNorteX) * kGrau;
    return Valor * kGrau;
}

void TInfEmNos::espalha(const TNosMalha& Malha, double* destino)
{
    const int nEst = static_cast<int>(xEst.size());
    // Without stations destino keeps what it held.
    if (nEst == 0)
        return;
    modelEngines().marquel.ESTEMNOS(componentes() - 1, Malha.numNos, nEst, fDistanciaMinima, fPotencia.value_or(0.0),
                                    Malha.X->data(), Malha.Y->data(), xEst.data(), yEst.data(), pest.data(), destino);
}

void TInfEmNos::lePermanente(const TNosMalha& Malha)
{
    using namespace TipoDistribuicao;
    TADOQueryZv q(&ProjectConnection(), fParam.sqlPermanente);
    q.Open();
    const int n = q.RecordCount();
    const int numNos = Malha.numNos;
    const std::size_t c = componentes();
    // fValor is stretched for the directions while reading and cut back to one value per node at
    // the end. Nodes that no row names stay at zero.
    fValor.assign(static_cast<std::size_t>(numNos) * c, 0.0);
    if (fTipo == PermanenteNos) {
        for (; !q.Eof(); q.Next()) {
            const int k = q.Fields(3).AsInteger();
            // Node numbers in the table start at 1; rows outside the mesh are skipped.
            if (k < 1 || k > numNos)
                continue;
            fValor[k - 1] = q.Fields(2).AsFloat() * fConv;
            if (fVento)
                fValor[numNos + k - 1] = DirVento(fAnguloNorteX, q.Fields(4).AsFloat());
        }
    } else {
        pest.assign(static_cast<std::size_t>(n) * c, 0.0);
        xEst.assign(n, 0.0);
        yEst.assign(n, 0.0);
        fLida.assign(n, 0);
        for (int i = 0; !q.Eof(); q.Next(), ++i) {
            double x = q.Fields(0).AsFloat();
            double y = q.Fields(1).AsFloat();
            // Stations must be in the mesh's coordinates before they are stored, because espalha
            // and the validity check compare them with the nodes.
            if (Malha.geo)
                Malha.geo->ParaMetrico(x, y);
            xEst[i] = x;
            yEst[i] = y;
            pest[i] = q.Fields(2).AsFloat() * fConv;
            if (fVento)
                pest[n + i] = DirVento(fAnguloNorteX, q.Fields(4).AsFloat());
            // The key is the last column here and in the sample query, and its position in fChaves
            // is the station's index in pest, xEst and yEst.
            if (fTipo == VariavelEstacoes)
                fChaves.push_back(q.Fields(q.FieldCount() - 1).AsString().toStdString());
        }
        espalha(Malha, fValor.data());
    }
    if (fVento)
        std::copy(fValor.begin() + numNos, fValor.end(), fAngulo.begin());
    fValor.resize(numNos);
}

void TInfEmNos::CalculaNumMaxInf()
{
    if (!Variavel())
        return;
    const QString& sql =
        fTipo == TipoDistribuicao::VariavelUniforme ? fParam.sqlTestVariavelUniforme : fParam.sqlTestVariavelVariado;
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    if (q.Eof()) {
        fNumMaxInf = 0;
        return;
    }
    // The shortest series sets the limit, so that no station is asked for a sample it lacks:
    // counts of 40, 38 and 41 allow no more than 38.
    for (; !q.Eof(); q.Next())
        fNumMaxInf = std::min(fNumMaxInf, q.Fields(2).AsInteger());
}

void TInfEmNos::leAmostraEstacoes(const TNosMalha& Malha)
{
    const std::size_t n = xEst.size();
    // pest still holds the previous sample, so without these marks a station missing from this one
    // would silently repeat its old value.
    std::fill(fLida.begin(), fLida.end(), 0);
    const int chave = fQry->colunas() - 1;
    for (std::size_t row = 0; fQry->proxima(); ++row) {
        const char* k = fQry->texto(chave);
        // Rows normally come in the stations' order: try that one first.
        std::size_t i = row < n && fChaves[row] == k ? row : n;
        // Reached only when the order differs: with stations A, B, C and rows A, C, B, the second
        // row fails at B and the search finds C at index 2.
        for (std::size_t j = 0; i == n && j < n; ++j)
            if (fChaves[j] == k)
                i = j;
        if (i == n)
            throw corvane::ComponentError(QStringLiteral("A série de passo de tempo %1 traz a estação %2, que não "
                                                         "está entre as estações da distribuição.")
                                              .arg(fPassoTempo)
                                              .arg(QString::fromUtf8(k)));
        pest[i] = fQry->valor(2) * fConv;
        if (fVento)
            pest[n + i] = DirVento(fAnguloNorteX, fQry->valor(4));
        fLida[i] = 1;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!fLida[i])
            throw corvane::ComponentError(QStringLiteral("A estação %1 não tem valor no passo de tempo %2 da série.")
                                              .arg(QString::fromStdString(fChaves[i]))
                                              .arg(fPassoTempo));
    espalha(Malha, fValT3.data());
}

// fValT3 still holds the previous sample on entry, so a node without a row in this one keeps its
// last value.
void TInfEmNos::leAmostraNos(int numNos)
{
    while (fQry->proxima()) {
        const int k = static_cast<int>(fQry->valor(3));
        if (k < 1 || k > numNos)
            continue;
        fValT3[k - 1] = fQry->valor(2) * fConv;
        if (fVento)
            fValT3[numNos + k - 1] = DirVento(fAnguloNorteX, fQry->valor(4));
    }
}

// The sines and cosines of the directions move with the window, so that a
// retrieval inside it costs no trigonometry but the final angle.
void TInfEmNos::guardaDirecoes(int nos)
{
    // fValor has one entry per node here, which makes its size the offset of the directions in
    // fValT3. That sample must already be read.
    const std::size_t n = fValor.size();
    for (int j = 0; j < nos; ++j) {
        fSen1[j] = fSen2[j];
        fSen2[j] = fSen3[j];
        fSen3[j] = std::sin(fValT3[n + j]);
        fCos1[j] = fCos2[j];
        fCos2[j] = fCos3[j];
        fCos3[j] = std::cos(fValT3[n + j]);
    }
}

void TInfEmNos::LeProximoPasso(const TNosMalha& Malha)
{
    ++fPassoTempo;
    const int numNos = Malha.numNos;
    if (fTipo == TipoDistribuicao::VariavelUniforme) {
        // A uniform series uses just the first entry of each block, so only those move. If the
        // step has no row, the newest value is repeated.
        shift(fValT1, fValT2, fValT3, 0);
        if (fVento)
            shift(fValT1, fValT2, fValT3, numNos);
        fQry->abre(fPassoTempo);
        if (fQry->proxima()) {
            fValT3[0] = fQry->valor(0) * fConv;
            if (fVento)
                fValT3[numNos] = DirVento(fAnguloNorteX, fQry->valor(1));
        }
        fQry->fecha();
        if (fVento)
            guardaDirecoes(std::min(numNos, 1));
        return;
    }
    // The older pair must move first, or the second sample would be lost.
    std::copy(fValT2.begin(), fValT2.end(), fValT1.begin());
    std::copy(fValT3.begin(), fValT3.end(), fValT2.begin());
    fQry->abre(fPassoTempo);
    // The statement lets go of the file even when a sample is refused.
    struct Fecha {
        TConsultaAmostra& q;
        ~Fecha() { q.fecha(); }
    } fecha{*fQry};
    if (fTipo == TipoDistribuicao::VariavelEstacoes)
        leAmostraEstacoes(Malha);
    else
        leAmostraNos(numNos);
    if (fVento)
        guardaDirecoes(numNos);
}

void TInfEmNos::interpola(int nos, double s, double dt)
{
    for (int j = 0; j < nos; ++j) {
        fValor[j] = parabola(fValT1[j], fValT2[j], fValT3[j], s, dt);
        if (!fVento)
            continue;
        // Directions are interpolated as sine and cosine because angles jump at the full turn:
        // halfway between 350 and 10 degrees lies 0, not 180. atan2 needs only their ratio and
        // signs, so they need not form a unit vector.
        fSinDE[j] = parabola(fSen1[j], fSen2[j], fSen3[j], s, dt);
        fCosDE[j] = parabola(fCos1[j], fCos2[j], fCos3[j], s, dt);
        fAngulo[j] = std::atan2(fSinDE[j], fCosDE[j]);
    }
}

void TInfEmNos::Recupera(const TNosMalha& Malha, double tempoModelo, double tempoDecorrido, double ajuste,
                         int passoTempoDado)
{
    if (!Variavel())
        return;
    const double dt = fIntervaloTempo;
    double a = ajuste;
    // One interval after the newest sample the cycle starts again: the window is dropped, to be
    // reloaded from the cycle's first step, and the origin moves on by the cycle length. With
    // interval 600, start step 10 and length 3600, reading stops at sample 16, and at 9600 + a
    // sample 11 takes over at exactly that time.
    if (fTamCiclo > 0 && fPassoTempo != 0 && tempoModelo >= dt * fPassoTempo + a) {
        passoTempoDado = fPassoTempoInicioCiclo;
        fPassoTempo = 0;
        a += fTamCiclo;
        fAjuste = a;
    }
    if (fPassoTempo == 0) {
        if (passoTempoDado >= 0) {
            fPassoTempo = passoTempoDado;
        } else if (dt > 0) {
            fPassoTempo = static_cast<int32_t>(std::trunc(tempoDecorrido / dt));
            // Leaves room for a full window of three samples before the series ends.
            if (fNumMaxInf < fPassoTempo + 3)
                fPassoTempo = fNumMaxInf - 3;
            fPassoTempo = std::max(fPassoTempo, 0);
        }
        // Two reads here and normally a third in the loop below fill the window. For interval
        // 3600, origin 0 and time 7200, the step starts at 2, samples 3 and 4 are read, then 5,
        // and the window begins at 7200.
        LeProximoPasso(Malha);
        LeProximoPasso(Malha);
    }
    // Read until the window covers the time (several samples when the
    // retrievals come less often than the series interval).
    double b = dt * (fPassoTempo - 3) + a;
    // Reading also stops at the end of the series or of the cycle; later times are then
    // interpolated from the last window, within its clamp.
    while (dt > 0 && tempoModelo >= b + dt && fPassoTempo < fNumMaxInf &&
           (fTamCiclo == 0 || fTamCiclo > dt * (fPassoTempo - fPassoTempoInicioCiclo))) {
        LeProximoPasso(Malha);
        b += dt;
    }
    // parabola divides by dt.
    if (!(dt > 0))
        return;
    const bool uniforme = fTipo == TipoDistribuicao::VariavelUniforme;
    // A uniform series is interpolated at the first node and copied to the others.
    interpola(uniforme ? std::min<int>(1, Malha.numNos) : Malha.numNos, tempoModelo - b, dt);
    if (uniforme && !fValor.empty()) {
        std::fill(fValor.begin() + 1, fValor.end(), fValor[0]);
        if (fVento)
            std::fill(fAngulo.begin() + 1, fAngulo.end(), fAngulo[0]);
    }
}

void TInfEmNos::Inicializa(const TModelo& modelo, const TResultModelo& cv, const TNosMalha& Malha, double tempo)
{
    const double dt = fIntervaloTempo;
    if (dt == 0)
        return;
    const double T0 = modelo.TempoInicialModelo();
    const double h = modelo.passoTempoExecucaoModelo();
    const double e = (tempo - T0) - h;
    fTamCiclo = cv.UsaCiclo() ? cv.TfCiclo() - cv.TiCiclo() : 0.0;
    int k = 0;
    if (fTamCiclo > 0) {
        const double L = fTamCiclo;
        const int c1 = static_cast<int>(std::trunc(e / L));
        const int c0 = static_cast<int>(std::trunc((e - h) / L));
        // Within the same cycle a loaded window stays in use; it is placed anew only when the last
        // step crossed into another cycle or nothing is loaded.
        if (c1 != c0 || fPassoTempo == 0) {
            fAjuste = -cv.TiCiclo();
            // The position inside the cycle, counted from its start, gives the step. With length
            // 3600, e = 4500, start 7200 and interval 600 it is (900 + 7200) / 600, so 13. The cap
            // keeps three samples before the cycle's end.
            k = std::min(static_cast<int>(std::trunc(((e / L - c1) * L + cv.TiCiclo()) / dt)),
                         static_cast<int>(std::trunc(cv.TfCiclo() / dt)) - 3);
            fPassoTempoInicioCiclo = static_cast<int32_t>(std::trunc(cv.TiCiclo() / dt));
            // A window whose first sample is k + 1 has fPassoTempo = k + 3, so it need not be read
            // again.
            if (k != fPassoTempo - 3)
                fPassoTempo = 0;
        }
    } else if (fPassoTempo == 0) {
        k = static_cast<int>(std::trunc((e + cv.TempoInicialModelo() - T0) / dt));
    }
    if (fPassoTempo == 0) {
        // Sets the origin so that sample k + 1 falls exactly on e.
        fAjuste = e - k * dt;
        Recupera(Malha, tempo, fAjuste + e, fAjuste, k);
    }
}

bool TInfEmNos::DadosInsuficientesCobrirSimulacao(double TempoTotalModelo) const
{
    if (!Variavel())
        return true;
    // N samples span N - 1 intervals: 25 hourly samples cover 24 hours.
    return TempoTotalModelo > (fNumMaxInf - 1.0) * fIntervaloTempo;
}

bool TInfEmNos::ExisteApenas1Estacao() const
{
    using namespace TipoDistribuicao;
    if (fTipo != PermanenteEstacoes && fTipo != VariavelEstacoes && fTipo != VariavelNos)
        return false;
    // Without a counting query the stations already loaded decide; having none also gives true.
    if (fParam.sqlNumeroEstacoes.isEmpty())
        return xEst.size() < 2;
    TADOQueryZv q(&ProjectConnection(), fParam.sqlNumeroEstacoes);
    q.Open();
    return q.Eof() || q.Fields(0).AsInteger() < 2;
}

bool TInfEmNos::ExisteEstacoesInvalidas(const TNosMalha& M) const
{
    using namespace TipoDistribuicao;
    if (fTipo != PermanenteEstacoes && fTipo != VariavelEstacoes)
        return false;
    // Stations may lie outside the mesh's bounding box by up to its own width or height on each
    // side: for x from 100 to 300, anything from -100 to 500 is accepted.
    for (std::size_t i = 0; i < xEst.size(); ++i)
        if (xEst[i] < 2 * M.xMin - M.xMax || yEst[i] < 2 * M.yMin - M.yMax || xEst[i] > 2 * M.xMax - M.xMin ||
            yEst[i] > 2 * M.yMax - M.yMin)
            return true;
    return false;
}
