#include "Navzv.h"

#include "DatabaseError.h"
#include "FormZv.h"
#include "MessageDlg.h"
#include "globalzv.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWhatsThis>

namespace {

constexpr int kPitch = 38;

// The program's own texts, in the user's language through its translator.
const char* const kNavHints[10] = {
    QT_TRANSLATE_NOOP("Corvane", "Primeiro registro"), QT_TRANSLATE_NOOP("Corvane", "Registro anterior"),
    QT_TRANSLATE_NOOP("Corvane", "Próximo registro"),  QT_TRANSLATE_NOOP("Corvane", "Último registro"),
    QT_TRANSLATE_NOOP("Corvane", "Insere registro"),   QT_TRANSLATE_NOOP("Corvane", "Remove registro"),
    QT_TRANSLATE_NOOP("Corvane", "Edita registro"),    QT_TRANSLATE_NOOP("Corvane", "Grava edição"),
    QT_TRANSLATE_NOOP("Corvane", "Cancela edição"),    QT_TRANSLATE_NOOP("Corvane", "Atualiza dados")};

QString dica(const char* texto)
{
    return QApplication::translate("Corvane", texto);
}

bool has(int set, int bit)
{
    return (set >> bit) & 1;
}

// `w` is placed by `l` or one of its inner layouts.
bool placedBy(const QLayout* l, const QWidget* w)
{
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w || (item->layout() && placedBy(item->layout(), w)))
            return true;
    }
    return false;
}

} // namespace

// ---- TUserButton

TUserButton::TUserButton(TDBNavigatorZv* nav, int tag) : nav_(nav), tag_(tag)
{
    btn_ = new TSpeedButtonZv(nav->pnlEdit_);
    btn_->setVisible(false);
    btn_->setGeometry(7, -28, kPitch, 28);
    btn_->setProperty("Tag", tag);
    QObject::connect(btn_, &QToolButton::clicked, nav, [nav, tag] { nav->userClick(tag); });
}

void TUserButton::setPage(TPages p)
{
    page_ = p;
    btn_->setParent(p == paEdit ? nav_->pnlEdit_ : nav_->pnlInsert_);
    nav_->arrangeButtons();
}

// ---- TDBNavigatorZv

QIcon TDBNavigatorZv::editGlyph()
{
    // Drawn once, so every navigator shares one picture in any theme.
    static const QIcon icon = [] {
        QPixmap pm(20, 20);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(10, 10);
        p.rotate(45);
        // The pencil's body, its wooden cone and its lead.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(240, 190, 40));
        p.drawRect(QRectF(-2.5, -9, 5, 12));
        p.setBrush(QColor(225, 120, 120));
        p.drawRect(QRectF(-2.5, -9, 5, 2.5));
        QPainterPath cone;
        cone.moveTo(-2.5, 3);
        cone.lineTo(2.5, 3);
        cone.lineTo(0, 8.5);
        cone.closeSubpath();
        p.setBrush(QColor(235, 210, 170));
        p.drawPath(cone);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(0, 7.3), 0.9, 0.9);
        return QIcon(pm);
    }();
    return icon;
}

TDBNavigatorZv::TDBNavigatorZv(QWidget* parent) : TDBNavigatorZv(parent, DeferCreation{})
{
    CompleteCreation();
}

TDBNavigatorZv::TDBNavigatorZv(QWidget* parent, DeferCreation) : QWidget(parent), srcLookup_(new TDataSource(this))
{
    resize(largura_, altura_);
}

void TDBNavigatorZv::CompleteCreation()
{
    CreateControls();
    editButtons_ = (1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) | (1 << ebUndo) | (1 << ebExit) |
                   (1 << ebHelp);
    insertButtons_ = (1 << ibPost) | (1 << ibCancel) | (1 << ibHelp);
    setVisibleEditBtn(editButtons_);
    setComboPosition(cpBottom);
}

