// The main window's database definition: the dialog that opens or creates a
// project database, the switch to another base and the compaction.
#include "TfrmPrincipal.h"

#include "ConnectionSetup.h"
#include "DatabaseError.h"
#include "FileDialogs.h"
#include "PhaseUnits.h"
#include "RegistrySettings.h"
#include "Rotform.h"
#include "SharedRoutines.h"
#include "ShellPaths.h"
#include "TdmKqz.h"
#include "WindowParts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

namespace {
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The hourglass for the length of a scope, also when it raises.
class HourGlassScope {
public:
    explicit HourGlassScope(TFormZv* w) : w_(w) { w_->HourGlass(true); }
    ~HourGlassScope() { w_->HourGlass(false); }

private:
    TFormZv* w_;
};
} // namespace

namespace {
// The static is made on first use and handed out by reference, so setTemplateFolder() writes the
// very string that templateFolder() reads.
QString& templateFolderSetting()
{
    static QString folder;
    return folder;
}
} // namespace

void TfrmPrincipal::setTemplateFolder(const QString& folder)
{
    templateFolderSetting() = folder;
}

QString TfrmPrincipal::templateFolder()
{
    // Setting an empty folder brings back the default, the program's own folder.
    return templateFolderSetting().isEmpty() ? QCoreApplication::applicationDirPath() : templateFolderSetting();
}

// Builds the dialog hidden, with this window as its parent. mnuDefinicaoBaseDeDadosClick() uses
// its fields without a check, so this must have run first.
void TfrmPrincipal::buildDefineBaseDialog()
{
    dlgDefineBase = new TDialogZv(this);
    dlgDefineBase->setObjectName(QStringLiteral("dlgDefineBase"));
    dlgDefineBase->setCaption(txt("Definição da Base de Dados"));
    dlgDefineBase->resize(470, 250);
    dlgDefineBase->hide();
    rgrAcao = new TRadioGroupZv(dlgDefineBase);
    rgrAcao->setObjectName(QStringLiteral("rgrAcao"));
    rgrAcao->setTitle(txt("Ação"));
    // The positions matter: btnAceitaBaseClick() takes index 1 as opening an existing file and
    // anything else as creating one, and the help text shows at index 0.
    rgrAcao->setItems({txt("Cria uma nova base"), txt("Seleciona uma base já existente")});
    rgrAcao->setItemIndex(1);
    rgrAcao->setGeometry(10, 8, 450, 70);
    txtBaseAccess = new TEditZv(dlgDefineBase);
    txtBaseAccess->setObjectName(QStringLiteral("txtBaseAccess"));
    txtBaseAccess->setGeometry(10, 88, 410, 24);
    btnAbreArquivo = corvane::placeButton(dlgDefineBase, "btnAbreArquivo", QStringLiteral("..."), {426, 88, 34, 24});
    txtAjuda = new TMemoZv(dlgDefineBase);
    txtAjuda->setObjectName(QStringLiteral("txtAjuda"));
    txtAjuda->setReadOnly(true);
    txtAjuda->setPlainText(
        txt("Recomenda-se criar a base de dados em um diretório próximo à raiz do disco, com no "
            "máximo quatro níveis de diretórios, com a extensão *.mdb ou *.accdb."));
    txtAjuda->setGeometry(10, 118, 450, 80);
    txtAjuda->hide();
    btnAceitaBase = corvane::placeButton(dlgDefineBase, "btnAceitaBase", txt("&Aceita"), {290, 212, 80, 28});
    btnCancelaBase = corvane::placeButton(dlgDefineBase, "btnCancelaBase", txt("&Cancela"), {380, 212, 80, 28});

    // The help concerns only a new base. It is refreshed on opening as well as on each toggle,
    // since setting the index already in force need not toggle a button.
    auto showHelp = [this] { txtAjuda->setVisible(rgrAcao->ItemIndex() == 0); };
    dlgDefineBase->OnExecute = [showHelp](TFormZv*) { showHelp(); };
    for (QRadioButton* b : rgrAcao->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::toggled, this, showHelp);
    // These two can throw, and Qt does not support exceptions leaving a slot, so they run through
    // guarded(); Cancel only closes.
    connect(btnAbreArquivo, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnAbreArquivoClick(); }));
    connect(btnAceitaBase, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnAceitaBaseClick(); }));
    connect(btnCancelaBase, &QPushButton::clicked, this, [this] { dlgDefineBase->Close(mrCancel); });
}

