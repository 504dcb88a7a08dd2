// The run state of one press of "Realiza a cópia": what the window chose, the
// target connection, and what each copy step leaves for the later ones (the
// meshes the copies reference, the new boundary, section and sector keys, the
// new hydrodynamic model and its couplings). The steps run in a fixed order,
// each inside one savepoint on the target: a failing step leaves nothing, the
// steps before it stay, the later ones do not run.
#pragma once

#include "SharedRoutines.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class TADOConnectionZV;

namespace corvane::copy {

// The copy items of the window, in the order of its checks.
enum class TItemCopia {
    Malha,
    Hidrodinamico,
    QualidadeAgua,
    Euleriano,
    Lagrangeano,
    SedimentoNaoCoesivo,
    PropagacaoOnda,
    GeracaoOnda,
    SedimentoCoesivo,
    Malha1D,
    Hidrodinamico1D,
    QualidadeAgua1D,
    Euleriano1D,
};
constexpr int kNumItensCopia = 13;

// The kind name of a model item in the messages (empty for the meshes).
QString nomeDoTipo(TItemCopia item);

// One item as chosen: the source key (0 for none), the new name as typed
// (it counts when not blank) and, for a 2D model, the mesh of its list row.
struct TItemEscolhido {
    int origem = 0;
    QString titulo;
    int malhaDoModelo = 0;
    bool conta() const { return !titulo.trimmed().isEmpty(); }
};

struct TEscolhaCopia {
    std::array<TItemEscolhido, kNumItensCopia> itens;
    bool vinculaMalha = false;   // "Vincular a malha copiada aos modelos copiados"
    bool vinculaMalha1D = false; // "Utiliza a malha nova nos novos modelos"
    bool outraBase = false;
    int estudoDestino = 0;

    TItemEscolhido& operator[](TItemCopia i) { return itens[static_cast<size_t>(i)]; }
    const TItemEscolhido& operator[](TItemCopia i) const { return itens[static_cast<size_t>(i)]; }
};

// A copy refused before anything of it was written (a coupled model that is
// not copied with the hydrodynamic model).
class TCopiaRecusada : public std::runtime_error {
public:
    explicit TCopiaRecusada(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The arguments of one DuplicaRegistro, by name.
struct TDuplicacao {
    QString tabela;
    QString campoId;
    QStringList filhas;
    QString campoIdFilha;
    QString campoPai;
    QString campoLista;
    int paiAntigo = 0;
    int paiNovo = 0;
    TParametros overrides;
    TParametros overridesFilhas;
};

class TEstadoCopia {
public:
    // The step functions in their order, with their failure messages.
    struct TPasso {
        TItemCopia item;
        void (TEstadoCopia::*executa)();
        QString falha;
    };
    static const std::vector<TPasso>& passos();

    TEstadoCopia(TADOConnectionZV& destino, const TEscolhaCopia& escolha);

    // Runs the steps whose new name counts. A failure rolls its step back,
    // logs the step's message followed by the error and raises the message.
    void Executa();

    // Hears each log line (the program log by default).
    std::function<void(const QString&)> log;
    // Called inside each step's savepoint after its rows (tests inject faults).
    std::function<void(TItemCopia)> aoFimDoPasso;

    // ---- the copy steps
    void CopiaMalha();
    void CopiaHidrodinamico();
    void CopiaSedimentoCoesivo();
    void CopiaQualidadeAgua();
    void CopiaEuleriano();
    void CopiaLagrangeano();
    void CopiaSedimentoNaoCoesivo();
    void CopiaPropagacaoOnda();
    void CopiaGeracaoOnda();
    void CopiaMalha1D();
    void CopiaHidrodinamico1D();
    void CopiaEuleriano1D();
    void CopiaQualidadeAgua1D();

    // Hydrodynamic couplings checked before its step writes anything.
    void VerificaAcoplamentos();

    // ---- the state the steps share
    TADOConnectionZV& Destino;
    const TEscolhaCopia escolha;
    bool OutraBase = false;
    int EstudoDestino = 0;
    int MalhaOrigem = 0, MalhaDestino = 0;
    int Malha1DOrigem = 0, Malha1DDestino = 0;
    bool malhaCopiada = false, malha1DCopiada = false;
    std::vector<int> NovosContornos;
    std::vector<int> SecoesOrigem, SecoesNovas;
    std::vector<int> SetoresOrigem, SetoresNovos;
    int HidrodinamicoNovo = 0;
    // Coupled keys of the copied hydrodynamic model.
    int acopladoQualidade = 0, acopladoEuleriano = 0, acopladoCoesivo = 0, acopladoNaoCoesivo = 0, acopladoOnda = 0;
    QStringList antigos, novos;

private:
    void executaPasso(const TPasso& passo);
    void defineMalhaDestino(TItemCopia item);
    void defineMalha1DDestino(TItemCopia item);
    // A set copy: one statement inside the base, row by row into another.
    void copiaConjunto(const QString& tabela, const TParametros& filtros, const TParametros& overrides);
    void duplica(const TDuplicacao& d);
    // The mesh's boundaries (sections) in order with the key the copies use.
    std::vector<std::pair<int, int>> contornosMapeados() const;
    std::vector<std::pair<int, int>> secoesMapeadas() const;
    int secaoMapeada(int secao) const;
    // The model row: a new key, the title, "NT", the target study elsewhere.
    int copiaModelo(const QString& tabela, const QString& chave, int origem, TParametros overrides);
    void execute(const QString& sql);
    int CopiaModeloTransporte2DH(int malha, int origem, int acoplado, const QString& titulo);
    void CopiaModeloTransporte1D(int origem, const QString& titulo);
};

} // namespace corvane::copy
