// What the result map dialog decides without its controls: the class colour
// table, the method it preselects, the vector position a mesh starts with and
// the checks of its accept button.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The colours of the classes map, Windows RGB values (red in the low byte);
// class position p (0-based) takes entry (p mod 30) + 1.
using TCoresClassesSed = std::array<int, 30>;
const TCoresClassesSed& CoresClassesSedPadrao();
// The colours the class panels start with: the table's, except entries 8
// (purple) and 11 (green).
TCoresClassesSed CoresPaineisClassesSed();
int CorClasseSed(const TCoresClassesSed& cores, int posicao);

// The method item preselected on opening: the hydrodynamic model's
// MDHFORMULATOLVIK v > 0 (per-formula results only) gives item v - 1, else the
// first checked formula of the fixed preference order; -1 when none is checked.
// `formulas` are the codes checked in the model.
int MetodoPreSelecionadoSed(bool porFormula, int formulaHidro, const std::vector<int>& formulas);

// Whether a mesh (11 connectivity columns, column-major) has a triangle: an
// element whose 4th or 7th column is 0.
bool MalhaTemTrianguloSed(const std::vector<int32_t>& nod, int numElementos);

// The map dialog's choices its accept button checks, in its order.
struct TEscolhasMapaSed {
    bool isolinhas = true, vetores = false, malha = false, classes = false;
    bool usaPadraoIsolinha = false; // chkUsaPadraoIsolinha
    QString arquivoNiveis;
    int tipoIsolinha = 0; // 0 Delta h ... 4 discharge, 5 class percentage
    bool porFormula = true;
    QString classe; // cmbClasseSedimento
    QString arquivoVetores;
    bool numElementos = false, numPropriedades = false; // chkNumElem; chkNumNos, chkNumRug or chkNumProf
    QString arquivoNumElementos, arquivoNumPropriedades;
    int metodo = -1;           // rgrMetodoCalculo item (code - 1)
    std::vector<int> formulas; // codes checked in the model
    bool paginaAnimacao = false, geraAnimacao = false;
    QString arquivoAnimacao;
    bool informacaoTempoData = false; // "Inclui informação de tempo" of kind "Data " or "Data e Hora "
    QString dataInicial;              // txtDataInicial
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The file questions of the checks; tests answer them.
struct TArquivosMapaSed {
    std::function<bool(const QString&)> existe;
    std::function<bool(const QString&)> sobrescreve; // the Yes/No question for an existing file
};

// Runs the checks in order and stops at the first failure: false with `erro`
// the message to show, or false with `erro` empty when an overwrite was
// declined; true when the dialog may close with result 1.
bool ChecaEscolhasMapaSed(const TEscolhasMapaSed& e, const TArquivosMapaSed& arquivos, QString& erro);
