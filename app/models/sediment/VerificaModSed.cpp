// The verification of a TModSed before a run: times, velocity field,
// hydrodynamic model, parameters, bed regions, classes and boundary.
#include "TModSed.h"

#include "ControlesModSed.h"

#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "HidroTransporte.h"
#include "MultiploPasso.h"
#include "Resultados3D.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QStringList>

#include <cmath>

namespace {

// Joins node numbers for a message, so 3 and 7 become "3, 7"; an empty list gives an empty text.
QString juntaNos(const std::vector<int>& nos)
{
    QStringList t;
    for (int n : nos)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

} // namespace

// Runs the groups of checks in a fixed order, each reporting through TestaCondicao, whose first
// argument is the condition that makes the check fail. A standalone model announces the start and
// end of the verification; a coupled one sends neither message and leaves the outcome to its
// caller.
void TModSed::Verifica(bool soVerifica)
{
    fmsgErro.clear();
    // The end message judges success by this code, so one left from an earlier verification must
    // not remain.
    setCodErro(0);
    fTempo = fTempoInicialSimulacao;
    if (!fAcoplado)
        EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        verificaTempos();
        verificaVelocidade();
        verificaTemposHidro();
        verificaParametros();
        verificaFundo();
        verificaClasses();
        Front->Verifica(*this);
    } catch (...) {
        // A coupled model passes the exception on to the hydrodynamic model that drives it. A
        // standalone one ends it here and reports the recorded code below.
        if (fAcoplado)
            throw;
    }
    if (!fAcoplado) {
        const bool semErro = codErro() == 0;
        // The first value is 0 only for a verification without a run that found no error; the
        // second is 0 whenever no error was found. A clean check before a run therefore sends 1
        // and 0, and a failed one 1 and 1.
        EnviaMensagem(ModelMessage::FimVerificacao, soVerifica && semErro ? 0 : 1, semErro ? 0 : 1);
    }
}

// Checks 1-7. A coupled model takes its times from its hydrodynamic model.
void TModSed::verificaTempos()
{
    const double ti = TempoInicialModelo(), tf = TempoFinalModelo(), dt = passoTempoModelo();
    const double intEsp = intResultEspacial();
    // Turns off the checks on start and end for a coupled model; the time step and the spatial
    // interval are still tested.
    const bool nc = !fAcoplado;
    TestaCondicao(nc && ti < 0, kControlesModSed(1), 1,
                  QStringLiteral("O instante inicial da simulação deve ser maior que 0."), kErroModSed, mbYes);
    TestaCondicao(nc && tf <= 0, kControlesModSed(2), 2,
                  QStringLiteral("O instante final da simulação deve ser maior que 0."), kErroModSed, mbYes);
    TestaCondicao(dt <= 0, kControlesModSed(3), 3,
                  QStringLiteral("O passo de tempo da simulação deve ser maior que 0."), kErroModSed, mbYes);
    // With a positive step, an end before the start also meets the next condition, so this more
    // specific message has to be tested first.
    TestaCondicao(nc && tf < ti, kControlesModSed(2), 4,
                  QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."),
                  kErroModSed, mbYes);
    // At least one whole step must fit: with a start of 0 and a step of 60, an end of 30 fails and
    // an end of 60 passes.
    TestaCondicao(nc && tf < ti + dt, kControlesModSed(2), 5,
                  QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um "
                                 "passo de tempo."),
                  kErroModSed, mbYes);
    TestaCondicao(intEsp == 0, kControlesModSed(11), 6,
                  QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior "
                                 "que 0."),
                  kErroModSed, mbYes);
    // The test on dt comes first so that a zero or negative step never reaches the multiple test.
    TestaCondicao(dt > 0 && NaoMultiploPasso(intEsp, dt), kControlesModSed(11), 7,
                  QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo "
                                 "do modelo."),
                  kErroModSed, mbYes);
}

