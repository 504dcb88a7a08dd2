// The checks of a particle model before a run, in their order: one table of
// plain conditions with the readers', the sources', the near field's and
// the booms' own checks in their places.
#include "TDriftan.h"

#include "ControlesDriftan.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "LeitoresOnda.h"
#include "MultiploPasso.h"
#include "TBarreiraContencao.h"
#include "TCampoVelocidade.h"
#include "TFonteLagrangeano.h"
#include "TFronteiraAbertaML.h"
#include "TFronteiraTerraML.h"
#include "TMalha.h"
#include "TModCampoProximo.h"
#include "TRegiaoLagrangeano.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using M = TDriftan;

// Whether a time difference is a whole number of intervals, both taken on a
// grid of 0.00001 s in 64-bit integers (so 3600.000004 s is 3600 s).
bool ehMultiplo(double diferenca, double intervalo)
{
    // Truncation drops whatever lies below the grid: 7200 over 3600 becomes 720000000 % 360000000
    // = 0, a multiple, while 5400 over 3600 leaves 180000000. A difference of 0 counts as a
    // multiple.
    const auto d = static_cast<long long>(std::trunc(diferenca * 100000));
    const auto i = static_cast<long long>(std::trunc(intervalo * 100000));
    // An interval under 0.00001 s truncates to 0, and an integer remainder by 0 is undefined, so
    // it is refused here.
    if (i == 0)
        throw corvane::ComponentError(
            QStringLiteral("O intervalo de tempo dos resultados lidos deve ser maior que 0."));
    return d % i == 0;
}

// For rows without a precondition. The unused parameters give it the signature shared by the other
// conditions of applicability.
bool sempre(const M&, bool)
{
    return true;
}

// False without a velocity reader, so the rows that use it may dereference m.cv.
bool cicloVelocidade(const M& m, bool)
{
    return m.cv && m.cv->UsaCiclo();
}

// Not the plain opposite of cicloVelocidade: without a velocity reader both are false, and neither
// group of rows applies.
bool semCicloVelocidade(const M& m, bool)
{
    return m.cv && !m.cv->UsaCiclo();
}

bool comGrade(const M& m, bool)
{
    return m.fGuardaSedimentacao == 1;
}

// Wave cycle rows apply only when the conditioning value is 3, the same condition under which
// verificaTudo calls the wave reader's own check.
bool cicloOnda(const M& m, bool)
{
    return m.fValorCondicionante == 3 && m.onda && m.onda->UsaCiclo();
}

// Besides guarding m.fonte for the functions that loop over the sources, this turns false once a
// code is recorded.
bool comFontes(const M& m, bool)
{
    return m.fonte && m.fonte->numFontes() > 0 && m.codErro() == 0;
}

bool comConcentracao(const M& m, bool)
{
    return m.fCalcConc == 1 && m.codErro() == 0;
}

bool comRegioes(const M& m, bool)
{
    return m.regiao && m.regiao->numRegioes > 0;
}

// Latest release end among the sources. It dereferences m.fonte unguarded, so the rows that call
// it apply only through comFontes.
double maxTFL(const M& m)
{
    double v = std::numeric_limits<double>::min();
    for (int k = 0; k < m.fonte->numFontes(); ++k)
        v = std::max(v, m.fonte->tfl[k]);
    return v;
}

// Smallest source concentration, used both by the conditions of rows 39 and 40 and by the values
// suggested in their texts. It needs m.fonte, which comoQuestao ensures for those rows.
double minCI(const M& m)
{
    double v = std::numeric_limits<double>::max();
    for (int k = 0; k < m.fonte->numFontes(); ++k)
        v = std::min(v, m.fonte->ci[k]);
    return v;
}

double menorTIL(const M& m)
{
    double v = std::numeric_limits<double>::max();
    for (int k = 0; k < m.fonte->numFontes(); ++k)
        v = std::min(v, m.fonte->til[k]);
    return v;
}

// The region names for which `inclui` holds, joined by ", ".
QString regioes(const M& m, bool (*inclui)(const TRegiaoLagrangeano&, int))
{
    QStringList nomes;
    // Without regions the result is an empty string, which the rows that use it take as nothing to
    // report.
    if (m.regiao)
        for (int r = 0; r < m.regiao->numRegioes; ++r)
            if (inclui(*m.regiao, r))
                nomes << m.regiao->nome[r];
    return nomes.join(QStringLiteral(", "));
}

