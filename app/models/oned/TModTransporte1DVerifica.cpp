// The checks of a 1D transport model, in the order the editor expects: the
// construction, the hydrodynamic model and the times, the cycle, the output
// intervals, the concentration bounds and boundary series of each active
// substance, the open-boundary coupling and the kinetic constants.
#include "TModTransporte1D.h"

#include "Controles1D.h"

#include "ColunasSubstancia1D.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Whether b divides a, both scaled to 1e-5.
bool naoMultiplo(double a, double b)
{
    // The result is true when b does not divide a. For 3600 and 7 the scaled remainder is not
    // zero, so it is true; for 3600 and 60 it is false. A b under 1e-5 scales to 0 and gives
    // false, because an integer remainder by 0 is undefined; callers therefore test the step
    // itself separately. An a of 0 also gives false.
    const auto ia = static_cast<long long>(a * 100000.0), ib = static_cast<long long>(b * 100000.0);
    return ib != 0 && ia % ib != 0;
}

// Names the comparison that makes a value fail, not the one it has to satisfy.
enum class Falha { Acima, AcimaOuIgual, Abaixo, AbaixoOuIgual };

// True means the value is refused, which is the sense TestaCondicao1D expects of its condition.
bool falha(Falha f, double v, double limite)
{
    switch (f) {
    case Falha::Acima:
        return v > limite;
    case Falha::AcimaOuIgual:
        return v >= limite;
    case Falha::Abaixo:
        return v < limite;
    case Falha::AbaixoOuIgual:
        // Leaves the switch for the final return, so the function returns a value on every path.
        break;
    }
    return v <= limite;
}

// One kinetic constant: its largest and (mostly) smallest allowed values.
struct TLimiteConstante {
    const char* nome;
    // Goes into the message before the name, to agree with its gender in Portuguese.
    char artigo; // 'o' or 'a'
    // A pointer to member, so one static table serves every model object; verificaConstantes
    // applies it to the model being checked.
    double TModTransporte1D::*campo;
    std::initializer_list<int> tipos; // empty: every kind
    // The bound shown to the user, kept apart from limiteMax, the one compared. limiteMax is often
    // slightly wider so that rounding in a typed value does not refuse the bound itself: with 0.08
    // shown and 0.08001 compared, 0.08 passes and 0.081 fails.
    double maxMostrado;
    Falha falhaMax;
    double limiteMax;
    int codCtrl, codMax;
    // When false, the three minimum values and codMin are placeholders that no check reads.
    bool temMin;
    double minMostrado;
    Falha falhaMin;
    double limiteMin;
    int codMin;
    // Sets which bound is tested first.
    bool minPrimeiro;
};

using M = TModTransporte1D;
// Short names that keep each row of the table on one line. The inclusive forms are paired with a
// limit just outside the one shown: AI with 400.000001 accepts 400, and BI with 1.99999 accepts 2.
constexpr auto A = Falha::Acima, AI = Falha::AcimaOuIgual, B = Falha::Abaixo, BI = Falha::AbaixoOuIgual;
#define T(...)                 \
    std::initializer_list<int> \
    {                          \
        __VA_ARGS__            \
    }