// Checks 8 and 9; between them, a 3D field of a run that stored only one
// pair of levels (or depths) must name the level (or depth) it reads.
void TModSed::verificaVelocidade()
{
    int32_t pontos = 0;
    // A model with an owner asks it directly for the number of vertical points; otherwise the
    // number comes from the stored hydrodynamic model, and a missing row counts as 0, which fails
    // the check below for a 3D field.
    if (fDono) {
        pontos = fDono->fNumPontosVertical();
    } else {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MDHNUMPONTOSVERTICAL FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
        q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
        q.Open();
        pontos = q.Eof() ? 0 : q.Fields(0).AsInteger();
    }
    const bool em3d = cv->TipoFaixa() != FaixaMedia;
    // Any band other than FaixaMedia needs at least five vertical points: 4 is rejected, 5
    // accepted.
    TestaCondicao(em3d && pontos <= 4, kControlesModSed(20), 20,
                  QStringLiteral("O modelo hidrodinâmico selecionado possui apenas resultados 2DH."), kErroModSed,
                  mbYes);
    // The stored levels are looked up only if the level was left blank, since && stops before
    // TPlano3D is built. The depth check below works the same way with TProf3D.
    const bool semNivel = cv->TipoFaixa() == FaixaNivel && fNivelVel.isNull();
    TestaCondicao(semNivel && TPlano3D(fMDHID, pontos).Valor.size() == 2, kControlesModSed(8), 61,
                  QStringLiteral("O nível do escoamento 3D é de preenchimento obrigatório, pois só foram definidos 2 "
                                 "níveis de resultado no modelo hidrodinâmico."),
                  kErroModSed, mbYes);
    const bool semProfundidade = cv->TipoFaixa() == FaixaProfundidade && fProfVel.isNull();
    TestaCondicao(semProfundidade && TProf3D(fMDHID).Valor.size() == 2, kControlesModSed(8), 61,
                  QStringLiteral("A profundidade do escoamento 3D é de preenchimento obrigatório, pois só foram "
                                 "definidos 2 profundidades de resultado no modelo hidrodinâmico."),
                  kErroModSed, mbYes);
    cv->Verifica(*this, kControlesModSed(20), 20);
}

// Checks 10-23 against the hydrodynamic model's stored run.
void TModSed::verificaTemposHidro()
{
    const double ti = TempoInicialModelo(), tf = TempoFinalModelo(), dt = passoTempoModelo();
    const double hi = cv->TempoInicialModelo(), hf = cv->TempoFinalModelo();
    const double hdt = cv->IntervaloTempoModelo();
    // The offset between the two starts is what must be a multiple, not the start itself. With a
    // flow start of 100 and a spatial interval of 600, a start of 1300 passes and 1200 fails.
    TestaCondicao(fAcoplado && NaoMultiploPasso(ti - hi, cv->IntResultEspacial()), kControlesModSed(11), 7,
                  QStringLiteral("O tempo inicial do modelo deve ser o resultado da soma do tempo inicial do modelo "
                                 "hidrodinâmico a um múltiplo do intervalo de tempo dos resultados espaciais do modelo "
                                 "hidrodinâmico."),
                  kErroModSed, mbYes);
    // The remaining checks compare this model with a run already stored, and a coupled model is
    // carried by a flow that is still running.
    if (fAcoplado)
        return;
    const QString estado = cv->EstadoExecucao().trimmed();
    TestaCondicao(!EstadoComResultadosAceitos(estado), kControlesModSed(1), 42,
                  QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."),
                  kErroModSed, mbYes);
    // Tested before the cycle checks, which use this step as the unit for their multiples.
    TestaCondicao(hdt <= 0, kControlesModSed(2), 43,
                  QStringLiteral("O modelo hidrodinâmico selecionado possui um passo de tempo inválido."), kErroModSed,
                  mbYes);
    const double ci = fTempoInicialCiclo, cf = fTempoFinalCiclo;
    const bool ciclo = fCicloVelocidade;
    // Shortens the calls below, which share the error type and button; the texts are plain char
    // literals with accents, hence the conversion from UTF-8.
    const auto testa = [this](bool c, int ctrl, int cod, const char* texto) {
        TestaCondicao(c, ctrl, cod, QString::fromUtf8(texto), kErroModSed, mbYes);
    };
    testa(ciclo && hi > ci, kControlesModSed(3), 44,
          "O instante inicial do ciclo deve ser maior ou igual ao instante inicial do campo de velocidades do modelo "
          "hidrodinâmico.");
    // Multiples count from the start of the flow. With hi = 100 and hdt = 60, a cycle start of 220
    // passes because the offset is 120, although 220 is no multiple of 60.
    testa(ciclo && NaoMultiploPasso(ci - hi, hdt), kControlesModSed(3), 45,
          "O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do campo de "
          "velocidades do modelo.");
    testa(ciclo && ci > hf, kControlesModSed(3), 46,
          "O instante inicial do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do modelo "
          "hidrodinâmico.");
    testa(ciclo && cf > hf, kControlesModSed(4), 47,
          "O instante final do ciclo deve ser menor ou igual ao o instante final do campo de velocidades do modelo "
          "hidrodinâmico.");
    testa(ciclo && ci >= cf, kControlesModSed(4), 48,
          "O instante final do ciclo deve ser maior que o instante inicial do ciclo.");
    testa(ciclo && NaoMultiploPasso(cf - hi, hdt), kControlesModSed(4), 49,
          "O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial do campo de "
          "velocidades do modelo.");
    // With hdt = 60, a cycle from 0 to 100 fails because 120 exceeds 100; one from 0 to 120
    // passes.
    testa(ciclo && 2 * hdt > cf - ci, kControlesModSed(4), 50,
          "Para um ciclo são necessários no mínimo dois passos de tempo.");
    // Without a cycle the whole simulation must lie inside the stored flow. With one, only the
    // cycle has to fit there, so the simulation may run past the end of the flow.
    testa(!ciclo && tf > hf, kControlesModSed(5), 51,
          "O instante final da simulação deve ser menor ou igual ao instante final do modelo hidrodinâmico.");
    testa(!ciclo && ti < hi, kControlesModSed(6), 52,
          "O instante inicial da simulação deve ser igual ou superior ao instante inicial do modelo hidrodinâmico.");
    // This check and the next apply with or without a cycle.
    testa(tf < ti, kControlesModSed(7), 53,
          "O instante final da simulação deve ser superior ao instante inicial da simulação.");
    testa(tf < ti + dt, kControlesModSed(7), 54,
          "O instante final da simulação deve ser superior a soma do instante inicial com um passo de tempo.");
}