void TfrmPrincipal::mnuDefinicaoBaseDeDadosClick()
{
    rgrAcao->setItemIndex(1);
    // The stored name is offered; the open base's name changes only when
    // another base opens (a cancelled choice must not point the compaction
    // at a file that is not open).
    QString name = LeValorRegistro(kBaseKey, QStringLiteral("Nome"), QLatin1Char('S'), QString()).toString();
    if (name.isEmpty() && dmKqz)
        name = dmKqz->DatabaseFileName();
    txtBaseAccess->setText(name);
    dlgDefineBase->Execute();
}

void TfrmPrincipal::btnAbreArquivoClick()
{
    TFileDialogZv& dlg = corvane::dmResources().dlgAbreBaseAccess;
    const QString folder = QFileInfo(txtBaseAccess->text()).absolutePath();
    // Falls back to the documents folder when the field is empty or its folder does not exist.
    // Cancelling leaves the text as it was.
    dlg.setInitialDir(!txtBaseAccess->text().isEmpty() && DirExists(folder) ? folder : corvane::documentsFolder());
    dlg.setFileName(QString());
    if (dlg.Execute(this))
        txtBaseAccess->setText(dlg.FileName());
}

// Each refusal throws before Close(), so the dialog stays open for a correction. A new base is a
// copy of the template DB000.MD_, and from there both choices take the same path through
// AbreBase().
void TfrmPrincipal::btnAceitaBaseClick()
{
    const QString fileName = txtBaseAccess->text().trimmed();
    if (fileName.isEmpty()) {
        txtBaseAccess->setFocus();
        throw corvane::ComponentError(txt("Especifique o nome do arquivo com a base Microsoft Access"));
    }
    if (rgrAcao->ItemIndex() == 1) {
        if (!QFileInfo(fileName).isFile())
            throw corvane::ComponentError(txt("O arquivo especificado não existe"));
    } else {
        // suffix() is the part after the last dot, so "base.old.accdb" gives ACCDB and passes,
        // while "base.mdb.bak" gives BAK and is refused.
        const QString ext = QFileInfo(fileName).suffix().toUpper();
        if (ext != QLatin1String("MDB") && ext != QLatin1String("ACCDB"))
            throw corvane::ComponentError(txt("O nome do arquivo especificado deve ter a extensao .mdb ou .accdb"));
        // Checked before the copy, so that an existing base is not its target.
        if (QFileInfo::exists(fileName))
            throw corvane::ComponentError(txt("O arquivo especificado já existe. Escolha outro nome de arquivo."));
        const QString templ = QDir(templateFolder()).filePath(QStringLiteral("DB000.MD_"));
        if (!QFileInfo(templ).isFile())
            throw corvane::ComponentError(
                txt("O arquivo DB000.MD_ não foi encontrado no diretório onde se encontra o Corvane.exe"));
        CopiaArquivo(templ, fileName);
        if (!QFileInfo(fileName).isFile())
            throw corvane::ComponentError(txt("O arquivo especificado não existe"));
    }
    if (AbreBase(fileName))
        dlgDefineBase->Close(mrOk);
}