// clang-format off
const TLimiteConstante kConstantes[] = {
    {"coeficiente de mineralização do fósforo", 'o', &M::fCont6, T(1, 7, 8), 0.08, A, 0.08001, 64, 75, true, 0.001, B, 0.001, 76, false},
    {"fração de fósforo orgânico dissolvida na coluna dágua", 'a', &M::fCont8, T(1, 7, 8), 1, A, 1.00001, 65, 77, true, 0.1, B, 0.1, 78, false},
    {"fração de morte e respiração de fitoplâncton reciclada para fósforo orgânico", 'a', &M::fFOP, T(1, 7, 8), 0.9, A, 0.9, 84, 107, true, 0.1, B, 0.1, 106, true},
    {"coeficiente de mineralização do nitrogênio orgânico", 'o', &M::fCont3, T(1, 3, 8), 0.08, A, 0.08001, 67, 81, true, 0.003, B, 0.003, 82, false},
    {"coeficiente de nitrogênio orgânico dissolvido na coluna dágua", 'o', &M::fCont5, T(1, 3, 8), 1, A, 1.00001, 68, 83, true, 0.1, B, 0.1, 84, false},
    {"fração de morte e respiração de fitoplâncton reciclada para nitrogênio orgânico", 'o', &M::fFON, T(1, 3, 8), 0.9, A, 0.9, 83, 105, true, 0.1, B, 0.1, 104, true},
    {"fração de DBO dissolvida na coluna dágua", 'a', &M::fCont11, T(1, 2), 0.9, A, 0.90001, 69, 85, true, 0.1, BI, 0.099999, 86, false},
    {"demanda de oxigênio no sedimento", 'a', &M::fCont10, T(1, 2), 4, A, 4.0001, 70, 87, true, 0.2, B, 0.2, 88, false},
    {"fração de morte não predatória do zooplâncton", 'a', &M::fCont7, T(1, 7, 8), 0.125, A, 0.125001, 72, 90, false, 0, B, 0, 0, false},
    {"taxa de predação do fitoplâncton pelo zooplâncton", 'a', &M::fEta1, T(1, 2, 3, 7, 8, 9), 5, A, 5.00001, 63, 73, true, 0.5, BI, 0.4999, 74, false},
    {"taxa de crescimento do fitoplâncton", 'a', &M::fBETA6, T(1, 2, 3, 7, 8, 9), 3.6, A, 3.600001, 76, 92, true, 1, B, 1, 93, false},
    {"nível ótimo de luz", 'o', &M::fRIs, T(1, 2, 3, 7, 8, 9), 250, A, 250.000001, 77, 94, true, 100, BI, 99.99999, 95, false},
    {"constante de meia saturação para predação do zooplâncton sobre o fitoplâncton", 'a', &M::fCont12, T(1, 2, 3, 7, 8, 9), 25, A, 25.000001, 66, 79, true, 2, BI, 1.99999, 80, false},
    {"eficiência de predação do zooplâncton sobre o fitoplâncton", 'a', &M::fEta6, T(1, 2, 3, 7, 8, 9), 0.8, A, 0.8000001, 73, 91, true, 0.4, BI, 0.3999999, 92, false},
    {"taxa de perdas do zooplâncton por predação", 'a', &M::fEta5, T(1, 2, 3, 7, 8, 9), 0.075, A, 0.07500001, 78, 96, true, 0.003, BI, 0.0029999, 97, false},
    {"taxa de perdas do fitoplâncton por respiração e excreção", 'a', &M::fEta3, T(1, 2, 3, 7, 8, 9), 0.5, A, 0.5000001, 79, 98, true, 0.01, BI, 0.00999999, 99, false},
    {"taxa de perdas do zooplâncton por respiração e excreção", 'a', &M::fEta4, T(1, 2, 3, 7, 8, 9), 0.1, A, 0.1000001, 80, 100, true, 0.001, BI, 0.000999999, 101, false},
    {"razão carbono clorofila na biomassa de fitoplâncton", 'a', &M::fCont14, T(1, 2, 3, 7, 8, 9), 100, A, 100.000001, 81, 102, true, 10, BI, 9.9999999, 103, false},
    {"constante de meia saturação de nitrogênio", 'a', &M::fAKsn, T(), 400, AI, 400.000001, 85, 108, true, 1.4, BI, 1.399999, 109, false},
    {"constante de meia saturação de fósforo", 'a', &M::faKsp, T(), 80, AI, 80.000001, 86, 110, true, 0.5, BI, 0.499999, 111, false},
    {"razão nitrogênio clorofila máxima", 'a', &M::fCont15Max, T(), 15, AI, 15.000001, 87, 112, true, 8, BI, 7.9999999, 113, false},
    {"razão nitrogênio clorofila mínima", 'a', &M::fCont15Min, T(), 4, AI, 4.000001, 88, 114, true, 1.5, BI, 1.4999999, 115, false},
    {"razão fósforo clorofila máxima", 'a', &M::fCont17Max, T(), 10.9, AI, 10.900001, 89, 116, true, 1, BI, 0.9999999, 117, false},
    {"razão fósforo clorofila mínima", 'a', &M::fCont17Min, T(), 1, AI, 1.000001, 89, 116, true, 0.1, BI, 0.0999999, 117, false},
};
// clang-format on
#undef T

