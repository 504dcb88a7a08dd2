// "Altera Fronteira de Terra": the node type and the solid discharge given
// to the boundary rows the table shows; "Importa vazão sólida de fronteira":
// one file per sediment class.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QAbstractButton;
class TEditNum;
class QPushButton;
class QTableWidget;
struct TArquivoClasseSed;

class TdlgAlteraFronteiraTerra : public QDialog {
public:
    explicit TdlgAlteraFronteiraTerra(QWidget* pai);
    // The node type chosen (none for "Não Altera") and the discharge typed
    // (none when empty).
    std::optional<int> tipo() const;
    std::optional<double> vazao() const;
    void mostra(std::optional<int> tipo, std::optional<double> vazao);

    TEditNum* txtVazaoSolida = nullptr;
    QButtonGroup* rgrTipoNo = nullptr;
    QAbstractButton* btnAceitaAlterarTerra = nullptr;
};

// The class/file table of the boundary imports: one row per class, the file
// typed or picked with the row's browse button.
class TdlgImportaVazaoSolida : public QDialog {
public:
    TdlgImportaVazaoSolida(QWidget* pai, const std::vector<TArquivoClasseSed>& classes);
    // The rows as the user left them.
    std::vector<TArquivoClasseSed> arquivos() const;
    // Row `linha` gets `arquivo`; a name that is not empty and names no file
    // is refused with "O arquivo %s não foi encontrado" (false).
    bool defineArquivo(int linha, const QString& arquivo);

    QTableWidget* grade = nullptr;
    QPushButton* btnFazImportacaoVazaoSolidaFronteira = nullptr;
    // The browse button's dialog (the data module's open-file dialog).
    std::function<QString(const QString& atual)> escolheArquivo;
    std::function<void(const QString&)> mostraErro;

private:
    std::vector<TArquivoClasseSed> classes_;
};
