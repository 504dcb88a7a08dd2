// The result export window: a folder view, the result files of the chosen
// type with any number marked, the target folder, the number formats and
// the separator; one text file per marked result file. Shown in a program
// started with a result file as first parameter, it converts that file
// beside itself and closes.
#pragma once

#include "ResultadoParaTexto.h"
#include "formCorvane.h"

class QFileSystemModel;
class QListWidget;
class QProgressBar;
class QTreeView;
class TBitBtnZv;
class TComboBoxZv;
class TEditNumKqz;
class TEditZv;
class TLabelZv;
class TNotebookZv;

class TfrmCds2Txt : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmCds2Txt(QWidget* owner = nullptr);

    // The source folder: lists its result files of the chosen type.
    void setDiretorio(const QString& dir);
    QString diretorio() const { return diretorio_; }
    // The program's parameters (those of the command line by default).
    void setParametros(const QStringList& p) { parametros_ = p; }

    void FormZvShow();
    void btnAbreDirDestinoClick();
    void fileListClick();
    void selDirChange();
    void btnOKClick();
    void btnCancelarClick();

    // The number formats and separator chosen in the window.
    corvane::convert::FormatoNumeros formato() const;

    QTreeView* selDir;
    QListWidget* fileList;
    TComboBoxZv* filtro;
    TEditZv* txtDirOrigem;
    TEditZv* txtDirDestino;
    TBitBtnZv* btnAbreDirDestino;
    TComboBoxZv* cmbFormato;
    TEditNumKqz* txtPrecisao;
    TEditNumKqz* txtLarguraReal;
    TEditNumKqz* txtLarguraInt;
    TComboBoxZv* cmbSeparador;
    TNotebookZv* bokBotoes;
    TBitBtnZv* btnOK;
    TBitBtnZv* btnCancel;
    QProgressBar* gauAndamento;
    TLabelZv* lblStatus;
    TBitBtnZv* btnCancelar;
    bool cancelar = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void listaArquivos();
    void converteMarcados();
    void conversaoDaLinhaDeComando();
    void habilitaEscolha(bool on);

    QFileSystemModel* pastas_;
    QString diretorio_;
    QStringList parametros_;
};
