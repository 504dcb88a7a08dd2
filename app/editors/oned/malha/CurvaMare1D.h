// The tide curves of a 1D mesh: of one station, or at an open-boundary
// section from every station of the mesh by inverse-distance weighting, with
// the checks of the curve dialog's values.
#pragma once

#include "SharedRoutines.h"

#include <QString>

#include <functional>

// What the curve dialog asks.
struct TPedidoCurva1D {
    bool datada = false;
    bool formulacaoAntiga = false;
    QString dataInicial; // the user's short date ("  /  /    " when empty)
    double tempoInicial = 0, tempoFinal = 172800, incremento = 1800;
    double nivelMedio = 0;
    int unidadeTempo = 0; // 0 seconds, 1 hours, 2 days, 3 date and time
    // Open boundary: the section (0: none chosen), the power and the offset.
    int se1id = 0;
    double potencia = 1, distanciaMinima = 100;
};

// The first check of the dialog that fails, as its message (empty when every
// check passes); `comArquivo`, `comSecao`: the file and section controls are
// shown; `arquivo` the file named; `sobrescreve` asks whether an existing
// file may be replaced (No: a refusal with an empty message and `fica` set).
struct TRecusaCurva1D {
    QString texto;
    enum Controle { Nenhum, TempoInicial, Incremento, Arquivo, Data, Secao } controle = Nenhum;
    bool fica = false; // the dialog stays open without a message
};
TRecusaCurva1D ChecaPedidoCurva1D(const TPedidoCurva1D& p, bool comArquivo, const QString& arquivo, bool comSecao,
                                  const std::function<bool(const QString&)>& sobrescreve);

// The curve of station edmid at latitude `lat` (m), its hours and day numbers.
void CurvaEstacao1D(int edmid, const TPedidoCurva1D& p, double lat, TRealArray& elev, TRealArray& horas,
                    TIntArray& dias);

// The curve at the midpoint of the banks of section p.se1id from every
// station of mesh m1did (in name order), each weighed 1 / (d + offset)^power;
// a station exactly at the midpoint with no offset gives its own curve. The
// times and day numbers are the last station's. Raises when the mesh has no
// station or the section is not the mesh's.
void CurvaSecao1D(int m1did, const TPedidoCurva1D& p, double lat, TRealArray& elev, TRealArray& horas, TIntArray& dias);

// Writes the curve with the mean level added: as the text file `arquivo`, or
// as "result.cds" of the scratch folder when `arquivo` is empty. The path.
QString GravaCurva1D(const TPedidoCurva1D& p, const QString& arquivo, TRealArray& elev, TRealArray& horas,
                     const TIntArray& dias);
