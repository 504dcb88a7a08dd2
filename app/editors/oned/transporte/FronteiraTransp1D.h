// The rows of a 1D transport model's boundaries: the header of each kind
// (FRONTEIRA1D), one row per boundary section (CONDFRONTEIRASORVEL) and the
// steps of its series (CONDFRONTSORVELVARTEMPO), whose row holds the value
// of every constituent at that step.
#pragma once

#include <QString>
#include <QStringList>

class TADOConnectionZV;

// The boundary kinds (FR1TIPO).
enum class TFronteiraTransp1D { Montante = 0, Aberta = 1, Lateral = 2 };

// Deletes step `passo` of the series of section `se1id` of boundary `tipo`
// of model `mt1id`; the later steps of that series are numbered down.
void RemovePassoFronteiraTransp1D(TADOConnectionZV& conexao, int mt1id, int se1id, TFronteiraTransp1D tipo, int passo);

// What a series import did: the line it failed on (0 when none; counted from
// 1, comment and blank lines included) and the data lines that found no step
// to update.
struct TImportacaoFronteira1D {
    int linhaErro = 0;
    int semPasso = 0;
    QString erroBase; // the base refused the write (busy, read-only): its own text
};
// The series of one constituent (its step column `coluna`) of one section
// from the lines of a text file, in one transaction: field 2 of every line
// that is not blank or a "#" comment is the value of the next step. A series
// without steps gets one row per line; otherwise each line updates the step
// of its number. A failing line rolls the whole file back.
TImportacaoFronteira1D ImportaValoresFronteiraTransp1D(TADOConnectionZV& conexao, const QStringList& linhas, int mt1id,
                                                       int se1id, TFronteiraTransp1D tipo, const QString& coluna);

// Rebuilds the lateral boundary of model `mt1id` from the lateral inflow
// sections of the 1D hydrodynamic model `mh1id`: nothing changes when that
// model has none. False when nothing changed.
bool RecriaFronteiraLateralTransp1D(TADOConnectionZV& conexao, int mt1id, int mh1id);
