#include "FormZv.h"

#include "GridZv.h"
#include "ScreenFit.h"

#include "OutsideWindow.h"

#include "DatabaseError.h"
#include "SqlDataset.h"
#include "globalzv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>

namespace {

QString& propertiesKey()
{
    static QString key;
    return key;
}

const char* const kSequences[4] = {"QOZ", "VIRK", "PLUMBO", "TRASKE"};

} // namespace

TFormZv::TFormZv(QWidget* owner) : QDialog(owner)
{
    s_ = corvane::attachExtensions(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

TFormZv::~TFormZv()
{
    RecallProperties(true);
}

void TFormZv::setCaptureStyle(const QString& s)
{
    captureStyle_ = s.toUpper();
    captureResult_ = s.isEmpty();
}

void TFormZv::setRecalledProperties(TRecalledProperties p)
{
    const bool fixed = minimumSize() == maximumSize();
    recalled_ = fixed ? 0 : p;
}

void TFormZv::SetPropertiesKey(const QString& key)
{
    propertiesKey() = key;
    if (!key.endsWith(QLatin1Char('\\')))
        propertiesKey() += QLatin1Char('\\');
}

QString TFormZv::PropertiesKey()
{
    return propertiesKey();
}

void TFormZv::RecallProperties(bool write)
{
    if (propertiesKey().isEmpty() || recalled_ == 0)
        return;
    const auto stored = corvane::programSettings(propertiesKey() + objectName());
    QSettings& settings = *stored;
    if (!write || !isMaximized()) {
        if (recalled_ & rpSize) {
            if (write) {
                settings.setValue(QStringLiteral("FormWidth"), width());
                settings.setValue(QStringLiteral("FormHeight"), height());
            } else if (settings.contains(QStringLiteral("FormWidth")) &&
                       settings.contains(QStringLiteral("FormHeight"))) {
                resize(settings.value(QStringLiteral("FormWidth")).toInt(),
                       settings.value(QStringLiteral("FormHeight")).toInt());
            }
        }
        if (recalled_ & rpPosition) {
            if (write) {
                settings.setValue(QStringLiteral("FormTop"), y());
                settings.setValue(QStringLiteral("FormLeft"), x());
            } else if (settings.contains(QStringLiteral("FormTop")) && settings.contains(QStringLiteral("FormLeft"))) {
                move(settings.value(QStringLiteral("FormLeft")).toInt(),
                     settings.value(QStringLiteral("FormTop")).toInt());
            }
        }
    }
    if (recalled_ & rpState) {
        if (write) {
            settings.setValue(QStringLiteral("FormState"), isMaximized() ? 2 : isMinimized() ? 1 : 0);
        } else if (settings.contains(QStringLiteral("FormState"))) {
            const int st = settings.value(QStringLiteral("FormState")).toInt();
            setWindowState(st == 2 ? Qt::WindowMaximized : st == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
        }
    }
}

int TFormZv::ShowModal()
{
    if (s_->AccessLevel() == alDenied)
        throw corvane::ComponentError(QStringLiteral("Usuário atual não tem privilégios para acesso a esta tela"));
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (isVisible())
        hide();
    // A window closed by its close box or by Escape ends as its cancel
    // button does: the caller sees mrCancel, never "no result".
    const int r = exec();
    return r == QDialog::Rejected ? int(mrCancel) : r;
}

int TFormZv::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx)
{
    return MessageDlg(msg, type, buttons, helpCtx, 0);
}

int TFormZv::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, int defaultButton)
{
    corvane::MessageRequest r;
    r.parent = QApplication::activeWindow();
    r.type = type;
    r.text = msg;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return corvane::askWithArrowCursor(r);
}

void TFormZv::ShowMessage(const QString& msg)
{
    corvane::showMessageBox(nullptr, mtCustom, msg);
}

void TFormZv::HourGlass(bool on)
{
    HourGlass(this, on);
}

void TFormZv::HourGlass(QWidget*, bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFormZv::SetConnection(TADOConnectionZV* connection)
{
    for (corvane::SqlDataset* ds : dataSets_)
        ds->setConnection(connection);
}

void TFormZv::PostAllFormTables()
{
    throw corvane::ComponentError(QStringLiteral("BDE desabilitado"));
}

void TFormZv::CancelAllFormTables()
{
    throw corvane::ComponentError(QStringLiteral("BDE desabilitado"));
}

void TFormZv::RereadFormTables()
{
    throw corvane::ComponentError(QStringLiteral("BDE desabilitado"));
}

QPixmap TFormZv::GetBitmapFromWinControl(QWidget* control)
{
    return control ? control->grab() : QPixmap();
}

void TFormZv::CallHelp()
{
    if (VCallHelp)
        VCallHelp(this);
}

void TFormZv::RegisterSecurityControls()
{
    securityRegistered_ = true;
    std::vector<TSecurityZv*> sources;
    for (QWidget* w : findChildren<QWidget*>()) {
        TExtensions* ext = TExtensions::GetExtensions(w);
        TSecurityZv* sec = ext ? ext->SecurityControl() : nullptr;
        if (!sec)
            continue;
        sec->AddObj(w);
        if (std::find(sources.begin(), sources.end(), sec) == sources.end())
            sources.push_back(sec);
    }
    for (TSecurityZv* sec : sources)
        sec->Refresh();
}

void TFormZv::setVisible(bool visible)
{
    // Qt's own first size of a window stops at two thirds of the screen, and
    // a designed size can be smaller than the content: either left pages
    // scrolling on a screen with room for them.
    if (visible && !isVisible()) {
        corvane::sizeToContent(this);
        // Shown without a modality of its own from a modal window (the mesh
        // view from a model window), it takes clicks as that window does.
        corvane::joinOpenModal(this);
    }
    QDialog::setVisible(visible);
}

void TFormZv::showEvent(QShowEvent* e)
{
    if (!securityRegistered_)
        RegisterSecurityControls();
    if (!recalledRead_) {
        recalledRead_ = true;
        RecallProperties(false);
    }
    // Qt places a window nobody placed (centred on its parent or the
    // screen) as it shows.
    QDialog::showEvent(e);
    // A size or place kept from a larger screen, or a layout taller than
    // this one, never leaves the window (and its buttons and title bar) off
    // the screen.
    if (isWindow()) {
        corvane::fitToScreen(this);
        // Again once the window manager has put its frame around the window:
        // only then is the title bar's height known.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                corvane::fitToScreen(this);
        });
    }
    if (OnShow)
        OnShow(this);
}