// The settling velocity (m/s) above which a region's particles are asked about.
constexpr double kVelSedLimite = 0.01;

double TI(const M& m)
{
    return m.TempoInicialModelo();
}
double TF(const M& m)
{
    return m.TempoFinalModelo();
}

// Builds the rows in the order they are tested. The numbers are what testaLinhas selects by, and
// they have gaps (6, 10, 37, 57 to 59) at the places where verificaTudo runs other checks or
// stops. A new row needs a number inside a range that verificaTudo asks for, or it is not tested.
std::vector<M::Verificacao> montaTabela()
{
    // Packs one row: number, control code, message code, text, when it applies and when it fails.
    // The source text is UTF-8, hence the conversion.
    const auto E = [](int n, int ctrl, int cod, const char* texto, auto aplica, auto falha) {
        return M::Verificacao{n, ctrl, cod, QString::fromUtf8(texto), aplica, falha};
    };
    // Of the velocity reader: stored start, end, interval, cycle start, end.
    const auto ti = [](const M& m) { return m.cv->TempoInicialModelo(); };
    // These short readers dereference m.cv without a test, so they belong only in rows whose
    // applicability requires the velocity reader. The rows capture them by copy, because the table
    // outlives this function.
    const auto tf = [](const M& m) { return m.cv->TempoFinalModelo(); };
    const auto dt = [](const M& m) { return m.cv->IntResultEspacial(); };
    const auto ci = [](const M& m) { return m.cv->TiCiclo(); };
    const auto cf = [](const M& m) { return m.cv->TfCiclo(); };
    // The same five values of the wave reader; they need m.onda, which cicloOnda tests.
    const auto oti = [](const M& m) { return m.onda->TempoInicialModelo(); };
    const auto otf = [](const M& m) { return m.onda->TempoFinalModelo(); };
    const auto odt = [](const M& m) { return m.onda->IntResultEspacial(); };
    const auto oci = [](const M& m) { return m.onda->TiCiclo(); };
    const auto ocf = [](const M& m) { return m.onda->TfCiclo(); };
    // The questions about the detectable concentration are put only when a run is about to start,
    // with concentration computed and sources present.
    const auto comoQuestao = [](const M& m, bool ira) { return ira && comConcentracao(m, ira) && comFontes(m, ira); };
    // The failure test of a row is called only after its applicability holds. Take velocity
    // results from 0 to 86400 s every 3600 s: a cycle from 3600 to 90000 fails row 20, one from
    // 3600 to 9000 fails row 22 because 9000 is not a multiple of 3600, and one from 3600 to 7200
    // fails row 23 because it holds one step instead of two.
    return {
        E(1, kControlesDriftan(52), 52, "O instante inicial é de preenchimento obrigatório.", sempre,
          [](const M& m) { return !m.TempoInicialModeloVar(); }),
        E(
            2, kControlesDriftan(8), 8, "O instante final é de preenchimento obrigatório.",
            [](const M& m, bool) { return m.TempoInicialModeloVar().has_value(); },
            [](const M& m) { return !m.TempoFinalModeloVar(); }),
        E(
            3, kControlesDriftan(18), 18, "O passo de tempo é de preenchimento obrigatório.",
            [](const M& m, bool) { return m.TempoInicialModeloVar() && m.TempoFinalModeloVar(); },
            [](const M& m) { return !m.PassoTempoModeloVar(); }),
        E(
            4, kControlesDriftan(18), 18, "O passo de tempo da simulação deve ser maior que 0.",
            [](const M& m, bool) {
                // All three fields must be filled before the step is compared with 0; a missing
                // step is already row 3's message.
                return m.TempoInicialModeloVar() && m.TempoFinalModeloVar() && m.PassoTempoModeloVar();
            },
            [](const M& m) { return !(m.passoTempoModelo() > 0); }),
        E(
            5, kControlesDriftan(52), 1102,
            "O tempo inicial de simulação é anterior ao tempo em que ocorre lançamento de partículas. Continua? ",
            [](const M& m, bool) { return m.regiao && m.regiao->numRegioes == 0; },
            [](const M& m) { return m.fonte && m.fonte->numFontes() > 0 && TI(m) < menorTIL(m); }),
        E(
            7, 0, 100, "Selecione de um modelo hidrodinâmico para obter o campo de velocidades.",
            [](const M& m, bool) { return !m.cv; }, [](const M&) { return true; }),
        E(
            8, 0, 1101, "Serão gerados resultados espaciais a cada passo de tempo. Continua?",
            [](const M&, bool ira) { return ira; },
            [](const M& m) { return ResultadosACadaPasso(m.IntResultEspacial()[0], m.passoTempoModelo()); }),
        E(
            9, 0, 1102, "Serão gerados resultados de concentração a cada passo de tempo. Continua?",
            [](const M&, bool ira) { return ira; },
            [](const M& m) {
                // In the spatial results, index 0 is the particle cloud and index 1 the
                // concentration, here and in rows 45 to 54.
                return m.fCalcConc != 0 && ResultadosACadaPasso(m.IntResultEspacial()[1], m.passoTempoModelo());
            }),
        E(11, kControlesDriftan(1), 1, "A escala do desvio aleatório deve ser maior que 0.", sempre,
          [](const M& m) { return m.fALFA == 0; }),
        E(12, kControlesDriftan(2), 2, "A amplitude do desvio aleatório deve ser maior que 0.", sempre,
          [](const M& m) { return m.fAMPL == 0; }),
        E(13, kControlesDriftan(3), 4,
          "O parâmetro de difusão e dispersão longitudinal deve ser preenchido com valor maior que 0.", sempre,
          [](const M& m) { return m.fALFAL == 0; }),
        E(14, kControlesDriftan(4), 5,
          "O parâmetro de difusão e dispersão transversal deve ser preenchido com valor maior que 0.", sempre,
          [](const M& m) { return m.fALFAT == 0; }),
        E(
            15, kControlesDriftan(5), 6,
            "O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente.",
            [](const M& m, bool) { return m.cv != nullptr; },
            [](const M& m) { return !EstadoComResultadosAceitos(m.cv->EstadoExecucao()); }),
        E(16, kControlesDriftan(8), 14,
          "O instante final do campo de velocidade deve ser preenchido com um valor maior do que 0.", sempre,
          [](const M& m) { return TF(m) == 0; }),
        E(17, kControlesDriftan(6), 7,
          "O instante inicial do ciclo deve ser maior ou igual ao instante inicial do campo de velocidades do "
          "modelo hidrodinâmico.",
          cicloVelocidade, [=](const M& m) { return ti(m) > ci(m); }),
        E(18, kControlesDriftan(6), 8,
          "O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do campo de "
          "velocidades do modelo.",
          cicloVelocidade, [=](const M& m) { return !ehMultiplo(ci(m) - ti(m), dt(m)); }),
        E(19, kControlesDriftan(7), 9,
          "O instante inicial do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do "
          "modelo hidrodinâmico.",
          cicloVelocidade, [=](const M& m) { return ci(m) >= tf(m); }),
        E(20, kControlesDriftan(7), 10,
          "O instante final do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do modelo "
          "hidrodinâmico.",
          cicloVelocidade, [=](const M& m) { return cf(m) > tf(m); }),
        E(21, kControlesDriftan(7), 11, "O instante final do ciclo deve ser maior que o instante inicial do ciclo.",
          cicloVelocidade, [=](const M& m) { return ci(m) >= cf(m); }),
        E(22, kControlesDriftan(7), 12,
          "O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do campo de "
          "velocidades do modelo.",
          cicloVelocidade, [=](const M& m) { return !ehMultiplo(cf(m) - ti(m), dt(m)); }),
        E(23, kControlesDriftan(7), 13, "Para um ciclo são necessários no mínimo dois passos de tempo.",
          cicloVelocidade, [=](const M& m) { return 2 * dt(m) > cf(m) - ci(m); }),
        E(24, kControlesDriftan(8), 58,
          "O instante final da simulação deve ser menor ou igual ao instante final do modelo hidrodinâmico.",
          semCicloVelocidade, [=](const M& m) { return TF(m) > tf(m); }),
        E(25, kControlesDriftan(11), 17,
          "Na grade de sedimentação, o valor máximo na direção X deve ser maior que o valor mínimo.", comGrade,
          [](const M& m) { return m.fXMINGD >= m.fXMAXGD; }),
        E(26, kControlesDriftan(12), 18,
          "Na grade de sedimentação, o valor máximo na direção Y deve ser maior que o valor mínimo.", comGrade,
          [](const M& m) { return m.fYMINGD >= m.fYMAXGD; }),
        E(27, kControlesDriftan(13), 19,
          "O número de divisões da direção X da grid de sedimentação deve ser maior que 0.", comGrade,
          [](const M& m) { return m.fndivSedX < 1; }),
        E(28, kControlesDriftan(14), 20,
          "O número de divisões da direção Y da grid de sedimentação deve ser maior que 0.", comGrade,
          [](const M& m) { return m.fndivSedY < 1; }),
        E(29, kControlesDriftan(17), 37,
          "No transporte condicionado, é obrigatório definir a variável condicionante do transporte.", sempre,
          [](const M& m) { return m.fTranspCondicionado == -1; }),
        E(30, kControlesDriftan(15), 21,
          "O instante inicial do ciclo deve ser maior ou igual ao instante inicial do resultados do modelo de "
          "onda.",
          cicloOnda, [=](const M& m) { return oti(m) > oci(m); }),
        E(31, kControlesDriftan(15), 22,
          "O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do "
          "resultado do modelo de onda.",
          cicloOnda, [=](const M& m) { return !ehMultiplo(oci(m) - oti(m), odt(m)); }),
        E(32, kControlesDriftan(15), 23,
          "O instante inicial do ciclo deve ser menor que o instante final dos resultados do modelo de onda.",
          cicloOnda, [=](const M& m) { return oci(m) >= otf(m); }),
        E(33, kControlesDriftan(16), 24,
          "O instante final do ciclo deve ser menor ou igual ao instante final dos resultados do modelo de onda.",
          cicloOnda, [=](const M& m) { return ocf(m) > otf(m); }),
        E(34, kControlesDriftan(16), 25,
          "O instante final do ciclo deve ser maior que o instante incial dos ciclo dos resultados do modelo de "
          "onda.",
          cicloOnda, [=](const M& m) { return oci(m) >= ocf(m); }),
        E(35, kControlesDriftan(16), 26,
          "O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial dos "
          "resultados do modelo de onda.",
          cicloOnda, [=](const M& m) { return !ehMultiplo(ocf(m) - oti(m), odt(m)); }),
        E(36, kControlesDriftan(16), 27, "Para um ciclo são necessários no mínimo dois passos de tempo.", cicloOnda,
          [=](const M& m) { return 2 * odt(m) > ocf(m) - oci(m); }),
        E(
            38, 0, 101,
            "O instante final máximo do lançamento ds fontes deve ser menor ou igual ao o instante final do campo de "
            "velocidades do modelo hidrodinâmico.",
            [](const M& m, bool ira) { return comFontes(m, ira) && semCicloVelocidade(m, ira); },
            [=](const M& m) { return maxTFL(m) > tf(m); }),
        E(39, 0, 1103,
          "A concentração mínima detectável deveria ser pelo menos 1000 vezes menor que a mínima concentração "
          "especificada nas fontes. Continua? Valor sugerido: %8.3e",
          comoQuestao, [](const M& m) { return m.fCD * 1000 > minCI(m); }),
        E(40, 0, 1104,
          "A concentração mínima detectável é mais que 1.0E8 vezes menor que a mínima concentração especificada "
          "nas fontes. Isto pode causar erros numéricos. Continua? Valor sugerido: %8.3e ",
          comoQuestao, [](const M& m) { return minCI(m) * 1e-8 > m.fCD; }),
        E(
            41, kControlesDriftan(18), 1105,
            "Fontes continuam ativas após o 'Instante Final da Simulação'. Isso invalida cálculos probabilisticos do "
            "tipo %N. Continua?",
            [](const M& m, bool ira) { return ira && comFontes(m, ira); },
            [](const M& m) { return m.fccpfonte == 1 && TF(m) < maxTFL(m); }),
        E(42, 0, 102, "O instante final da simulação deve ser superior ao instante inicial da simulação.", sempre,
          [](const M& m) { return TI(m) >= TF(m); }),
        E(43, kControlesDriftan(19), 30,
          "O instante inicial do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do "
          "modelo hidrodinâmico.",
          semCicloVelocidade, [=](const M& m) { return TI(m) > tf(m); }),
        E(44, kControlesDriftan(19), 31,
          "O instante inicial do ciclo deve ser maior ou igual ao instante inicial do campo de velocidades do "
          "modelo hidrodinâmico.",
          semCicloVelocidade, [=](const M& m) { return TI(m) < ti(m); }),
        E(45, kControlesDriftan(21), 34, "O intervalo de tempo para geração da nuvem deve ser maior que 0.", sempre,
          [](const M& m) { return m.IntResultEspacial()[0] == 0; }),
        E(46, kControlesDriftan(20), 32,
          "O número de subdivisões deve ser preenchido com um número maior ou igual a 8.", comConcentracao,
          [](const M& m) { return m.fNumSubDivisoes < 8; }),
        E(47, kControlesDriftan(20), 33,
          "O número de subdivisões deve ser preenchido com um número menor ou igual a 200.", comConcentracao,
          [](const M& m) { return m.fNumSubDivisoes > 200; }),
        E(48, kControlesDriftan(22), 36,
          "O intervalo de tempo do calculo da concentração deve ser maior que o intervalo de calculo da nuvem.",
          comConcentracao, [](const M& m) { return m.IntResultEspacial()[0] > m.IntResultEspacial()[1]; }),
        E(49, kControlesDriftan(22), 35,
          "O intervalo de tempo do calculo da concentração deve ser preenchido com um valor maior que 0.",
          comConcentracao, [](const M& m) { return m.IntResultEspacial()[1] == 0; }),
        E(50, kControlesDriftan(22), 37,
          "O intervalo de tempo do calculo da concentração deve ser multiplo do intervalo de calculo da nuvem.",
          comConcentracao, [](const M& m) { return !ehMultiplo(m.IntResultEspacial()[1], m.IntResultEspacial()[0]); }),
        E(51, kControlesDriftan(23), 38,
          "O instante inicial do cálculo das concentrações dever ser preenchido com um valor maior ou igual ao "
          "instante inicial do lançamento das partículas.",
          comConcentracao, [](const M& m) { return m.TempoInicialResultEspacial()[1] < TI(m); }),
        E(52, kControlesDriftan(23), 39,
          "O instante inicial do cálculo das concentrações dever ser preenchido com um valor menor ou igual ao "
          "instante final da simulação.",
          comConcentracao, [](const M& m) { return m.TempoInicialResultEspacial()[1] > TF(m); }),
        E(53, kControlesDriftan(24), 40,
          "O instante inicial do cálculo das nuvens dever ser preenchido com um valor maior ou igual ao instante "
          "inicial do lançamento das partículas.",
          comConcentracao, [](const M& m) { return m.TempoInicialResultEspacial()[0] < TI(m); }),
        E(54, kControlesDriftan(24), 41,
          "O instante inicial do cálculo das nuvens dever ser preenchido com um valor menor ou igual ao instante "
          "final da simulação.",
          comConcentracao, [](const M& m) { return m.TempoInicialResultEspacial()[0] > TF(m); }),
        E(55, kControlesDriftan(56), 56,
          "A concentração máxima admissível deve ser pelo menos 100 vezes maior que a concentração mínima "
          "detectavel",
          comConcentracao,
          [](const M& m) { return m.fComMaximaAdmissivel == 1 && m.fCD * 100 > m.fMaxConcAdmissivel; }),
        E(
            56, kControlesDriftan(60), 44, "O Tempo de Parada da bareira não pode ser 0.",
            [](const M& m, bool) { return m.BarContencao != nullptr; },
            [](const M& m) {
                const auto& p = m.BarContencao->fTempoParada;
                // A single stop time of exactly 0 is enough to report the booms.
                return std::find(p.begin(), p.end(), 0.0) != p.end();
            }),
        E(60, kControlesDriftan(25), 42,
          "Distância máxima na direção X entre as particulas das regiões deve ser preenchida com um valor maior "
          "que 0.",
          comRegioes, [](const M& m) { return !(m.regiao->DXMAXGRP > 0); }),
        E(61, kControlesDriftan(26), 43,
          "Distância máxima na direção Y entre as particulas das regiões deve ser preenchida com um valor maior "
          "que 0.",
          comRegioes, [](const M& m) { return !(m.regiao->DYMAXGRP > 0); }),
        E(62, kControlesDriftan(34), 57, "O Fator Condicionante da(s) região(ões) %s não pode ser inferior a 1.E-5.",
          sempre, [](const M& m) { return !M::regioesDaVerificacao(m, 62).isEmpty(); }),
        E(63, kControlesDriftan(35), 1058, "A velocidade de sedimentação da região %s é maior que 1cm. Continua?",
          sempre, [](const M& m) { return !M::regioesDaVerificacao(m, 63).isEmpty(); }),
        E(64, kControlesDriftan(36), 1059, "A curva de decaimento da(s) região(ões) %s dever ter no mínimo 2 valores.",
          sempre, [](const M& m) { return !M::regioesDaVerificacao(m, 64).isEmpty(); }),
    };
}

} // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. It is shared by all models, which is why the rows receive the model as a parameter
// instead of holding one.
const std::vector<TDriftan::Verificacao>& TDriftan::verificacoes()
{
    static const std::vector<Verificacao> tabela = montaTabela();
    return tabela;
}

