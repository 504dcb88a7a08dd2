// The checks of a freshly built hydrodynamic model, in the order the editor
// relies on: times and intervals, parameters, boundaries, inputs, the initial
// condition against the boundaries, and the engine pre-processing. The first
// error (or refused question) ends them; message 1034 tells the outcome.
#include "THidro.h"

#include "ControlesHidro.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "MultiploPasso.h"
#include "QualidadeAcoplada.h"
#include "Resultados3D.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TAbsorcao.h"
#include "TAcopla1D.h"
#include "TCondicaoInterna.h"
#include "TDutosMH.h"
#include "TField.h"
#include "TFluxosNos.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "TVento.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The code of a verification stopped by a failure that no check reports.
constexpr int kFalhaVerificacao = 999;

void processaMensagens()
{
    QCoreApplication::processEvents();
}

} // namespace

void THidro::Verifica(bool iraExecutar)
{
    setCodErro(0);
    fmsgErro.clear();
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    // The duration as stored, before check 8 may shorten it.
    fDuracaoVerificada = TempoTotalModelo();
    try {
        VerificaTempos();
        VerificaMalhaEstacoes();
        VerificaParametros();
        VerificaFronteiras();
        VerificaEntradas(iraExecutar);
        VerificaCondicaoInicial();
        VerificaPreProcessamento(iraExecutar);
    } catch (const corvane::EAbort&) {
        // A check recorded its code and showed its text.
        if (codErro() == 0)
            setCodErro(kFalhaVerificacao);
    } catch (const std::exception& e) {
        // A database or file failure is a failed verification, never a pass.
        if (codErro() == 0)
            setCodErro(kFalhaVerificacao);
        fmsgErro = QString::fromUtf8(e.what());
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
    }
    const bool falhou = codErro() != 0;
    EnviaMensagem(ModelMessage::FimVerificacao, (!iraExecutar || falhou) ? 1 : 0, falhou ? 1 : 0);
}

