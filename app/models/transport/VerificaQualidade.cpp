// The checks of a water-quality model (TModQual::Verifica), in order; each
// failure records its code and sends 1050 with the editor control to focus.
#include "TModQual.h"

#include "ControlesTransporte.h"

#include "ControlesSubstancia.h"
#include "FronteiraTransporte.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TFonteEuleriano.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TabelasQualidade.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool umDe(int k, std::initializer_list<int> kinds)
{
    for (int x : kinds)
        if (x == k)
            return true;
    return false;
}

// Kind 10 runs as kind 1 (its two constituents without a slot left out).
int tipoVerificado(int tipoModelo)
{
    return tipoModelo == 10 ? 1 : tipoModelo;
}

// One row ties a constituent's name and slot to the kinds that check its limits, to the editor
// controls of its minimum and maximum, and to the codes for a bad minimum, a bad maximum and a
// wrong order. Slot 8 has two rows, DBO for kinds 1 and 2 and COD for kind 9, so a kind meets at
// most one of them. Codes are not unique across rows: Zooplâncton and Clorofila share 14 to 16,
// and their controls and names tell them apart.
struct LimiteConstituinte {
    const char* nome;
    int slot;
    std::initializer_list<int> tipos;
    int ctrlMin, codMin, ctrlMax, codMax, codOrdem;
};

// The constituents whose interface limits a kind checks, in check order.
const LimiteConstituinte tabelaLimites[] = {
    {"Salinidade", 0, {1, 4, 5}, 9, 2, 10, 3, 4},
    {"Temperatura", 1, {1, 5, 6}, 11, 5, 12, 6, 7},
    {"Amônio", 2, {1, 3, 8}, 13, 8, 14, 9, 10},
    {"Nitrato", 3, {1, 3, 8}, 15, 11, 16, 12, 13},
    {"Zooplâncton", 4, {1, 3, 8}, 17, 14, 18, 15, 16},
    {"Clorofila", 10, {1, 3, 8}, 74, 14, 75, 15, 16},
    {"Nitrogênio Orgânico", 5, {1, 7, 8}, 19, 17, 20, 18, 19},
    {"Fósforo Inorgânico", 6, {1, 7, 8}, 21, 20, 22, 21, 22},
    {"Fósforo Orgânico", 7, {1, 7, 8}, 23, 23, 24, 24, 25},
    {"OD", 9, {1, 2, 9}, 25, 26, 26, 27, 28},
    {"DBO", 8, {1, 2}, 27, 29, 28, 30, 31},
    {"COD", 8, {9}, 27, 29, 28, 30, 31},
};

// Whether a constituent's limits are checked for the kind (salinity and
// temperature only when the model computes them).
bool limiteVerificado(const LimiteConstituinte& l, int tipo, int tipoCalcSal, int tipoCalcTemp)
{
    // Calculation type 1 means that the model computes the constituent itself; for the slots after
    // 1 the kind alone decides. With kind 5, tipoCalcSal 2 and tipoCalcTemp 1, the limits of
    // temperature are checked and those of salinity are not.
    const bool calcula = l.slot == 0 ? tipoCalcSal == 1 : l.slot == 1 ? tipoCalcTemp == 1 : true;
    return umDe(tipo, l.tipos) && calcula;
}

// How a parameter check compares the value with its limit.
enum class Compara { Menor, MenorIgual, Maior, MaiorIgual };

// One side of a parameter's range, so a parameter with both bounds takes two entries. The value is
// reached through a member pointer, which lets one loop test every parameter. The tested limit
// often lies just beyond the shown bound, to let the bound itself pass despite rounding: fCont6
// fails above 0.8001 while its message says 0.8.
struct FaixaParametro {
    double TModQual::*campo;
    const char* nome;
    bool feminino; // "para a" rather than "para o"
    Compara compara;
    double limite;
    int ctrl, cod;
    double mostrado; // the bound the message shows
};

