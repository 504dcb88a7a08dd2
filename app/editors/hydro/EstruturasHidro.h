// Bottom and surface structures of a hydrodynamic model as the structures
// page changes them, free of widgets: the bottom-structure import, a surface
// structure's movement (import and step removal), the per-row presentation
// of the structure grid, and the polygon editing through the mesh view.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>

class TEstruturasFlutuantes;

// Bottom structures from a file through the shell's table importer: node,
// drag coefficient, height, width, number (an integer: a fraction fails its
// line), section area. `existentes` the model's rows now. Returns whether the
// file was committed.
bool ImportaEstruturasFundo(const QString& arquivo, int mdhid, int malid, int existentes, const TImportacaoUi& ui);

// A structure's movement steps: field 2 the direction, field 3 the speed. On
// No to the removal the steps continue after the last. A failure rolls back
// and shows the format message with the number of lines read.
bool ImportaMovimentoEstrutura(const QStringList& linhas, int esuid, const TImportacaoUi& ui);
// Removes step k and numbers the later steps of the structure down by one.
void RemoveMovimentoEstrutura(int esuid, int passo);

// How a row of the surface-structure grid shows, from its type (0 floating,
// 1 fixed) and movement (2 yes, 1 no, 0 not chosen).
struct TApresentacaoEstrutura {
    bool grupoMovimento = false;  // the movement group shows
    bool movimentoTracos = false; // "Movimento" shows the dashes, read-only
    bool intervaloTracos = false; // "Int. Tempo" shows the dashes
    bool intervaloEditavel = true;
    QString colunaCota; // "Cota de Base" or "Calado"
};
TApresentacaoEstrutura ApresentacaoEstrutura(int tipo, int distribuicao);
// The dashes of a read-only cell.
QString TracosCampoDesabilitado();

// The polygons edited in the mesh view and written back: the model's list
// with the structure `esuid` marked, handed to `editor` (the mesh view's
// structure mode), then stored with Save.
void EditaPoligonosEstrutura(int mdhid, int esuid, const std::function<void(TEstruturasFlutuantes&)>& editor);
