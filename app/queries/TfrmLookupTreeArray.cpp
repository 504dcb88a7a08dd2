/*
 * Lets the user pick a tree node and puts its text in a read-only edit. The panel's button calls
 * NovaArvore, which opens one dialog shared by the whole program and either reuses a tree made
 * earlier for the same lookup or adds one. current_ names the tree on display, and SelectedNode
 * reads from it after the dialog closes. Apart from that, the panel listens to its dataset and
 * copies the first display field into the edit, except while LookupAction is false.
 */
#include "TfrmLookupTreeArray.h"

#include "DataSource.h"
#include "SqlDataset.h"
#include "TField.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// The QPointer becomes null when the dialog is deleted, so instance never hands out a dangling
// pointer.
QPointer<TfrmLookupTreeArray>& dialog()
{
    static QPointer<TfrmLookupTreeArray> d;
    return d;
}
} // namespace

TfrmLookupTreeArray::TfrmLookupTreeArray(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmLookupTreeArray"));
    setWindowTitle(QStringLiteral("frmLookupTreeArray"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Nome Científico"), this));
    // Left empty here; NovaArvore adds the trees, and the stretch gives them the spare height.
    treeArea_ = new QVBoxLayout;
    layout->addLayout(treeArea_, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new TBitBtnZv(this);
    ok->setObjectName(QStringLiteral("btnAceita"));
    ok->setText(QStringLiteral("OK"));
    ok->setToolTip(QStringLiteral("Inclui a espécie selecionada"));
    ok->setDefault(true);
    auto* cancel = new TBitBtnZv(this);
    cancel->setObjectName(QStringLiteral("btnCancela"));
    cancel->setText(QStringLiteral("Cancela"));
    cancel->setToolTip(QStringLiteral("Cancela"));
    auto* help = new TBitBtnZv(this);
    help->setObjectName(QStringLiteral("btnAjuda"));
    help->setText(QStringLiteral("Ajuda"));
    help->setToolTip(QStringLiteral("Chama a tela de ajuda"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { btnAceitaClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    resize(258, 242);
    setMinimumSize(258, 242);
}

TfrmLookupTreeArray& TfrmLookupTreeArray::instance()
{
    if (!dialog()) {
        // Created without a parent, so closing a form does not delete the dialog together with its
        // cached trees.
        dialog() = new TfrmLookupTreeArray(nullptr);
        // The dialog lives until the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog().data(), &QObject::deleteLater);
    }
    return *dialog();
}

TDBTreeView* TfrmLookupTreeArray::currentTree() const
{
    // The lower bound has to be tested before the cast, since -1 would turn into a huge size_t.
    return current_ >= 0 && current_ < static_cast<int>(trees_.size()) ? trees_[static_cast<size_t>(current_)].Tree
                                                                       : nullptr;
}

// The item belongs to the tree, so callers must not delete it. A cancelled dialog still has a
// current node, so the result of NovaArvore has to be checked first.
QTreeWidgetItem* TfrmLookupTreeArray::SelectedNode()
{
    TDBTreeView* tree = instance().currentTree();
    return tree ? tree->currentItem() : nullptr;
}

bool TfrmLookupTreeArray::NovaArvore(TDataSource* lookupDataSrc, const QVariant& rootId, const QString& rootName,
                                     const QString& selectedName, const QString& keyField, const QString& leafField,
                                     const QString& parentKeyField)
{
    TfrmLookupTreeArray& d = instance();
    if (!lookupDataSrc)
        return false;
    // Trees whose lookup has gone are dropped; each lookup has its own.
    std::erase_if(d.trees_, [](const TRecTree& t) {
        // An entry stays only while both its source and its tree exist. Deleting a null pointer
        // does nothing, so an entry that lost its tree needs no special case.
        if (t.Source && t.Tree)
            return false;
        delete t.Tree.data();
        return true;
    });
    // Erasing entries shifts the others, so the old index may name a different tree and is looked
    // up again.
    d.current_ = -1;
    // Source, the three field names and the root id must all match. The same source opened with
    // root 1 and then root 2 therefore gets two trees. rootName is not compared, so a reused tree
    // keeps the name it was created with.
    for (int i = static_cast<int>(d.trees_.size()) - 1; i >= 0 && d.current_ < 0; --i) {
        const TRecTree& t = d.trees_[static_cast<size_t>(i)];
        if (t.Source == lookupDataSrc && t.LookupKeyField == keyField && t.LookupLeafField == leafField &&
            t.LookupParentKeyField == parentKeyField && t.RootID == rootId)
            d.current_ = i;
    }
    if (d.current_ < 0) {
        TRecTree rec;
        rec.RootID = rootId;
        rec.RootName = rootName;
        rec.LookupKeyField = keyField;
        rec.LookupLeafField = leafField;
        rec.LookupParentKeyField = parentKeyField;
        rec.Source = lookupDataSrc;
        auto* tree = new TDBTreeView(&d);
        tree->setObjectName(QStringLiteral("treNomeCientifico%1").arg(d.trees_.size()));
        tree->AllowRebuild = false;
        tree->setBuilded(false);
        tree->AllowLocateKey = true;
        tree->RootID = rootId;
        tree->setRootName(rootName);
        tree->setLookupKeyField(keyField);
        tree->setLookupLeafField(leafField);
        tree->setLookupParentKeyField(parentKeyField);
        tree->setLookupDataSource(lookupDataSrc);
        d.treeArea_->addWidget(tree);
        rec.Tree = tree;
        d.trees_.push_back(rec);
        d.current_ = static_cast<int>(d.trees_.size()) - 1;
    }
    TDBTreeView* tree = d.currentTree();
    // All trees share treeArea_, so the others must be hidden or they would appear together with
    // the current one.
    for (const TRecTree& t : d.trees_)
        if (t.Tree)
            t.Tree->setVisible(t.Tree == tree);
    // A reused tree still has its earlier choice, so the selection restarts at the first top-level
    // node. An empty tree gives null here, which leaves no current item.
    tree->setCurrentItem(tree->topLevelItem(0));
    if (!selectedName.isEmpty())
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == selectedName)
                tree->setCurrentItem(*it);
    return d.ShowModal() == mrOk;
}

TDBLookupTreeViewZv::TDBLookupTreeViewZv(QWidget* parent) : TPanelZv(parent)
{
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    txtLookUp = new TEditZv(this);
    txtLookUp->setObjectName(QStringLiteral("txtLookUp"));
    txtLookUp->setReadOnly(true);
    btnLookUp = new TBitBtnZv(this);
    btnLookUp->setObjectName(QStringLiteral("btnLookUp"));
    btnLookUp->setText(QStringLiteral("..."));
    btnLookUp->setFixedWidth(22);
    layout->addWidget(txtLookUp, 1);
    layout->addWidget(btnLookUp);
    connect(btnLookUp, &QPushButton::clicked, this, [this] { btnLookUpClick(); });
}

TDBLookupTreeViewZv::~TDBLookupTreeViewZv()
{
    // The callback registered with the dataset captures this panel; left in place, it would be
    // called after the panel is gone.
    if (lookupSource_ && lookupSource_->DataSet() && link_)
        lookupSource_->DataSet()->RemoveDataLink(link_);
}

void TDBLookupTreeViewZv::setLookupDataSource(TDataSource* ds)
{
    // The old link goes first, or the former dataset would keep updating the edit. Passing null
    // just detaches, and link_ 0 stands for no link.
    if (lookupSource_ && lookupSource_->DataSet() && link_)
        lookupSource_->DataSet()->RemoveDataLink(link_);
    link_ = 0;
    lookupSource_ = ds;
    if (ds && ds->DataSet())
        link_ = ds->DataSet()->AddDataLink([this](corvane::DataEvent e, int) {
            if (e == corvane::DataEvent::Scrolled || e == corvane::DataEvent::RowUpdated)
                LookupFieldChange();
        });
}

void TDBLookupTreeViewZv::LookupFieldChange()
{
    corvane::SqlDataset* ds = lookupSource_ ? lookupSource_->DataSet() : nullptr;
    // Outside the browse state, as during an edit or insert, the edit keeps its last text.
    if (!ds || ds->State() != dsBrowse)
        return;
    if (LookupAction) {
        // LookupDisplay can hold several names separated by semicolons and only the first is used:
        // "A;B" gives "A". An unknown field leaves the text unchanged.
        if (TField* f = ds->FindField(LookupDisplay.section(QLatin1Char(';'), 0, 0)))
            txtLookUp->setText(f->AsString());
    } else {
        update();
    }
}

void TDBLookupTreeViewZv::btnLookUpClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LookupAction = false;
    // The destructor resets the flag and the cursor on every way out, including the early return
    // below and an exception.
    struct Restore {
        TDBLookupTreeViewZv* w;
        ~Restore()
        {
            w->LookupAction = true;
            QApplication::restoreOverrideCursor();
        }
    } restore{this};
    corvane::SqlDataset* ds = lookupSource_ ? lookupSource_->DataSet() : nullptr;
    if (!isEnabled() || !ds || !ds->Active() || ds->IsEmpty())
        return;
    // Override cursors form a stack: the arrow covers the wait cursor while the dialog is open,
    // and each set needs its own restore. The one after the call uncovers the wait cursor, which
    // Restore then removes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool ok =
        TfrmLookupTreeArray::NovaArvore(lookupSource_, RootID, RootName, QString(), LookupField,
                                        LookupDisplay.section(QLatin1Char(';'), 0, 0), LookupParentKeyField);
    QApplication::restoreOverrideCursor();
    // LookupAction is still false here, so the text comes from the chosen node alone. On cancel,
    // or with no current node, the edit keeps what it had.
    if (ok)
        if (QTreeWidgetItem* node = TfrmLookupTreeArray::SelectedNode())
            txtLookUp->setText(node->text(0));
}