void TFormZv::reject()
{
    // Inside the close handling the dialog's own reject hides the window;
    // from anywhere else (Escape) the window is closed as its close box does.
    if (escapeCloses_ && !closing_) {
        close();
        return;
    }
    QDialog::reject();
}

void TFormZv::closeEvent(QCloseEvent* e)
{
    closing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{closing_};
    // What was typed in a grid's row is stored, or the window stays with it.
    if (!postGridRows(this)) {
        e->ignore();
        return;
    }
    if (OnClose)
        OnClose(this);
    QDialog::closeEvent(e);
}

void TFormZv::helpRequest()
{
    if (!HelpPopups) {
        callHelpFile();
        return;
    }
    QWidget* w = QApplication::focusWidget();
    if (!w || w->window() != this)
        w = this;
    TExtensions* ext = nullptr;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        ext = TExtensions::GetExtensions(p);
        if (ext) {
            w = p;
            break;
        }
        if (p == this)
            break;
    }
    if (!ext)
        return;
    const int command = (windowFlags() & Qt::WindowContextHelpButtonHint) ? 8 : 1;
    auto popup = [&] { ShowTextPopup(ext->HelpTextInUse(), w->mapToGlobal(QPoint(w->width(), 0))); };
    if (!OnHelp) {
        popup();
        return;
    }
    bool callHelp = false;
    OnHelp(command, helpContext_, callHelp);
    if (!callHelp) {
        popup();
    } else {
        callHelpFile();
    }
}

void TFormZv::callHelpFile()
{
    // Without a help file the window's own topic and the context would each
    // say so: one box says it once.
    if (!HelpAvailable()) {
        HtmlHelpContext(helpContext_);
        return;
    }
    CallHelp();
    HtmlHelpContext(helpContext_);
}

void TFormZv::runSequence(int index)
{
    switch (index) {
    case 0: { // close the window at once
        OnShow = nullptr;
        OnClose = nullptr;
        close();
        hide();
        QCoreApplication::processEvents();
        deleteLater();
        break;
    }
    case 1:
        ShowMessage(objectName());
        break;
    case 2:
        try {
            CancelAllFormTables();
        } catch (const std::exception& ex) {
            corvane::showException(this, ex);
        }
        break;
    case 3: {
        int handles = 0;
        for (QWidget* w : findChildren<QWidget*>()) {
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            if (cls == QLatin1String("TDBNavigator"))
                handles += 10;
            else if (cls == QLatin1String("TNavigatorZv"))
                handles += 26;
            else if (cls == QLatin1String("TDBLookupComboZv") || cls == QLatin1String("TTabbedNotebook"))
                handles += 3;
            else
                handles += 1;
        }
        ShowMessage(QString::number(handles));
        break;
    }
    default:
        break;
    }
}

void TFormZv::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        helpRequest();
        e->accept();
        return;
    }
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool modifierKey = e->key() == Qt::Key_Control || e->key() == Qt::Key_Alt || e->key() == Qt::Key_Shift ||
                             e->key() == Qt::Key_Meta || e->key() == Qt::Key_AltGr;
    if (modifierKey) {
        // holding the modifiers down neither advances nor resets a sequence
    } else if (mods == (Qt::ControlModifier | Qt::AltModifier)) {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
            const char letter = static_cast<char>('A' + (e->key() - Qt::Key_A));
            bool advanced = false;
            int done = -1;
            for (int i = 0; i < 4; ++i) {
                const char* seq = kSequences[i];
                if (seq[estado_[i]] == letter) {
                    ++estado_[i];
                    advanced = true;
                    if (seq[estado_[i]] == '\0') {
                        estado_[i] = 0;
                        done = i;
                    }
                }
            }
            if (advanced) {
                e->accept();
                if (done >= 0)
                    runSequence(done);
                return;
            }
        }
    } else if (mods != Qt::NoModifier) {
        for (int& s : estado_)
            s = 0;
    }
    QDialog::keyPressEvent(e);
}
