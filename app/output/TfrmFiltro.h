// The node-value filtering window: a text table with one row per node of a
// mesh of the active study is imported, one of its columns is smoothed over
// the mesh with the smoothing library and the table is saved back with the
// smoothed column.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "ClientDataSet.h"
#include "TMalha.h"
#include "filtro.h"
#include "formCorvane.h"

class QComboBox;
class QPushButton;
class QTableWidget;
class TframeFiltragem;
class TDialogImportaFiltro;

// A mesh of the mesh list ("sqlMalha").
struct TMalhaFiltro {
    int malid = 0;
    QString nome;
    int numNos = 0, numEle = 0;
};

// What the window uses from outside; the program's defaults query the
// project database and call the mesh services and the smoothing library.
struct TServicosFiltro {
    std::function<std::vector<TMalhaFiltro>(int estudoId)> malhas;
    std::function<int()> estudoId;
    std::function<QString()> pastaRascunho;
    // The import and save dialogs: a file name, empty when cancelled.
    std::function<QString()> arquivoSalvar;
    // The smoothing library's exports.
    std::function<int32_t(int32_t, int32_t, const int32_t*, int32_t*)> iniflt;
    std::function<int32_t(const FiltroFiltravalorArgs&)> filtravalor;
    static TServicosFiltro programa();
};

// The mesh list's query, one line each.
QStringList SqlMalhasFiltro();

class TfrmFiltro : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmFiltro(QWidget* owner = nullptr, TServicosFiltro servicos = TServicosFiltro::programa());
    ~TfrmFiltro() override;

    // The single window, shown modally.
    static void Mostra();

    // The chosen mesh as read last (MalhaRecuperadaID names it once read complete).
    int MalhaRecuperadaID = 0;
    TMalha malha;
    std::vector<QStringList> valores; // [column][node row]
    QString firstLine;

    // What the window does when shown, on a mesh change, and its buttons.
    void Prepara();
    void cmbMalhaChange();
    // Import of a file (the dialog's choice): header option and column.
    void Importa(const QString& arquivo, bool primeiraLinhaComentario, int coluna);
    void btnImportavaloresClick();
    void btnAplicaFiltroClick();
    void Salva(const QString& arquivo) const;
    void btnSalvaValoresClick();

    QComboBox* cmbMalha = nullptr;
    QTableWidget* grdValores = nullptr;
    TframeFiltragem* fraFiltro = nullptr;
    QPushButton* btnImportavalores = nullptr;
    QPushButton* btnAplicaFiltro = nullptr;
    QPushButton* btnSalvaValores = nullptr;
    TDialogImportaFiltro* dlgImportaArquivo = nullptr;
    corvane::ClientDataSet cdsValores;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const TMalhaFiltro* malhaAtual() const;
    void mostraValores();
    void exigeImportacao() const;
    TServicosFiltro servicos_;
    std::vector<TMalhaFiltro> malhas_;
    int malhaImportada_ = 0; // mesh whose node count the imported table matches
    int coluna_ = 1;
};

namespace textos_filtro {
inline constexpr const char* kSemImportacao =
    "Importe antes os valores da malha selecionada, com uma linha para cada nó.";
inline constexpr const char* kColunaInexistente = "A coluna %d não existe no arquivo importado.";
} // namespace textos_filtro
