/*
 * Runs the window where studies are registered over the ESTUDO table: controls bound to the data
 * source show the current row, and the table's events carry the rules for storing and deleting it.
 * A newly picked base folder is only noted at first; files move, subfolders appear and the active
 * study follows when the row is posted. The table opens at each show and closes with the window,
 * so one window can serve several calls. Deletion leaves the navigator's usual path and goes
 * through checks and messages of its own.
 */
#include "TfrmProjeto.h"

#include "ActiveStudy.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "GridZv.h"
#include "Rotform.h"
#include "ShellPaths.h"
#include "ShellState.h"
#include "StudyFields.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "WindowParts.h"
#include "formCorvane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The open project base lies in `folder` or below it.
bool holdsOpenBase(const QString& folder)
{
    // Without the data module there is no open base, so the name stays empty and the answer is
    // false for whatever folder is asked about.
    const QString base = dmKqz ? ProjectConnection().fileName() : QString();
    return !base.isEmpty() && corvane::liesUnder(base, folder);
}

} // namespace

namespace {
// The texts are looked up in the "Corvane" translation context; a text with no translation comes
// back as written here.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

QLabel* caption(const char* text, QWidget* parent, int x, int y)
{
    auto* l = new QLabel(txt(text), parent);
    l->move(x, y);
    return l;
}
} // namespace

// The table gets a null connection when the data module does not exist. The event handlers are set
// only after buildControls, since they use the controls and the data source made there.
TfrmProjeto::TfrmProjeto(QWidget* owner)
    : TFormZv(owner), tblProjeto(dmKqz ? &dmKqz->bdKqzADO : nullptr, QStringLiteral("ESTUDO"))
{
    setObjectName(QStringLiteral("frmProjeto"));
    setWindowTitle(txt("Ficha de Cadastro do Projeto"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(545, 457);
    // Escape closes the window as its close box does, storing what was typed.
    setEscapeCloses(true);
    tblProjeto.setCursorLocation(clUseServer);
    tblProjeto.setIndexFieldNames(QStringLiteral("ESTNOME"));
    tblProjeto.setIdField(QStringLiteral("ESTID"));
    buildControls();
    diretorio.clear();

    // A new row starts with the proposed folder: empty for a window opened by Edita, the caller's
    // folder for one opened by Insere.
    tblProjeto.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).setValue(diretorio);
        txtNome->setFocus();
    };
    tblProjeto.BeforePost = [this](corvane::SqlDataset&) { tblProjetoBeforePost(); };
    tblProjeto.AfterPost = [this](corvane::SqlDataset&) { tblProjetoAfterPost(); };
    tblProjeto.BeforeDelete = [this](corvane::SqlDataset&) { tblProjetoBeforeDelete(); };
    tblProjeto.AfterScroll = [this](corvane::SqlDataset&) { updateFolderLabel(); };
    tblProjeto.AfterOpen = [this](corvane::SqlDataset& ds) {
        corvane::setStudyFieldWidths(ds);
        txtNome->setMaxLength(150);
        txtDiretorioBase->setMaxLength(250);
        updateFolderLabel();
    };
}

TfrmProjeto::~TfrmProjeto()
{
    // Closing comes first, while the data source and the handlers' controls still exist. The
    // controls are children of the window and go only in the base destructor, after the table
    // member is gone.
    tblProjeto.Close();
    // The controls outlive this member: they let go of it first.
    srcProjeto->setDataSet(nullptr);
}