// True means that the value breaks the limit, the sense in which testa takes its condition. With
// MenorIgual and 0.4999, a value of 0.5 gives false and passes.
bool falha(double v, Compara c, double limite)
{
    switch (c) {
    case Compara::Menor:
        return v < limite;
    case Compara::MenorIgual:
        return v <= limite;
    case Compara::Maior:
        return v > limite;
    case Compara::MaiorIgual:
        return v >= limite;
    }
    return false;
}

} // namespace

// Runs the shared transport checks first and the water-quality ones after them, when no error was
// recorded. A model run alone ends by sending the result as a message, even after an exception; a
// coupled one sends no end message and leaves its error to the caller, marked with the prefix "MQA
// - ".
void TModQual::Verifica(bool iraExecutar)
{
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        VerificaTransporte(iraExecutar);
        // VerificaTransporte clears the error code before its tests, so a value other than 0 here
        // comes from this run. The checks below also use what it established, such as a
        // hydrodynamic model that is present.
        if (codErro() == 0) {
            testa(fTipoCalcTemp == 1 && !fRadTempArUmd->ExistemValoresSuficientes(fTempoFinalSimulacao),
                  kControlesTransporte(82), 104,
                  QStringLiteral("Não existem valores suficientes de radiação, temperatura do ar e umidade."));
            // Comes before the limit and boundary checks because it gathers several untouched
            // values into one message, and because the zeros accepted here must be marked before
            // _fa->Verifica looks at them.
            verificaValoresPadrao();
            verificaLimites(iraExecutar);
            verificaArmazenados();
            verificaFronteirasEFontes();
            verificaParametros();
            verificaCondicaoInicial();
        }
    } catch (...) {
        // A coupled model passes the exception on with the prefix already added, so the rethrow
        // skips the second prefixing below. For a model run alone the exception ends here, and the
        // end message reports the failure through codErro().
        if (fAcoplado) {
            if (codErro() != 0)
                fmsgErro = QStringLiteral("MQA - ") + fmsgErro;
            throw;
        }
    }
    // Covers a coupled check that recorded an error and returned normally, without passing through
    // the handler above.
    if (fAcoplado && codErro() != 0)
        fmsgErro = QStringLiteral("MQA - ") + fmsgErro;
    // The first number is 1 when no run follows, the second when an error was recorded. A clean
    // check sends 1 and 0, a clean check before a run 0 and 0, and a failure 1 and 1 in both
    // cases.
    if (!fAcoplado)
        EnviaMensagem(ModelMessage::FimVerificacao, !iraExecutar || codErro() != 0 ? 1 : 0, codErro() != 0 ? 1 : 0);
}

