/*
 * Loads a station's tidal constants into parallel arrays and, for a dated prediction, swaps the
 * constituents of type '0' for substitutes from a fixed table. LeConstantesMare walks the
 * station's rows and calls SubstituiConstanteMare, which may put a Yes/No question to the user
 * through the callback it is handed. That callback comes from a program-wide hook, bound to a
 * window by PerguntaSubstituicaoMare, so the hook has to be installed before the question is
 * requested. Without it the question reads as No and the constant is left out.
 */
#include "ConstantesMare.h"

#include "DelphiFormat.h"
#include "ProgramHooks.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

struct Substituicao {
    int antiga;
    int substituta;
    double diferenca; // frequency difference, percent
};

// Sorted by the old number.
constexpr std::array<Substituicao, 37> kSubstituicoes = {{
    {14, 155, 0},       {35, 36, 0.0112},   {39, 40, 0.0102},   {60, 167, 0.0108},  {61, 167, 0.0019},
    {65, 66, 0.0087},   {67, 68, 0.0009},   {73, 213, 0.0002},  {75, 76, 0.0007},   {77, 173, 0.0007},
    {79, 80, 0.006},    {81, 161, 0.0002},  {91, 92, 0.0074},   {93, 150, 0.0005},  {94, 174, 0.0065},
    {95, 174, 0.0001},  {97, 175, 0.0001},  {98, 99, 0.001},    {100, 176, 0},      {104, 165, 0.0001},
    {105, 208, 0.0035}, {109, 168, 0.0001}, {110, 111, 0.0044}, {113, 177, 0.0101}, {114, 177, 0.0054},
    {115, 177, 0.0047}, {117, 178, 0.0047}, {118, 178, 0.0001}, {119, 164, 0.0008}, {120, 164, 0},
    {123, 180, 0.0091}, {124, 180, 0.0053}, {125, 180, 0.0008}, {143, 189, 0.0085}, {144, 189, 0.0043},
    {145, 189, 0.0001}, {147, 148, 0.0006},
}};

struct Constituinte {
    QString nome;
    double frequencia = 0;
};

// A number with no row gives an empty name and frequency 0 rather than an error.
Constituinte readConstituent(int numero)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NCMNOME,NCMFREQUENCIA FROM NOMECONSTANTEMARE WHERE NCMNUMERO=:NCMNUMERO"));
    q.SetParam(QStringLiteral("NCMNUMERO"), numero);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsFloat()};
}

bool askSubstitution(const TPerguntaSimNao& pergunta, const Constituinte& antiga, const Constituinte& nova,
                     double diferenca)
{
    if (!pergunta)
        return false;
    return pergunta(Format(QStringLiteral("A constante %s será substituída pela constante %s. Existe uma diferença de "
                                          "frequência entre as duas constantes de %6.4f %%. Aceita a alteração? Caso "
                                          "não aceita a constante %s não será utilizada."),
                           {antiga.nome, nova.nome, diferenca, antiga.nome}));
}

// A function-local static is built at first use, so the hook can be set or tested whatever the
// order in which static objects are initialised.
TPerguntaNaJanela& perguntaModelo()
{
    static TPerguntaNaJanela p;
    return p;
}
PROGRAM_HOOK("DefinePerguntaSubstituicaoMare", [] { return static_cast<bool>(perguntaModelo()); });

constexpr double kRadParaGrau = 180.0 / std::numbers::pi;

} // namespace

void DefinePerguntaSubstituicaoMare(TPerguntaNaJanela pergunta)
{
    perguntaModelo() = std::move(pergunta);
}

TPerguntaSimNao PerguntaSubstituicaoMare(QObject* janela)
{
    // An empty hook must give back an empty function: a lambda wrapped around it would look
    // callable to askSubstitution and throw when called.
    const TPerguntaNaJanela& p = perguntaModelo();
    if (!p)
        return {};
    // The hook is captured by copy, so installing another one later does not change questions
    // already handed out. The window is only a raw pointer and must outlive the returned function.
    return [p, janela](const QString& texto) { return p(janela, texto); };
}

