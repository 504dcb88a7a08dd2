// The checks of a wave-generation model, in the order the window shows
// them: times and wind duration, fetch step, wind, then dry nodes.
#include "TModGeracaoOnda.h"

#include "ControlesGeracaoOnda.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MensagensMGO.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TVento.h"
#include "TdmKqz.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kCodigoCobertura = 28;
constexpr int kCodigoPotencia = 34;

// The general wind's inverse-distance exponent as stored (the wind object
// reads an empty one as 0).
bool PotenciaNula(int venid)
{
    // Read from the table because the check must tell an empty exponent from a stored 0. A missing
    // row also counts as empty.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT VENPOTENCIA FROM VENTO WHERE VENID=:VENID"));
    q.SetParam(QStringLiteral("VENID"), venid, ftInteger);
    q.Open();
    return q.Eof() || q.Fields(0).IsNull();
}

} // namespace

// Runs the checks until one aborts. Alone, the abort ends here and the window gets a closing
// message; coupled, the wind is not checked, the abort passes on to the caller and no closing
// message is sent.
void TModGeracaoOnda::Verifica(bool iraExecutar, bool acoplado)
{
    // Kept aside because the reset below would erase the construction error, which is put back if
    // the model was never built.
    const int codigoConstrucao = codErro();
    const QString textoConstrucao = fmsgErro;
    setCodErro(0);
    fmsgErro.clear();
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        // A model whose construction stopped is not checked further.
        if (fErroConstrucao) {
            setCodErro(codigoConstrucao);
            fmsgErro = textoConstrucao;
            throw corvane::EAbort();
        }
        verificaTempos();
        if (!acoplado)
            verificaVento();
        verificaNosSecos();
    } catch (const corvane::EAbort&) {
        if (acoplado)
            throw;
    }
    if (acoplado)
        return;
    // The first value is 0 only when a run is to follow and no error code is set; the second is 1
    // when there is an error.
    EnviaMensagem(ModelMessage::FimVerificacao, iraExecutar && codErro() == 0 ? 0 : 1, codErro() != 0 ? 1 : 0);
}

// The condition describes the problem, not the valid state: true means that the text applies.
void TModGeracaoOnda::testa(bool condicao, int controle, int codigo, const QString& texto)
{
    TestaCondicao(condicao, controle, codigo, texto, MensagemMGO::Erro, mbYes);
}

void TModGeracaoOnda::verificaTempos()
{
    testa(TempoInicialSimulacao() < 0, kControlesGeracaoOnda(6), 1,
          QStringLiteral("O instante inicial da simulação deve ser maior que 0."));
    testa(fDuracaoVento <= 0, kControlesGeracaoOnda(4), 3, QStringLiteral("A duração do vento deve ser maior que 0."));
    // 86400 seconds are 24 hours; exactly that passes, and anything longer asks for confirmation.
    testa(fDuracaoVento > 86400, kControlesGeracaoOnda(4), 1001,
          QStringLiteral("A duração do vento definida é maior que 24 horas. Confirma?"));
    testa(TempoFinalSimulacao() < TempoInicialModelo(), kControlesGeracaoOnda(5), 4,
          QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."));
    // With a start of 7200 and a wind duration of 3600, a final time of 9000 passes the test above
    // but fails here, while 10800 passes both.
    testa(TempoFinalSimulacao() < TempoInicialModelo() + fDuracaoVento, kControlesGeracaoOnda(5), 5,
          QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um "
                         "passo de tempo."));
    testa(fIntervaloSaidaResultado <= 0, kControlesGeracaoOnda(3), 3,
          QStringLiteral("O intervalo de saída dos resultados deve ser maior que 0."));
    // The step is optional: has_value comes first so that an unset one is neither read nor
    // reported.
    testa(fpassoTempoModelo.has_value() && *fpassoTempoModelo <= 0, kControlesGeracaoOnda(3), 6,
          QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo "
                         "do modelo."));
    // Tested before the wider limit below, which such a value also meets: 0.000005 meets both
    // conditions, 0.0005 only the second.
    testa(fdeltaPista <= 1.0E-5, kControlesGeracaoOnda(2), 8,
          QStringLiteral("O delta da pista deve ser preenchido com um valor maior que 1.0E-5."));
    testa(fdeltaPista <= 0.001, kControlesGeracaoOnda(2), 1001,
          QStringLiteral("Com este valor de DP o cálculo pode ser muito demorado. Confirma?"));
}