void THidro::Testa(bool condicao, int ctl, int codigo, const QString& texto)
{
    TestaCondicao(condicao, ctl, codigo, texto, ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
}

// Checks 1 to 10: times, step and result intervals.
void THidro::VerificaTempos()
{
    const double t0 = TempoInicialModelo(), t1 = TempoFinalModelo(), dt = passoTempoModelo();
    const double D = t1 - t0;
    const double intervalo = fIntResultEspacial[0];
    Testa(t0 < 0, kControlesHidro(1), 1, QStringLiteral("O instante inicial da simulação deve ser maior que 0."));
    Testa(t1 <= 0, kControlesHidro(2), 2, QStringLiteral("O instante final da simulação deve ser maior que 0."));
    Testa(dt <= 0, kControlesHidro(3), 3, QStringLiteral("O passo de tempo da simulação deve ser maior que 0."));
    Testa(t1 < t0, kControlesHidro(2), 4,
          QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."));
    Testa(t1 < t0 + dt, kControlesHidro(2), 5,
          QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um passo de "
                         "tempo."));
    Testa(
        intervalo == 0, kControlesHidro(4), 5,
        QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior que 0."));
    Testa(dt > 0 && NaoMultiploPasso(intervalo, dt), kControlesHidro(4), 6,
          QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo do "
                         "modelo."));
    const double ultimo = t0 + std::trunc(D / intervalo) * intervalo;
    Testa(ultimo < t1, 0, 1007,
          QStringLiteral("O tempo final é maior que o último tempo de gravação do resultado espacial. Continua? "));
    if (ultimo < t1)
        fTempoFinalModelo = ultimo;
    if (estacao && estacao->qtd > 0) {
        Testa(fIntResultTemporal == 0, kControlesHidro(5), 8,
              QStringLiteral("O intervalo de tempo dos resultados temporais deve ser preenchido com um valor maior que "
                             "0. "));
        Testa(NaoMultiploPasso(fIntResultTemporal, dt), kControlesHidro(5), 9,
              QStringLiteral("O intervalo de tempo dos resultados temporais deve ser um múltiplo do passo de tempo do "
                             "modelo."));
    }
}

// A mesh without elements has nothing to solve, and a station on a node or an
// element that the mesh lacks cannot be placed: the run would stop at its
// start (or in the solver's pre-conditioner) after the checks let it go.
void THidro::VerificaMalhaEstacoes()
{
    Testa(Malha->NumElementos <= 0, 0, 104,
          QStringLiteral("A malha %1 não tem elementos. Verifique a malha.").arg(Malha->malid));
    VerificaConectividade();
    if (!estacao)
        return;
    for (int s = 0; s < estacao->qtd; ++s) {
        const auto k = static_cast<size_t>(s);
        const int32_t elemento = estacao->elemento[k];
        const int32_t no = estacao->no.empty() ? 0 : estacao->no[k];
        const QString nome = estacao->nome[k].trimmed();
        if (elemento == 0)
            Testa(no < 1 || no > Malha->numNos, 0, 206,
                  QStringLiteral("A estação '%1' está no nó %2, que não pertence à malha.").arg(nome).arg(no));
        else
            Testa(elemento < 1 || elemento > Malha->NumElementos, 0, 206,
                  QStringLiteral("A estação '%1' está no elemento %2, que não pertence à malha.")
                      .arg(nome)
                      .arg(elemento));
    }
}

// An element on a node that the mesh lacks would reach the engine as a
// "Jacobiano <= 0" of that element; a mesh without area (every node at one
// point, or every element flat) would be asked about corner by corner by
// the land boundary. Both are refused once, here, before those checks.
void THidro::VerificaConectividade()
{
    const TMalha& m = *Malha;
    const int ne = m.NumElementos;
    bool temArea = false;
    for (int e = 1; e <= ne; ++e) {
        // The first six slots hold every element's nodes; the last three
        // only a quadrilateral's (0 otherwise).
        double area2 = 0, x0 = 0, y0 = 0, xa = 0, ya = 0, tamanho = 0;
        int nos = 0;
        for (int c = 1; c <= 9; ++c) {
            const int32_t no = m.elemento(e, c);
            if (no == 0 && c > 6)
                continue;
            const int i = m.IndiceNo(no);
            Testa(i < 0, 0, 104,
                  QStringLiteral("O elemento %1 tem o nó %2, que não pertence à malha %3. Verifique a malha.")
                      .arg(m.NumeroElemento[static_cast<size_t>(e - 1)])
                      .arg(no)
                      .arg(m.malid));
            if (c == 9) // the centre of a nine-node element lies inside
                continue;
            const double x = m.nos.X[static_cast<size_t>(i)], y = m.nos.Y[static_cast<size_t>(i)];
            if (nos == 0) {
                x0 = x;
                y0 = y;
            } else {
                area2 += (xa - x0) * (y - y0) - (x - x0) * (ya - y0);
                tamanho = std::max({tamanho, std::abs(x - x0), std::abs(y - y0)});
            }
            xa = x;
            ya = y;
            ++nos;
        }
        // Twice the area of the element's outline against the square of its
        // size, so a flat element of any scale (and a point) reads as flat.
        temArea = temArea || std::abs(area2) > 1e-10 * tamanho * tamanho;
    }
    Testa(ne > 0 && !temArea, 0, 104,
          QStringLiteral("A malha %1 não tem área: todos os seus nós estão no mesmo ponto ou todos os seus elementos "
                         "têm área nula. Verifique a malha.")
              .arg(m.malid));
}

// Boundary rows of this model on nodes that the mesh lacks: the boundaries
// leave out a row without its mesh boundary row and would take a node
// without coordinates for a corner, so they are refused here, by node.
void THidro::VerificaNosFronteiras()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CF.NONUMERO,CF.CFRTIPOFRONTEIRA FROM CONDICOESFRONTEIRA CF WHERE "
                                 "CF.MDHID=:MDHID AND (CF.NONUMERO<1 OR CF.NONUMERO>:NUMNOS OR NOT EXISTS (SELECT "
                                 "N.NONUMERO FROM [NO] N WHERE N.MALID=:MALID AND N.NONUMERO=CF.NONUMERO)) ORDER BY "
                                 "CF.NONUMERO"));
    q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
    q.SetParam(QStringLiteral("NUMNOS"), Malha->numNos, ftInteger);
    q.SetParam(QStringLiteral("MALID"), Malha->malid, ftInteger);
    q.Open();
    QStringList terra, aberta;
    for (; !q.Eof(); q.Next())
        (q.Fields(1).AsString().trimmed() == QLatin1String("AG") ? aberta : terra) << q.Fields(0).AsString();
    Testa(!terra.isEmpty(), 0, 100,
          QStringLiteral("O(s) nó(s) %1 da fronteira de terra não pertence(m) à malha.")
              .arg(terra.join(QStringLiteral(", "))));
    Testa(!aberta.isEmpty(), 0, 300,
          QStringLiteral("O(s) nó(s) %1 da fronteira aberta não pertence(m) à malha.")
              .arg(aberta.join(QStringLiteral(", "))));
}