std::vector<int> TDriftan::CodigosControle()
{
    return kControlesDriftan.lista();
}

// Names the regions that fail row 62, 63 or 64. The rows test whether this list is empty and
// textoVerificacao prints the same list, so a message names exactly the regions that caused it.
// Other numbers give an empty string.
QString TDriftan::regioesDaVerificacao(const TDriftan& m, int numero)
{
    switch (numero) {
    case 62:
        return regioes(m, [](const TRegiaoLagrangeano& g, int r) { return g.valcond[r] < 1e-5; });
    case 63:
        // The comparison is strict: a region settling at exactly 0.01 m/s is not asked about.
        return regioes(m, [](const TRegiaoLagrangeano& g, int r) { return g.velSed[r] > kVelSedLimite; });
    case 64:
        // Only regions with a tabulated curve (type 2) are named; a curve of 0 or 1 points is too
        // short.
        return regioes(m, [](const TRegiaoLagrangeano& g, int r) { return g.iti90[r] == 2 && g.npc[r] <= 1; });
    default:
        return {};
    }
}

// Completes the text of the rows that carry a format marker. A row whose text gains a marker needs
// a case here, or the marker is shown as written.
QString TDriftan::textoVerificacao(const Verificacao& v) const
{
    switch (v.numero) {
    case 39:
        // Row 39 fails when the detectable value times 1000 exceeds the smallest concentration.
        // For 1e6 the limit is 1000, and the suggested 1e6 / 1010 = 990.1 passes.
        return Format(v.texto, {minCI(*this) / 1010});
    case 40:
        // Row 40 fails below 1e-8 of the smallest concentration: for 1e6 that is 0.01, and the
        // suggested 0.0101 passes.
        return Format(v.texto, {minCI(*this) * 1.01e-8});
    case 62:
    case 63:
    case 64:
        return Format(v.texto, {regioesDaVerificacao(*this, v.numero)});
    default:
        // Returned without formatting, so a literal percent sign, as in the %N of row 41, is not
        // read as a marker.
        return v.texto;
    }
}