// The wind alone: a general wind at stations must cover the run with its
// series and give its exponent; then the direction and intensity questions.
void TModGeracaoOnda::verificaVento()
{
    // A model with no wind row has nothing to examine and passes without a message.
    if (!Vento || Vento->VenID() == 0)
        return;
    using namespace TipoDistribuicao;
    TVento& g = Vento->geral();
    const uint8_t tipo = g.GetTipo();
    if (tipo == PermanenteEstacoes || tipo == VariavelEstacoes) {
        // Only a series that varies in time can run short, so steady stations skip the coverage
        // test but still need the exponent.
        testa(tipo == VariavelEstacoes && g.DadosInsuficientesCobrirSimulacao(TempoTotalModelo()), 0, kCodigoCobertura,
              Format(QStringLiteral("A lista de dados de %s é insuficiente para a duração da simulação."),
                     {QStringLiteral("vento")}));
        testa(PotenciaNula(Vento->VenID()), 0, kCodigoPotencia,
              Format(QStringLiteral("A potência da %s é de preencimento obrigatório."), {QStringLiteral("vento")}));
    }
    const QString campo = QStringLiteral("campo de vento");
    // Asked only under direction convention 1, with the mesh's north angle taking part in the test
    // for negative directions.
    testa(g.TipoDirecaoVento() == 1 && g.ExisteDirNegativa(Malha->AnguloNorteX), 0, 1003,
          Format(QStringLiteral("A direção do %s está como Azimute, mas há dados com direção negativa. Continua ?"),
                 {campo}));
    testa(g.ExisteIntensidadeMenorQue(0), 0, 1004,
          Format(QStringLiteral("Há intensidades de %s com valor negativo, isso ocasionará mudança de sentido na "
                                "direção do vento. Continua ?"),
                 {campo}));
}

// Nodes whose depth plus the mean level is not positive: their numbers (the
// text cut at 60 characters) and the least mean level that wets them all.
void TModGeracaoOnda::verificaNosSecos()
{
    if (!Malha)
        return;
    QString lista;
    bool cortada = false;
    // Starts at the largest double so that the first dry node replaces it; it is used only when
    // the list is not empty.
    double menor = std::numeric_limits<double>::max();
    for (int i = 0; i < Malha->numNos; ++i) {
        const double z = Malha->nos.Profundidade[i];
        // A sum of exactly 0 counts as dry.
        if (z + fNivelMedio > 0)
            continue;
        // Updated before the cut is looked at, so nodes left out of the text still count towards
        // the level suggested.
        menor = std::min(menor, z);
        if (cortada)
            continue;
        if (!lista.isEmpty())
            lista += QStringLiteral(", ");
        // Node numbers shown to the user start at 1, the index at 0.
        lista += QString::number(i + 1);
        // With three-digit numbers, twelve nodes take 58 characters and the thirteenth makes 63,
        // so the text is cut to 60, gets its dots and takes no more numbers.
        if (lista.size() > 60) {
            lista = lista.left(60) + QStringLiteral("...");
            cortada = true;
        }
    }
    if (lista.isEmpty())
        return;
    // At a mean level of 1, depths of -0.5 and -1.2 give 0.5 and -0.2: only the second node is
    // dry, and the level suggested is 1.2.
    testa(true, 0, 1003,
          Format(QStringLiteral("A profundidade do(s) nó(s) %s somada ao nível médio deveria ser maior que 0. "
                                "Para não existirem nós secos o nível médio deve ser no mínimo %g. Deseja "
                                "continuar?"),
                 {lista, -menor}));
}

// Taken from the same table that verificaTempos indexes, so the list and the checks refer to the
// same controls.
std::vector<int> TModGeracaoOnda::CodigosControle()
{
    return kControlesGeracaoOnda.lista();
}