TDBNavigatorZv::~TDBNavigatorZv()
{
    setEnableHotKeys(false);
    if (cmbBusca_)
        cmbBusca_->setListSource(nullptr);
    detachDataSet();
    if (source_)
        source_->removeListener(sourceListener_);
}

void TDBNavigatorZv::CreateControls()
{
    QStyle* st = style();
    pnlInsert_ = new QFrame(this);
    pnlInsert_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlInsert_->setGeometry(149, -42, 126, 42);
    pnlInsert_->hide();
    pnlEdit_ = new QFrame(this);
    pnlEdit_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlEdit_->setGeometry(0, 0, largura_, altura_);

    navegador_ = new QWidget(pnlEdit_);
    navegador_->setGeometry(7, 7, 149, 28);
    const QStyle::StandardPixmap icons[10] = {
        QStyle::SP_MediaSkipBackward,      QStyle::SP_ArrowLeft,         QStyle::SP_ArrowRight,
        QStyle::SP_MediaSkipForward,       QStyle::SP_CustomBase,        QStyle::SP_CustomBase,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogApplyButton, QStyle::SP_DialogCancelButton,
        QStyle::SP_BrowserReload};
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(navegador_);
        b->setAutoRaise(true);
        b->setToolTip(dica(kNavHints[i]));
        if (i == nbInsert)
            b->setText(QStringLiteral("+"));
        else if (i == nbDelete)
            b->setText(QStringLiteral("-"));
        else
            b->setIcon(st->standardIcon(icons[i]));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { navClick(TNavigateBtn(i)); });
        navButtons_[static_cast<size_t>(i)] = b;
    }
    auto speed = [&](QWidget* page, int left, QStyle::StandardPixmap icon, const char* hint) {
        auto* b = new TSpeedButtonZv(page);
        b->setToolButtonStyle(icon == QStyle::SP_DialogHelpButton ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        b->setGeometry(left, 7, kPitch, 28);
        b->setIcon(st->standardIcon(icon));
        if (icon == QStyle::SP_DialogHelpButton)
            b->setText(QStringLiteral("?"));
        b->setToolTip(dica(hint));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnUndo_ = speed(pnlEdit_, 155, QStyle::SP_DialogResetButton, QT_TRANSLATE_NOOP("Corvane", "Desfaz"));
    btnUndo_->setEnabled(false);
    btnExit_ = speed(pnlEdit_, 192, QStyle::SP_DialogCloseButton, QT_TRANSLATE_NOOP("Corvane", "Sai"));
    btnHelpEdit_ = speed(pnlEdit_, 229, QStyle::SP_DialogHelpButton, QT_TRANSLATE_NOOP("Corvane", "Ajuda"));
    btnHelpEdit_->setProperty("Tag", 6);
    btnPost_ = speed(pnlInsert_, 7, QStyle::SP_DialogApplyButton, QT_TRANSLATE_NOOP("Corvane", "Aceita"));
    btnCancel_ = speed(pnlInsert_, 44, QStyle::SP_DialogCancelButton, QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    btnHelpInsert_ = speed(pnlInsert_, 81, QStyle::SP_DialogHelpButton, QT_TRANSLATE_NOOP("Corvane", "Ajuda"));
    btnHelpInsert_->setProperty("Tag", 7);
    connect(btnUndo_, &QToolButton::clicked, this, [this] {
        click(abUndo);
        if (corvane::SqlDataset* ds = DataSet(); ds && ds->Active())
            ds->Cancel();
    });
    connect(btnExit_, &QToolButton::clicked, this, [this] {
        click(abExit);
        if (corvane::SqlDataset* ds = DataSet(); ds && ds->Active()) {
            try {
                if (corvane::isEditing(*ds)) {
                    source_->UpdateRecord();
                    ds->Post();
                }
            } catch (const std::exception& e) {
                corvane::showException(this, e);
                return;
            }
        }
        closeWindow();
    });
    connect(btnHelpEdit_, &QToolButton::clicked, this, [this] { helpClick(false); });
    connect(btnHelpInsert_, &QToolButton::clicked, this, [this] { helpClick(true); });
    connect(btnPost_, &QToolButton::clicked, this, [this] { postInsert(); });
    connect(btnCancel_, &QToolButton::clicked, this, [this] { cancelInsert(); });
    for (int i = 0; i < 5; ++i)
        users_[static_cast<size_t>(i)] = std::make_unique<TUserButton>(this, i + 1);

    lblBusca_ = new QLabel(QApplication::translate("Corvane", "Busca:"), pnlEdit_);
    lblBusca_->adjustSize();
    lblBusca_->move(7, 44);
    cmbBusca_ = new TLookupComboBoxZv(pnlEdit_);
    cmbBusca_->setGeometry(lblBusca_->x() + lblBusca_->width() + 7, 42, 219, 22);
    cmbBusca_->setListSource(srcLookup_);
    cmbBusca_->OnValueChanged = [this](TLookupComboBoxZv*) { search(); };
}

void TDBNavigatorZv::setActivePage(TPages p)
{
    const bool changed = p != activePage_;
    activePage_ = p;
    pnlEdit_->setVisible(p == paEdit);
    pnlInsert_->setVisible(p == paInsert);
    if (changed)
        arrangeButtons();
}

void TDBNavigatorZv::setVisibleEditBtn(TEditButtonsSet s)
{
    editButtons_ = s;
    for (int i = 0; i < 10; ++i)
        navButtons_[static_cast<size_t>(i)]->setVisible(has(s, i));
    btnUndo_->setVisible(has(s, ebUndo));
    btnExit_->setVisible(has(s, ebExit));
    btnHelpEdit_->setVisible(has(s, ebHelp));
    arrangeButtons();
}

void TDBNavigatorZv::setVisibleInsertBtn(TInsertButtonsSet s)
{
    insertButtons_ = s;
    btnPost_->setVisible(has(s, ibPost));
    btnCancel_->setVisible(has(s, ibCancel));
    btnHelpInsert_->setVisible(has(s, ibHelp));
    arrangeButtons();
}

void TDBNavigatorZv::setVisibleUserBtn(TUserButtonsSet s)
{
    userButtons_ = s;
    for (int i = 0; i < 5; ++i)
        users_[static_cast<size_t>(i)]->Btn()->setVisible(has(s, i));
    arrangeButtons();
    update();
}

void TDBNavigatorZv::setComboPosition(TComboPosition p)
{
    comboPos_ = p;
    lblBusca_->setVisible(p != cpNone);
    cmbBusca_->setVisible(p != cpNone);
    int boxTop = 42, navTop = 7;
    switch (p) {
    case cpBottom:
        altura_ = 29 + 42;
        break;
    case cpTop:
        boxTop = 7;
        navTop = 29 + 7;
        altura_ = 29 + 42;
        break;
    case cpNone:
        boxTop = -29;
        altura_ = 42;
        break;
    case cpRight:
    case cpLeft:
        boxTop = 10;
        altura_ = 42;
        break;
    }
    cmbBusca_->move(cmbBusca_->x(), boxTop);
    lblBusca_->move(lblBusca_->x(), boxTop + 4);
    navegador_->move(p == cpLeft ? lblBusca_->width() + cmbBusca_->width() + 21 : 7, navTop);
    pnlInsert_->move(pnlInsert_->x(), altura_ - pnlInsert_->height());
    pnlEdit_->resize(pnlEdit_->width(), altura_);
    // In a layout the navigator keeps the place the layout gives it; on its
    // own it keeps its bottom edge.
    if (!inLayout()) {
        const int bottom = y() + height();
        resize(width(), altura_);
        if (parentWidget())
            move(x(), bottom - altura_);
    }
    arrangeButtons();
}

void TDBNavigatorZv::arrangeButtons()
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        if (has(editButtons_, i)) {
            navButtons_[static_cast<size_t>(i)]->setGeometry(n * kPitch, 0, kPitch, 28);
            ++n;
        }
    const int navTop = navegador_->y();
    int x;
    if (n > 0) {
        navegador_->show();
        navegador_->resize(kPitch * n, 28);
        x = navegador_->x() + navegador_->width();
    } else {
        navegador_->hide();
        x = navegador_->x();
    }
    auto place = [&](QWidget* b) {
        b->setGeometry(x, navTop, kPitch, 28);
        x += kPitch;
    };
    if (has(editButtons_, ebUndo))
        place(btnUndo_);
    for (int i = 0; i < 5; ++i)
        if (has(userButtons_, i) && users_[static_cast<size_t>(i)]->Page() == paEdit)
            place(users_[static_cast<size_t>(i)]->Btn());
    if (has(editButtons_, ebExit))
        place(btnExit_);
    if (has(editButtons_, ebHelp))
        place(btnHelpEdit_);
    minWidth_ = x - navegador_->x();

    int editWidth;
    if (comboPos_ == cpRight || comboPos_ == cpLeft) {
        editWidth = std::max(width(), minWidth_ + lblBusca_->width() + 60);
        lblBusca_->move(comboPos_ == cpRight ? x + 7 : 7, lblBusca_->y());
        cmbBusca_->setGeometry(lblBusca_->x() + lblBusca_->width() + 7, cmbBusca_->y(),
                               std::max(20, editWidth - lblBusca_->width() - minWidth_ - 28), 22);
    } else {
        editWidth = minWidth_ + 15;
        lblBusca_->move(7, lblBusca_->y());
        cmbBusca_->setGeometry(lblBusca_->x() + lblBusca_->width() + 7, cmbBusca_->y(),
                               std::max(20, minWidth_ - lblBusca_->width() - 7), 22);
    }
    largura_ = editWidth;

    x = 7;
    auto placeInsert = [&](QWidget* b) {
        b->setGeometry(x, 7, kPitch, 28);
        x += kPitch;
    };
    if (has(insertButtons_, ibPost))
        placeInsert(btnPost_);
    if (has(insertButtons_, ibCancel))
        placeInsert(btnCancel_);
    for (int i = 0; i < 5; ++i)
        if (has(userButtons_, i) && users_[static_cast<size_t>(i)]->Page() == paInsert)
            placeInsert(users_[static_cast<size_t>(i)]->Btn());
    if (has(insertButtons_, ibHelp))
        placeInsert(btnHelpInsert_);
    const int insertWidth = x + 8;
    largura_ = std::max(largura_, insertWidth);

    editWidth_ = editWidth;
    insertWidth_ = insertWidth;
    setMinimumSize(largura_, altura_);
    // On its own the navigator takes the width of its pages, keeping its
    // right edge; in a layout it keeps the place the layout gives it.
    if (!inLayout()) {
        const int oldRight = geometry().right();
        resize(largura_, altura_);
        if (parentWidget())
            move(oldRight - largura_ + 1, y());
    }
    placePages();
}

bool TDBNavigatorZv::inLayout() const
{
    return parentWidget() && placedBy(parentWidget()->layout(), this);
}

void TDBNavigatorZv::placePages()
{
    // Both pages keep their right edges on the navigator's, so that neither
    // the navigator nor its buttons move as a record is inserted and posted.
    const int right = std::max(width(), largura_);
    pnlEdit_->setGeometry(right - editWidth_, 0, editWidth_, altura_);
    pnlInsert_->setGeometry(right - insertWidth_, altura_ - 42, insertWidth_, 42);
}

void TDBNavigatorZv::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placePages();
}