// A coupled model's own checks: a failure there is this model's, 4000 plus
// its code (its own code alone would leave this verification reading as a
// pass).
void THidro::VerificaAcoplado(const TModelo& acoplado, const std::function<void()>& verifica)
{
    const auto codigo = [&] {
        if (codErro() == 0 && acoplado.codErro() != 0)
            setCodErro(4000 + acoplado.codErro());
    };
    try {
        verifica();
    } catch (const corvane::EAbort&) {
        codigo();
        throw;
    }
    codigo();
}

// A coupled model steps when the two clocks agree: its step must be a
// multiple of this model's.
void THidro::TestaPassoAcoplado(const QString& nome, double passo)
{
    Testa(NaoMultiploPasso(passo, passoTempoModelo()), 0, 44,
          Format(QStringLiteral("O passo de tempo do %s deve ser  múltiplo do passo de tempo do Modelo Hidrodinâmico."),
                 {nome}));
}

// A continued run takes a coupled model's initial state from its last
// spatial result at or before the start.
void THidro::TestaInicioAcoplado(const QString& nome, double intervalo)
{
    if (!fContinua || !(intervalo > 0))
        return;
    const double t = std::trunc(fTempoInicialSimulacao / intervalo) * intervalo;
    Testa(fTempoInicialSimulacao > t, 0, 1045,
          Format(QStringLiteral("As condicões iniciais do %s serão obtidas  do tempo %g s. Continua? Caso "
                                "contrário recomenda-se recomeçar deste tempo."),
                 {nome, t}));
}

// Checks 57 and 58: the coupled water-quality model's own checks, its step
// and where a continued run takes its initial state from.
void THidro::VerificaQualidadeAcoplada()
{
    if (!fMQA)
        return;
    const QString nome = QStringLiteral("Modelo de Qualidade de Água");
    VerificaAcoplado(fMQA->modelo(), [this] { fMQA->Verifica(false); });
    TestaPassoAcoplado(nome, fMQA->modelo().passoTempoModelo());
    TestaInicioAcoplado(nome, fMQA->IntResultEspacial());
}