// Tells whether a constant matters to a kind of model, so that a value the model does not use
// cannot block it.
bool aplica(const TLimiteConstante& c, int tipo)
{
    if (c.tipos.size() == 0)
        return true;
    for (int k : c.tipos)
        if (k == tipo)
            return true;
    return false;
}

// "O valor máximo para o %s é %g", the bound in the user's number format
// (a bound of 0.001 must not read "0.00").
QString textoLimite(bool maximo, const TLimiteConstante& c, double mostrado)
{
    // The first %s takes the article and the second the name, giving for example "para o nível
    // ótimo de luz". The names are UTF-8 literals, hence fromUtf8.
    const QString formato =
        maximo ? QStringLiteral("O valor máximo para %s %s é %g") : QStringLiteral("O valor mínimo para %s %s é %g");
    return Format(formato, {QString(QLatin1Char(c.artigo)), QString::fromUtf8(c.nome), mostrado});
}

} // namespace

std::vector<int> TModTransporte1D::CodigosControle()
{
    // The model's own table, then those of its substances and constants.
    std::vector<int> c = kControlesTransporte1D.lista();
    // Each substance ordinal owns two neighbouring control codes, the base for its minimum and the
    // next for its maximum, the same pair verificaLimites reports. A new substance needs this
    // range extended.
    for (int s = 0; s <= 12; ++s) {
        c.push_back(ColunasSubstancia1D(s).codCtrlBase);
        c.push_back(ColunasSubstancia1D(s).codCtrlBase + 1);
    }
    for (const TLimiteConstante& k : kConstantes)
        c.push_back(k.codCtrl);
    // std::unique drops neighbouring equals only, so the sort has to come first. Repeats do occur:
    // two rows of kConstantes share control 89.
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
}

// Runs the checks and turns their outcome into messages. On its own the model absorbs a failure
// and reports it through codErro and the closing message; when coupled it passes the exception on,
// so the caller learns that this part failed.
void TModTransporte1D::Verifica(bool iraExecutar)
{
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    // Cleared before the checks, because a code left from an earlier run would be read below as a
    // failure of this one.
    setCodErro(0);
    fmsgErro.clear();
    try {
        verificaDados();
    } catch (const corvane::EAbort&) {
        if (fAcoplado)
            throw;
    } catch (const std::exception& e) {
        if (fAcoplado)
            throw;
        // A code already set means the error has been reported. Otherwise an unexpected exception
        // gets code 1, so that falhou below sees it.
        if (codErro() == 0) {
            setCodErro(1);
            EnviaStatus(MensagemMT1D::Erro, 0, QString::fromUtf8(e.what()), 1, 0, mbYes, -1, true);
        }
    }
    // fKelvra is tested for null because the checks may have ended precisely for lack of a
    // hydrodynamic model.
    const bool naoAcoplado = !fAcoplado && !(fKelvra && fKelvra->acoplado2D());
    if (!naoAcoplado)
        return;
    const bool falhou = codErro() >= 1;
    // The first value is 1 when nothing follows, either because just a check was asked for or
    // because it failed; the second is 1 on failure. A check that passes ahead of a run sends 0
    // and 0.
    EnviaMensagem(ModelMessage::FimVerificacao, (!iraExecutar || falhou) ? 1 : 0, falhou ? 1 : 0);
}