// Values a new model starts with that make no physical sense, named together
// when there are several: an empty upper limit of the dissipative interface
// (each would otherwise stop the verification on its own) and a dissolved
// oxygen or a temperature of 0 at the open boundary. An empty limit stops;
// zero values alone ask, and once accepted the open boundary does not ask
// about them again.
void TModQual::verificaValoresPadrao()
{
    // The limits table is searched with kind 10 taken as 1, while the boundary mask further down
    // is asked with the model's own kind.
    const int tipo = tipoVerificado(fTipoModelo);
    QStringList itens;
    int controle = 0;
    bool limiteVazio = false;
    for (const LimiteConstituinte& l : tabelaLimites)
        if (limiteVerificado(l, tipo, fTipoCalcSal, fTipoCalcTemp) && fMaximoVazio[l.slot]) {
            itens << QStringLiteral("valor máximo da interface dissipativa de %1 vazio").arg(QString::fromUtf8(l.nome));
            // The first empty limit in table order gets the focus; later ones just join the list.
            if (!limiteVazio)
                controle = l.ctrlMax;
            limiteVazio = true;
        }
    struct ValorAberta {
        int slot;
        const char* texto;
    };
    // The text carries the unit and the slot picks the column and the series letter, so another
    // boundary value needs no more than a row here.
    static const ValorAberta abertas[] = {{9, "OD na fronteira aberta igual a 0 mg/L"},
                                          {1, "Temperatura na fronteira aberta igual a 0 °C"}};
    std::vector<int> zerados;
    for (const ValorAberta& a : abertas) {
        // Temperature counts only when the model computes it, since a boundary value that is not
        // used cannot be wrong.
        if (!SlotNaMascara(fTipoModelo, a.slot) || (a.slot == 1 && fTipoCalcTemp != 1))
            continue;
        // With a variable boundary, a node that has at least one row in the series table is left
        // out of the query, because its constant value does not matter. With a constant boundary,
        // :VARIAVEL is 0 and each node whose value is null or 0 is returned.
        const bool variavel = _fa->_MNFBV1[a.slot] == VariavelMQA;
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT E.NONUMERO FROM CONDFRONTABERTAEULERIANO E WHERE E.MT2ID=:MT2ID AND "
                                     "(E.%1 IS NULL OR E.%1=0) AND (:VARIAVEL=0 OR NOT EXISTS (SELECT 1 FROM "
                                     "FLUXOVARIAVELFRONTABERTAMT F WHERE F.MT2ID=E.MT2ID AND F.NONUMERO=E.NONUMERO "
                                     "AND F.FVATIPOSUBST=:COD)) ORDER BY E.NONUMERO")
                          .arg(ColunaValorAberta(a.slot)));
        q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
        q.SetParam(QStringLiteral("VARIAVEL"), variavel ? 1 : 0, ftInteger);
        q.SetParam(QStringLiteral("COD"), LetraSerie(a.slot), ftString);
        q.Open();
        std::vector<int32_t> nos;
        for (; !q.Eof(); q.Next())
            nos.push_back(q.Fields(0).AsInteger());
        if (nos.empty())
            continue;
        const bool todos = static_cast<int32_t>(nos.size()) == _fa->_nn1;
        itens << QStringLiteral("%1 (%2)").arg(
            QString::fromUtf8(a.texto),
            todos ? QStringLiteral("todos os nós") : QStringLiteral("nós ") + JuntaNos(nos));
        zerados.push_back(a.slot);
        // Control 39 takes the focus only if no empty limit claimed it before.
        if (controle == 0)
            controle = 39;
    }
    // A single one is named by its own check below.
    if (itens.size() < 2)
        return;
    const QString lista = itens.join(QStringLiteral("; "));
    // An empty limit makes the whole list an error with code 30, even when zeros are listed beside
    // it. Only a list made of zeros alone goes on to the question with code 1020.
    if (limiteVazio) {
        testa(true, controle, 30,
              QStringLiteral("Há valores deixados como no modelo novo, sem sentido físico: %1. Preencha-os e "
                             "verifique o modelo novamente.")
                  .arg(lista));
        return;
    }
    testa(true, controle, 1020,
          QStringLiteral("Há valores deixados como no modelo novo, sem sentido físico: %1. Continua?").arg(lista));
    // The assign clears the marks of all slots before the listed ones are set. At this point both
    // boundary slots are in the list, since fewer than two items returned earlier and an empty
    // limit took the other branch.
    _fa->zeroAceito.assign(kNumSlotsQualidade, false);
    for (int s : zerados)
        _fa->zeroAceito[s] = true;
}