// Checks 11 to 23: coupled models asked for, wetting and drying, filters and
// the land boundary's friction and slope.
void THidro::VerificaParametros()
{
    Testa(fComModSed && !fModSed && !fModSedCoesivo, kControlesHidro(33), 51,
          QStringLiteral("É necessário selecionar um modelo de sedimentos para rodar acoplado."));
    pas->verifica(*this);
    Testa(
        fComEfeitoBaroclinico && !fMQA, kControlesHidro(31), 50,
        QStringLiteral("A opção de Gradiente de Densidade (Baroclínico) foi ativada, selecione um modelo de qualidade "
                       "de água."));
    const QString peso =
        QStringLiteral("O peso de ponderação da interface dissipativa de %1 deve ser menor ou igual a 1.");
    Testa(fpowerEFI > 1 && fEFI != 0, kControlesHidro(7), 11, peso.arg(QStringLiteral("Elevação")));
    Testa(fpowerVFI > 1 && fVFI != 0, kControlesHidro(8), 12, peso.arg(QStringLiteral("Velocidade")));
    Testa(fpowerEQF > 1 && fEQF != 0, kControlesHidro(9), 13, peso.arg(QStringLiteral("vazão nodal e elevação")));
    const QString O = QStringLiteral("O");
    Testa(fModoEQF != O && fModoVFI != O, kControlesHidro(10), 14,
          QStringLiteral(" O Filtro de vazão nodal e elevação não pode ser usado junto com o filtro de velocidade. "
                         "Desative um deles."));
    Testa(fModoEFI == O && fModoVFI != O, kControlesHidro(11), 15,
          QStringLiteral("O Filtro de velocidade deve ser usado junto com o filtro de elevação."));
    const double slip = fFT->CoefDeslizamento;
    Testa(slip < 0.000999, kControlesHidro(12), 16,
          QStringLiteral("O coeficiente de deslizamento da fronteira de terra é menor que o valor mínimo permitido "
                         "(0.001)."));
    Testa(slip < 0.05, kControlesHidro(12), 0,
          QStringLiteral("O coeficiente de deslizamento dado para as fronteiras de terra irá torna-la muito rugosa."));
    Testa(slip > 1, kControlesHidro(12), 17,
          QStringLiteral("O coeficiente de deslizamento da fronteira de terra é maior que o valor máximo permitido "
                         "(1.00)."));
    Testa(fFT->TaludeMaximo <= 0, kControlesHidro(13), 18,
          QStringLiteral("A máxima inclinação do talude normal a fronteira de terra deve ser maior que 0."));
    Testa(fFT->TaludeMaximo > 10000, kControlesHidro(13), 0,
          QStringLiteral("Atenção: O talude máximo permitido esta quase horizontal."));
}

// Check 24: the boundaries' own checks, the land boundary at the start time.
void THidro::VerificaProprioFronteiras()
{
    processaMensagens();
    fFA->Verifica();
    fFT->Recupera(fTempoInicialSimulacao);
    // The land boundary's contours, in the order it loads them.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CONID FROM CONTORNO WHERE MALID = %1 ORDER BY CONTIPOCONTORNO,CONTITULO")
                      .arg(Malha->malid));
    q.Open();
    std::vector<QString> conids;
    for (; !q.Eof(); q.Next())
        conids.push_back(q.Fields(0).AsString());
    const auto& X = Malha->nos.X;
    const auto& Y = Malha->nos.Y;
    fFT->Verifica(
        TempoTotalModelo(),
        [&](int32_t no, double& x, double& y) {
            const bool ok = no >= 1 && static_cast<size_t>(no) <= X.size();
            x = ok ? X[no - 1] : 0;
            y = ok ? Y[no - 1] : 0;
        },
        [&](size_t c, int32_t no) { return c < conids.size() && fFA->NoAbertoDoContorno(conids[c], no); });
}

// Checks 24 to 33: the boundaries' own checks and the open boundary's data.
void THidro::VerificaFronteiras()
{
    VerificaNosFronteiras();
    VerificaProprioFronteiras();
    const TEstacoesDeMare* est = Malha->estacoesMare.get();
    const bool temEstacao = est && est->qtd() > 0;
    const bool semConstante = temEstacao && (est->constMare.empty() || est->constMare[0]->ntc <= 0);
    const int tipo = fFA->tipo;
    const QString semDados = QStringLiteral(
        "Os dados da fronteira aberta não podem ser calculados. Pois não foi "
        "definida no cadastro de malha nenhuma constante de maré nem a maré "
        "meteorológica.");
    Testa((tipo == 2 || tipo == 5) && ((!Malha->TemMareMeteorologica && !temEstacao) || semConstante), 0, 24, semDados);
    Testa(tipo == 4 && (!temEstacao || semConstante), 0, 25, semDados);
    Testa(tipo == 4 && fdataInicMare.isNull(), kControlesHidro(16), 26,
          QStringLiteral("A data Inicial é de preenchimento obrigatório."));
    Testa(tipo == 3 && fFA->intervaloTempo == 0, kControlesHidro(15), 21,
          QStringLiteral("O intervalo de tempo da elevacao da fronteira aberta deve ser preenchida com um valor maior "
                         "que 0."));
    processaMensagens();
    fFA->Recupera(fTempoInicialSimulacao);
    if (tipo == 3)
        VerificaSerieElevacoes();
    if (fFA->fUtilizaGNMD)
        VerificaSerieGerador();
}

