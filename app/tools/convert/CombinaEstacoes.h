// Merging two models' station series: the rows of a time interval of the
// main model's series are replaced, by position, by the secondary model's
// rows of that interval; the result goes to the main file's name with "_"
// appended, the main files stay as they are.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace corvane::convert {

// The model kinds of "Tipo do Modelo", in their order.
enum class TipoModeloCombinacao {
    Hidrodinamico,
    QualidadeAgua,
    TransporteEuleriano,
    SedimentosCoesivos,
    SedimentosNaoCoesivos
};

struct ModeloCombinacao {
    int id = 0;
    QString titulo;
    QString diretorio;                       // the model's result sub-folder
    double intTempoResultTemp = 0;           // interval of the station series, s
    double tempoInicial = 0, tempoFinal = 0; // s
    int malId = 0;
};

struct EstacaoCombinacao {
    int estId = 0;
    QString nome;
    int no = 0;          // the station's mesh node
    double x = 0, y = 0; // its coordinates
    int numero = 0;      // the number that names its series file
};

// The statements of a kind: the models of the study (:ESTID) and the
// stations of a model (:ID), and the prefix of the station files.
QString SqlModelos(TipoModeloCombinacao tipo);
QString SqlEstacoes(TipoModeloCombinacao tipo);
QString PrefixoEstacoes(TipoModeloCombinacao tipo);

// The output times of a model's station series, "#0.000" in the user's
// format; an interval that is not positive is refused.
QStringList TemposDeSaida(const ModeloCombinacao& modelo);

// The first secondary station at the main station's node or coordinates;
// -1 when none.
int EstacaoCorrespondente(const EstacaoCombinacao& principal, const std::vector<EstacaoCombinacao>& secundarias);

// One merge as the window gathers it.
struct PedidoCombinacao {
    std::optional<ModeloCombinacao> principal, secundario;
    std::vector<EstacaoCombinacao> marcadas;    // main stations, in list order
    std::vector<EstacaoCombinacao> secundarias; // secondary stations, by name
    QString tempoInicial, tempoFinal;           // texts of the time lists
    int passosPorEstacao = 0;                   // rows of the interval
    QString pastaPrincipal, pastaSecundaria;    // results folders
    QString prefixo;                            // station file prefix
};

// The checks before anything is written, in order; raises the first that fails.
void VerificaCombinacao(const PedidoCombinacao& p);

// Merges every marked station (after the checks). `passo` gets the text of
// each replaced row. A missing station file or a secondary file with fewer
// columns stops the merge; the stations before stay merged.
void CombinaEstacoes(const PedidoCombinacao& p, const std::function<void(const QString&)>& passo = {});

// The merge of one station: `principal` with the rows of `secundario` whose
// TEMPO (ms) lies in [tIni, tFin], written to `combinado`.
void CombinaSerie(const QString& principal, const QString& secundario, const QString& combinado, double tIni,
                  double tFin, const std::function<void(double tempo)>& passo = {});

} // namespace corvane::convert