// The order matters: a failed TestaCondicao1D leaves by exception, and later lines rely on what
// earlier ones established. Since the first failure ends the sequence, the user gets one error at
// a time.
void TModTransporte1D::verificaDados()
{
    // A construction that stopped reports its cause first.
    TestaCondicao1D(!fErroConstrucao.isEmpty(),
                    fCodErroConstrucao == 50 ? kControlesTransporte1D(50) : kControlesTransporte1D(1),
                    fCodErroConstrucao, fErroConstrucao);
    // Has to precede the lines below, which use fKelvra without testing it.
    TestaCondicao1D(!fKelvra || fKelvra->id() == 0, kControlesTransporte1D(1), 1,
                    QStringLiteral("O modelo hidrodinâmico é de preenchimento obrigatório."));
    TestaCondicao1D(fTipoCalcTemp == 1 && !fRadTempArUmd->ExistemValoresSuficientes(fTempoFinalSimulacao),
                    kControlesTransporte1D(82), 104,
                    QStringLiteral("Não existem valores suficientes de radiação, temperatura do ar e umidade."));
    // A model counts as uncoupled here only if its hydrodynamic model is not tied to a 2D model
    // either; the two cases are told apart again just below, where fAcoplado alone decides.
    const bool naoAcoplado = !fAcoplado && !fKelvra->acoplado2D();
    verificaTempos(naoAcoplado);
    if (fAcoplado) {
        // The mbYes argument makes this a question and not a plain error: the user may accept
        // going on without the cycle.
        TestaCondicao1D(cv->UsaCiclo(), 0, 1201,
                        QStringLiteral("O modelo acoplado não pode usar ciclo de velocidades, o ciclo será desativado. "
                                       "Continua?"),
                        mbYes);
    } else {
        verificaCiclo();
    }
    verificaResultados();
    verificaLimites();
    // Together with the next check this demands that the open boundary has the coupling type
    // exactly when the model is coupled to a 2D one.
    TestaCondicao1D(!facoplado2D && fFrontAberta->temTipoAcoplamento(), kControlesTransporte1D(40), 40,
                    QStringLiteral("O modelo não esta acoplado a nenhum modelo 2D, portanto não pode utilizar o tipo "
                                   "Acoplamento 2D para fronteira aberta."));
    TestaCondicao1D(facoplado2D && !fFrontAberta->temTipoAcoplamento(), kControlesTransporte1D(40), 40,
                    QStringLiteral("O modelo esta acoplado a um modelo 2D, portanto deve utilizar o tipo Acoplamento "
                                   "2D para fronteira aberta."));
    fFrontMontante->Verifica(*this);
    verificaConstantes();
    // Every section needs its initial concentrations, every station its section.
    for (int s = 0; s < fEstacao->qtd; ++s)
        TestaCondicao1D(fPosEstacao[static_cast<std::size_t>(s)] < 0, kControlesTransporte1D(60), 52,
                        QStringLiteral("Não foi especificado nenhum seção para a estação %1.")
                            .arg(fEstacao->nome[static_cast<std::size_t>(s)]));
    // Comes last, after the settings, since it goes through the sections one by one.
    verificaCondicaoInicial();
}

// For a coupled run just the time step is tested; the start and end are left out, as naoAcoplado
// is false.
void TModTransporte1D::verificaTempos(bool naoAcoplado)
{
    const double ti = TempoInicialModelo(), tf = TempoFinalModelo(), dt = passoTempoModelo();
    TestaCondicao1D(naoAcoplado && tf <= 0, kControlesTransporte1D(2), 2,
                    QStringLiteral("O instante final da simulação deve ser maior que 0."));
    TestaCondicao1D(dt <= 0, kControlesTransporte1D(3), 3,
                    QStringLiteral("O passo de tempo da simulação deve ser maior que 0."));
    TestaCondicao1D(
        naoAcoplado && tf < ti, kControlesTransporte1D(2), 4,
        QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."));
    // At least one whole step must fit. With a start of 0 and a step of 60, an end of 30 fails
    // with code 5 and an end of 60 passes.
    TestaCondicao1D(naoAcoplado && tf < ti + dt, kControlesTransporte1D(2), 5,
                    QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um "
                                   "passo de tempo."));
}

