// The checks of a wave propagation model, in the order they run. A failed
// check with a code below 1000 stops the list; the direction question asks
// and goes on after a yes.
#include "TSwelkin.h"

#include "ControlesPropagacao.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLargo = QStringLiteral("Modelo de Propagação de Ondas ao Largo");

// The texts shared by the local and the offshore grid; %s is empty for the
// local grid and names the offshore model right after "(LTC)", "(LIO)" or
// "Delta-LIO".
QString textoComprimentoLTC(const QString& s)
{
    return QStringLiteral("O comprimento do Lado Transverso à Costa (LTC)%1 não pode ser 0.").arg(s);
}
QString textoLinhasLTC(const QString& s)
{
    return QStringLiteral("O número de linhas do Lado Transverso à Costa (LTC)%1 não pode ser 0.").arg(s);
}
QString textoComprimentoLIO(const QString& s)
{
    return QStringLiteral("O comprimento do Lado de Incidência de Ondas (LIO)%1 não pode ser 0.").arg(s);
}
QString textoLinhasLIO(const QString& s)
{
    return QStringLiteral("O número de linhas do Lado de Incidência de Ondas (LIO)%1 não pode ser 0.").arg(s);
}
QString textoSubdivisoes(const QString& s)
{
    return QStringLiteral("O número de subdivisões de Delta-LIO%1 não pode ser 0.").arg(s);
}

} // namespace

void TSwelkin::Verifica(bool iraExecutar, bool acopladoKelvra)
{
    setCodErro(0);
    fmsgErro.clear();
    if (!acopladoKelvra)
        EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        verificaGrades();
        verificaOndas(acopladoKelvra);
        verificaLargo();
        verificaJanela();
        verificaPontos();
        // Waves of the model's own (a coupled model gets them from its script).
        TestaCondicao(!fAcoplado && (!fOnda || fOnda->GetNumFreqs() == 0), kControlesSwelkin(30), 30,
                      QStringLiteral("Não foi definido nenhum campo de onda."), 0, TMsgDlgBtn(0));
        TestaCondicao(!fAcoplado && (!fOnda || fOnda->amp.empty()), kControlesSwelkin(31), 31,
                      QStringLiteral("Especifique uma amplitude."), 0, TMsgDlgBtn(0));
        TestaCondicao(fCoefAmortFundo < 0.001 || fCoefAmortFundo > 0.1, kControlesSwelkin(11), 11,
                      QStringLiteral("O coeficiente de amortecimento do fundo deve ser um valor entre 0.1 e 0.001."), 0,
                      TMsgDlgBtn(0));
        TestaCondicao(fGradeBat.numDivX == 0, kControlesSwelkin(12), 12,
                      QStringLiteral("O número de subdivisões em X da grade de batimetria não pode ser 0."), 0,
                      TMsgDlgBtn(0));
        TestaCondicao(fGradeBat.numDivY == 0, kControlesSwelkin(13), 13,
                      QStringLiteral("O número de subdivisões em Y da grade de batimetria não pode ser 0."), 0,
                      TMsgDlgBtn(0));
        TestaCondicao(fICUR == 1 && fGradeCor.numDivX == 0, kControlesSwelkin(14), 14,
                      QStringLiteral("O número de subdivisões em X da grade de correntes não pode ser 0."), 0,
                      TMsgDlgBtn(0));
        TestaCondicao(fICUR == 1 && fGradeCor.numDivY == 0, kControlesSwelkin(15), 15,
                      QStringLiteral("O número de subdivisões em Y da grade de correntes não pode ser 0."), 0,
                      TMsgDlgBtn(0));
        verificaGPO();
    } catch (const corvane::EAbort&) {
        if (acopladoKelvra)
            throw;
    }
    if (!acopladoKelvra)
        EnviaMensagem(ModelMessage::FimVerificacao, !iraExecutar || codErro() > 0 ? 1 : 0, codErro() == 0 ? 0 : 1);
}

