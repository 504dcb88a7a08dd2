// The register of studies: one row of ESTUDO per study, with its name, base
// folder and description. Changing a study's base folder moves its files to
// the new folder when the row is stored and creates the six study folders.
#pragma once

#include "DBControls.h"
#include "DataSource.h"
#include "FormZv.h"
#include "Navzv.h"
#include "PlainButtons.h"
#include "PlainEdits.h"
#include "TADOTableZV.h"

#include <QLabel>

class TfrmProjeto : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmProjeto(QWidget* owner = nullptr);
    ~TfrmProjeto() override;

    // The register for editing, through the application control (one window
    // kept between calls), shown modally.
    static void Edita();
    // A window of its own to register one study whose base folder starts as
    // `dir`; the new ESTID, or 0 when nothing was stored.
    static int Insere(const QString& dir);

    // Handlers.
    void btnAbreDiretorioClick();
    // The navigator's deletion, with the refusals of the register.
    void deleteCurrent();

    int novoID = 0;
    QString diretorio;
    QString DirCopiarDe;

    TADOTableZV tblProjeto;
    TDataSource* srcProjeto;
    TDBEditZv* txtNome;
    TDBEditZv* txtDiretorioBase;
    TBitBtnZv* btnAbreDiretorio;
    QLabel* lblDirNaoexiste;
    TEditZv* txtNomeDoArquivo;
    TDBMemoZv* txtDescricao;
    TDBNavigatorKqz* navProjeto;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void tblProjetoBeforePost();
    void tblProjetoAfterPost();
    void tblProjetoBeforeDelete();
    void updateFolderLabel();
};