// Compares the simulation with the velocity field it will read. With a cycle, the cycle must lie
// inside the field's times and on its steps; without one, the simulation itself must fit in those
// times.
void TModTransporte1D::verificaCiclo()
{
    const QString estado = cv->EstadoExecucao().trimmed();
    TestaCondicao1D(
        !EstadoComResultadosAceitos(estado), kControlesTransporte1D(1), 42,
        QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."));
    const double hdt = fKelvra->passoTempoModelo(), hti = fKelvra->TempoInicialModelo(),
                 htf = fKelvra->TempoFinalModelo();
    // Tested before the multiples below, where hdt is the divisor.
    TestaCondicao1D(hdt <= 0, kControlesTransporte1D(4), 43,
                    QStringLiteral("O modelo hidrodinâmico selecionado possui um passo de tempo inválido."));
    const bool ciclo = cv->UsaCiclo();
    const double ci = cv->TiCiclo(), cf = cv->TfCiclo();
    TestaCondicao1D(
        ciclo && hti > ci, kControlesTransporte1D(5), 44,
        QStringLiteral("O instante inicial do ciclo deve ser maior ou igual ao instante inicial do campo de "
                       "velocidades do modelo hidrodinâmico."));
    // Counted from the field's own start, not from zero: with a start of 5 and a step of 10, a
    // cycle may begin at 25 but not at 20.
    TestaCondicao1D(
        ciclo && naoMultiplo(ci - hti, hdt), kControlesTransporte1D(5), 45,
        QStringLiteral("O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo "
                       "inicial do campo de velocidades do modelo."));
    TestaCondicao1D(
        ciclo && htf < ci, kControlesTransporte1D(5), 46,
        QStringLiteral("O instante inicial do ciclo deve ser menor ou igual ao o instante final do campo de "
                       "velocidades do modelo hidrodinâmico."));
    TestaCondicao1D(ciclo && htf < cf, kControlesTransporte1D(6), 47,
                    QStringLiteral("O instante final do ciclo deve ser menor ou igual ao o instante final do campo de "
                                   "velocidades do modelo hidrodinâmico."));
    // Equal ends are refused as well, as a cycle of zero length has nothing to repeat.
    TestaCondicao1D(ciclo && ci >= cf, kControlesTransporte1D(6), 48,
                    QStringLiteral("O instante final do ciclo deve ser maior que o instante inicial do ciclo."));
    TestaCondicao1D(ciclo && naoMultiplo(cf - hti, hdt), kControlesTransporte1D(6), 49,
                    QStringLiteral("O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo "
                                   "inicial do campo de velocidades do modelo."));
    // With a step of 10, a cycle from 20 to 40 passes and one from 20 to 30 fails, although both
    // are aligned.
    TestaCondicao1D(ciclo && 2 * hdt > cf - ci, kControlesTransporte1D(5), 50,
                    QStringLiteral("Para um ciclo são necessários no mínimo dois passos de tempo."));
    const double ti = TempoInicialModelo(), tf = TempoFinalModelo(), dt = passoTempoModelo();
    // Applies without a cycle only; with one, the simulation may run past the end of the field.
    TestaCondicao1D(!ciclo && tf > htf, kControlesTransporte1D(3), 51,
                    QStringLiteral("O instante final da simulação deve ser menor ou igual ao instante final do modelo "
                                   "hidrodinâmico."));
    TestaCondicao1D(!ciclo && ti < hti, kControlesTransporte1D(2), 52,
                    QStringLiteral("O instante inicial da simulação deve ser igual ou superior ao instante inicial do "
                                   "modelo hidrodinâmico."));
    // This test and the next repeat those of verificaTempos, which skips them when the
    // hydrodynamic model is coupled to a 2D one. In that case they are first made here.
    TestaCondicao1D(
        tf < ti, kControlesTransporte1D(3), 53,
        QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."));
    TestaCondicao1D(tf < ti + dt, kControlesTransporte1D(3), 54,
                    QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um "
                                   "passo de tempo."));
}

void TModTransporte1D::verificaResultados()
{
    const double I = fIntResultEspacial[0], dt = passoTempoModelo();
    // Refuses an empty field, not a zero: fNumPeclet is an optional, and a typed 0 passes.
    TestaCondicao1D(!fNumPeclet, kControlesTransporte1D(38), 62,
                    QStringLiteral("A Número de Pèclet é de preenchimento obrigatório."));
    TestaCondicao1D(
        I == 0, kControlesTransporte1D(59), 69,
        QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior "
                       "que 0."));
    // An interval of 0 is accepted as long as there are no stations to write for.
    TestaCondicao1D(fIntResultTemporal == 0 && fEstacao->qtd > 0, kControlesTransporte1D(60), 70,
                    QStringLiteral("O intervalo de tempo dos resultados temporais deve ser preenchido com um valor "
                                   "maior que 0. "));
    // Output is written only at step instants, so an interval between steps would be missed: with
    // a step of 60, 3600 passes and 90 fails.
    TestaCondicao1D(dt != 0 && naoMultiplo(I, dt), kControlesTransporte1D(61), 71,
                    QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de "
                                   "tempo do modelo."));
    // An interval of 0 passes this test too, so a model without stations is not held up by it.
    TestaCondicao1D(dt != 0 && naoMultiplo(fIntResultTemporal, dt), kControlesTransporte1D(62), 72,
                    QStringLiteral("O intervalo de tempo dos resultados temporais deve ser um múltiplo do passo de "
                                   "tempo do modelo."));
}

