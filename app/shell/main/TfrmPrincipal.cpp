/*
 * Builds the main window, takes the program through its start and shuts it down. The constructor
 * lays out the controls and FormCreate secures a database connection; the first show then queues
 * FormShow, which settles the active study or ends the program. Afterwards a one-second timer
 * drives the status bars, and menu commands arrive by handler name. The flags creationCancelled_,
 * shown_ and closing_ tie these stages together, and dmKqz, which may be null, holds the
 * connection and the active study's id.
 */
#include "TfrmPrincipal.h"

#include "DataPrograma.h"
#include "DelphiFormat.h"
#include "LanguageChoice.h"
#include "MainMenu.h"
#include "ProgramHooks.h"
#include "ProgramaCorvane.h"
#include "RegistrySettings.h"
#include "Rotform.h"
#include "SharedRoutines.h"
#include "ShellPaths.h"
#include "ShellState.h"
#include "StudyFields.h"
#include "TAppControl.h"
#include "TdlgDownloadCorvane.h"
#include "TdmKqz.h"
#include "TfrmSplash.h"
#include "UpdateCheck.h"
#include "formCorvane.h"
#include "globalzv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
StoredQueryMenuBuilder& storedQueryMenuBuilder()
{
    static StoredQueryMenuBuilder builder;
    return builder;
}
PROGRAM_HOOK("setStoredQueryMenuBuilder", [] { return static_cast<bool>(storedQueryMenuBuilder()); });
// A QPointer turns null when the window is destroyed, so frmPrincipal() then returns null, not a
// dangling pointer.
QPointer<TfrmPrincipal> g_main;

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}
} // namespace

const QString TfrmPrincipal::kEstudoKey = QStringLiteral("\\Software\\Corvane\\Estudo");
const QString TfrmPrincipal::kBaseKey = QStringLiteral("\\Software\\Corvane\\BaseDeDados");

TfrmPrincipal* frmPrincipal()
{
    return g_main;
}

TfrmPrincipal::TfrmPrincipal(QWidget* owner)
    : TFormZv(owner),
      sqlEstudo(dmKqz ? &dmKqz->bdKqzADO : nullptr,
                QStringLiteral("SELECT ESTNOME, ESTID, ESTDIRETORIOBASE FROM ESTUDO ORDER BY ESTNOME"))
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Corvane"));
    setWindowFlags(Qt::Window);
    // Set before the window is built, because FormCreate can run a modal dialog and code called
    // from there may already ask for frmPrincipal().
    g_main = this;
    buildWindow();
    FormCreate();
}

// Takes the window apart in order: no more previewed keys, then the update thread, then the
// dataset and the controls bound to it.
TfrmPrincipal::~TfrmPrincipal()
{
    qApp->removeEventFilter(this);
    if (auto* t = qobject_cast<corvane::TAtualizaCorvane*>(updateThread_.data())) {
        // The check ends within its time-out; the window waits for it.
        t->abandon();
        // Waits in slices of 20 ms and handles events between them, so painting and queued events
        // go on. User input is held back, so no click can start a command in a window being
        // destroyed.
        while (!t->wait(20))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Deleted only after wait() has reported the end: destroying a running QThread aborts the
        // program.
        delete t;
    }
    sqlEstudo.Close();
    // The controls outlive this member: they let go of it first.
    srcEstudo->setDataSet(nullptr);
}