// The local grid's sides and the last lines of the result window. A side
// needs two lines at least: its spacing is its length over lines - 1.
void TSwelkin::verificaGrades()
{
    const TMsgDlgBtn b = TMsgDlgBtn(0);
    TestaCondicao(fLTC == 0, kControlesSwelkin(1), 1, textoComprimentoLTC(QString()), 0, b);
    TestaCondicao(fMR < 2, kControlesSwelkin(2), 2, textoLinhasLTC(QString()), 0, b);
    TestaCondicao(fLIO == 0, kControlesSwelkin(3), 3, textoComprimentoLIO(QString()), 0, b);
    TestaCondicao(fNR < 2, kControlesSwelkin(4), 4, textoLinhasLIO(QString()), 0, b);
    TestaCondicao(fND == 0, kControlesSwelkin(5), 5, textoSubdivisoes(QString()), 0, b);
    TestaCondicao(fLinhaFinalLTC > fMR, kControlesSwelkin(11), 12,
                  QStringLiteral("A linha final da área de registros de resultados de LTC não pode ser maior que o "
                                 "número de linhas de LTC."),
                  0, b);
    TestaCondicao(fLinhaFinalLIO > fNR, kControlesSwelkin(12), 12,
                  QStringLiteral("A linha final da área de registros de resultados de LIO não pode ser maior que o "
                                 "número de linhas de LIO."),
                  0, b);
}

// Each component of a distributed wave field: a direction the grid serves
// badly is asked about, an amplitude beyond the steepness limit stops.
void TSwelkin::verificaOndas(bool acopladoKelvra)
{
    if (fiwave != 1 || !fOnda || fOnda->GetNumFreqs() == 0 || acopladoKelvra)
        return;
    const int32_t nf = fOnda->GetNumFreqs();
    for (int32_t i = 0; i < nf; ++i) {
        const double T = fOnda->freqs[static_cast<size_t>(i)];
        for (int32_t j = 0; j < fOnda->nwavs[static_cast<size_t>(i)]; ++j) {
            const size_t c = static_cast<size_t>(j) * nf + i;
            if (c >= fOnda->dir.size())
                break;
            const double direcao = fOnda->dir[c];
            TestaCondicao(direcao < -40 || direcao > 40, kControlesSwelkin(12), 1012,
                          Format(QStringLiteral("Pelo Ângulo LTC-Norte da GPO deste modelo, recomenda-se Azimute de "
                                                "onda incidente entre (%g)° e (%g)°. O Azimute dado pode gerar "
                                                "resultados imprecisos. Continua como está?"),
                                 {140 - fAnguloLTCNorte, 220 - fAnguloLTCNorte}),
                          0, TMsgDlgBtn(0));
            TestaCondicao(fOnda->amp[c] >= 0.111 * T * T, kControlesSwelkin(16), 16,
                          Format(QStringLiteral("A amplitude para a onda de período %g é maior que fisicamente "
                                                "possível"),
                                 {T}),
                          0, TMsgDlgBtn(0));
        }
    }
}

// The offshore grid of a model that runs one first.
void TSwelkin::verificaLargo()
{
    if (fiinput != 3)
        return;
    const TMsgDlgBtn b = TMsgDlgBtn(0);
    TestaCondicao(fLTCLargo == 0, kControlesSwelkin(6), 6, textoComprimentoLTC(kLargo), 0, b);
    TestaCondicao(fMRLargo < 2, kControlesSwelkin(7), 7, textoLinhasLTC(kLargo), 0, b);
    TestaCondicao(fLIOLargo == 0, kControlesSwelkin(8), 8, textoComprimentoLIO(kLargo), 0, b);
    TestaCondicao(fNRLargo < 2, kControlesSwelkin(9), 9, textoLinhasLIO(kLargo), 0, b);
    TestaCondicao(fNDLargo == 0, kControlesSwelkin(10), 10, textoSubdivisoes(kLargo), 0, b);
    TestaCondicao(fDeslocLIOLargo > 0, 0, 1,
                  QStringLiteral("O deslocamento no eixo LIO para posicionamento da origem do modelo ao largo deve "
                                 "ser menor que 0 para poder inicializar todo o modelo local."),
                  0, b);
    TestaCondicao(fLIO > fDeslocLIOLargo + fLIOLargo, 0, 1,
                  QStringLiteral("O lado LIO do modelo largo deve cobrir todo o lado LIO do modelo local."), 0, b);
    TestaCondicao(fLIOLargo / (fNRLargo - 1) < fLIO / (fNR - 1), kControlesSwelkin(10), 11,
                  QStringLiteral("O delta-LIO do Modelo de propagação ao Largo não pode ser menor que o delta-LIO do "
                                 "modelo local."),
                  0, b);
}