// Checks 24-34.
void TModSed::verificaParametros()
{
    // Formula code 3 is Van Rijn 2007, and the limits on fCK apply only when it is among the
    // chosen formulas. Both limits, 0.1 and 10, are themselves accepted.
    const bool vanRijn2007 = std::find(fFormula.begin(), fFormula.end(), 3) != fFormula.end();
    TestaCondicao(vanRijn2007 && fCK > 10, kControlesModSed(21), 21,
                  QStringLiteral("Escala K do coeficiente de calibração da fórmula de Van Rijn 2007 é maior que o "
                                 "valor máximo permitido (10.00)."),
                  kErroModSed, mbYes);
    TestaCondicao(vanRijn2007 && fCK < 0.1, kControlesModSed(22), 22,
                  QStringLiteral("Escala K do coeficiente de calibração da fórmula de Van Rijn 2007 é menor que o "
                                 "valor mínimo permitido (0.1)."),
                  kErroModSed, mbYes);
    // The text is a question to the user, and this is the one call here that passes mbNo rather
    // than mbYes.
    TestaCondicao(fFatorAceleracaoMorfologica < 1, kControlesModSed(19), 1007,
                  QStringLiteral("O Fator de Aceleração Morfológica deve ser >= 1.0. Mantêm o valor < 1.0  ? "),
                  kErroModSed, mbNo);
    const double ti = TempoInicialModelo(), intEsp = intResultEspacial();
    // Keeps a zero interval out of the division.
    if (intEsp > 0) {
        // Finds the last time at which a spatial result is written. From 0 to 1000 with an
        // interval of 300, trunc(3.33) is 3, so the last one is at 900 and the final 100 would
        // leave no spatial result.
        const double ultimo = ti + std::trunc((TempoFinalModelo() - ti) / intEsp) * intEsp;
        TestaCondicao(ultimo < TempoFinalModelo(), 0, 1007,
                      QStringLiteral("O tempo final é maior que o último tempo de gravação do resultado espacial. "
                                     "Continua? "),
                      kErroModSed, mbYes);
        // Once the check above has returned, the end of the model is pulled back to that last
        // output, 900 in the example.
        if (ultimo < TempoFinalModelo())
            fTempoFinalModelo = ultimo;
    }
    // Asks about a weight outside its usual range, but only while its filter is switched on; both
    // ends of the range are accepted. The 'g' format with 15 digits prints limits as small as
    // 0.0001 without an exponent.
    const auto peso = [this](bool ativo, double valor, const char* nome, double minimo, double maximo) {
        TestaCondicao(ativo && (valor < minimo || valor > maximo), kControlesModSed(16), 1008,
                      QStringLiteral("O peso de ponderação da interface dissipativa de %1 esta fora da faixa de "
                                     "''valores usuais' (%2 - %3). Continua?")
                          .arg(QString::fromUtf8(nome))
                          .arg(minimo, 0, 'g', 15)
                          .arg(maximo, 0, 'g', 15),
                      kErroModSed, mbYes);
    };
    peso(fDFI != 0, fpowerDFI, "delta H", 0.1, 0.5);
    peso(fDAFI != 0, fpowerDAFI, "delta H acumulado", 0.0001, 0.05);
    peso(fVSFI != 0, fpowerVSFI, "Vazão Sólida (ton/dia)", 0.1, 0.5);
    // The interval of the temporal results matters only if there is at least one station, so
    // without stations it may stay at zero.
    const bool comEstacoes = estacao->qtd > 0;
    const double dt = passoTempoModelo();
    TestaCondicao(comEstacoes && fIntResultTemporal == 0, kControlesModSed(12), 8,
                  QStringLiteral("O intervalo de tempo dos resultados temporais deve ser preenchido com um valor maior "
                                 "que 0. "),
                  kErroModSed, mbYes);
    TestaCondicao(comEstacoes && NaoMultiploPasso(fIntResultTemporal, dt), kControlesModSed(12), 9,
                  QStringLiteral("O intervalo de tempo dos resultados temporais deve ser um múltiplo do passo de tempo "
                                 "do modelo."),
                  kErroModSed, mbYes);
    // Must be caught here, because the loop over classes in verificaClasses would simply do
    // nothing for a count of 0.
    TestaCondicao(fNumClasses == 0, kControlesModSed(14), 14, QStringLiteral("Não foi definido nenhum sedimento."),
                  kErroModSed, mbYes);
    // The boundary's interval is tested in mode 2 alone.
    TestaCondicao(Front->Modo == 2 && Front->intervaloTempo == 0, kControlesModSed(14), 15,
                  QStringLiteral("O intervalo de tempo de valores%1 da fronteira de terra deve ser preenchida com um "
                                 "valor maior que 0.")
                      .arg(QString()),
                  kErroModSed, mbYes);
}

