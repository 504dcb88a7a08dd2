/*
 * Runs the modal window that edits which groups and users are granted one stored query. The first
 * show loads four lists, splitting each side by whether a grant row exists; the arrows then move
 * entries within a side and raise that side's modified flag. Moves live only in the list widgets
 * until OK passes the ids of each flagged side to gravaPermissoes. The query id must be set before
 * the window is shown, because loading uses it as a parameter.
 */
#include "TfrmCT_Permissoes.h"

#include "DatabaseError.h"
#include "QueryDefinitionRules.h"
#include "QueryHelp.h"
#include "SecurityZV.h"
#include "TADOQueryZv.h"
#include "TMetaConsulta.h"
#include "WindowActions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The index is side * 2 + k, so entry 2 is side 1 (users) with k 0 (no grant). The order must
// match lists_.
const char* const kCaptions[4] = {"Grupos", "Grupos com permissão", "Usuários", "Usuários com permissão"};

} // namespace

TfrmCT_Permissoes::TfrmCT_Permissoes(TADOConnectionZV* connection, QWidget* owner)
    : TFormZv(owner), connection_(connection)
{
    setObjectName(QStringLiteral("frmCT_Permissoes"));
    setWindowTitle(QStringLiteral("Permissões"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // A side is one grid row: its lists take columns 0 and 2 (k * 2) and the arrows sit in column
    // 1. Arrow i takes entries out of list i; the connections below and setArrowLevels rely on
    // that pairing.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 2; ++k) {
            const int i = side * 2 + k;
            auto* box = new QVBoxLayout;
            box->addWidget(new QLabel(QString::fromUtf8(kCaptions[i]), this));
            lists_[i] = new QListWidget(this);
            lists_[i]->setObjectName(QStringLiteral("lst%1").arg(i));
            lists_[i]->setSelectionMode(QAbstractItemView::ExtendedSelection);
            lists_[i]->setMinimumSize(160, 120);
            box->addWidget(lists_[i]);
            grid->addLayout(box, side, k * 2);
        }
        auto* arrows = new QVBoxLayout;
        arrows->addStretch(1);
        for (int k = 0; k < 2; ++k) {
            auto* b = new QToolButton(this);
            b->setArrowType(k == 0 ? Qt::RightArrow : Qt::LeftArrow);
            b->setObjectName(QStringLiteral("seta%1").arg(side * 2 + k));
            arrows->addWidget(b);
            arrows_[side * 2 + k] = b;
        }
        arrows->addStretch(1);
        grid->addLayout(arrows, side, 1);
    }
    top->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnSaiPermis"));
    ok->setToolTip(QStringLiteral("Volta"));
    auto* cancel = new QPushButton(QStringLiteral("Cancela"), this);
    cancel->setObjectName(QStringLiteral("btnCancelaPerm"));
    cancel->setToolTip(QStringLiteral("Cancela"));
    auto* help = new QPushButton(QStringLiteral("Ajuda"), this);
    help->setObjectName(QStringLiteral("BtnHelpPermis"));
    help->setToolTip(QStringLiteral("Ajuda"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    top->addLayout(buttons);

    auto guarded = [this](auto fn) { return guardedBy(this, fn); };
    connect(arrows_[0], &QToolButton::clicked, this, guarded([this] { btnAtribPermGClick(); }));
    connect(arrows_[1], &QToolButton::clicked, this, guarded([this] { btnRetiraPermGClick(); }));
    connect(arrows_[2], &QToolButton::clicked, this, guarded([this] { btnAtribPermUClick(); }));
    connect(arrows_[3], &QToolButton::clicked, this, guarded([this] { btnRetiraPermUClick(); }));
    connect(ok, &QPushButton::clicked, this, guarded([this] { BtnSaiPermisClick(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { btnCancelaPermClick(); });
    connect(help, &QPushButton::clicked, this, [] { openHelpTopic(QStringLiteral("P_TFRMCONSULTASAUTOMATICAS_3")); });
}

TfrmCT_Permissoes::~TfrmCT_Permissoes() = default;

void TfrmCT_Permissoes::CreateModalWindow(int consultaId, const QString& /*databaseName*/, const QString& titulo)
{
    TADOConnectionZV* c = MetaConsulta().Connection();
    // Checked before a window is built, because the constructor stores the pointer unchecked and
    // OK dereferences it.
    if (!c)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));
    CreateModalWindow(consultaId, c, titulo);
}

void TfrmCT_Permissoes::CreateModalWindow(int consultaId, TADOConnectionZV* connection, const QString& titulo)
{
    TfrmCT_Permissoes w(connection);
    w.setConsultaID(consultaId);
    w.setWindowTitle(QStringLiteral("Acesso da consulta ") + titulo);
    w.ShowModal();
}

void TfrmCT_Permissoes::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    // Qt can send further show events, for example when the window is restored. Without the flag
    // such an event would reload the lists and drop the pending moves.
    if (shown_)
        return;
    shown_ = true;
    // The exception is reported here because Qt does not support exceptions leaving an event
    // handler. The flag is already set, so a failed load is not repeated on the next show.
    try {
        FormShow();
    } catch (const std::exception& ex) {
        corvane::showException(this, ex);
    }
}

// Loads the whole `all` result into `without`, then moves the entries named by `granted` to
// `with`. Both queries must return the id in column 0 and the name in column 1. If `all` gives A,
// B, C and `granted` gives B, `without` ends as A, C and `with` as B.
void TfrmCT_Permissoes::fill(const QString& all, const QString& granted, QListWidget* without, QListWidget* with)
{
    without->clear();
    with->clear();
    TADOQueryZv q(connection_, all);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        auto* item = new QListWidgetItem(q.Fields(1).AsString(), without);
        item->setData(Qt::UserRole, q.Fields(0).AsInteger());
    }
    TADOQueryZv g(connection_, granted);
    g.SetParam(QStringLiteral("CONSULTAID"), consultaId_);
    g.SetParam(QStringLiteral("PERMISSAO"), 1);
    g.Open();
    for (g.First(); !g.Eof(); g.Next()) {
        // Entries are matched by name, ignoring case, and the moved item keeps the id it got from
        // the first query. A name not found in the list is passed over.
        const QString name = g.Fields(1).AsString();
        for (int i = 0; i < without->count(); ++i)
            if (without->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
                // takeItem gives up ownership and addItem hands it to the other list, so the item
                // is neither copied nor leaked.
                with->addItem(without->takeItem(i));
                break;
            }
    }
}

void TfrmCT_Permissoes::FormShow()
{
    fill(QStringLiteral("SELECT USRID, USRNOME\nFROM BIB_USER\nORDER BY USRNOME"),
         QStringLiteral("SELECT CT.USRID, USR.USRNOME\nFROM BIB_USRCT CT, BIB_USER USR\nWHERE CT.USRID = USR.USRID\n"
                        "AND CT.CONSULTAID = :CONSULTAID\nAND CT.PERMISSAO = :PERMISSAO\nORDER BY USR.USRNOME"),
         lists_[2], lists_[3]);
    fill(QStringLiteral("SELECT GRPID, GRPNOME\nFROM BIB_GRUPO\nORDER BY GRPNOME"),
         QStringLiteral("SELECT CT.GRPID, GRP.GRPNOME\nFROM BIB_GRPCT CT, BIB_GRUPO GRP\nWHERE CT.GRPID = GRP.GRPID\n"
                        "AND CT.CONSULTAID = :CONSULTAID\nAND CT.PERMISSAO = :PERMISSAO\nORDER BY GRP.GRPNOME"),
         lists_[0], lists_[1]);
    // The lists now mirror the stored grants, so neither side counts as touched. This comes after
    // both fills.
    GroupModified = false;
    UserModified = false;
    setArrowLevels();
}

void TfrmCT_Permissoes::setArrowLevels()
{
    const int sources[4] = {0, 1, 2, 3};
    // Only the entry count of the source list matters here, not the selection, so the click
    // handlers test for an empty selection themselves.
    for (int i = 0; i < 4; ++i)
        arrows_[i]->setEnabled(BoolToAccessLevel(lists_[sources[i]]->count() > 0) == alFull);
}

void TfrmCT_Permissoes::moveSelected(QListWidget* from, QListWidget* to)
{
    // The index advances only when an item stays, because takeItem shifts the later ones down.
    // With items 0 and 1 selected, taking 0 puts the old 1 at index 0, where the next pass finds
    // it.
    for (int i = 0; i < from->count();) {
        if (from->item(i)->isSelected()) {
            QListWidgetItem* it = from->takeItem(i);
            it->setSelected(false);
            to->addItem(it);
        } else {
            ++i;
        }
    }
    setArrowLevels();
}

void TfrmCT_Permissoes::btnAtribPermGClick()
{
    if (lists_[0]->selectedItems().isEmpty())
        return;
    // Raised only after the selection test, so a click with nothing selected does not make OK
    // rewrite the group grants.
    GroupModified = true;
    moveSelected(lists_[0], lists_[1]);
}

void TfrmCT_Permissoes::btnRetiraPermGClick()
{
    if (lists_[1]->selectedItems().isEmpty())
        return;
    // The flag is not a comparison with the loaded state: moving a group across and back still
    // counts as a change.
    GroupModified = true;
    moveSelected(lists_[1], lists_[0]);
}

void TfrmCT_Permissoes::btnAtribPermUClick()
{
    if (lists_[2]->selectedItems().isEmpty())
        return;
    UserModified = true;
    moveSelected(lists_[2], lists_[3]);
}

void TfrmCT_Permissoes::btnRetiraPermUClick()
{
    if (lists_[3]->selectedItems().isEmpty())
        return;
    UserModified = true;
    moveSelected(lists_[3], lists_[2]);
}

namespace {

// Returns the ids that fill stored under UserRole, in list order; an empty list gives an empty
// vector.
std::vector<int> idsOf(const QListWidget* list)
{
    std::vector<int> ids;
    for (int i = 0; i < list->count(); ++i)
        ids.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

} // namespace

void TfrmCT_Permissoes::BtnSaiPermisClick()
{
    // An unset optional means the side was not touched, while a set but empty vector means that no
    // grant is left. Taking the last user out of list 3 gives an empty usuarios, with grupos unset
    // if no group was moved.
    std::optional<std::vector<int>> grupos, usuarios;
    if (GroupModified)
        grupos = idsOf(lists_[1]);
    if (UserModified)
        usuarios = idsOf(lists_[3]);
    gravaPermissoes(*connection_, consultaId_, grupos, usuarios);
    // Not reached when gravaPermissoes throws: the flags then stay raised and accept is not
    // called, so the moves are still there for another OK.
    GroupModified = false;
    UserModified = false;
    accept();
}

void TfrmCT_Permissoes::btnCancelaPermClick()
{
    reject();
}
