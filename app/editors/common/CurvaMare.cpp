/*
 * Checks the curve dialog and has a model object write the boundary levels to a file, for the
 * graph or for the result table. The checks must have passed before either writer is called, since
 * the writers test nothing themselves. Both writers build the model through the factory they are
 * given and then make a single write call; they differ in the model's span, the output type and
 * the file. Dialog times and interval go to that call unchanged.
 */
#include "CurvaMare.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GradeTempos.h"
#include "TExecMH.h"
#include "THidro.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void falha(const QString& texto, const char* controle, QString* destino)
{
    // Set before the throw, so whoever catches the error already has the control's name; null
    // means the caller does not want it.
    if (destino)
        *destino = QString::fromLatin1(controle);
    throw std::runtime_error(texto.toStdString());
}

// Adapts THidro to the interface, so the curve functions depend on the factory alone and can be
// given another writer.
class GravadorHidro : public TGravadorCurva {
public:
    explicit GravadorHidro(const TCriaMH& a) : hidro_(a) {}
    void GravaValoresFrontTerra(const QString& nomeArq, int tipoSaida, int no, int tipoTempo, double dataInic,
                                double tempoInicial, double tempoFinal, double intTempo) override
    {
        hidro_.GravaValoresFrontTerra(nomeArq, tipoSaida, no, tipoTempo, dataInic, tempoInicial, tempoFinal, intTempo);
    }

private:
    THidro hidro_;
};

TCriaMH criacao(int mdhid, double inicio, double fim)
{
    TCriaMH a;
    a.mdhid = mdhid;
    a.TIMINIC = inicio;
    a.TIMLIMC = fim;
    a.comModelosOndasAcoplados = true;
    return a;
}

} // namespace

double TempoFinalCurva(double inicio, double final, double passo)
{
    // From 0 with a step of 10 the limit is 20000, so a final time of 86400 is cut to 20000; with
    // a step of 60 the limit is 120000 and 86400 stays.
    return std::min(final, inicio + 2000 * passo);
}

double IntervaloCurva(double passo)
{
    // Over the full 2000 steps this gives 100 intervals.
    return 20 * passo;
}

bool ConfereArquivoGrafico(const QString& arquivo, const std::function<bool(const QString&)>& confirma)
{
    if (AllTrim(arquivo).isEmpty())
        throw std::runtime_error(traduz("O nome do arquivo é de preenchimento obrigatório.").toStdString());
    // Declining is no error: false goes back without a message. An existing file implies its
    // folder, so this question and the folder error below never both arise.
    if (QFileInfo::exists(arquivo) &&
        !confirma(Format(traduz("O arquivo %s já existe. Deseja sobrescreve-lo?"), {arquivo})))
        return false;
    // For a bare file name the path is ".", the current folder, which passes the test.
    const QString pasta = QFileInfo(arquivo).path();
    if (!QDir(pasta).exists())
        throw std::runtime_error(Format(traduz("O caminho %s não existe."), {pasta}).toStdString());
    return true;
}

bool ConfereCurvaMare(const TDialogoCurva& d, const QString& tipoFronteiraAberta,
                      const std::function<bool(const QString&)>& confirma, QString* controle)
{
    if (d.comArquivo) {
        try {
            if (!ConfereArquivoGrafico(d.arquivo, confirma))
                return false;
        } catch (const std::runtime_error& e) {
            // The file check knows nothing of the dialog's controls, so its message is raised
            // again here with the field to focus.
            falha(QString::fromUtf8(e.what()), "txtArquivoCurva", controle);
        }
    }
    if (d.no <= 0)
        falha(traduz("Selecione um nó da fronteira aberta."), "cmbNoFrontAberta", controle);
    if (d.eixo == 2 && tipoFronteiraAberta.trimmed() != QLatin1String("4"))
        falha(traduz("O eixo no formato data/hora só pode ser usado com a valores datados."), "rgrTipoEixoMare",
              controle);
    if (d.inicio > d.fim)
        falha(traduz("O tempo inicial deve ser menor que o tempo final."), "txtTempoInicialFrontAberta", controle);
    // Written as a negation so that NaN is refused too; `<= 0` would let it through.
    if (!(d.intervalo > 0))
        falha(traduz("O intervalo de tempo deve ser maior que 0."), "txtIntervaloTempo", controle);
    // The curve's rows, counted before the model is built (the first is
    // always written).
    const long long linhas = std::max(1LL, ContaTempos(d.inicio, d.fim, d.intervalo));
    if (linhas > kMaxTemposListados)
        falha(Format(traduz("O intervalo de tempo da curva de maré geraria mais de %d linhas. Use um intervalo maior."),
                     {kMaxTemposListados}),
              "txtIntervaloTempo", controle);
    // Adding a tiny interval to a large time can be lost in rounding: near 1e9 neighbouring
    // doubles are about 1.2e-7 apart, so a step of 1e-8 would repeat the same time.
    if (!TemposSeparados(d.inicio, d.intervalo, linhas))
        falha(traduz("O intervalo de tempo da curva de maré é pequeno demais para os tempos dados: dois tempos "
                     "seguidos seriam iguais. Use um intervalo maior."),
              "txtIntervaloTempo", controle);
    return true;
}

TFabricaCurva FabricaHidro()
{
    // Nothing is built yet; the model is created when the returned function is called.
    return [](const TCriaMH& a) -> std::unique_ptr<TGravadorCurva> { return std::make_unique<GravadorHidro>(a); };
}

void CurvaMareGrafico(const TModeloCurva& m, const TDialogoCurva& d, const TFabricaCurva& fabrica,
                      const std::function<void(const QString& arquivo, int eixo)>& plota)
{
    {
        // The inner block ends the model's life before `plota` runs. If writing throws, nothing is
        // plotted.
        const std::unique_ptr<TGravadorCurva> modelo = fabrica(criacao(m.mdhid, d.inicio, d.fim));
        modelo->GravaValoresFrontTerra(d.arquivo, 0, d.no, d.eixo, m.dataInicial, d.inicio, d.fim, d.intervalo);
    }
    plota(d.arquivo, d.eixo);
}

QString CurvaMareTabela(const TModeloCurva& m, const TDialogoCurva& d, const QString& rascunho,
                        const TFabricaCurva& fabrica)
{
    const QString arquivo = ConcatPath(rascunho, kArquivoResultado);
    const std::unique_ptr<TGravadorCurva> modelo = fabrica(criacao(m.mdhid, m.inicio, m.fim));
    // The curve still covers the dialog's span, although the model was built for its own.
    modelo->GravaValoresFrontTerra(arquivo, 1, d.no, d.eixo, m.dataInicial, d.inicio, d.fim, d.intervalo);
    return arquivo;
}
