// The wave propagation script of a hydrodynamic model
// (PROPAGONDAACOPLADOMH): which propagation model runs up to which time with
// which offshore wave. Its import from a text file and the text file and
// graph of its wave parameters.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TGrapher;

// A title read from a script file and the propagation model chosen for it
// (REFDIF row; 0 for none).
struct TTituloRoteiro {
    QString NOME;
    int ID = 0;
};

// One step of the file: its line (1-based), the index of its title and the
// five numbers.
struct TPassoRoteiro {
    int linha = 0;
    int pos = 0;
    double tempoFinal = 0, nivelMare = 0, periodo = 0, amplitude = 0, azimute = 0;
};

struct TRoteiroLido {
    std::vector<TTituloRoteiro> titulos; // distinct titles in file order
    std::vector<TPassoRoteiro> passos;
};

// Reads a script: blank lines and lines starting with "#" skipped; fields
// title, final time, tide level, period, amplitude, azimuth (numbers in the
// user's format); a title in double quotes loses them. Each title gets the
// model of study `estid` with that title. Raises the format message with
// the line of the first bad step.
TRoteiroLido LeRoteiro(const QStringList& linhas, int estid);

// The title without a model, empty when every title has one.
QString TituloSemModelo(const TRoteiroLido& r);

// Stores the steps for model `mdhid` in one transaction, the old script
// removed first when it has rows and the user agrees. A step the database
// refuses is reported by `aviso` with its line and skipped.
void GravaRoteiro(const TRoteiroLido& r, int mdhid, const TImportacaoUi& ui,
                  const std::function<void(const QString&)>& aviso);

// The wave parameters of the script of `mdhid` as the graph reads them: a
// header naming the nine columns, then per step, in time order, the time in
// seconds, hours, days and as a date number (`dataInicial` + days), tide
// level, significant height (twice the amplitude), amplitude, period and
// azimuth, "%g" in the user's format, blank-separated.
QStringList LinhasParametrosOnda(int mdhid, double dataInicial);

// The wave parameters a graph may show, in drawing order, with the file
// column of each.
enum class TParametroOnda { NivelMare, AlturaSignificativa, Amplitude, Periodo, Azimute };
// The graph of the ticked parameters from `arquivo`; `eixo` is the x column
// (1 seconds, 2 hours, 3 days, 4 date and time); `linhas` the data rows.
void DesenhaParametrosOnda(TGrapher& app, const QString& arquivo, int eixo, int linhas,
                           const std::vector<TParametroOnda>& parametros);

// Writes LinhasParametrosOnda to `arquivo`; returns the number of steps.
// Raises when the file cannot be written.
int GravaParametrosOnda(const QString& arquivo, int mdhid, double dataInicial);

// The choices of the wave parameter graph dialog.
struct TDialogoParametrosOnda {
    QString arquivo;
    int eixo = 2; // 1 seconds, 2 hours, 3 days, 4 date and time
    std::vector<TParametroOnda> parametros{TParametroOnda::NivelMare};
};

// The checks of its accept button, in order: the file name, the overwrite
// question, the folder, a parameter ticked. A failed check is shown by
// `mensagem`; false for any failure and for No to the overwrite question
// (the dialog then closes as cancelled).
bool AceitaParametrosOnda(const TDialogoParametrosOnda& d, const std::function<bool(const QString&)>& confirma,
                          const std::function<void(const QString&)>& mensagem);

// The work table of the import (`sqlMPORoteiro`): the file `arquivo`
// ("ROTEIRO.CDS" of the scratch folder) made anew with one row per title,
// NOME (250 characters), ID (its model, empty for none) and POS (its index).
void GravaTabelaRoteiro(const TRoteiroLido& r, const QString& arquivo);
