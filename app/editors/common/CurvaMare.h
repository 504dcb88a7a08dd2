// The tide curve at one open-boundary node: the levels the model itself will
// impose there, written by the model object for the graph program or for the
// result window. The dialog's proposals and checks, and the file checks that
// the graph dialogs share.
#pragma once

#include <QString>

#include <functional>
#include <memory>

struct TCriaMH;

// The end time the dialog proposes: the final time, or 2000 steps after the
// start when that comes first.
double TempoFinalCurva(double inicio, double final, double passo);
// The interval it proposes: 20 steps.
double IntervaloCurva(double passo);

// The graph dialogs' file checks: an empty name, an existing file (Yes/No
// to overwrite it; false keeps the dialog open), a folder that does not
// exist. Raises the message of a failed check.
bool ConfereArquivoGrafico(const QString& arquivo, const std::function<bool(const QString&)>& confirma);

// The dialog's values.
struct TDialogoCurva {
    bool comArquivo = true; // the graph; the table writes "result.cds"
    QString arquivo;
    int no = 0;   // 0: none chosen
    int eixo = 0; // 0 seconds, 1 hours, 2 date and time
    double inicio = 0, fim = 0, intervalo = 0;
};
// Accepting the dialog: the checks in order, each failure raised with its
// message and the control to focus in `controle`. False: the user kept the
// dialog open (an existing file not to be overwritten).
bool ConfereCurvaMare(const TDialogoCurva& d, const QString& tipoFronteiraAberta,
                      const std::function<bool(const QString&)>& confirma, QString* controle = nullptr);

// What the curve asks of the model object.
class TGravadorCurva {
public:
    virtual ~TGravadorCurva() = default;
    virtual void GravaValoresFrontTerra(const QString& nomeArq, int tipoSaida, int no, int tipoTempo, double dataInic,
                                        double tempoInicial, double tempoFinal, double intTempo) = 0;
};
// Builds the model object from the database (the program's: THidro).
using TFabricaCurva = std::function<std::unique_ptr<TGravadorCurva>(const TCriaMH&)>;
TFabricaCurva FabricaHidro();

// The model as the curve reads it.
struct TModeloCurva {
    int mdhid = 0;
    double inicio = 0, fim = 0; // MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO
    double dataInicial = 0;     // MDHDATAINICIALMODELO, days from 1899-12-30
};

// The graph: the model built for the dialog's span (not for a run), the text
// file written, then `plota` (PlotaSerieGrapher) with the axis. The model is
// freed on every path.
void CurvaMareGrafico(const TModeloCurva& m, const TDialogoCurva& d, const TFabricaCurva& fabrica,
                      const std::function<void(const QString& arquivo, int eixo)>& plota);
// The table: the model built for its own span, "result.cds" written in
// `rascunho` (returned).
QString CurvaMareTabela(const TModeloCurva& m, const TDialogoCurva& d, const QString& rascunho,
                        const TFabricaCurva& fabrica);