void TModTransporte1D::verificaLimites()
{
    if (fTipoModelo == 0) {
        // A model of kind 0 has a single pair of bounds, in slot 0, with controls of its own.
        const double mn = fCmin[0];
        TestaCondicao1D(mn < 0, kControlesTransporte1D(31), 2,
                        QStringLiteral("Concentração mínima da interface dissipativa deve ser maior ou igual a 0."));
        // An empty maximum would reach the engine as 0 and clip everything.
        TestaCondicao1D(!fCmax[0], kControlesTransporte1D(32), 30,
                        QStringLiteral("Concentração máxima da interface dissipativa é de preenchimento obrigatório."));
        // The check above must stay ahead of this one, because reading an empty optional is
        // undefined behaviour.
        TestaCondicao1D(*fCmax[0] < 0, kControlesTransporte1D(32), 3,
                        QStringLiteral("Concentração máxima da interface dissipativa deve ser maior ou igual a 0."));
        TestaCondicao1D(*fCmax[0] <= mn, kControlesTransporte1D(32), 4,
                        QStringLiteral("Concentração máxima da interface dissipativa deve ser maior que a mínima."));
        // Ordinal 12 is substance code 13 less one, the code for which chamaMotor also takes its
        // bounds from slot 0.
        verificaFronteiras(12, QString());
        return;
    }
    // Goes through the active substances only, so missing bounds of an unused one raise nothing.
    for (int32_t codigo : fISubst) {
        const int s = codigo - 1;
        const TColunasSubstancia1D& c = ColunasSubstancia1D(s);
        const QString nome = QString::fromUtf8(c.nome);
        const auto b = static_cast<std::size_t>(s);
        // The minimum reports on control K and the maximum on K + 1, so the editor can point to
        // the right field.
        const int K = c.codCtrlBase;
        TestaCondicao1D(
            fCmin[b] < 0, K, 5,
            QStringLiteral("Valor mínimo da interface dissipativa de %1 deve ser maior ou igual a 0.").arg(nome));
        TestaCondicao1D(
            !fCmax[b], K + 1, 30,
            QStringLiteral("Valor máximo da interface dissipativa de %1 é de preenchimento obrigatório.").arg(nome));
        TestaCondicao1D(
            *fCmax[b] < 0, K + 1, 6,
            QStringLiteral("Valor máximo da interface dissipativa de %1 deve ser maior ou igual a 0.").arg(nome));
        // Equality is refused too: a minimum and maximum of 5 leave no range and give code 7.
        TestaCondicao1D(
            *fCmax[b] <= fCmin[b], K + 1, 7,
            QStringLiteral("Valor máximo da interface dissipativa de %1 deve ser maior que o mínimo.").arg(nome));
        verificaFronteiras(s, QStringLiteral(" de ") + nome);
    }
}

