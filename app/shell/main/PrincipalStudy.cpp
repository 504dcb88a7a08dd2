// The main window's study commands: the activation dialog, the activation of
// a study, the move of its base folder and the study register.
#include "TfrmPrincipal.h"

#include "ActiveStudy.h"
#include "DatabaseError.h"
#include "DropDownRows.h"
#include "FileDialogs.h"
#include "RegistrySettings.h"
#include "Rotform.h"
#include "SharedRoutines.h"
#include "ShellPaths.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TfrmProjeto.h"
#include "WindowParts.h"
#include "formCorvane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

QString differentFolderQuestion()
{
    return txt(
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. Deseja "
        "alterar o diretório de cadastro?");
}

// The registry value that keeps the answer to the question: the study, the
// folder it kept or was given and the base's folder it was asked for, so the
// same pair is not asked again at the next start (a base or study moved
// since asks anew).
const QString kFolderAnswerValue = QStringLiteral("DIRETORIOMANTIDO");

QString folderAnswer(int study, const QString& studyDir, const QString& dbFolder)
{
    return QStringLiteral("%1|%2|%3")
        .arg(study)
        .arg(QDir::cleanPath(QDir::fromNativeSeparators(studyDir)), QDir::cleanPath(dbFolder));
}
} // namespace

void TfrmPrincipal::askDifferentFolder(int study, const QString& studyDir, const QString& dbFolder)
{
    if (corvane::liesUnder(studyDir, dbFolder))
        return;
    const QString answer = folderAnswer(study, studyDir, dbFolder);
    if (LeValorRegistro(kEstudoKey, kFolderAnswerValue, QLatin1Char('S'), QString()).toString() == answer)
        return;
    QString kept = studyDir;
    // Yes lets the user pick the study's new folder, starting at the base's;
    // whatever folder it then has (the one picked, or the old one when the
    // pick was cancelled) is the user's answer too.
    if (MessageDlg(differentFolderQuestion(), mtConfirmation, mbYes | mbNo) == mrYes) {
        MudaDiretorioBase(dbFolder);
        if (sqlEstudo.Active() && !sqlEstudo.IsEmpty())
            kept = sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
    }
    corvane::RegistrySettings::write(kEstudoKey, kFolderAnswerValue, folderAnswer(study, kept, dbFolder));
}

void TfrmPrincipal::buildProjetoDialog()
{
    dlgProjeto = new TDialogZv(this);
    dlgProjeto->setObjectName(QStringLiteral("dlgProjeto"));
    dlgProjeto->setCaption(txt("Ativação do Projeto"));
    dlgProjeto->resize(420, 130);
    dlgProjeto->hide();
    auto* label = new QLabel(txt("Projeto"), dlgProjeto);
    label->setGeometry(10, 10, 200, 20);
    cmbEstudo = new TDBLookupComboBoxZv(dlgProjeto);
    cmbEstudo->setObjectName(QStringLiteral("cmbEstudo"));
    cmbEstudo->setKeyField(QStringLiteral("ESTID"));
    cmbEstudo->setListField(QStringLiteral("ESTNOME"));
    cmbEstudo->setListSource(srcEstudo);
    corvane::setDropDownRows(cmbEstudo, 4);
    cmbEstudo->setGeometry(10, 32, 400, 24);
    btnInsereProjeto =
        corvane::placeButton(dlgProjeto, "btnInsereProjeto", txt("Insere um novo projeto"), {10, 90, 170, 28});
    btnAceitaProjeto = corvane::placeButton(dlgProjeto, "btnAceitaProjeto", txt("&Aceita"), {240, 90, 80, 28});
    btnCancelaProjeto = corvane::placeButton(dlgProjeto, "btnCancelaProjeto", txt("&Cancela"), {330, 90, 80, 28});
    connect(btnAceitaProjeto, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnAceitaProjetoClick(); }));
    connect(btnInsereProjeto, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnInsereProjetoClick(); }));
    connect(btnCancelaProjeto, &QPushButton::clicked, this, [this] { dlgProjeto->Close(mrCancel); });
}

void TfrmPrincipal::openStudies()
{
    // Every list of the studies is read from the base as it opens: a study
    // added or removed since (in the register, by another instance) shows
    // as it is now.
    if (sqlEstudo.Active())
        sqlEstudo.Requery();
    else
        sqlEstudo.Open();
}

bool TfrmPrincipal::studyStillStored(int id)
{
    if (!dmKqz)
        return false;
    TADOQueryZv q(&dmKqz->bdKqzADO, QStringLiteral("SELECT ESTID FROM ESTUDO WHERE ESTID = :ESTID"));
    q.SetParam(QStringLiteral("ESTID"), id, ftInteger);
    q.Open();
    return !q.IsEmpty();
}

void TfrmPrincipal::setStudyFolders(const QString& base)
{
    corvane::setActiveStudyFolders(base);
}