// Asks the connection, not DatabaseFileName(), so the answer follows the source the connection
// names. It is empty when there is no data module or no source.
QString TfrmPrincipal::databaseFolder() const
{
    if (!dmKqz)
        return QString();
    const QString file = dmKqz->bdKqzADO.GetConnectionProperty(QStringLiteral("Data Source"));
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

namespace {

// Brings the base's schema to the current version on a connection of its
// own, so a refused or failed upgrade leaves the open base as it was.
void upgradeApart(const QString& fileName)
{
    // Being local, the probe is destroyed on a throw as well. A false from verVersao() becomes an
    // exception, which stops AbreBase() before it touches the main connection.
    TADOConnectionZV probe;
    dmKqz->DefineProvedor(probe, fileName);
    if (!probe.Connected())
        throw corvane::ComponentError(QCoreApplication::translate("Corvane", "O arquivo especificado não existe"));
    if (!dmKqz->verVersao(probe))
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane", "A base de dados não foi convertida para a versão atual."));
    probe.Close();
}

} // namespace

// Returns true or throws, never false. The order is upgrade, switch, choice of study, then the
// settings read from the new base; a step that may refuse the base belongs inside the try block,
// whose handler goes back to the previous one.
bool TfrmPrincipal::AbreBase(const QString& FileName)
{
    if (!dmKqz)
        throw corvane::ComponentError(QStringLiteral("O módulo de dados não foi criado."));
    HourGlassScope hourglass(this);
    upgradeApart(FileName);

    // The switch: what was open comes back when anything below fails.
    const QString previousFile = dmKqz->DatabaseFileName();
    const bool previousOpen = dmKqz->bdKqzADO.Connected();
    const QString previousSource = dmKqz->bdKqzADO.GetConnectionProperty(QStringLiteral("Data Source"));
    const int previousStudy = dmKqz->EstudoID();
    const QString previousName = studyName_;
    sqlEstudo.Close();
    try {
        dmKqz->DefineProvedor(dmKqz->bdKqzADO, FileName);
        dmKqz->SetDatabaseFileName(FileName);
        dmKqz->verVersao(dmKqz->bdKqzADO); // nothing left to do; records the version
        chooseStudyOfNewBase(FileName);
    } catch (...) {
        // chooseStudyOfNewBase() may have opened the studies on the new base, so they close before
        // the connection does.
        sqlEstudo.Close();
        dmKqz->bdKqzADO.Close();
        if (previousOpen && !previousSource.isEmpty()) {
            // A failure to reopen is swallowed so that the bare throw below passes on the first
            // error, the one that tells why the new base was refused.
            try {
                dmKqz->DefineProvedor(dmKqz->bdKqzADO, previousSource);
            } catch (...) {
            }
        }
        dmKqz->SetDatabaseFileName(previousFile);
        dmKqz->SetEstudoID(previousStudy);
        studyName_ = previousName;
        throw;
    }
    // Only informs: a non-empty text does not stop the opening.
    const QString emUso = dmKqz->MarcaBaseAberta(FileName);
    if (!emUso.isEmpty())
        MessageDlg(emUso, mtInformation, mbOK);
    // Needs sqlEstudo still standing on the chosen study, so the dataset is closed only
    // afterwards.
    activateCurrentStudy();
    sqlEstudo.Close();
    // Written only after the switch has succeeded, so a refused base does not become the name
    // offered next time.
    corvane::RegistrySettings::write(kBaseKey, QStringLiteral("Nome"), dmKqz->DatabaseFileName());

    // Must come before the check below, which takes the expected unit from TipoFase().
    dmKqz->SetTipoFase(StrToInt(
        ConsultaValor(QStringLiteral("SELECT CICODIGO FROM CODIGOSINTERNOS WHERE CITIPO='FASEMAREEMGRAU'")).trimmed()));
    corvane::VerificaUnidadesDeFase(
        dmKqz->TipoFase(), [this](const QString& q) { return MessageDlg(q, mtConfirmation, mbYes | mbNo) == mrYes; });
    showStudyPanel(false);
    // The stored-query entries are those of the base now open.
    buildStoredQueryMenu();
    return true;
}

// Steps 2 to 4 of the switch: the stored study, the only study, or the
// user's choice; leaves sqlEstudo on the study to activate.
void TfrmPrincipal::chooseStudyOfNewBase(const QString& FileName)
{
    openStudies();
    const int id = dmKqz->EstudoID();
    // An id of 0 stands for no study and skips the search. Locate() also moves sqlEstudo to the
    // row, which the field reads below rely on.
    const bool found = id != 0 && sqlEstudo.Locate(QStringLiteral("ESTID"), {id});
    if (found && DirExists(sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString())) {
        const QString dir = sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
        // PergDirDif lets the question come once: it is cleared below even when nothing was asked.
        // With the base in C:\Proj, a study folder C:\Proj\Res raises no question, while D:\Res
        // does.
        if (PergDirDif && !corvane::liesUnder(dir, QFileInfo(FileName).absolutePath()) &&
            MessageDlg(txt("O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
                           "Deseja alterar o diretório de cadastro?"),
                       mtConfirmation, mbYes | mbNo) == mrYes)
            dlgProjeto->Execute();
        PergDirDif = false;
        return;
    }
    // Also reached when the stored study was found but its folder is missing. A single study is
    // taken without asking if its folder exists; otherwise the user must configure the project.
    if (sqlEstudo.RecordCount() == 1) {
        sqlEstudo.First();
        if (DirExists(sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString()))
            return;
    }
    MessageDlg(txt("É necessário configurar o projeto."), mtWarning, mbOK);
    QCoreApplication::processEvents();
    // Any result but OK raises, and the handler in AbreBase() then goes back to the previous base.
    if (dlgProjeto->Execute() != mrOk)
        throw corvane::ComponentError(txt("Projeto não configurado."));
    showStudyPanel(true);
}

// Compaction needs the file to itself, so the studies and the connection close first. The file
// name is read before that, and the studies reopen only if they were open.
void TfrmPrincipal::mnuCompactarBaseDadosClick()
{
    if (!dmKqz)
        return;
    HourGlassScope hourglass(this);
    const QString file = dmKqz->DatabaseFileName();
    const bool wasOpen = sqlEstudo.Active();
    sqlEstudo.Close();
    dmKqz->bdKqzADO.Close();
    dmKqz->CompactaBase(file);
    dmKqz->DefineProvedor(dmKqz->bdKqzADO, file);
    if (wasOpen)
        openStudies();
}
