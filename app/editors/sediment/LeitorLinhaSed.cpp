#include "LeitorLinhaSed.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "u_str.h"

TLinhaEstacaoSed LeLinhaEstacaoSed(const QString& linha)
{
    // Fields parted by TABs alone: a comma splits no number.
    TLinhaImportacao l(linha, 0, QLatin1Char('\t'));
    TLinhaEstacaoSed e;
    e.nome = l.campo(1);
    const QString no = l.campo(2).trimmed();
    if (!no.isEmpty()) {
        bool ok = false;
        const int n = no.toInt(&ok);
        if (!ok)
            throw corvane::ComponentError(FormatoArquivoIncorreto());
        // A station at node 0 or below would be stored with no place in the mesh.
        if (n < 1)
            throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Número de nó inválido.")));
        e.no = n;
    } else {
        e.x = l.real(3);
        e.y = l.real(4);
    }
    return e;
}