// Checks 35-38.
void TModSed::verificaFundo()
{
    const int nn = Malha->numNos;
    // In type 0, the layered bed, every node has to belong to a region. Nodes are reported
    // counting from 1, while the arrays count from 0.
    if (fTipoModelo == 0) {
        std::vector<int> fora;
        for (int i = 0; i < nn; ++i)
            if (fNosComFundo[i] == 0)
                fora.push_back(i + 1);
        const QString lista = juntaNos(fora);
        // Replaces a list that is too long to show. Seventy-four five-digit nodes take 74*5 + 73*2
        // = 516 characters and get this general text, while 73 take 509 and are listed. The
        // listing check is also true in the long case, so this one has to come first.
        TestaCondicao(!fora.empty() && lista.size() > 512, 0, 9,
                      QStringLiteral("Muitos nós não fazem parte de nenhuma região."), kErroModSed, mbYes);
        TestaCondicao(!fora.empty(), 0, 9,
                      QStringLiteral("O(s) nó(s): %1 não fazem parte de nenhum região.").arg(lista), kErroModSed,
                      mbYes);
    }
    std::vector<int> negativos;
    // A limit of exactly zero is accepted; only negative ones are collected.
    for (int i = 0; i < nn; ++i)
        if (fEspLim->Valor[i] < 0)
            negativos.push_back(i + 1);
    TestaCondicao(!negativos.empty(), 0, 11,
                  QStringLiteral("O(s) nó(s): %1 está(ão) com limite de erosão negativo.").arg(juntaNos(negativos)),
                  kErroModSed, mbYes);
    // A diameter of -1 marks a region without composition. It would also fail the minimum diameter
    // in verificaClasses, so testing it earlier gives the message that names the real cause.
    const bool semDiametro = std::find(fDiametroSed.begin(), fDiametroSed.end(), -1.0) != fDiametroSed.end();
    TestaCondicao(semDiametro, 0, 10, QStringLiteral("Exite alguma região sem composição inicial."), kErroModSed,
                  mbYes);
}