// The result window: lines from 1 within the grid, first before last.
void TSwelkin::verificaJanela()
{
    const TMsgDlgBtn b = TMsgDlgBtn(0);
    TestaCondicao(fLinhaInicialLTC < 1, kControlesSwelkin(17), 17,
                  QStringLiteral("O valor da linha inicial de relevância dos resultados do LTC deve ser maior que 1."),
                  0, b);
    TestaCondicao(fLinhaInicialLTC > fMR, kControlesSwelkin(17), 17,
                  QStringLiteral("O valor da linha inicial de relevância dos resultados do LTC deve ser menor ou "
                                 "igual que o número de linhas."),
                  0, b);
    TestaCondicao(fLinhaFinalLTC > fMR, kControlesSwelkin(18), 18,
                  QStringLiteral("O valor da linha final de relevância dos resultados do LTC deve ser menor ou igual "
                                 "que o número de linhas."),
                  0, b);
    TestaCondicao(fLinhaInicialLIO < 1, kControlesSwelkin(19), 19,
                  QStringLiteral("O valor da linha inicial de relevância dos resultados do LIO deve ser maior que 1."),
                  0, b);
    TestaCondicao(fLinhaInicialLIO > fNR, kControlesSwelkin(19), 19,
                  QStringLiteral("O valor da linha inicial de relevância dos resultados do LIO deve ser menor ou "
                                 "igual que o número de linhas."),
                  0, b);
    TestaCondicao(fLinhaFinalLIO > fNR, kControlesSwelkin(20), 20,
                  QStringLiteral("O valor da linha final de relevância dos resultados do LIO deve ser menor ou igual "
                                 "que o número de linhas."),
                  0, b);
    TestaCondicao(fLinhaInicialLTC >= fLinhaFinalLTC, kControlesSwelkin(17), 17,
                  QStringLiteral("O valor da linha inicial deve ser menor que a linha final da área de relevância "
                                 "dos resultados do LTC."),
                  0, b);
    TestaCondicao(fLinhaInicialLIO >= fLinhaFinalLIO, kControlesSwelkin(19), 19,
                  QStringLiteral("O valor da linha inicial deve ser menor que a linha final da área de relevância "
                                 "dos resultados do LIO."),
                  0, b);
}