// ---- dataset link

void TDBNavigatorZv::setDataSource(TDataSource* ds)
{
    if (ds == source_)
        return;
    detachDataSet();
    if (source_)
        source_->removeListener(sourceListener_);
    source_ = ds;
    if (source_)
        sourceListener_ = source_->addListener([this] {
            detachDataSet();
            attachDataSet();
            activeChanged();
        });
    attachDataSet();
    if (!hostLookup_ && DataSet())
        makeCopy();
    activeChanged();
}

void TDBNavigatorZv::attachDataSet()
{
    corvane::SqlDataset* ds = DataSet();
    if (!ds)
        return;
    attached_ = ds;
    linkHandle_ = ds->AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Closed)
            activeChanged();
        else
            dataChanged();
    });
}

void TDBNavigatorZv::detachDataSet()
{
    if (attached_)
        attached_->RemoveDataLink(linkHandle_);
    attached_ = nullptr;
}

void TDBNavigatorZv::dataChanged()
{
    corvane::SqlDataset* ds = DataSet();
    if (!ds || inChange_)
        return;
    inChange_ = true;
    if (autoChange_)
        setActivePage(ds->State() == dsInsert ? paInsert : paEdit);
    btnUndo_->setEnabled(ds->Active() && !ds->baseTable().isEmpty() && corvane::isEditing(*ds));
    if (ds->State() == dsBrowse)
        RefreshLookupTable();
    inChange_ = false;
}

