// The mesh of a hydrodynamic model chosen or changed: the inputs carried over
// to a compatible mesh or laid anew, the results removed and the dependent
// models returned to "VE", all in one transaction; and the boundary edits and
// stations that come back from the mesh view.
#pragma once

#include "ModeloHidroRegistro.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the mesh change reads of the model record.
struct TModeloMalha {
    int mdhid = 0;            // 0: a model not stored yet
    std::optional<int> malid; // empty: no mesh yet
    int msdid = 0, mt2idCoesivo = 0, mgoid = 0, mt2id = 0;
    QString diretorio; // MDHDIRETORIO
};

// Runs one statement with bound values (tests count and fail statements).
using TExecutaSql = std::function<void(const QString& sql, const ValoresColunas& valores)>;
TExecutaSql ExecutorPadrao();

struct TTrocaMalha {
    bool aplicada = false;   // MALID is the chosen mesh now
    bool rechaveada = false; // the inputs followed the mesh
};

// Applies the chosen mesh. Refusals (a coupled model) raise before anything
// is asked. `confirma` asks a Yes/No question. For a stored model the new
// MALID, the state "VE", the re-keyed or renewed rows and the dependent
// models' states are stored in one transaction; the result files of the
// model and of its dependents are deleted only after the commit. Any failure
// leaves rows, mesh, results and states as they were.
TTrocaMalha AlteraMalhaModelo(const TModeloMalha& modelo, int novaMalid,
                              const std::function<bool(const QString&)>& confirma,
                              const TExecutaSql& executa = ExecutorPadrao());

// The boundary data of one node as the mesh view returns it.
struct TNoAlterado {
    int no = 0;
    int tipoNoTerra = 0, tipoNoAgua = 0;
    double angulo = 0, nivelmedio = 0, vazao = 0, diffase = 0, talude = 0, cotaAlag = 0;
};
// Stores the view's boundary edits of model `mdhid`, values bound, in one transaction.
void GravaNosAlterados(int mdhid, const std::vector<TNoAlterado>& nos);

// A station as the mesh view returns it.
struct TEstacaoVista {
    int no = 0;
    double x = 0, y = 0;
    QString nome;
};

// The answers of the mesh view's return path.
enum class TOpcaoResultados { Remove, Mantem, Nao }; // rgrSimRemove, rgrSimMantem, rgrNao
struct TPerguntasVista {
    std::function<bool(const QString&)> confirma;
    // The dialog of boundary edits on a model with results.
    std::function<TOpcaoResultados(const QString& rotulo)> opcaoResultados;
};

struct TRetornoVista {
    int estacoesNovas = 0;    // rows appended to ESTACAO
    bool nosGravados = false; // the boundary edits were stored
    bool resultadosRemovidos = false;
};

// The mesh view's return: `n` stored stations, `estacoes` the view's list
// (stored first, new after them), `nos` the changed boundary nodes.
// `somenteLeitura`: the model has results. `insereEstacao` appends one
// station row (the window's dataset, with its checks) for position + 1.
TRetornoVista GravaRetornoVista(const TModeloMalha& modelo, bool somenteLeitura, int n,
                                const std::vector<TEstacaoVista>& estacoes, const std::vector<TNoAlterado>& nos,
                                const TPerguntasVista& perguntas,
                                const std::function<void(const TEstacaoVista&, int numero)>& insereEstacao);

// Deletes the result files of the model's folder and stores the state "VE"
// with the dependent models' "VE" (their files deleted too).
void RemoveResultadosModelo(const TModeloMalha& modelo);