// Lower and upper concentration limits of the dissipative interface; the
// baroclinic question follows the salinity limits.
void TModQual::verificaLimites(bool iraExecutar)
{
    // Walks the table in order, so a model with several bad limits reports the one listed first.
    // Within a row the sequence is negative minimum, missing maximum, negative maximum and then
    // order, which puts the comparison of the two limits after the tests of each one.
    const int tipo = tipoVerificado(fTipoModelo);
    for (const LimiteConstituinte& l : tabelaLimites) {
        if (limiteVerificado(l, tipo, fTipoCalcSal, fTipoCalcTemp)) {
            const QString nome = QString::fromUtf8(l.nome);
            testa(fAMINC[l.slot] < 0, l.ctrlMin, l.codMin,
                  QStringLiteral("Valor mínimo da interface dissipativa de %1 deve ser maior ou igual a 0.").arg(nome));
            // Slot 8 has its own flag for a missing maximum and reports it with the same control
            // and code as a negative one, so the text tells the two apart.
            if (l.slot == 8)
                testa(fMaximoDBOVazio, l.ctrlMax, l.codMax,
                      QStringLiteral("Valor máximo da interface dissipativa de %1 é de preenchimento obrigatório.")
                          .arg(nome));
            testa(fAMAXC[l.slot] < 0, l.ctrlMax, l.codMax,
                  QStringLiteral("Valor máximo da interface dissipativa de %1 deve ser maior ou igual a 0.").arg(nome));
            // Equal limits fail too: a minimum of 0 with a maximum of 0 leaves no interval between
            // them.
            testa(fAMINC[l.slot] >= fAMAXC[l.slot], l.ctrlMax, l.codOrdem,
                  QStringLiteral("Valor máximo da interface dissipativa de %1 deve ser maior que o mínimo.").arg(nome));
        }
        // Slot 0 has a single row, so the question comes up at most once. The conditions are
        // tested from left to right, and EnviaStatus is called only for an uncoupled model about
        // to run on a baroclinic hydrodynamic model. A refusal records code 120 unless an error is
        // already there, which keeps the first one.
        if (l.slot == 0 && fKelvra->qualidade().comEfeitoBaroclinico && !fAcoplado && iraExecutar &&
            !EnviaStatus(ModelMessage::Pergunta, 0,
                         QStringLiteral("O modelo hidrodinâmico já rodou com salinidade acoplada. Deseja rodar uma "
                                        "salinidade desacoplada?"),
                         0, 0, static_cast<TMsgDlgBtn>(0), -1, true) &&
            codErro() == 0)
            setCodErro(120);
    }
}

// Salinity or temperature read from the hydrodynamic model's own
// water-quality model must be in its results.
void TModQual::verificaArmazenados()
{
    // Without a coupled water-quality model there is nothing to compare here;
    // verificaCondicaoInicial tests whether the readers exist. Calculation type 2 asks for stored
    // values, which a coupled model of kind 6 lacks for salinity and one of kind 4 lacks for
    // temperature.
    const auto mqa = fKelvra->mqaAcoplado();
    if (mqa) {
        testa(fTipoCalcSal == 2 && mqa->tipoModelo == 6, kControlesTransporte(63), 63,
              QStringLiteral("O MQA acoplado ao modelo hidrodinâmico não  inclui salinidade, apenas temperatura."));
        testa(fTipoCalcTemp == 2 && mqa->tipoModelo == 4, kControlesTransporte(63), 63,
              QStringLiteral("O MQA acoplado ao modelo hidrodinâmico não  inclui temperatura, apenas salinidade."));
    }
}

// Boundaries, internal conditions, infiltration and point sources of the
// slots the kind selects.
void TModQual::verificaFronteirasEFontes()
{
    // Adds the calculation type to the mask for slots 0 and 1: a salinity that is read from stored
    // results has its bit set but needs no boundary values of its own.
    const auto selecionado = [this](int s) {
        if (!SlotNaMascara(fTipoModelo, s))
            return false;
        return s == 0 ? fTipoCalcSal == 1 : s == 1 ? fTipoCalcTemp == 1 : true;
    };
    // The order decides which error comes first. Salinity and temperature are each checked whole,
    // open boundary and then land; for the other slots all open boundaries come before any land
    // boundary.
    for (int s : {0, 1})
        if (selecionado(s)) {
            _fa->Verifica(*this, s);
            _ft->Verifica(*this, s);
        }
    for (int s = 2; s < kNumSlotsQualidade; ++s)
        if (selecionado(s))
            _fa->Verifica(*this, s);
    for (int s = 2; s < kNumSlotsQualidade; ++s)
        if (selecionado(s))
            _ft->Verifica(*this, s);
    // Uses the mask alone, so the internal conditions of salinity and temperature are checked even
    // when the model does not compute them.
    for (int s = 0; s < kNumSlotsQualidade; ++s)
        if (SlotNaMascara(fTipoModelo, s))
            condInt[s]->Verifica(*this);
    // Infiltration goes back to the stricter selection, as the boundaries do.
    for (int s = 0; s < kNumSlotsQualidade; ++s)
        if (selecionado(s))
            fInfilt[s]->Verifica(*this, s, true);
    verificaFontes();
}