// Checks 30 and 31: the elevation series cover the model's duration.
void THidro::VerificaSerieElevacoes()
{
    const double D = std::abs(fDuracaoVerificada);
    const double intervalo = fFA->intervaloTempo;
    const QString texto = QStringLiteral(
        "O intervalo de tempo da fronteira aberta multiplicado pela quantidade de "
        "informação de elevação não é suficiente para cobrir o tempo total da "
        "simulação. Valor máximo para simulação, com o atual intervalo da fronteira "
        "aberta = %g. ");
    if (fFA->Homogenea == 1) {
        const int32_t n = fFA->NN1 > 0 ? TFronteiraAbertaMH::NumElevacoes(fMDHID, fFA->NBV1[0]) : 0;
        Testa(D > n * intervalo, kControlesHidro(15), 22, FormataPonto(texto, {n * intervalo}));
        return;
    }
    TADOQueryZv q(&ProjectConnection(),
                  FormataPonto(QStringLiteral("SELECT NONUMERO,COUNT(EFRELEVACAO) FROM ELEVACAOFRONTEIRAABERTA WHERE "
                                              "MDHID = %d GROUP BY NONUMERO HAVING COUNT(EFRELEVACAO) * %s < %s"),
                               {fMDHID, RealParaTexto(intervalo), RealParaTexto(D)}));
    q.Open();
    QStringList nos;
    double maximo = 0;
    for (; !q.Eof(); q.Next()) {
        nos << q.Fields(0).AsString();
        maximo = q.Fields(1).AsFloat() * intervalo;
    }
    Testa(!nos.isEmpty(), kControlesHidro(15), 23,
          FormataPonto(texto + QStringLiteral("No(s) nó(s) número(s) %s."), {maximo, nos.join(QStringLiteral(", "))}));
}

// Checks 32 and 33: the generator series of the differential mean levels.
void THidro::VerificaSerieGerador()
{
    Testa(fFA->intervaloTempoSGNMD == 0, kControlesHidro(15), 21,
          QStringLiteral("O intervalo de tempo da serie geradora de níveis médios diferenciais da fronteira aberta "
                         "deve ser preenchida com um valor maior que 0."));
    TADOQueryZv q(
        &ProjectConnection(),
        FormataPonto(QStringLiteral("SELECT SFANOME,COUNT(SGNNIVEL) FROM SERIEGERADORNMD SG,"
                                    "SEGMENTOFRONTABERTA SF WHERE MDHID = %d AND SG.SFAID=SF.SFAID GROUP BY "
                                    "SFANOME HAVING COUNT(SGNNIVEL) * %s < %s"),
                     {fMDHID, RealParaTexto(fFA->intervaloTempoSGNMD), RealParaTexto(std::abs(fDuracaoVerificada))}));
    q.Open();
    QStringList segmentos;
    for (; !q.Eof(); q.Next())
        segmentos << q.Fields(0).AsString();
    Testa(!segmentos.isEmpty(), kControlesHidro(15), 23,
          QStringLiteral("O intervalo de tempo da série geradora de níveis médios diferenciais da fronteira aberta "
                         "multiplicado a quantidade de informação da série geradora não é suficiente para cobrir o "
                         "tempo total da simulação. Verifique o(s) segmentos de fronteira %1. ")
              .arg(segmentos.join(QStringLiteral(", "))));
}