// Tests the rows numbered de to ate, both included, in table order. Applicability receives
// iraExecutar, which separates the questions asked before a run from the checks made in any case.
void TDriftan::testaLinhas(int de, int ate, bool iraExecutar)
{
    for (const Verificacao& v : verificacoes()) {
        if (v.numero < de || v.numero > ate || !v.aplica(*this, iraExecutar))
            continue;
        // A check with a code is skipped once a code is recorded.
        if (codErro() != 0)
            continue;
        // The text is completed only after the failure is known, so the minimum and the region
        // list in it are computed just for rows that are reported.
        if (v.falha(*this))
            TestaCondicao(true, v.codCtrl, v.codigo, textoVerificacao(v), ModelMessage::Erro, mbYes);
    }
}

// Runs all the checks between a start and an end message and leaves the outcome in fIsOK and
// codErro. The abort and standard exceptions it catches become part of that outcome instead of
// reaching the caller.
void TDriftan::Verifica(bool iraExecutar)
{
    // Has to come first: testaLinhas, comFontes and comConcentracao look at the code, and one left
    // from an earlier verification would silence the rows.
    setCodErro(0);
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        verificaTudo(iraExecutar);
    } catch (const corvane::EAbort&) {
        // verificaTudo throws this abort only with a code already recorded, so nothing more is
        // reported here.
        fIsOK = false;
    } catch (const std::exception& e) {
        // A failure no check recorded still stops the model.
        fIsOK = false;
        // A code recorded earlier is kept, as it tells more than the general 999.
        if (codErro() == 0) {
            setCodErro(999);
            fmsgErro = QString::fromUtf8(e.what());
            EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
        }
    }
    // The first value is 1 only for a verification without a run that ended well or with a
    // positive code; the second is 1 when any code is recorded. A verification alone that recorded
    // code 8 sends 1 and 1, and the same before a run sends 0 and 1.
    EnviaMensagem(ModelMessage::FimVerificacao, !iraExecutar && (fIsOK || codErro() > 0) ? 1 : 0,
                  codErro() == 0 ? 0 : 1);
    // Done after the end message, which is computed from fIsOK before the recorded code is taken
    // into account.
    fIsOK = fIsOK && codErro() == 0;
}