void TfrmProjeto::buildControls()
{
    srcProjeto = new TDataSource(this, &tblProjeto);
    caption("Nome ", this, 12, 12);
    txtNome = new TDBEditZv(this);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    txtNome->setDataSource(srcProjeto);
    txtNome->setDataField(QStringLiteral("ESTNOME"));
    txtNome->setMaxLength(150);
    txtNome->setGeometry(12, 30, 520, 24);
    caption("Diretório do Projeto", this, 12, 62);
    txtDiretorioBase = new TDBEditZv(this);
    txtDiretorioBase->setObjectName(QStringLiteral("txtDiretorioBase"));
    txtDiretorioBase->setDataSource(srcProjeto);
    txtDiretorioBase->setDataField(QStringLiteral("ESTDIRETORIOBASE"));
    // The folder cannot be typed: it changes through the "..." button, where the question about
    // moving the files is asked.
    txtDiretorioBase->setReadOnly(true);
    txtDiretorioBase->setGeometry(12, 80, 484, 24);
    btnAbreDiretorio = corvane::placeButton(this, "btnAbreDiretorio", QStringLiteral("..."), {500, 80, 32, 24});
    btnAbreDiretorio->setToolTip(txt("Abre o diálogo para a seleção do diretório base"));
    lblDirNaoexiste = new QLabel(txt("***  O diretório não existe ***"), this);
    lblDirNaoexiste->setObjectName(QStringLiteral("lblDirNaoexiste"));
    lblDirNaoexiste->setStyleSheet(QStringLiteral("color: red"));
    lblDirNaoexiste->setGeometry(12, 106, 400, 18);
    lblDirNaoexiste->hide();
    caption("Arquivo da Base de Dados", this, 12, 128);
    txtNomeDoArquivo = new TEditZv(this);
    txtNomeDoArquivo->setObjectName(QStringLiteral("txtNomeDoArquivo"));
    txtNomeDoArquivo->setReadOnly(true);
    txtNomeDoArquivo->setGeometry(12, 146, 520, 24);
    caption("Descrição", this, 12, 178);
    txtDescricao = new TDBMemoZv(this);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setDataSource(srcProjeto);
    txtDescricao->setDataField(QStringLiteral("ESTDESCRICAO"));
    txtDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescricao->setGeometry(12, 196, 520, 170);

    navProjeto = new TDBNavigatorKqz(this);
    navProjeto->setObjectName(QStringLiteral("navProjeto"));
    navProjeto->setDataSource(srcProjeto);
    // Each enum value is a bit position, so the sets are built by shifting 1. Editing has no bit
    // of its own here; user button 1 stands in for it with the edit glyph.
    navProjeto->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) | (1 << ebUndo) |
                                  (1 << ebExit) | (1 << ebHelp));
    navProjeto->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    navProjeto->setVisibleUserBtn(1 << ubUsr1);
    navProjeto->UserButton(1)->setHint(txt("Edita"));
    navProjeto->UserButton(1)->setGlyph(TDBNavigatorZv::editGlyph());
    // The navigator must not ask, because deleteCurrent asks after its own check; otherwise the
    // user would answer twice.
    navProjeto->setConfirmDelete(false);
    navProjeto->setLookupIndex(QStringLiteral("ESTNOME"));
    navProjeto->setLookupDisplay(QStringLiteral("ESTNOME"));
    navProjeto->setDropDownWidth(400);
    navProjeto->setGeometry(12, 374, 520, 76);
    // The handler does the whole deletion itself and then throws EAbort, even when the user
    // declined, so that the navigator does not go on to delete a row on its own.
    navProjeto->BeforeAction = [this](QWidget*, TNavigateBtn b) {
        if (b == nbDelete) {
            deleteCurrent();
            throw corvane::EAbort();
        }
    };
    // User button 1 puts the current row into edit state; with a closed or empty table there is no
    // row to edit, and the click does nothing.
    navProjeto->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) {
        if (b == abUsr1 && tblProjeto.Active() && !tblProjeto.IsEmpty())
            tblProjeto.Edit();
    };
    connect(btnAbreDiretorio, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnAbreDiretorioClick(); }));
    // The red label follows the shown folder.
    srcProjeto->addListener([this] { updateFolderLabel(); });
}

// The table is opened here and not in the constructor, because closeEvent closes it while the
// window may be kept for another call. The base's file name is read again at each show for the
// same reason.
void TfrmProjeto::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    if (!tblProjeto.Active())
        tblProjeto.Open();
    setHelpContext(2);
    txtNomeDoArquivo->setText(dmKqz ? dmKqz->DatabaseFileName() : QString());
}

void TfrmProjeto::closeEvent(QCloseEvent* e)
{
    // What was typed is stored before the table closes, or the window stays
    // with it.
    if (!postWindowInput(this, {&tblProjeto})) {
        e->ignore();
        return;
    }
    tblProjeto.Close();
    TFormZv::closeEvent(e);
}

// CriaForm returns the window through `w`, which stays null if none is given; the cast then fails
// and nothing is shown.
void TfrmProjeto::Edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmProjeto"), [] { return new TfrmProjeto(); }, w);
    if (auto* f = qobject_cast<TfrmProjeto*>(w))
        f->ShowModal();
}

// The window lives on the stack for this one call. novoID starts at 0 and is set by each
// successful post, so closing without storing returns 0, and after several posts the last stored
// row's ESTID is returned. The folder is set before the window shows, as OnNewRecord reads it.
int TfrmProjeto::Insere(const QString& dir)
{
    TfrmProjeto w;
    w.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    w.novoID = 0;
    w.diretorio = dir;
    w.ShowModal();
    return w.novoID;
}

// The warning shows only for a folder that is named but missing: an empty field stays quiet, and
// so does a closed table, whose fields must not be read.
void TfrmProjeto::updateFolderLabel()
{
    if (!tblProjeto.Active() || tblProjeto.State() == dsInactive) {
        lblDirNaoexiste->hide();
        return;
    }
    const QString dir = tblProjeto.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
    lblDirNaoexiste->setVisible(!dir.isEmpty() && !DirExists(dir));
}

// Throwing before the post keeps the row from being stored. The name is trimmed for the test, so
// one made of spaces is refused too. The focus is set first, since nothing runs after the throw.
void TfrmProjeto::tblProjetoBeforePost()
{
    if (tblProjeto.FieldByName(QStringLiteral("ESTNOME")).AsString().trimmed().isEmpty()) {
        txtNome->setFocus();
        throw corvane::ComponentError(txt("O nome do Projeto é de preenchimento obrigatório."));
    }
}