// The order matters: bokZiz and tabPrincipal come before buildSystemPage, and srcEstudo before
// buildProjetoDialog, which hands it to the study list.
void TfrmPrincipal::buildWindow()
{
    resize(1024, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    menu_ = std::make_unique<corvane::MainMenu>(MainMenu1, this, [this](const QString& h) { runOwnCommand(h); });
    // Attached at the first show.
    MainMenu1->hide();
    layout->setMenuBar(MainMenu1);

    bokZiz = new QTabWidget(this);
    bokZiz->setObjectName(QStringLiteral("bokZiz"));
    bokZiz->tabBar()->hide();
    tabPrincipal = new QWidget();
    tabPrincipal->setObjectName(QStringLiteral("tabPrincipal"));
    auto* pl = new QVBoxLayout(tabPrincipal);
    imgLogo = new QLabel(tabPrincipal);
    imgLogo->setAlignment(Qt::AlignCenter);
    pl->addWidget(imgLogo, 1);
    btnFinalizarSistema = new TBitBtnZv(tabPrincipal);
    btnFinalizarSistema->setText(txt("Finaliza sistema"));
    connect(btnFinalizarSistema, &QPushButton::clicked, this, [this] { close(); });
    pl->addWidget(btnFinalizarSistema, 0, Qt::AlignRight);
    bokZiz->addTab(tabPrincipal, txt("Principal"));
    buildSystemPage();
    layout->addWidget(bokZiz, 1);

    stbPrincipal = new QStatusBar(this);
    stbPrincipal->setObjectName(QStringLiteral("stbPrincipal"));
    stbPrincipal->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        stbPanel[i] = new QLabel(stbPrincipal);
        stbPanel[i]->setObjectName(QStringLiteral("stbPanel%1").arg(i + 1));
        // Only the middle panel stretches. Panel 0 holds the start time, panel 1 the study and
        // panel 2 the clock.
        stbPrincipal->addWidget(stbPanel[i], i == 1 ? 1 : 0);
    }
    layout->addWidget(stbPrincipal);

    tmrRelogio = new QTimer(this);
    tmrRelogio->setInterval(1000);
    connect(tmrRelogio, &QTimer::timeout, this, [this] { tmrRelogioTimer(); });

    srcEstudo = new TDataSource(this, &sqlEstudo);
    // Hooked up here, before the first open, so every opening of the study list applies the
    // widths.
    sqlEstudo.AfterOpen = [](corvane::SqlDataset& ds) { corvane::setStudyFieldWidths(ds); };
    buildDefineBaseDialog();
    buildProjetoDialog();
    dlgDownloadCorvane_ = new TdlgDownloadCorvane(this);
    // The window previews its keys (the hidden system page and menu item).
    qApp->installEventFilter(this);
}

// The menu passes the handler's name as text, so an entry must match its key exactly. A name that
// is not in the table is ignored without a message.
void TfrmPrincipal::runOwnCommand(const QString& handler)
{
    using Handler = void (TfrmPrincipal::*)();
    static const std::map<QString, Handler> handlers = {
        {QStringLiteral("mnuDefinicaoBaseDeDadosClick"), &TfrmPrincipal::mnuDefinicaoBaseDeDadosClick},
        {QStringLiteral("mnuCompactarBaseDadosClick"), &TfrmPrincipal::mnuCompactarBaseDadosClick},
        {QStringLiteral("mnuAtivacaoProjetoClick"), &TfrmPrincipal::mnuAtivacaoProjetoClick},
        {QStringLiteral("mnuCadastroProjetoClick"), &TfrmPrincipal::mnuCadastroProjetoClick},
        {QStringLiteral("RefernciaTcnica1Click"), &TfrmPrincipal::RefernciaTcnica1Click},
        {QStringLiteral("Atualizao1Click"), &TfrmPrincipal::Atualizao1Click},
        {QStringLiteral("mnuMudaParaUSClick"), &TfrmPrincipal::mnuMudaParaUSClick},
        {QStringLiteral("mnuMudaParaBRClick"), &TfrmPrincipal::mnuMudaParaBRClick},
        {QStringLiteral("mnuAjudaSobreClick"), &TfrmPrincipal::mnuAjudaSobreClick},
    };
    auto it = handlers.find(handler);
    if (it != handlers.end())
        (this->*(it->second))();
}

// Runs inside the constructor, before the window is shown. It returns early when the program is
// already ending or the base dialog is refused, and then neither the stored-query menu nor the
// update thread is started.
void TfrmPrincipal::FormCreate()
{
    PergDirDif = true;
    corvane::clearUpdateBusy();
    AppCaption = windowTitle();
    startTime_ = FormatDateTime(FormatoPrograma().ShortTimeFormat, QDateTime::currentDateTime(), FormatoPrograma());
    if (corvane::programEndRequested())
        return;
    if (!dmKqz || !dmKqz->bdKqzADO.Connected()) {
        txtBaseAccess->clear();
        rgrAcao->setItemIndex(1);
        if (dlgDefineBase->Execute() != mrOk) {
            // Closing cannot be done from the constructor, so the flag tells FormShow to do
            // nothing if the window is still shown.
            creationCancelled_ = true;
            corvane::requestProgramEnd();
            return;
        }
    }
    buildStoredQueryMenu();
    startUpdateThread();
}

void setStoredQueryMenuBuilder(StoredQueryMenuBuilder builder)
{
    storedQueryMenuBuilder() = std::move(builder);
}