// Fixes the order of everything: the table's rows by ranges, with the checks of the readers, the
// near field and the sources between them. Later steps rely on what earlier ones have established,
// so moving one can change which message the user gets or use an object not yet tested.
void TDriftan::verificaTudo(bool iraExecutar)
{
    // The required times and step come before the construction failure, so a blank field is
    // reported by its own message.
    testaLinhas(1, 4, iraExecutar);
    // A build that failed for another reason stops here.
    TestaCondicao(!fFalhaConstrucao.isEmpty(), 0, 999, fFalhaConstrucao, ModelMessage::Erro, mbYes);
    testaLinhas(5, 5, iraExecutar);
    // The reader may be absent at this point; row 7, tested just after, reports that case.
    if (cv)
        cv->Verifica(*this, kControlesDriftan(9), 9, true);
    testaLinhas(7, 9, iraExecutar);
    // A code recorded so far, such as row 7's for a missing velocity reader, ends the verification
    // here. verificaCampoVelocidade further down uses cv without testing it.
    if (codErro() != 0)
        throw corvane::EAbort();
    testaLinhas(11, 36, iraExecutar);
    // The wave reader checks itself after its cycle rows, 30 to 36, and only when the waves
    // condition the transport.
    if (fValorCondicionante == 3 && onda)
        onda->Verifica(*this);
    testaLinhas(38, 55, iraExecutar);
    // With booms, a code recorded so far ends the checks here.
    if (BarContencao && codErro() != 0)
        throw corvane::EAbort();
    testaLinhas(56, 56, iraExecutar);
    cprx->Verifica(*this);
    // Must stay before the check of the sources, which needs the levels read here.
    verificaCampoVelocidade();
    // Element numbers and the boundary node lists go to the engine as 16-bit
    // integers; the node arrays do not, so a mesh of more nodes runs while
    // its boundary nodes are numbered within 16 bits.
    const TMalha& m = malhaHidro();
    // A model without one of the two boundaries counts 0 for it, which cannot exceed the limit.
    const int32_t maiorNoFronteira = std::max(Fa ? Fa->maiorNo : 0, ft ? ft->maiorNo : 0);
    // 32767 is the largest signed 16-bit integer. A mesh of 40000 nodes passes if it has no more
    // than 32767 elements and its highest boundary node is, for example, 1200.
    TestaCondicao(m.NumElementos > 32767 || maiorNoFronteira > 32767, 0, 54,
                  QStringLiteral("A malha tem mais de 32767 nós ou elementos."), ModelMessage::Erro, mbYes);
    fonte->Verifica(*this);
    testaLinhas(60, 64, iraExecutar);
    // Transport mode 0 runs without random deviation. The amplitude is cleared after the rows are
    // tested, because row 12 reports an amplitude of 0.
    if (fmodoTransporte == 0)
        fAMPL = 0;
}

// The current at the simulation start must be readable: the sources' depth
// checks use its levels.
void TDriftan::verificaCampoVelocidade()
{
    // The bed depths and roughness given to the reader come from the hydrodynamic model's mesh.
    const TMalha& m = malhaHidro();
    QString leitor;
    // Reads the field at the start of the simulation only; later instants are not tried here. The
    // reader may leave an explanation in leitor.
    const bool ok = cv->RecuperaCV(*this, fTempoInicialSimulacao, passoTempoModelo(), fconsAdvMeioPoroso == 1, false,
                                   m.nos.Profundidade, m.nos.Rugosidade, leitor);
    if (!ok) {
        const QString texto =
            Format(QStringLiteral("Verifique os resultados do %s."), {QStringLiteral("Modelo Hidrodinâmico")});
        // The reader's explanation, when there is one, follows the general sentence after a space.
        TestaCondicao(true, kControlesDriftan(9), 9, leitor.isEmpty() ? texto : texto + QLatin1Char(' ') + leitor,
                      ModelMessage::Erro, mbYes);
    }
}
