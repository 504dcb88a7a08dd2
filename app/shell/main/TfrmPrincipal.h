// The program's main window: it makes sure a project database is connected,
// activates the user's study (or asks for one), holds the menu bar, the status
// bar with its clock and the hidden system page, takes the update check's
// messages and saves the program log when it closes.
#pragma once

#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DialogZv.h"
#include "FormZv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "TADOQueryZv.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

namespace corvane {
class MainMenu;
}
class TdlgDownloadCorvane;
class QMenu;

// Builds the stored-query entries under the main window's "&Consultas" menu
// on the project connection; installed at start-up by the stored-query
// library (the shell does not know it).
using StoredQueryMenuBuilder = std::function<void(QMenu& consultas, TADOConnectionZV& project)>;
void setStoredQueryMenuBuilder(StoredQueryMenuBuilder builder);

// The waiting window of the update check.
class TfrmChecandoAtualizacao : public QWidget {
    Q_OBJECT
public:
    explicit TfrmChecandoAtualizacao(QWidget* owner = nullptr);
};

class TfrmPrincipal : public TFormZv {
    Q_OBJECT
public:
    static const QString kEstudoKey; // "\Software\Corvane\Estudo"
    static const QString kBaseKey;   // "\Software\Corvane\BaseDeDados"

    explicit TfrmPrincipal(QWidget* owner = nullptr);
    ~TfrmPrincipal() override;

    // The user cancelled the database definition at creation: the program
    // ends without showing this window.
    bool CreationCancelled() const { return creationCancelled_; }

    // The folder that holds the template "DB000.MD_" (default: the program's).
    static void setTemplateFolder(const QString& folder);
    static QString templateFolder();

    // Opens `FileName` as the project database and activates a study in it;
    // raises on failure, leaving the previous database open.
    bool AbreBase(const QString& FileName);
    // Lets the user pick a new base folder for the current study.
    void MudaDiretorioBase(const QString& Folder);
    // Asks whether the study's folder, outside the base's folder, should move
    // there; a "No" is kept for that study and pair of folders, so the next
    // start does not ask again.
    // Asks whether to change the folder of study `study` that lies outside
    // the base's folder, once for that study, folder and base.
    void askDifferentFolder(int study, const QString& studyDir, const QString& dbFolder);
    void MostraSistema();

    // Handlers of the window's own commands.
    void mnuDefinicaoBaseDeDadosClick();
    void btnAbreArquivoClick();
    void btnAceitaBaseClick();
    void mnuAtivacaoProjetoClick();
    void btnAceitaProjetoClick();
    void btnInsereProjetoClick();
    void mnuCadastroProjetoClick();
    void mnuCompactarBaseDadosClick();
    void btnRemoveFormClick();
    void tmrRelogioTimer();
    void Atualizao1Click();
    void RefernciaTcnica1Click();
    void mnuMudaParaUSClick();
    void mnuMudaParaBRClick();
    void mnuAjudaSobreClick();

    // The first show's activation (queued by the first show).
    void FormShow();
    // Ends a start that cannot go on, unless the program is already ending.
    void refuseStart(const QString& reason);
    // Fills "&Consultas" through the installed builder.
    void buildStoredQueryMenu();

    corvane::MainMenu& menu() const { return *menu_; }
    QThread* updateThread() const { return updateThread_; }
    TdlgDownloadCorvane* downloadDialog() const { return dlgDownloadCorvane_; }
    bool updateWaitingShown() const;

    // The notice of a newer major version (the check waits for it).
    Q_INVOKABLE void showUpdateNotice(const QString& text);

    // ---- state
    bool PergDirDif = true;
    QString installFile;
    QString AppCaption;

    // ---- controls
    QMenuBar* MainMenu1;
    QTabWidget* bokZiz;
    QWidget* tabPrincipal;
    QWidget* tabSistema;
    TBitBtnZv* btnFinalizarSistema;
    QStatusBar* stbPrincipal;
    QLabel* stbPanel[3];
    QTimer* tmrRelogio;
    QLabel* imgLogo;
    // The system page.
    QLabel* lblOS;
    QLabel* lblMemoriaTotal;
    QLabel* lblMemoriaLivre;
    QLabel* lblMemoriaVirtual;
    QListWidget* txtForms;
    TBitBtnZv* btnRemoveForm;
    QPlainTextEdit* txtLog;
    TBitBtnZv* btnConfig;
    TBitBtnZv* btnClose;

    TADOQueryZv sqlEstudo;
    TDataSource* srcEstudo;

    TDialogZv* dlgDefineBase;
    TRadioGroupZv* rgrAcao;
    TEditZv* txtBaseAccess;
    TBitBtnZv* btnAbreArquivo;
    TMemoZv* txtAjuda;
    TBitBtnZv* btnAceitaBase;
    TBitBtnZv* btnCancelaBase;

    TDialogZv* dlgProjeto;
    TDBLookupComboBoxZv* cmbEstudo;
    TBitBtnZv* btnAceitaProjeto;
    TBitBtnZv* btnCancelaProjeto;
    TBitBtnZv* btnInsereProjeto;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

public slots:
    // Escape does nothing: only the close box and "Finaliza sistema" end the
    // program.
    void reject() override;

private:
    void buildWindow();
    void buildDefineBaseDialog();
    void buildProjetoDialog();
    void buildSystemPage();
    void runOwnCommand(const QString& handler);
    void FormCreate();

    // The upper-cased folder of the database file in use.
    QString databaseFolder() const;
    // Activates the study of the current sqlEstudo row.
    void activateCurrentStudy();
    void setStudyFolders(const QString& base);
    // "Projeto: name", or "  Projeto: name" after the activation dialog.
    void showStudyPanel(bool padded);
    void refreshStatusBar();
    void openStudies();
    // Whether the study `id` is still a row of ESTUDO.
    static bool studyStillStored(int id);
    void chooseStudyOfNewBase(const QString& FileName);

    // Update check support (UpdateCheck.cpp).
    void startUpdateThread();
    void showUpdateWaiting(bool on);
    void offerDownload();

    std::unique_ptr<corvane::MainMenu> menu_;
    QPointer<QThread> updateThread_;
    TdlgDownloadCorvane* dlgDownloadCorvane_ = nullptr;
    QPointer<QWidget> waitingWindow_;
    QString startTime_;
    QString studyName_;
    bool creationCancelled_ = false;
    bool shown_ = false;
    bool closing_ = false; // inside the close handling
};

// The main window while it exists (else null).
TfrmPrincipal* frmPrincipal();