// Leaves the menu untouched when the menu entry, the builder or a connected base is lacking. The
// builder has to be set before the window is constructed, as FormCreate makes the call.
void TfrmPrincipal::buildStoredQueryMenu()
{
    QMenu* consultas = menu_ ? menu_->menu(QStringLiteral("mnuConsultas")) : nullptr;
    if (!consultas || !storedQueryMenuBuilder() || !dmKqz || !dmKqz->bdKqzADO.Connected())
        return;
    // A base whose stored-query tables cannot be read keeps the menu empty;
    // the program goes on.
    try {
        storedQueryMenuBuilder()(*consultas, dmKqz->bdKqzADO);
    } catch (const std::exception& e) {
        corvane::showException(this, e);
    }
}

void TfrmPrincipal::refuseStart(const QString& reason)
{
    // A termination request that closed the question is no refusal.
    if (!corvane::programEndRequested())
        corvane::refuseStart(reason);
}

void TfrmPrincipal::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    if (shown_)
        return;
    // Later shows, such as after a restore, must not repeat the start. The call is queued so that
    // FormShow, which may open dialogs or close the window, runs after this event has finished.
    shown_ = true;
    QMetaObject::invokeMethod(
        this, [this] { FormShow(); }, Qt::QueuedConnection);
}

// Decides which study the session works on. The id kept in the registry is tried first; if its row
// or folder is missing, the user is asked to configure one. Without an active study at the end,
// the window closes. Only then are the draft folder, status bar and picture set up.
void TfrmPrincipal::FormShow()
{
    if (corvane::programEndRequested() || creationCancelled_)
        return;
    menu_->updateAvailability();
    MainMenu1->show();
    HelpPopups = true;
    HelpMenuItems = 28;
    bokZiz->setCurrentWidget(tabPrincipal);
    tmrRelogio->start();
    if (auto* sed = menu_->menu(QStringLiteral("mnuModeloSedimentos")))
        sed->menuAction()->setVisible(true);

    // A missing registry value reads as 0, which stands for no study throughout this method.
    if (dmKqz)
        dmKqz->SetEstudoID(LeValorRegistro(kEstudoKey, QStringLiteral("IDENTIFICADOR"), QLatin1Char('I'), 0).toInt());
    QCoreApplication::processEvents();

    bool activate = false;
    if (!sqlEstudo.Active() && dmKqz && dmKqz->bdKqzADO.Connected()) {
        openStudies();
        const int id = dmKqz->EstudoID();
        const bool found = id != 0 && sqlEstudo.Locate(QStringLiteral("ESTID"), {id});
        const QString dir = found ? sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString() : QString();
        // The row must exist and its folder too. A study whose folder has gone takes the same path
        // as an unknown one and leads to the question below.
        if (found && DirExists(dir)) {
            if (PergDirDif)
                askDifferentFolder(id, dir, databaseFolder());
            PergDirDif = false;
            activate = true;
        } else if (MessageDlg(txt("É necessário configurar o projeto. Deseja Configura-lo?"), mtConfirmation,
                              mbYes | mbNo) == mrYes) {
            // Accepting activates the chosen study. After a cancel the stored
            // study stays, unless its id names none: then there is none.
            if (dlgProjeto->Execute() != mrOk) {
                // The row is located again because the dialog may have reread the list or moved to
                // another study. When the dialog returns mrOk, activate stays false, as
                // btnAceitaProjetoClick has already activated the choice.
                if (found && sqlEstudo.Active() && sqlEstudo.Locate(QStringLiteral("ESTID"), {id}))
                    activate = true;
                else
                    dmKqz->SetEstudoID(0);
            }
        } else {
            // The reason is recorded before close(), and the return keeps the rest of the start
            // from running on a closed window.
            refuseStart(txt("O projeto não foi configurado; o programa termina."));
            close();
            return;
        }
    }
    // Catches what the branches above let through: no data module, no connection with a zero id,
    // or a cancelled dialog that left no study.
    if (!dmKqz || dmKqz->EstudoID() == 0) {
        refuseStart(txt("Nenhum projeto está ativo; o programa termina."));
        close();
        return;
    }
    if (activate)
        activateCurrentStudy();
    ForceDirs(DiretorioRascunho());
    showStudyPanel(false);
    refreshStatusBar();
    // The program's picture, drawn as the splash draws it.
    imgLogo->setPixmap(TfrmSplash::SplashPicture(QSize(480, 300)));
    if (QAction* a = menu_->item(QStringLiteral("mnuTodosComFluxos")))
        a->setVisible(false);
    corvane::enableLanguageItems(*menu_, QCoreApplication::applicationFilePath());
}

