// Reader of the mesh files exported by the Argus ONE mesh generator (".exp").
//
// Line 1: element count, node count; an optional blank line 2. Then either
// the A layout (element lines "number n1 .. nk", then node lines "number x y
// [depth [roughness]]") or the N layout (node lines "N number x y", then
// element lines "E number c1 c2 c3 [c4]" of corners only, whose mid-side and
// centre nodes are created here). Fields are split at tabs, blanks and
// commas; reals are read with a decimal point in any locale.
#pragma once

#include "ImportLists.h"

#include <QString>
#include <QStringList>

namespace importacao {

// Reads `arquivo`. Node k of the file (1-based position) is node k of the
// lists; elements hold node positions. False with `mensagem` set when the
// file is refused: "Número de nó inválido %d. Verifique linha %d." (an
// element naming a node below 1 or not listed) or "Arquivo com formato
// incorreto. Erro encontrado na linha %d." (a missing line, a number that
// does not convert, an element without its corners). `semProfundidade` is
// true for the N layout, which carries no depth or roughness.
bool LeArquivoExp(const QString& arquivo, int& nElem, int& nNos, Tnos& nos, Telem& elementos, bool& semProfundidade,
                  QString& mensagem);
// The same over lines already read.
bool LeLinhasExp(const QStringList& linhas, int& nElem, int& nNos, Tnos& nos, Telem& elementos, bool& semProfundidade,
                 QString& mensagem);

// The fields of a line as the importers split them (field k at index k - 1):
// tabs, blanks and commas separate, a run of blanks counts once, a tab or
// comma next to another separator makes an empty field, apostrophes quote.
QStringList CamposLinha(const QString& linha);

} // namespace importacao