void TfrmProjeto::tblProjetoAfterPost()
{
    novoID = tblProjeto.FieldByName(QStringLiteral("ESTID")).AsInteger();
    const QString base = tblProjeto.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
    // The move waits until the row is stored, so a refused post moves nothing. The source folder
    // is tested again, as it may have gone, or the open base may lie in it, since it was picked.
    if (!DirCopiarDe.isEmpty() && DirExists(DirCopiarDe) && !holdsOpenBase(DirCopiarDe)) {
        MoveDiretorio(DirCopiarDe, base);
        // The old folder goes only when everything left it; the process's
        // working folder stays where it is.
        if (DirExists(base))
            QDir().rmdir(DirCopiarDe);
    }
    // Forgotten once used, or the next post of this window would try the same move again.
    DirCopiarDe.clear();
    // The subfolders are created after the move and on each post, so a study that moved no files
    // gets them too. With base "C:/P" each one becomes "C:/P/" plus its name.
    if (!base.isEmpty())
        for (const QString& sub : SubDiretoriosProjeto)
            ForceDirs(corvane::withTrailingSlash(base) + sub);
    // The active study's folders follow its row: after a move the program
    // works in the new folder at once, not in the one its files left.
    if (dmKqz && novoID == dmKqz->EstudoID()) {
        TformCorvane::setActiveStudyName(tblProjeto.FieldByName(QStringLiteral("ESTNOME")).AsString());
        if (!base.isEmpty())
            corvane::setActiveStudyFolders(base);
    }
}

// The active study's row may not be deleted. This runs twice for one deletion: called directly by
// deleteCurrent, then again as the table's BeforeDelete event.
void TfrmProjeto::tblProjetoBeforeDelete()
{
    if (dmKqz && tblProjeto.FieldByName(QStringLiteral("ESTID")).AsInteger() == dmKqz->EstudoID())
        throw corvane::ComponentError(txt("Projeto ativo. Ative outro projeto antes de remove o atual."));
}

void TfrmProjeto::deleteCurrent()
{
    if (!tblProjeto.Active() || tblProjeto.IsEmpty())
        return;
    // Checked before the question, so the user is not asked to confirm a deletion that will be
    // refused. It also shows the refusal's own message, which the catch around Delete would
    // replace with the one about associated data.
    try {
        tblProjetoBeforeDelete();
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
        return;
    }
    if (MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOK | mbCancel) != mrOk)
        return;
    try {
        tblProjeto.Delete();
    } catch (const corvane::EAbort&) {
    } catch (const std::exception&) {
        // Rows of other tables refer to the study.
        MessageDlg(txt("O projeto não pode ser removido, pois existem dados associados a ele."), mtError, mbOK);
    }
}

void TfrmProjeto::btnAbreDiretorioClick()
{
    const QString current =
        tblProjeto.Active() ? tblProjeto.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString() : QString();
    // The picker starts at the study's folder, else at the program's base folder, else at the home
    // folder, taking the first that exists.
    QString start = current;
    if (!DirExists(start))
        start = DiretorioBase();
    if (!DirExists(start))
        start = corvane::homeFolder();
    QString picked = corvane::SelecionaDiretorio(this, txt("Seleciona diretório"), start);
    if (!picked.isEmpty()) {
        // A new pick replaces an earlier one that was not yet stored, so its pending move is
        // dropped first.
        DirCopiarDe.clear();
        // Canonical forms are compared below, so another spelling of the same folder asks nothing.
        // From "C:/A/" to "C:/B/", a "Yes" notes "C:/A/" in DirCopiarDe and the post moves the
        // files; a "No" still changes the folder but leaves the files behind.
        picked = corvane::withTrailingSlash(picked);
        // Only a stored study's own files move: a study not yet stored has
        // none (its folder is only proposed), and a folder holding the open
        // base is never emptied under it (a disk root is answered below).
        if (tblProjeto.State() != dsInsert && !current.isEmpty() &&
            corvane::canonicalFolder(current) != corvane::canonicalFolder(picked) && DirExists(current) &&
            (corvane::isDiskRoot(current) || !holdsOpenBase(current))) {
            const QString q =
                txt("ATENCÃO! Todos os arquivos existentes no diretório %s serão movidos para "
                    "diretório %s. Os arquivos do Surfer criados pelo usuário poderão perder seus "
                    "links. Confirma?");
            if (MessageDlg(Format(q, {current, picked}), mtConfirmation, mbYes | mbNo) == mrYes) {
                if (!corvane::isDiskRoot(current))
                    DirCopiarDe = current;
                else
                    MessageDlg(txt("A transferência não será feita, porque o diretório de origem é a raiz do disco "
                                   "rígido."),
                               mtInformation, mbOK);
            }
        }
        // A field can be set only while the row is being edited or inserted, so a row that is
        // merely shown is put into edit state first.
        if (!corvane::isEditing(tblProjeto))
            tblProjeto.Edit();
        tblProjeto.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).setValue(picked);
        updateFolderLabel();
    }
    raise();
    activateWindow();
}