// Asks each of the three boundaries whether its values for this substance last until the final
// time. ordinal is the substance code less one, and preenche is the " de ..." piece of the
// message, empty when there is a single substance to name.
void TModTransporte1D::verificaFronteiras(int ordinal, const QString& preenche)
{
    const double fim = fTempoFinalSimulacao;
    TestaCondicao1D(!fFrontAberta->ExistemValoresSuficientes(ordinal, fim), kControlesTransporte1D(40), 40,
                    QStringLiteral("Não existem valores suficientes%1 na condição de fronteira aberta.").arg(preenche));
    TestaCondicao1D(
        !fFrontMontante->ExistemValoresSuficientes(ordinal, fim), kControlesTransporte1D(41), 41,
        QStringLiteral("Não existem valores%1 suficientes na condição de fronteira de Montante.").arg(preenche));
    TestaCondicao1D(
        !fFrontLateral->ExistemValoresSuficientes(ordinal, fim), kControlesTransporte1D(42), 42,
        QStringLiteral("Não existem valores%1 suficientes na condição de fronteira Lateral.").arg(preenche));
}

void TModTransporte1D::verificaConstantes()
{
    for (const TLimiteConstante& c : kConstantes) {
        if (!aplica(c, fTipoModelo))
            continue;
        // Reads the field named by the row from this model.
        const double v = this->*c.campo;
        // Written once as a lambda because the row decides whether it runs before or after the
        // maximum; c and v are captured by reference and used within the same pass.
        auto testaMin = [&] {
            if (c.temMin)
                TestaCondicao1D(falha(c.falhaMin, v, c.limiteMin), c.codCtrl, c.codMin,
                                textoLimite(false, c, c.minMostrado));
        };
        if (c.minPrimeiro)
            testaMin();
        // For a mineralization rate of 0.09 in a model of kind 1, 0.09 > 0.08001 is true, so
        // control 64 gets code 75 and the message shows 0.08, the bound for the user.
        TestaCondicao1D(falha(c.falhaMax, v, c.limiteMax), c.codCtrl, c.codMax, textoLimite(true, c, c.maxMostrado));
        if (!c.minPrimeiro)
            testaMin();
    }
}

// A section without a row of initial concentrations would start from
// whatever the arrays hold.
void TModTransporte1D::verificaCondicaoInicial()
{
    // fTemCondInicial runs parallel to the sections, so the same index gives the name for the
    // message. Control 0 is passed because the fault belongs to a section, not to one field of the
    // editor.
    const TSecoes& sec = *Secoes();
    for (std::size_t i = 0; i < fTemCondInicial.size(); ++i)
        TestaCondicao1D(!fTemCondInicial[i], 0, 200,
                        QStringLiteral("Verifique a condição inicial. A seção %1 não tem valores.").arg(sec.fNome[i]));
}
