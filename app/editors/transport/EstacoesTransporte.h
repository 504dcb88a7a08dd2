// The monitoring stations of a transport model (EstacaoModTransp2DH): the
// number and name of a new station, the removal that keeps the numbers
// dense, the checks that place a station at a node or inside an element of
// the model's mesh, the text import and the copy of the hydrodynamic
// model's stations. Station numbers and elements are read and written as
// 32-bit integers.
#pragma once

#include <QString>
#include <QStringList>
#include "NomeEstacao.h"

#include <functional>
#include <optional>

class TADOConnectionZV;
class TMalhaTransporte;

// The number a new station of the model takes (the largest + 1, 1 for the
// first) and its name: the character 64 + number ("A" for 1).
int ProximoNumeroEstacao(TADOConnectionZV& c, int mt2id);
// Deletes station `estid` of number `numero` and numbers the later ones
// down, in one transaction.
void RemoveEstacaoRenumerando(TADOConnectionZV& c, int mt2id, int estid, int numero);

// A station row as its checks see it.
struct TLinhaEstacao {
    std::optional<int> no;       // NONUMERO
    std::optional<double> x, y;  // ESTCOORDENADAX, ESTCOORDENADAY
    std::optional<int> malid;    // MALID
    std::optional<int> elemento; // ESTELEMENTO
};
// The checks before a station is stored, on the model's mesh `malha` (loaded
// by the caller; `longLat`: the coordinates are longitude and latitude): the
// refusal text, none when `linha` (completed with its mesh, node or element)
// may be stored. `pergunta` offers a node within 0.1 m of a typed point.
std::optional<QString> ConfereEstacao(TLinhaEstacao& linha, int malidModelo, int totalNos,
                                      const TMalhaTransporte& malha, bool longLat,
                                      const std::function<bool(const QString&)>& pergunta);

// One station line of an import file (TAB-separated: name, node, X, Y);
// none for a blank or "#" line. Raises "Formato de arquivo incorreto" for a
// node or coordinate that does not convert.
struct TEstacaoArquivo {
    QString nome;
    std::optional<int> no;
    double x = 0, y = 0;
};
std::optional<TEstacaoArquivo> LeLinhaEstacao(const QString& linha);

// Replaces the model's stations by those of hydrodynamic model `mdhid`,
// each with a new id, in one transaction. Returns how many were copied.
int CopiaEstacoesHidro(TADOConnectionZV& c, int mt2id, int mdhid);