namespace {

struct Extensao {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

Extensao extensao(const std::vector<double>& X, const std::vector<double>& Y, size_t n)
{
    Extensao e;
    if (n == 0)
        return e;
    e.xMin = *std::min_element(X.begin(), X.begin() + static_cast<std::ptrdiff_t>(n));
    e.xMax = *std::max_element(X.begin(), X.begin() + static_cast<std::ptrdiff_t>(n));
    e.yMin = *std::min_element(Y.begin(), Y.begin() + static_cast<std::ptrdiff_t>(n));
    e.yMax = *std::max_element(Y.begin(), Y.begin() + static_cast<std::ptrdiff_t>(n));
    return e;
}

} // namespace

// A point cloud must cover its interpolation grid: one check per side, with
// its codes (each code is also the control) and the cloud's name in the texts.
void TSwelkin::verificaCobertura(const std::vector<double>& X, const std::vector<double>& Y, size_t n, const TGrade& g,
                                 const QString& nome, const std::array<int, 4>& codigos)
{
    const Extensao e = extensao(X, Y, n);
    const bool falha[4] = {e.xMin > g.minX, e.xMax<g.maxX, e.yMin> g.minY, e.yMax < g.maxY};
    const QString textos[4] = {
        QStringLiteral("A coordenada X mínima da grade de %1 tem que ser maior ou igual que o X mínimo dos dados de "
                       "%1."),
        QStringLiteral("A coordenada X máxima da grade de %1 tem que ser menor ou igual que o X máximo dos dados de "
                       "%1."),
        QStringLiteral("A coordenada Y mínima da grade de %1 tem que ser maior ou igual que o Y mínimo dos dados de "
                       "%1."),
        QStringLiteral("A coordenada Y máxima da grade de %1 tem que ser menor ou igual que o Y máximo dos dados de "
                       "%1."),
    };
    for (int i = 0; i < 4; ++i)
        TestaCondicao(falha[i], codigos[i], codigos[i], textos[i].arg(nome), 0, TMsgDlgBtn(0));
}

// The depth points of the database (the mesh nodes join later) and the
// current points must cover their interpolation grids.
void TSwelkin::verificaPontos()
{
    const TMsgDlgBtn b = TMsgDlgBtn(0);
    if (!fBatimetria)
        fBatimetria = std::make_unique<TBatimetria>();
    fBatimetria->LeValores(fArquivoProjeto, fMPOID, fGeo);
    const size_t nb = static_cast<size_t>(fBatimetria->fnumValoresFixos);
    TestaCondicao(nb == 0, kControlesSwelkin(21), 21,
                  QStringLiteral("Não foi definida nenhuma nuvem de pontos de batimetria."), 0, b);
    verificaCobertura(fBatimetria->X, fBatimetria->Y, nb, fGradeBat, QStringLiteral("batimetria"),
                      {kControlesSwelkin(22), kControlesSwelkin(32), kControlesSwelkin(23), kControlesSwelkin(24)});
    if (fICUR != 1)
        return;
    if (!fCorrente)
        fCorrente = std::make_unique<TCorrente>();
    fCorrente->LeValores(fArquivoProjeto, fMPOID, fGeo);
    const size_t nc = fCorrente->X.size();
    TestaCondicao(nc == 0, kControlesSwelkin(25), 25,
                  QStringLiteral("Não foi definida nenhuma nuvem de pontos de correntes."), 0, b);
    verificaCobertura(fCorrente->X, fCorrente->Y, nc, fGradeCor, QStringLiteral("correntes"),
                      {kControlesSwelkin(26), kControlesSwelkin(27), kControlesSwelkin(28), kControlesSwelkin(29)});
}

// The four corners of the GPO inside the depth grid (its border included).
// The corners come from sines and cosines: a GPO laid on the grid's border at
// a right angle lands a few ulps outside it (cos 90° is 6e-17, not 0), so a
// corner within a billionth of the sizes involved counts as on the border.
// A refusal names the GPO's, the grid's and the depth points' extents.
void TSwelkin::verificaGPO()
{
    const double a = AnguloGrade() * M_PI / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);
    const double px[4] = {fOrigemX, fOrigemX + fLTC * ux, fOrigemX + fLTC * ux - fLIO * uy, fOrigemX - fLIO * uy};
    const double py[4] = {fOrigemY, fOrigemY + fLTC * uy, fOrigemY + fLTC * uy + fLIO * ux, fOrigemY + fLIO * ux};
    const double escala = std::max({std::fabs(fLTC), std::fabs(fLIO), fGradeBat.maxX - fGradeBat.minX,
                                    fGradeBat.maxY - fGradeBat.minY, std::fabs(fOrigemX), std::fabs(fOrigemY), 1.0});
    const double tol = 1e-9 * escala;
    bool contida = true;
    for (int i = 0; i < 4; ++i)
        contida = contida && fGradeBat.minX - tol <= px[i] && px[i] <= fGradeBat.maxX + tol &&
                  fGradeBat.minY - tol <= py[i] && py[i] <= fGradeBat.maxY + tol;
    QString texto = QStringLiteral("GPO não esta contida no limite dos pontos de batimetria.");
    if (!contida) {
        // The program's general text of a real, from the value rounded to 12
        // significant digits: a corner computed with a sine or cosine carries
        // noise in its last digits ("500.000000000001" is 500).
        const auto real = [](double v) {
            return FloatToStr(QString::number(v, 'g', 12).toDouble(), FormatoPrograma());
        };
        const auto faixa = [&real](double a0, double a1, double b0, double b1) {
            return Format(QStringLiteral("X de %s a %s, Y de %s a %s"), {real(a0), real(a1), real(b0), real(b1)});
        };
        texto += QStringLiteral(" GPO: ") + faixa(*std::min_element(px, px + 4), *std::max_element(px, px + 4),
                                                  *std::min_element(py, py + 4), *std::max_element(py, py + 4));
        texto += QStringLiteral("; grade de batimetria: ") +
                 faixa(fGradeBat.minX, fGradeBat.maxX, fGradeBat.minY, fGradeBat.maxY);
        if (fBatimetria && fBatimetria->fnumValoresFixos > 0) {
            const Extensao e =
                extensao(fBatimetria->X, fBatimetria->Y, static_cast<size_t>(fBatimetria->fnumValoresFixos));
            texto += QStringLiteral("; pontos de batimetria: ") + faixa(e.xMin, e.xMax, e.yMin, e.yMax);
        }
        texto += QLatin1Char('.');
    }
    TestaCondicao(!contida, kControlesSwelkin(16), 16, texto, 0, TMsgDlgBtn(0));
}

std::vector<int> TSwelkin::CodigosControle()
{
    return kControlesSwelkin.lista();
}