void TfrmPrincipal::activateCurrentStudy()
{
    if (!sqlEstudo.Active() || sqlEstudo.IsEmpty())
        return;
    const int id = sqlEstudo.FieldByName(QStringLiteral("ESTID")).AsInteger();
    dmKqz->SetEstudoID(id);
    corvane::RegistrySettings::write(kEstudoKey, QStringLiteral("IDENTIFICADOR"), id);
    studyName_ = sqlEstudo.FieldByName(QStringLiteral("ESTNOME")).AsString();
    TformCorvane::setActiveStudyName(studyName_);
    setStudyFolders(sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString());
    showStudyPanel(false);
}

void TfrmPrincipal::btnAceitaProjetoClick()
{
    const QVariant key = cmbEstudo->KeyValue();
    if (!key.isValid() || key.isNull() || !sqlEstudo.Locate(QStringLiteral("ESTID"), {key}))
        throw corvane::ComponentError(txt("O nome do projeto é de preenchimento obrigatório"));
    // A study removed since the list was read is never activated: the list
    // is read again and the user chooses anew.
    if (!studyStillStored(key.toInt())) {
        openStudies();
        cmbEstudo->setCurrentIndex(-1);
        throw corvane::ComponentError(
            txt("O projeto escolhido não existe mais na base de dados. Escolha outro projeto."));
    }
    const QString dbFolder = databaseFolder();
    auto studyDir = [this] { return sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString(); };
    if (DirExists(studyDir())) {
        if (!isVisible())
            PergDirDif = false;
        if (PergDirDif)
            askDifferentFolder(key.toInt(), studyDir(), dbFolder);
    } else if (MessageDlg(txt("O diretório base do projeto selecionado não existe. Deseja selecionar outro diretório "
                              "para este projeto?"),
                          mtConfirmation, mbYes | mbNo) == mrYes) {
        MudaDiretorioBase(dbFolder);
        // The folder picked is the user's answer for this study and base: the
        // next start does not ask whether to change it.
        if (DirExists(studyDir()))
            corvane::RegistrySettings::write(
                kEstudoKey, kFolderAnswerValue,
                folderAnswer(sqlEstudo.FieldByName(QStringLiteral("ESTID")).AsInteger(), studyDir(), dbFolder));
    }
    PergDirDif = false;
    QCoreApplication::processEvents();
    if (!DirExists(studyDir())) {
        dlgProjeto->Close(mrCancel);
        return;
    }
    PergDirDif = true;
    activateCurrentStudy();
    showStudyPanel(true);
    dlgProjeto->Close(mrOk);
}

void TfrmPrincipal::btnInsereProjetoClick()
{
    // The folder of the base being defined, else of the base in use: a new
    // study lies beside its database and is not asked about at each start.
    const QString base =
        txtBaseAccess->text().isEmpty() ? databaseFolder() : QFileInfo(txtBaseAccess->text()).absolutePath();
    const QVariant chosen = cmbEstudo->KeyValue();
    const int id = TfrmProjeto::Insere(base.isEmpty() ? QString() : corvane::withTrailingSlash(base));
    // The register may have added, renamed or removed studies even when it
    // stored no new one: the list is read again.
    openStudies();
    const QVariant select = id != 0 ? QVariant(id) : chosen;
    if (select.isValid() && sqlEstudo.Locate(QStringLiteral("ESTID"), {select}))
        cmbEstudo->setCurrentIndex(cmbEstudo->findData(select));
    else
        cmbEstudo->setCurrentIndex(-1);
    dlgProjeto->BringToFront();
}

void TfrmPrincipal::mnuAtivacaoProjetoClick()
{
    openStudies();
    const int i = cmbEstudo->findData(dmKqz ? dmKqz->EstudoID() : 0);
    cmbEstudo->setCurrentIndex(i);
    dlgProjeto->Execute();
    sqlEstudo.Close();
}

void TfrmPrincipal::mnuCadastroProjetoClick()
{
    TfrmProjeto::Edita();
    // The register may have renamed the active study.
    if (dmKqz && dmKqz->EstudoID() != 0) {
        const QString name =
            ConsultaValor(QStringLiteral("SELECT ESTNOME FROM ESTUDO WHERE ESTID=%1").arg(dmKqz->EstudoID()));
        if (!name.isEmpty() && name != QLatin1String("(vazia)"))
            studyName_ = name;
    }
    showStudyPanel(false);
}

void TfrmPrincipal::MudaDiretorioBase(const QString& Folder)
{
    const QString picked = corvane::SelecionaDiretorio(this, txt("Seleciona Diretório"), Folder);
    if (picked.isEmpty())
        return;
    const QString dir = corvane::withTrailingSlash(picked);
    if (sqlEstudo.Active() && !sqlEstudo.IsEmpty()) {
        sqlEstudo.Edit();
        sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).setValue(dir);
        sqlEstudo.Post();
    }
    for (const QString& sub : SubDiretoriosProjeto)
        ForceDirs(dir + sub);
    setStudyFolders(dir);
}