// Checks 34 to 48: forcings, mesh, viscosity, absorption, 3D outputs, the
// coupled sediment models.
void THidro::VerificaEntradas(bool iraExecutar)
{
    processaMensagens();
    Vento->Verifica(*this, fNosMalha);
    Evap->Verifica(*this);
    Precip->Verifica(*this);
    Infilt->Verifica(*this);
    Malha->Verifica(*this);
    if (fModoViscosidade == 1) {
        Testa(std::any_of(fEdVis.begin(), fEdVis.end(), [](double v) { return v < 0; }), kControlesHidro(37), 37,
              QStringLiteral("Valores de viscosidade média por elemento não podem ser < 0."));
    } else {
        Testa(std::any_of(fEdVis.begin(), fEdVis.end(), [](double v) { return v > 1e-6; }), kControlesHidro(37), 1037,
              QStringLiteral("Há valores prescritos de viscosidade média por elemento, mas a inclusão está desativa. "
                             "Continua?"));
    }
    absorcao->Verifica(*this);
    const bool semPlanos = !fPlanos || fPlanos->Valor.empty();
    const bool semProfundidades = !fProfundidades || fProfundidades->Valor.empty();
    Testa(
        fNumPontosVertical >= 5 && semPlanos && semProfundidades, 0, 38,
        QStringLiteral("Para rodar modelo 3D, é necessário ir em Resultados\\Configuração e definir ao menos um Nível "
                       "Z e/ou ao menos uma Profundidade. Na configuração, a seleção de níveis e/ou profun-didades "
                       "deve considerar as necessidades de campos de velocidade nos modelos de transpor-te, que "
                       "venham a ser vinculados ao MH."));
    const QString semCota = QStringLiteral("Malha com nós sem cota ou %1. Verifique a malha.");
    Testa(Malha->TemProfundidadeNula, 0, 43, semCota.arg(QStringLiteral("profundidade")));
    Testa(Malha->TemRugosidadeNula, 0, 44, semCota.arg(QStringLiteral("rugosidade")));
    Testa(fComAbsorcao == 0 && absorcao->fNumGrupos > 0, kControlesHidro(94), 1094,
          QStringLiteral("Foram fornecidos dados de absorção, mas ela esta desligada. Continua? "));
    VerificaSedimentosAcoplados(iraExecutar);
    Testa(fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 1) && fNosAcopladosMGO.empty(), kControlesHidro(35), 35,
          QStringLiteral("Não foi acoplado nenhum nó ao Modelo de Geração de Onda."));
}

// Check 49: land nodes whose flooding level lies above the highest mean
// level of the open boundary (0 without open nodes).
void THidro::VerificaCotasAlagamento()
{
    double maior = 0;
    if (fFA->NN1 > 0)
        maior = *std::max_element(fFA->cbv1.begin(), fFA->cbv1.end());
    TADOQueryZv q(&ProjectConnection(),
                  FormataPonto(QStringLiteral("SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE MDHID = %d AND "
                                              "CFRTIPOFRONTEIRA<>'%s' AND (CFRTIPONO='1' OR CFRTIPONO='8' OR "
                                              "CFRTIPONO='7' OR CFRTIPONO='9') AND CFRCOTAALAGAMENTO>%s"),
                               {fMDHID, QStringLiteral("AG"), RealParaTexto(maior)}));
    q.Open();
    std::vector<int> nos;
    for (; !q.Eof(); q.Next())
        nos.push_back(q.Fields(0).AsInteger());
    try {
        Testa(!nos.empty(), 0, 1000,
              QStringLiteral("Existem nós do tipo 1, 7, 8 e 9 com valores de Zalaga acima do maior valor de nível "
                             "médio. "));
    } catch (const corvane::EAbort&) {
        EnviaListaNos(nos, 1);
        throw;
    }
}