int SubstituiConstanteMare(int Constante, const TPerguntaSimNao& pergunta, double& Frequencia)
{
    const Constituinte antiga = readConstituent(Constante);
    for (const Substituicao& s : kSubstituicoes) {
        // This early exit relies on the table being sorted by old number: for 36 the loop passes
        // 14 and 35, stops at 39 and returns 0.
        if (s.antiga > Constante)
            break;
        if (s.antiga != Constante)
            continue;
        // Small differences are accepted without asking: 98 becomes 99 at exactly 0.001, while 35
        // to 36, at 0.0112, goes to the user.
        if (s.diferenca <= 0.001)
            return s.substituta;
        const Constituinte nova = readConstituent(s.substituta);
        // Set before the question, so the caller receives the substitute's frequency even when the
        // user refuses and the result is 0.
        Frequencia = nova.frequencia;
        return askSubstitution(pergunta, antiga, nova, s.diferenca) ? s.substituta : 0;
    }
    return 0;
}

void LeConstantesMare(int edmid, bool MareDatada, bool comFreq, int& ntc, std::vector<int32_t>& kon,
                      std::vector<double>& freq, std::vector<double>& amp, std::vector<double>& pha, QString& msgAviso,
                      const TPerguntaSimNao& pergunta, bool emGrau)
{
    msgAviso.clear();
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("SELECT CTMNUMERO,CTMPERIODO,CTMAMPLITUDE,CTMFASE,NCMTIPO,NCMNOME FROM CONSTANTEDEMARE "
                       "C LEFT JOIN NOMECONSTANTEMARE N ON (C.CTMNUMERO=N.NCMNUMERO) WHERE C.EDMID = "
                       ":EDMID  ORDER BY CTMNUMERO"));
    q.SetParam(QStringLiteral("EDMID"), edmid);
    q.Open();
    kon.clear();
    freq.clear();
    amp.clear();
    pha.clear();
    for (; !q.Eof(); q.Next()) {
        const double periodo = q.Fields(1).AsFloat();
        if (MareDatada && q.Fields(0).IsNull()) {
            msgAviso = Format(QStringLiteral("A constante de maré de periodo %g será ignorada no cálculo da previsão."),
                              {periodo});
            continue;
        }
        int n = q.Fields(0).AsInteger();
        if (MareDatada && q.Fields(4).AsString().trimmed() == QLatin1String("0")) {
            double frequencia = 0; // the substitute's; the period's frequency is kept
            n = SubstituiConstanteMare(n, pergunta, frequencia);
        }
        if (MareDatada && n <= 0) {
            msgAviso = Format(QStringLiteral("A constante de maré %s será ignorada no cálculo da previsão."),
                              {q.Fields(5).AsString()});
            continue;
        }
        // The period is in seconds: 43200 gives 3600 / 43200 = 0.0833 cycles per hour. Without
        // comFreq the second division turns that back into 43200.
        double f = 3600.0 / periodo;
        if (!comFreq)
            f = 3600.0 / f;
        // The four pushes stay together, after the last continue, to keep the arrays parallel.
        // Rows are sorted by stored number, so a substitute takes the old one's place: 155 stands
        // where 14 was.
        kon.push_back(n);
        freq.push_back(f);
        amp.push_back(q.Fields(2).AsFloat());
        pha.push_back(emGrau ? q.Fields(3).AsFloat() : q.Fields(3).AsFloat() * kRadParaGrau);
    }
    ntc = static_cast<int>(kon.size());
}

TConstanteMare::TConstanteMare(int edmid, bool MareDatada, bool comFreq, QString& msgAviso,
                               const TPerguntaSimNao& pergunta, bool emGrauProjeto)
    : emGrau(emGrauProjeto)
{
    LeConstantesMare(edmid, MareDatada, comFreq, ntc, kon, freq, amp, pha, msgAviso, pergunta, emGrau);
}

bool TConstanteMare::FaseEhConsistente() const
{
    const double limite = emGrau ? 360.0 : 2 * std::numbers::pi;
    for (double p : pha) {
        // pha is in degrees whatever the project's unit, so a radian project's value is converted
        // back before the test: 6.5 rad, loaded as about 372.4, exceeds 2π and fails. Only the
        // upper limit is tested; negative phases pass.
        const double stored = emGrau ? p : p / kRadParaGrau;
        if (stored > limite)
            return false;
    }
    return true;
}
