// A transport model moved to another mesh: its node-keyed rows either follow
// the new mesh (compatible meshes, on the user's Yes) or are rebuilt with the
// defaults of the new mesh. Every statement of one change runs in one
// transaction with its values bound, so a failure leaves every row as it
// was; the model's result files are deleted only after the commit.
#pragma once

#include <QString>

#include <functional>

class TADOConnectionZV;

struct TModeloTrocaMalha {
    int mt2id = 0;     // 0 while the model row was never stored
    int malid = 0;     // the model's mesh now
    int tipo = 0;      // MT2TIPOMODELO
    QString diretorio; // MT2DIRETORIO, the results sub-folder
};

struct TTrocaMalhaTransporte {
    bool aplicada = false; // the model takes the new mesh
    bool mantidas = false; // its rows were re-keyed (not rebuilt)
};

// Applies mesh `nova` to `modelo`, asking `confirma` (Yes = true) the
// questions of a stored model. Database errors reach the caller with the
// transaction rolled back.
TTrocaMalhaTransporte AlteraMalhaTransporte(TADOConnectionZV& conexao, const TModeloTrocaMalha& modelo, int nova,
                                            const std::function<bool(const QString&)>& confirma);
