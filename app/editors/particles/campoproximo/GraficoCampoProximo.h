// The near-field results of an outfall plotted in the graph program: the
// dialog that chooses the series, the time axis and the text file, and the
// graph itself (page, plots, legend, axes, in that order).
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TBitBtnZv;
class TGrapher;

// A series of the dialog: its check box's caption and its column of the
// text file less 2.
struct TVariavelCampoProximo {
    const char* nome;
    int tag;
    const char* titulo;
    bool marcada;
};
const std::vector<TVariavelCampoProximo>& VariaveisCampoProximo();

class TDialogoGrapherEmissario : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoGrapherEmissario(QWidget* pai);
    // The time column of the file (1 seconds .. 4 date and time).
    int colunaTempo() const;
    // The checked series, in the group's order (index into the table, tag).
    std::vector<int> escolhidas() const;
    // The accept button's checks; true closes the dialog accepted.
    bool btnChamaGrapherClick();
    // Question before overwriting (tests replace it).
    std::function<bool(const QString&)> pergunta;
    std::function<QString()> escolheArquivo;

    QLineEdit* txtArquivoPerfil = nullptr;
    TBitBtnZv *btnAbreArquivoPerfil = nullptr, *btnChamaGrapher = nullptr, *btnCancelaGrapher = nullptr;
    std::vector<QCheckBox*> caixas;
    std::vector<QRadioButton*> tempos;
};

// Draws the plots of `escolhidas` (indices into VariaveisCampoProximo) over
// the time column of `arquivo`, `n` rows, legend title `nome`; the colours
// of series other than the two velocity components come from `cores`.
void DesenhaCampoProximo(TGrapher& app, const QString& arquivo, int colunaTempo, const std::vector<int>& escolhidas,
                         int n, const QString& nome, const std::vector<int>& cores);