// A variable source needs a positive interval and enough values at every
// node; the control is the slot's source control of the editor.
void TModQual::verificaFontes()
{
    // Goes through all the slots without asking the mask; a slot with no source nodes, or whose
    // source is not of the variable type 1, is passed over.
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        const TFonteEuleriano& f = *fonte[s];
        if (f.numNos == 0 || f.fTipo != 1)
            continue;
        const int ctrl = ControleFonte(s);
        const QString s2 = QStringLiteral(" de ") + NomeSubstancia(static_cast<TTipoSubstancia>(s));
        const QString texto = QStringLiteral(
                                  "Com o intervalo de tempo dado na %1%2,  a série temporal de valores não "
                                  "é suficiente para cobrir o tempo total da simulação. ")
                                  .arg(QStringLiteral("fonte"), s2);
        // Codes are numbered by slot from two bases: slot 2 reports 131 for its interval and 120
        // for a series that is too short.
        testa(f.fIntervaloTempo <= 0, ctrl, s + 129, texto);
        // Keeps the division below from meeting an interval of 0 if testa returns after recording
        // the error.
        if (f.fIntervaloTempo <= 0)
            continue;
        // The number of whole intervals in the simulation, with the fraction dropped: from 0 to
        // 100 with an interval of 30 gives 3, so a node with 3 values passes and one with 2 fails.
        const int precisa =
            static_cast<int>(std::trunc((TempoFinalModelo() - TempoInicialModelo()) / f.fIntervaloTempo));
        // The left join keeps sources without any value, and Count skips their nulls, so they come
        // out with 0 and fall below :QTD. The counting is grouped by node inside, since the count
        // can be compared only once the groups are made.
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT NONUMERO FROM (SELECT F.MT2ID, F.NONUMERO, Count(VCFVALOR) AS QTDVALOR "
                                     "FROM FONTEBRISOL AS F LEFT JOIN VALORCONCFONTE AS C ON F.FOEID=C.FOEID WHERE "
                                     "FOETIPOCONC=:TIPO GROUP BY F.MT2ID, F.NONUMERO) WHERE MT2ID=:MT2ID AND "
                                     "QTDVALOR<:QTD "));
        q.SetParam(QStringLiteral("TIPO"), LetraSerie(s), ftString);
        q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
        q.SetParam(QStringLiteral("QTD"), precisa, ftInteger);
        q.Open();
        // The message names the first node returned. Its arguments are evaluated before testa sees
        // the condition, so the node is read only when a row exists.
        testa(!q.Eof(), ctrl, s + 118,
              QStringLiteral("Com o intervalo de tempo dado na %1%2,  a série temporal de valores não é suficiente "
                             "para cobrir o tempo total da simulação. Verifique o nó número %3.")
                  .arg(QStringLiteral("fonte"), s2)
                  .arg(q.Eof() ? 0 : q.Fields(0).AsInteger()));
    }
}

