// The grid views of the generic result window, one per view kind: the key
// field, the columns (field, caption, band) and the window width.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct TColunaResultado {
    QString campo;
    QString titulo;
    bool oculta = false; // hidden at design; the window shows what the file holds
    int faixa = 0;       // band of a banded view
};

struct TVisaoResultado {
    int tipo = 0;
    QString nome;
    QString chave;
    std::vector<TColunaResultado> colunas;
    QStringList faixas; // empty: not banded
    bool bandada() const { return !faixas.isEmpty(); }
};

// The view of kind tipo (1 to 28), or null for any other kind.
const TVisaoResultado* VisaoResultado(int tipo);

// The window width of view kind tipo for a file of numCampos fields;
// comDeltaH: the file has the field of the "Delta h" column (kind 6).
int LarguraResultado(int tipo, int numCampos, bool comDeltaH);

// The display format of a field (empty: the dataset's own text).
QString FormatoCampoResultado(int tipo, const QString& campo, bool inteiro, bool texto);