// Checks 49 to 55: flooding levels, internal conditions, the initial state
// against the boundaries, and its plausibility.
void THidro::VerificaCondicaoInicial()
{
    VerificaCotasAlagamento();
    fCondIntElev->Verifica(*this);
    fCondIntVel->Verifica(*this);
    RecuperaCondicaoInicial(fContinua, fTempoInicialSimulacao);
    if (!fContinua) {
        ComparaFronteiraAberta();
        ComparaFronteiraTerra();
    }
    bool nivelPrescrito = false;
    if (fComAbsorcao != 0)
        nivelPrescrito = std::any_of(absorcao->fModoAbsorcao.begin(), absorcao->fModoAbsorcao.end(),
                                     [](int32_t m) { return m > 1; });
    Testa(fFA->NN1 == 0 && fFT->MQBV2 == 1 && !nivelPrescrito, kControlesHidro(14), 1015,
          QStringLiteral("Este modelo só tem condições de contorno terrestre tipo vazão específica, sem "
                         "condicionamento de elevação. O modelo roda, mas o condicionamento dado é insuficiente para "
                         "resultar em solução única a cada tempo. Como está, é um problema de equações diferenciais "
                         "parciais mal posto. ") +
              QLatin1Char('\r') +
              QStringLiteral("Considerando que as variáveis primárias são componentes de velocidade e elevação da "
                             "superfície livre, e que a vazão específica condicionante é uma combinação destas "
                             "variáveis, devido à inerente imprecisão de modelos numéricos o problema fica mal "
                             "condicionado. Quando se prescreve vazões específicas é essencial haver ao menos um "
                             "ponto com prescrição de elevação da superfície livre através de fronteira aberta ou "
                             "através de Absorção de valores de elevação. Continua?"));
    const auto n = static_cast<size_t>(Malha->numNos);
    double menor = std::numeric_limits<double>::max(), soma = 0;
    for (size_t i = 0; i < n; ++i) {
        menor = std::min(menor, fEUV1[3 * i]);
        soma += fEUV1[3 * i] + Malha->nos.Profundidade[i];
    }
    Testa(menor < -20, 0, 0,
          QStringLiteral("Recomenda-se usar uma referência de nível local, para evitar razão > 10 entre magnitudes de "
                         "variáveis de nível de água e velocidades. Ao usar RN local, lembre de redefinir os valores "
                         "de batimetria e de nível médio. Não deixe de anotar em Observações o RN adotado. Caso deseje "
                         "manter como está, recomenda-se adotar convergência mínima de 1.0E-5 se a razão entre "
                         "variáveis de níveis e correntes for entre 100 e 1000, ou 1.0E-6 se for maior que 1000."));
    const double mediaProfundidade = n > 0 ? soma / static_cast<double>(n) : 0;
    Testa(pas->fMetodoAlagaSeca != 3 && pas->fEspessuraMeioPoroso > mediaProfundidade, kControlesHidro(33), 1052,
          QStringLiteral("A profundidade média da malha é menor que a espessura do meio poroso rugoso. É melhor usar o "
                         "filme superficial. Continua ?"));
}

// Checks 56 to 62: the 1D couplings, the engine pre-processing, the coupled
// models and the pipes.
void THidro::VerificaPreProcessamento(bool iraExecutar)
{
    acopla1d->Verifica(*this, iraExecutar, {fIntResultEspacial[0], fIntResultTemporal});
    processaMensagens();
    PreProcessa(true);
    VerificaQualidadeAcoplada();
    const bool geracao = fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 1);
    Testa(geracao && !fMGO, kControlesHidro(35), 46, QStringLiteral("Selecione um modelo de propagação de onda."));
    const uint8_t tipoVento = Vento->geral().GetTipo();
    Testa(geracao && (tipoVento == 0 || tipoVento == 14 || tipoVento == 24), kControlesHidro(35), 46,
          QStringLiteral("O modelo de geração de ondas, não é executado com o tipo de vento selecionado. Desabiblite o "
                         "modelo de ondas, ou altere o tipo de distribuição do vento do modelo hidrodinâmico."));
    VerificaRoteiroMPO();
    fDuto->Verifica(*this);
}

std::vector<int> THidro::CodigosControle()
{
    // The tables the checks read: the model's own, its wind's and its fluxes'.
    std::vector<int> c = kControlesHidro.lista();
    for (const std::vector<int>& t : {kControlesVentoMH.lista(), kControlesFluxosMH.lista()})
        c.insert(c.end(), t.begin(), t.end());
    return c;
}