void TfrmPrincipal::refreshStatusBar()
{
    stbPanel[0]->setText(txt("Início") + QStringLiteral(":") + startTime_);
    const QString now = TextoDataPrograma(QDateTime::currentDateTime(), true);
    stbPanel[2]->setText(now);
    const QFontMetrics fm(stbPrincipal->font());
    // The outer panels are fitted to their text plus a small margin and measured again at every
    // refresh, so the study panel keeps the remaining width.
    stbPanel[0]->setFixedWidth(fm.horizontalAdvance(stbPanel[0]->text()) + 10);
    stbPanel[2]->setFixedWidth(fm.horizontalAdvance(now) + 4);
}

// Both forms show studyName_; padded only puts two spaces in front, as in "  Projeto: Alfa"
// against "Projeto: Alfa".
void TfrmPrincipal::showStudyPanel(bool padded)
{
    stbPanel[1]->setText(padded ? Format(QStringLiteral("  %s: %s"), {txt("Projeto"), studyName_})
                                : txt("Projeto") + QStringLiteral(": ") + studyName_);
}

void TfrmPrincipal::tmrRelogioTimer()
{
    // The timer starts early in FormShow, whose dialogs let it tick. Until refreshStatusBar has
    // run there, the first panel is empty and ticks do nothing.
    if (stbPanel[0]->text().isEmpty())
        return;
    // Up to 90 characters are centred; from 91 on the text is aligned left, so that its beginning
    // stays visible.
    const Qt::Alignment align = stbPanel[1]->text().size() <= 90 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    stbPanel[1]->setAlignment(align);
    // Must come before the loop, which copies the new clock text to the other windows.
    refreshStatusBar();
    // Every window with the program's status bar, the tool windows made for
    // one use as well as those of the application control.
    for (QWidget* t : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<TformCorvane*>(t);
        if (w && w->isVisible()) {
            w->panel(2)->setText(stbPanel[2]->text());
            w->panel(1)->setAlignment(align);
        }
    }
}

// Installed on the whole application, so it sees keys before the focused control does. It
// therefore has to check that the receiver belongs to this window; keys of other windows pass
// through.
bool TfrmPrincipal::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && isVisible()) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Masking leaves out flags such as the keypad's, and the comparison below then wants
            // Ctrl, Alt and Shift without Meta.
            const auto mods =
                k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
            if (mods == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
                if (k->key() == Qt::Key_S) {
                    MostraSistema();
                    return true;
                }
                // The key "2" wherever the layout puts its shifted sign:
                // X11's keycode of that key, or the key itself.
                constexpr quint32 kKeycodeOf2 = 11;
                // With Shift held, key() gives the shifted sign, not Key_2, hence the scan code. A
                // scan code of 0, as in events made by software, falls back to the key.
                if (k->nativeScanCode() == kKeycodeOf2 || (k->nativeScanCode() == 0 && k->key() == Qt::Key_2)) {
                    if (QAction* a = menu_->item(QStringLiteral("mnuODDBOCOD")))
                        a->setVisible(!a->isVisible());
                    return true;
                }
            }
        }
    }
    return TFormZv::eventFilter(watched, e);
}

// Stops the logger before the log is saved, so whatever that call logs is in the file, and halts
// the clock before the base class closes the window.
void TfrmPrincipal::closeEvent(QCloseEvent* e)
{
    if (dmKqz)
        dmKqz->Logger(false);
    if (AppControl)
        AppControl->SaveLog(DiretorioLog());
    tmrRelogio->stop();
    // closing_ is true only while the base class handles the close, which may go through reject().
    // The destructor resets it even if an exception leaves the function, so Escape stays without
    // effect afterwards.
    struct Fechando {
        bool& b;
        ~Fechando() { b = false; }
    } fechando{closing_ = true};
    TFormZv::closeEvent(e);
}

void TfrmPrincipal::reject()
{
    // The main window is no dialog: Escape leaves it shown (hidden, the
    // program would go on with no window). Only its close, which ends the
    // program, hides it.
    if (closing_)
        TFormZv::reject();
}

void TfrmPrincipal::RefernciaTcnica1Click()
{
    const QString site = corvane::updateSiteRoot();
    // Without a configured site the command does nothing; otherwise the address is handed to the
    // desktop's browser.
    if (!site.isEmpty())
        QDesktopServices::openUrl(QUrl(site));
}

void TfrmPrincipal::mnuAjudaSobreClick()
{
    TfrmSplash::ShowAbout();
}

void TfrmPrincipal::mnuMudaParaUSClick()
{
    corvane::mudaIdioma(corvane::Idioma::Ingles, QCoreApplication::applicationFilePath());
}

void TfrmPrincipal::mnuMudaParaBRClick()
{
    corvane::mudaIdioma(corvane::Idioma::Portugues, QCoreApplication::applicationFilePath());
}