// Checks 39-46.
void TModSed::verificaClasses()
{
    for (int c = 0; c < fNumClasses; ++c) {
        const QString& nome = fNomeSed[c];
        TestaCondicao(fDiametroSed[c] < 0.01, 0, 11,
                      QStringLiteral("O diâmetro do sedimento '%1' deve ser > 0.01").arg(nome), kErroModSed, mbYes);
        // Sizes above 20 only produce a warning, unlike those below 0.01, which fail the check.
        if (fDiametroSed[c] > 20)
            EnviaStatus(ModelMessage::Aviso, 0, QStringLiteral("O sedimento '%1' é muito graúdo!").arg(nome), 0, 0,
                        mbYes, -1, true);
        TestaCondicao(fMASSAESPSED[c] < 1050 || fMASSAESPSED[c] > 5000, 0, 11,
                      QStringLiteral("O valor da massa específica do sedimento '%1' deve estar compreendida entre 1050 "
                                     "e 5000. Sendo mais comum em torno de 2600.")
                          .arg(nome),
                      kErroModSed, mbYes);
        TestaCondicao(
            fPorosidade[c] < 0.1 || fPorosidade[c] > 0.9, 0, 11,
            QStringLiteral("O valor da porosidade do sedimento '%1' deve estar compreendida entre 0.1 e 0.9").arg(nome),
            kErroModSed, mbYes);
        // A narrower band inside the accepted one: a porosity of 0.25 passes the check above but
        // is still reported as unusual.
        if (fPorosidade[c] < 0.3 || fPorosidade[c] > 0.6)
            EnviaStatus(ModelMessage::Aviso, 0,
                        QStringLiteral("O valor da porosidade do sedimento '%1' é fora do comum.").arg(nome), 0, 0,
                        mbYes, -1, true);
    }
    // The two model types have opposite limits: type 0 takes several classes but a single formula,
    // type 1 several formulas but a single class.
    TestaCondicao(fTipoModelo == 0 && fNumFormulas > 1, kControlesModSed(9), 12,
                  QStringLiteral("Para rodar o Modelo com múltiplos sedimentos, deve-se selecionar apenas uma "
                                 "fórmula."),
                  kErroModSed, mbYes);
    TestaCondicao(fTipoModelo == 1 && fNumClasses > 1, kControlesModSed(10), 13,
                  QStringLiteral("Para rodar o Modelo de um único sedimento, deve-se usar apenas uma classe de "
                                 "sedimento"),
                  kErroModSed, mbYes);
    if (fTipoModelo != 0)
        return;
    // Adds up the class shares of each bed used by this model. The join leaves out a bed with no
    // class rows, so such a bed is not reported here.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.FUNID,FUNNOME,SUM(CSDESPESSURAINICIAL) FROM CARACSEDIMENTO C,FUNDO F WHERE "
                                 "MSDID=:MSDID AND F.FUNID=C.FUNID GROUP BY C.FUNID,FUNNOME "));
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.Open();
    QStringList fundos;
    // The shares are percentages: 50 + 30 + 20 passes, while three times 33.3 gives 99.9 and is
    // reported. The tolerance of 1e-6 absorbs rounding in the sum.
    for (; !q.Eof(); q.Next())
        if (std::fabs(100 - q.Fields(2).AsFloat()) > 1e-6)
            fundos << q.Fields(1).AsString();
    TestaCondicao(!fundos.isEmpty(), kControlesModSed(13), 15,
                  QStringLiteral("O(s) fundo(s) %1 não possui(em) a soma da percentagem de classe igual a 100.%.")
                      .arg(fundos.join(QStringLiteral(", "))),
                  kErroModSed, mbYes);
}

// Returns the list held by the same table that the checks index for their control numbers.
std::vector<int> TModSed::CodigosControle()
{
    return kControlesModSed.lista();
}