namespace {

// The kinetic parameter ranges, group by group for the kinds that use them.
struct Grupo {
    // The kinds that use a set of parameters, with the ranges to test for them. A kind may belong
    // to several groups: kind 2 takes the one with fCont11, the one with fEta1 and the last.
    std::initializer_list<int> tipos;
    std::initializer_list<FaixaParametro> faixas;
};
using C = Compara;
// Order matters within the table, as the ranges are tested from top to bottom. Where the
// comparison includes the limit, the limit must stay slightly outside the shown bound: fAKsn fails
// from 400.000001 upwards and from 1.399999 downwards, so 400 and 1.4 are both accepted.
const Grupo grupos[] = {
    {{1, 7, 8},
     {{&TModQual::fCont6, "coeficiente de mineralização do fósforo", false, C::Maior, 0.8001, 64, 75, 0.8},
      {&TModQual::fCont6, "coeficiente de mineralização do fósforo", false, C::Menor, 0.001, 64, 76, 0.001},
      {&TModQual::fCont8, "fração de fósforo orgânico dissolvida na coluna dágua", true, C::Maior, 1.00001, 65, 77, 1},
      {&TModQual::fCont8, "fração de fósforo orgânico dissolvida na coluna dágua", true, C::Menor, 0.1, 65, 78, 0.1},
      {&TModQual::fFOP, "fração de morte e respiração de fitoplâncton reciclada para fósforo orgânico", true, C::Menor,
       0.1, 84, 106, 0.1},
      {&TModQual::fFOP, "fração de morte e respiração de fitoplâncton reciclada para fósforo orgânico", true, C::Maior,
       0.9, 84, 107, 0.9}}},
    {{1, 3, 8},
     {{&TModQual::fCont3, "coeficiente de mineralização do nitrogênio orgânico", false, C::Maior, 0.08001, 67, 81,
       0.08},
      {&TModQual::fCont3, "coeficiente de mineralização do nitrogênio orgânico", false, C::Menor, 0.003, 67, 82, 0.003},
      {&TModQual::fCont5, "coeficiente de nitrogênio orgânico dissolvido na coluna dágua", false, C::Maior, 1.00001, 68,
       83, 1},
      {&TModQual::fCont5, "coeficiente de nitrogênio orgânico dissolvido na coluna dágua", false, C::Menor, 0.1, 68, 84,
       0.1},
      {&TModQual::fFON, "fração de morte e respiração de fitoplâncton reciclada para nitrogênio orgânico", false,
       C::Menor, 0.1, 83, 104, 0.1},
      {&TModQual::fFON, "fração de morte e respiração de fitoplâncton reciclada para nitrogênio orgânico", false,
       C::Maior, 0.9, 83, 105, 0.9}}},
    {{1, 2},
     {{&TModQual::fCont11, "fração de DBO dissolvida na coluna dágua", true, C::Maior, 0.90001, 69, 85, 0.9},
      {&TModQual::fCont11, "fração de DBO dissolvida na coluna dágua", true, C::MenorIgual, 0.099999, 69, 86, 0.1},
      {&TModQual::fCont10, "demanda de oxigênio no sedimento", true, C::Maior, 4.0001, 70, 87, 4},
      {&TModQual::fCont10, "demanda de oxigênio no sedimento", true, C::Menor, 0.2, 70, 88, 0.2}}},
    {{1, 7, 8},
     {{&TModQual::fCont7, "fração de morte não predatória do zooplâncton", true, C::Maior, 0.125001, 72, 90, 0.125}}},
    {{1, 2, 3, 7, 8, 9},
     {{&TModQual::fEta1, "taxa de predação do fitoplâncton pelo zooplâncton", true, C::Maior, 5.00001, 63, 73, 5},
      {&TModQual::fEta1, "taxa de predação do fitoplâncton pelo zooplâncton", true, C::MenorIgual, 0.4999, 63, 74, 0.5},
      {&TModQual::fBETA6, "taxa de crescimento do fitoplâncton", true, C::Maior, 3.600001, 76, 92, 3.6},
      {&TModQual::fBETA6, "taxa de crescimento do fitoplâncton", true, C::Menor, 1, 76, 93, 1},
      {&TModQual::fRIs, "nível ótimo de luz", false, C::Maior, 250.000001, 77, 94, 250},
      {&TModQual::fRIs, "nível ótimo de luz", false, C::MenorIgual, 99.99999, 77, 95, 100},
      {&TModQual::fCont12, "constante de meia saturação para predação do zooplâncton sobre o fitoplâncton", true,
       C::Maior, 25.000001, 66, 79, 25},
      {&TModQual::fCont12, "constante de meia saturação para predação do zooplâncton sobre o fitoplâncton", true,
       C::MenorIgual, 1.99999, 66, 80, 2},
      {&TModQual::fEta6, "eficiência de predação do zooplâncton sobre o fitoplâncton", true, C::Maior, 0.8000001, 73,
       91, 0.8},
      {&TModQual::fEta6, "eficiência de predação do zooplâncton sobre o fitoplâncton", true, C::MenorIgual, 0.3999999,
       73, 92, 0.4},
      {&TModQual::fEta5, "taxa de perdas do zooplâncton por predação", true, C::Maior, 0.07500001, 78, 96, 0.075},
      {&TModQual::fEta5, "taxa de perdas do zooplâncton por predação", true, C::MenorIgual, 0.0029999, 78, 97, 0.003},
      {&TModQual::fEta3, "taxa de perdas do fitoplâncton por respiração e excreção", true, C::Maior, 0.5000001, 79, 98,
       0.5},
      {&TModQual::fEta3, "taxa de perdas do fitoplâncton por respiração e excreção", true, C::MenorIgual, 0.00999999,
       79, 99, 0.01},
      {&TModQual::fEta4, "taxa de perdas do zooplâncton por respiração e excreção", true, C::Maior, 0.1000001, 80, 100,
       0.1},
      {&TModQual::fEta4, "taxa de perdas do zooplâncton por respiração e excreção", true, C::MenorIgual, 0.000999999,
       80, 101, 0.001},
      {&TModQual::fCont14, "razão carbono clorofila na biomassa de fitoplâncton", true, C::Maior, 100.000001, 81, 102,
       100},
      {&TModQual::fCont14, "razão carbono clorofila na biomassa de fitoplâncton", true, C::MenorIgual, 9.9999999, 81,
       103, 10}}},
    {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {{&TModQual::fAKsn, "constante de meia saturação de nitrogênio", true, C::MaiorIgual, 400.000001, 85, 108, 400},
      {&TModQual::fAKsn, "constante de meia saturação de nitrogênio", true, C::MenorIgual, 1.399999, 85, 109, 1.4},
      {&TModQual::faKsp, "constante de meia saturação de fósforo", true, C::MaiorIgual, 80.000001, 86, 110, 80},
      {&TModQual::faKsp, "constante de meia saturação de fósforo", true, C::MenorIgual, 0.499999, 86, 111, 0.5},
      {&TModQual::fCont15Max, "razão nitrogênio clorofila máxima", true, C::MaiorIgual, 15.000001, 87, 112, 15},
      {&TModQual::fCont15Max, "razão nitrogênio clorofila máxima", true, C::MenorIgual, 7.9999999, 87, 113, 8},
      {&TModQual::fCont15Min, "razão nitrogênio clorofila mínima", true, C::MaiorIgual, 4.000001, 88, 114, 4},
      {&TModQual::fCont15Min, "razão nitrogênio clorofila mínima", true, C::MenorIgual, 1.4999999, 88, 115, 1.5},
      {&TModQual::fCont17Max, "razão fósforo clorofila máxima", true, C::MaiorIgual, 10.900001, 89, 116, 10.9},
      {&TModQual::fCont17Max, "razão fósforo clorofila máxima", true, C::MenorIgual, 0.9999999, 89, 117, 1},
      {&TModQual::fCont17Min, "razão fósforo clorofila mínima", true, C::MaiorIgual, 1.000001, 89, 116, 1},
      {&TModQual::fCont17Min, "razão fósforo clorofila mínima", true, C::MenorIgual, 0.0999999, 89, 117, 0.1}}},
};

} // namespace