// ---- buttons

void TDBNavigatorZv::click(TAllButtons b)
{
    if (OnButtonClick)
        OnButtonClick(this, b);
}

void TDBNavigatorZv::closeWindow()
{
    if (QWidget* w = window(); w && w != this)
        w->close();
}

void TDBNavigatorZv::navClick(TNavigateBtn b)
{
    if (b == nbDelete) {
        deleteClick();
        return;
    }
    corvane::SqlDataset* ds = DataSet();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (BeforeAction)
            BeforeAction(navegador_, b);
        if (ds && ds->Active()) {
            switch (b) {
            case nbFirst:
                ds->First();
                break;
            case nbPrior:
                ds->Prior();
                break;
            case nbNext:
                ds->Next();
                break;
            case nbLast:
                ds->Last();
                break;
            case nbInsert:
                ds->Insert();
                break;
            case nbEdit:
                ds->Edit();
                break;
            case nbPost:
                source_->UpdateRecord();
                ds->Post();
                break;
            case nbCancel:
                ds->Cancel();
                break;
            case nbRefresh:
                ds->Requery();
                break;
            default:
                break;
            }
        }
        click(TAllButtons(b));
    } catch (const corvane::EAbort&) {
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        corvane::showException(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TDBNavigatorZv::deleteClick()
{
    corvane::SqlDataset* ds = DataSet();
    if (ds && ds->Active()) {
        // A refused or failed removal is said, as with every other button,
        // and the record stays.
        try {
            if (BeforeAction)
                BeforeAction(navegador_, nbDelete);
            if (confirmDelete_ &&
                TFormZv::MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOK | mbCancel) != mrOk) {
                click(abDelete);
                return;
            }
            if (!ds->IsEmpty())
                ds->Delete();
        } catch (const corvane::EAbort&) {
            return;
        } catch (const std::exception& e) {
            corvane::showException(this, e);
            return;
        }
    }
    click(abDelete);
}

void TDBNavigatorZv::userClick(int tag)
{
    click(TAllButtons(abUsr1 + tag - 1));
}

void TDBNavigatorZv::helpClick(bool insertPage)
{
    if (auto* form = qobject_cast<TFormZv*>(window())) {
        if (HelpPopups) {
            QMenu menu;
            QAction* contents = menu.addAction(QStringLiteral("Conteúdo"), [] { HtmlHelpContents(); });
            QAction* index = menu.addAction(QStringLiteral("Índice"), [] { HtmlHelpIndex(); });
            QAction* sep = menu.addSeparator();
            QAction* nav = menu.addAction(QStringLiteral("Help do Navegador"),
                                          [this] { HtmlHelpContext(activePage_ == paInsert ? 1 : 0); });
            QAction* frm = menu.addAction(QStringLiteral("Help do Formulário"), [form] {
                const QStringList text = form->S()->HelpTextInUse();
                if (corvane::isEmptyHelpText(text))
                    HtmlHelpContext(form->HelpContext());
                else
                    ShowHelpTextPopup(text, QCursor::pos());
            });
            QAction* cmp =
                menu.addAction(QStringLiteral("Help do Componente"), [] { QWhatsThis::enterWhatsThisMode(); });
            contents->setVisible(has(HelpMenuItems, 0));
            index->setVisible(has(HelpMenuItems, 1));
            sep->setVisible(has(HelpMenuItems, 0) || has(HelpMenuItems, 1));
            nav->setVisible(has(HelpMenuItems, 2));
            frm->setVisible(has(HelpMenuItems, 3));
            cmp->setVisible(has(HelpMenuItems, 4));
            menu.exec(QCursor::pos());
        } else if (!HelpAvailable()) {
            HtmlHelpContext(form->HelpContext()); // says that no help is installed
        } else {
            form->CallHelp();
        }
    }
    click(insertPage ? abHelpInsert : abHelpEdit);
}

void TDBNavigatorZv::postInsert()
{
    corvane::SqlDataset* ds = DataSet();
    try {
        if (BeforeAction)
            BeforeAction(navegador_, nbPost);
        if (ds && corvane::isEditing(*ds)) {
            source_->UpdateRecord();
            ds->Post();
        }
    } catch (const corvane::EAbort&) {
        return;
    } catch (const std::exception& e) {
        corvane::showException(this, e);
        return;
    }
    click(abPostInsert);
    if (mode_ == nmInsert && ds && ds->Active())
        ds->Insert();
    else if (mode_ == nmInsertSingle)
        closeWindow();
}

void TDBNavigatorZv::cancelInsert()
{
    corvane::SqlDataset* ds = DataSet();
    try {
        if (BeforeAction)
            BeforeAction(navegador_, nbCancel);
    } catch (const corvane::EAbort&) {
        return;
    } catch (const std::exception& e) {
        corvane::showException(this, e);
        return;
    }
    if (ds)
        ds->Cancel();
    click(abCancelInsert);
    if (mode_ != nmNormal)
        closeWindow();
}

void TDBNavigatorZv::BtnClick(TAllButtons button)
{
    if (button <= abRefresh)
        navClick(TNavigateBtn(button));
    else if (button == abPostInsert)
        postInsert();
    else if (button == abCancelInsert)
        cancelInsert();
}

// ---- hot keys

void TDBNavigatorZv::setEnableHotKeys(bool on)
{
    if (on == hotKeys_)
        return;
    hotKeys_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TDBNavigatorZv::eventFilter(QObject* watched, QEvent* event)
{
    if (!hotKeys_ || event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window())
        return QWidget::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    int action = -1;
    const int key = k->key();
    if (mods == Qt::ControlModifier && (key == Qt::Key_Return || key == Qt::Key_Enter))
        action = abPostInsert;
    else if (mods == Qt::ControlModifier && key == Qt::Key_Insert)
        action = abInsert;
    else if (mods == Qt::ControlModifier && key == Qt::Key_Delete)
        action = abDelete;
    else if (mods == Qt::ControlModifier && key == Qt::Key_Z)
        action = abCancelEdit;
    else if (mods == Qt::NoModifier && key == Qt::Key_PageUp)
        action = abPrior;
    else if (mods == Qt::NoModifier && key == Qt::Key_PageDown)
        action = abNext;
    else if (mods == Qt::AltModifier && key == Qt::Key_Backspace)
        action = abCancelEdit;
    if (action < 0)
        return QWidget::eventFilter(watched, event);
    BtnClick(TAllButtons(action));
    return true;
}

TDBNavigatorKqz::TDBNavigatorKqz(QWidget* parent) : TDBNavigatorKqz(parent, DeferCreation{})
{
    CompleteCreation();
}

void TDBNavigatorKqz::CreateControls()
{
    TDBNavigatorZv::CreateControls();
    btnExit_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnExit_->setToolTip(QApplication::translate("Corvane", "Sai"));
}
