// The point sources of one substance of a transport model (FONTEBRISOL) and
// the time series of a source node (VALORCONCFONTE): the text imports, the
// range edit, the removal of a series step with the later steps renumbered,
// and the removal of every source of the substance. Every routine writes in
// one transaction of the project connection with bound values.
#pragma once

#include "TextImport.h"

#include <QChar>
#include <QString>
#include <QStringList>

class TADOConnectionZV;

// The sources of one substance: model, mesh and substance letter ("E" for
// the generic substance of kinds 0 and 20).
struct TFontesSubstancia {
    int mt2id = 0;
    int malid = 0;
    QString letra;
};

// The columns of PARAMFONTEMODTRANSP of one substance letter: the source
// type, the interval of a variable source, and the ratio and rate of a
// source without liquid flow (organic carbon on the BOD columns, the generic
// substance on the salinity ones).
struct TColunasFonte {
    QString tipo, intervalo, razao, taxa;
};
TColunasFonte ColunasFonte(QChar letra);

// Source nodes of type `tipo` ('P', 'T' or 'S') from the lines of a text
// file: node, then P concentration and dilution; T concentration, dilution,
// start and end hour; S oxidable carbon per m² and minimum water column.
// When the substance has sources the user is asked whether to remove them.
// A failing line is logged with its text; a failure on the last line keeps
// the lines before it (and says the last one was left out), any other
// failure rolls the import back and names the line and the node last read.
// Returns whether rows were committed.
bool ImportaFontes(const QStringList& linhas, QChar tipo, const TFontesSubstancia& s, const TImportacaoUi& ui);

// The time series of source `foeid`: field 2 the value, field 3 the
// dilution, one step per data line. With steps already there the user is
// asked whether to remove them: Yes numbers from 1, No after the last
// step. Failures as above (a database error too names its line).
bool ImportaValoresFonte(const QStringList& linhas, int foeid, const TImportacaoUi& ui);

// Deletes step `passo` of source `foeid` and lowers every later step by one.
void RemovePassoFonte(TADOConnectionZV& db, int foeid, int passo);

// A range edit of sources: the boxes of the dialog as typed, an empty box
// leaving its column alone.
struct TAlteracaoFonte {
    int noInicial = 0;
    int noFinal = 0; // 0: the initial node alone
    QString concentracao, diluicao, concMax, concMin, horaInicial, horaFinal;
};

// Writes the boxes the source type `tipo` edits (P concentration and
// dilution; T also the hours; any other the dilution, maximum and minimum)
// into the substance's sources of the node range. Returns the rows changed
// (0 when every box is empty). A box that is not a number raises before
// anything changes.
int AlteraFontes(TADOConnectionZV& db, const TFontesSubstancia& s, QChar tipo, const TAlteracaoFonte& a);

// Deletes every source of the substance (with their series); the rows removed.
int RemoveTodasFontes(TADOConnectionZV& db, const TFontesSubstancia& s);