void TModQual::verificaParametros()
{
    // Kind 10 is tested with the groups of kind 1.
    const int tipo = tipoVerificado(fTipoModelo);
    for (const Grupo& g : grupos) {
        if (!umDe(tipo, g.tipos))
            continue;
        for (const FaixaParametro& f : g.faixas) {
            // The comparison also gives the wording: an upper test says "máximo", a lower one
            // "mínimo", so an entry cannot show the wrong side.
            const bool maximo = f.compara == C::Maior || f.compara == C::MaiorIgual;
            const QString texto = QStringLiteral("O valor %1 para %2 %3 é %4")
                                      .arg(maximo ? QStringLiteral("máximo") : QStringLiteral("mínimo"),
                                           f.feminino ? QStringLiteral("a") : QStringLiteral("o"),
                                           QString::fromUtf8(f.nome), FormataPonto(QStringLiteral("%f"), {f.mostrado}));
            // The member pointer reads the parameter from this model, which keeps the table itself
            // free of any model's data.
            testa(falha(this->*f.campo, f.compara, f.limite), f.ctrl, f.cod, texto);
        }
    }
}

// The stored-results option belongs to models run alone, and needs the
// readers the set-up built; no constituent starts negative.
void TModQual::verificaCondicaoInicial()
{
    const QString texto = QStringLiteral(
        "A opção 'Usa valores do MQA acoplado ao MH' para o calculo de %1 só pode ser "
        "utilizada em modelos desacoplados.");
    // For a coupled model one message covers both constituents; for a model run alone the two
    // tests below name the one whose reader was not built.
    testa(fAcoplado && (fTipoCalcSal == 2 || fTipoCalcTemp == 2), kControlesTransporte(89), 118,
          texto.arg(QStringLiteral("Temperatura") + QStringLiteral(" e ") + QStringLiteral("Salinidade")));
    testa(!fAcoplado && fTipoCalcSal == 2 && !salinidade, kControlesTransporte(89), 118,
          texto.arg(QStringLiteral("Salinidade")));
    testa(!fAcoplado && fTipoCalcTemp == 2 && !temperatura, kControlesTransporte(89), 118,
          texto.arg(QStringLiteral("Temperatura")));
    const int n = Malha().numNos;
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        // The concentrations lie slot after slot, one value per node, so slot 3 of a mesh with 100
        // nodes takes positions 300 to 399. The vector must therefore hold at least 12 times the
        // number of nodes before this runs.
        const auto bloco = conc.begin() + static_cast<std::ptrdiff_t>(s) * n;
        const bool negativo = std::any_of(bloco, bloco + n, [](double c) { return c < 0; });
        // All slots share code 90; the control, counted from the base by slot, and the name in the
        // text tell which one failed.
        testa(negativo, kControleCondicaoInicialSlot + s, 90,
              QStringLiteral("Não pode haver valor negativo de Concentração na Condição Inicial%1.")
                  .arg(QStringLiteral(" de ") + NomeSubstancia(static_cast<TTipoSubstancia>(s))));
    }
}

// Lists the controls of every kind, not just those of one model's kind, because the tables are
// read without a filter. A new row in either table is thus included with no change here.
std::vector<int> TModQual::CodigosControle()
{
    // The shared transport checks', then the interface limits' and the
    // kinetic parameters' tables the checks read, and the initial
    // condition's codes, numbered by slot (verificaCondicaoInicial).
    std::vector<int> c = TModTransporte::CodigosControle();
    // Keeps the first occurrence and the order of arrival. The two entries of fCont6 both give 64,
    // which is added once.
    const auto junta = [&c](int k) {
        if (std::find(c.begin(), c.end(), k) == c.end())
            c.push_back(k);
    };
    for (const LimiteConstituinte& l : tabelaLimites) {
        junta(l.ctrlMin);
        junta(l.ctrlMax);
    }
    for (const Grupo& g : grupos)
        for (const FaixaParametro& f : g.faixas)
            junta(f.ctrl);
    for (int s = 0; s < kNumSlotsQualidade; ++s)
        junta(kControleCondicaoInicialSlot + s);
    return c;
}
