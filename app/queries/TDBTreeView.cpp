/*
 * Builds a tree from the rows of a lookup dataset and keeps one key value in step between the
 * tree, the lookup cursor and an optional bound field. Opening or closing the lookup runs
 * LookupChanged and then BuildTree; events of the bound dataset end in DataRecordChanged and
 * setKeyValue. A click goes the other way, from the node's payload to setKeyValue and then into
 * the bound field. setKeyValue ignores a value equal to the current one, which stops the two
 * directions from chasing each other.
 */
#include "TDBTreeView.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "SqlDataset.h"
#include "TField.h"

#include <QHeaderView>
#include <QMouseEvent>

using corvane::DataEvent;
using corvane::SqlDataset;

namespace {

// Variants compare equal as the tree needs: null with null, numbers by value,
// anything else by text; a comparison that cannot be made counts as unequal.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    // Both sides must parse as numbers, so the text "07" equals the integer 7, while "A7" and 7
    // are compared as text.
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

SqlDataset* datasetOf(TDataSource* s)
{
    return s ? s->DataSet() : nullptr;
}

} // namespace

TDBTreeView::TDBTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { click(node); });
}

TDBTreeView::~TDBTreeView()
{
    if (SqlDataset* ds = datasetOf(lookupSource_); ds && lookupLink_)
        ds->RemoveDataLink(lookupLink_);
    if (SqlDataset* ds = datasetOf(dataSource_); ds && dataLink_)
        ds->RemoveDataLink(dataLink_);
}

TTaxObj* TDBTreeView::dataOf(const QTreeWidgetItem* node)
{
    // The role holds the address of a TTaxObj owned by payloads_; the root node stores none, so it
    // gives null.
    return node ? reinterpret_cast<TTaxObj*>(node->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

TTaxObj* TDBTreeView::SelectedData() const
{
    return dataOf(currentItem());
}

void TDBTreeView::setLookupKeyField(const QString& name)
{
    // LookupChanged may read the whole lookup dataset, so an unchanged name stops here.
    if (name != keyName_) {
        keyName_ = name;
        LookupChanged();
    }
}

void TDBTreeView::setLookupLeafField(const QString& name)
{
    if (name != leafName_) {
        leafName_ = name;
        LookupChanged();
    }
}

void TDBTreeView::setLookupParentKeyField(const QString& name)
{
    if (name != parentName_) {
        parentName_ = name;
        LookupChanged();
    }
}

void TDBTreeView::setRootName(const QString& name)
{
    if (name != rootName_) {
        rootName_ = name;
        LookupChanged();
    }
}

void TDBTreeView::setDataField(const QString& name)
{
    if (name != dataFieldName_) {
        dataFieldName_ = name;
        DataFieldChanged();
    }
}

void TDBTreeView::attachLookup()
{
    SqlDataset* ds = datasetOf(lookupSource_);
    if (!ds)
        return;
    // Scroll events are left out: LocateKey moves this cursor itself, and that must not rebuild
    // the tree.
    lookupLink_ = ds->AddDataLink([this](DataEvent e, int) {
        if (e == DataEvent::Opened || e == DataEvent::Closed)
            LookupChanged();
    });
}

void TDBTreeView::setLookupDataSource(TDataSource* s)
{
    if (SqlDataset* ds = datasetOf(lookupSource_); ds && lookupLink_)
        ds->RemoveDataLink(lookupLink_);
    lookupLink_ = 0;
    lookupSource_ = s;
    // Connections to earlier sources stay in place, so the handler checks that the destroyed
    // source is still the current one before dropping the link.
    if (s)
        connect(s, &QObject::destroyed, this, [this, s] {
            if (lookupSource_ == s) {
                lookupSource_ = nullptr;
                lookupLink_ = 0;
            }
        });
    attachLookup();
    LookupChanged();
}

void TDBTreeView::attachData()
{
    SqlDataset* ds = datasetOf(dataSource_);
    if (!ds)
        return;
    dataLink_ = ds->AddDataLink([this](DataEvent e, int) {
        if (e == DataEvent::Opened || e == DataEvent::Closed)
            DataFieldChanged();
        else if (e == DataEvent::Scrolled || e == DataEvent::RowUpdated)
            DataRecordChanged();
    });
}

void TDBTreeView::setDataSource(TDataSource* s)
{
    if (SqlDataset* ds = datasetOf(dataSource_); ds && dataLink_)
        ds->RemoveDataLink(dataLink_);
    dataLink_ = 0;
    dataSource_ = s;
    if (s)
        connect(s, &QObject::destroyed, this, [this, s] {
            if (dataSource_ == s) {
                dataSource_ = nullptr;
                dataLink_ = 0;
                dataField_ = nullptr;
            }
        });
    attachData();
    DataFieldChanged();
}

void TDBTreeView::CheckNotCircular() const
{
    // One dataset in both roles would feed itself: a scroll sets the key, and setting the key
    // moves the same cursor.
    SqlDataset* lookup = datasetOf(lookupSource_);
    if (lookup && lookup->Active() && lookup == datasetOf(dataSource_))
        throw corvane::DatabaseError(QStringLiteral("Circular datalinks are not allowed"));
}

void TDBTreeView::LookupChanged()
{
    treeActive_ = false;
    keyField_ = leafField_ = parentField_ = nullptr;
    SqlDataset* ds = datasetOf(lookupSource_);
    const bool anyName = !keyName_.isEmpty() || !leafName_.isEmpty() || !parentName_.isEmpty();
    if (ds && ds->Active() && anyName) {
        CheckNotCircular();
        // A bad field name must still empty the old tree, so the exception is held while BuildTree
        // runs with treeActive_ false, and only then goes on to the caller.
        std::exception_ptr failure;
        try {
            if (!keyName_.isEmpty())
                keyField_ = &ds->FieldByName(keyName_);
            if (!leafName_.isEmpty())
                leafField_ = &ds->FieldByName(leafName_);
            if (!parentName_.isEmpty()) {
                if (parentName_ == keyName_)
                    throw corvane::DatabaseError(
                        QStringLiteral("LookupParentKeyField MUST be diferent from LookupKeyField"));
                parentField_ = &ds->FieldByName(parentName_);
            }
            treeActive_ = true;
        } catch (...) {
            failure = std::current_exception();
        }
        BuildTree();
        if (failure)
            std::rethrow_exception(failure);
    } else if (AllowRebuild) {
        clear();
        payloads_.clear();
    }
}

void TDBTreeView::BuildTree()
{
    // With AllowRebuild off, the first finished tree is kept until setBuilded(false) is called.
    if (!AllowRebuild && builded_)
        return;
    using Entry = std::pair<QString, TTaxObj*>;
    std::vector<Entry> waiting, placed;
    // Nodes go before the payloads they point to.
    clear();
    payloads_.clear();
    SqlDataset* ds = datasetOf(lookupSource_);
    if (!ds || !ds->Active() || keyName_.isEmpty() || parentName_.isEmpty() || leafName_.isEmpty() || !treeActive_)
        return;

    auto* root = new QTreeWidgetItem(this, QStringList(rootName_));
    int topRows = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        auto o = std::make_unique<TTaxObj>();
        o->TaxID = keyField_->AsInteger();
        // A null parent is stored as 0, the value a null RootID also gets in r below, so the two
        // match when nodes are made.
        o->TaxSupID = parentField_->IsNull() ? 0 : parentField_->AsInteger();
        o->Nome = leafField_->AsString().trimmed();
        if (sameValue(parentField_->Value(), RootID)) {
            o->StrLstID = topRows;
            placed.insert(placed.begin() + topRows, Entry(keyField_->AsString(), o.get()));
            ++topRows;
        } else {
            waiting.emplace_back(keyField_->AsString(), o.get());
        }
        payloads_.push_back(std::move(o));
    }

    auto findPlaced = [&placed](int key) {
        // Keys are compared as decimal text; with duplicate keys the first placed row becomes the
        // parent.
        const QString text = QString::number(key);
        for (size_t i = 0; i < placed.size(); ++i)
            if (placed[i].first.compare(text, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    };
    // Each waiting row goes right behind its placed parent, so the placed
    // list ends in depth-first order; rows whose parents never get placed
    // stay waiting.
    for (size_t before = waiting.size() + 1; !waiting.empty() && waiting.size() != before;) {
        // A pass that places nothing ends the loop, so rows 5 and 6 naming each other as parent
        // cannot keep it running.
        before = waiting.size();
        // Going backwards keeps the lower indexes valid after erase and leaves siblings in dataset
        // order: with 1 placed and 2, 3 waiting under it, 3 goes in first and 2 before it, giving
        // 1, 2, 3.
        for (int w = static_cast<int>(waiting.size()) - 1; w >= 0; --w) {
            const int parent = findPlaced(waiting[static_cast<size_t>(w)].second->TaxSupID);
            if (parent < 0)
                continue;
            TTaxObj* o = waiting[static_cast<size_t>(w)].second;
            placed.insert(placed.begin() + parent + 1, Entry(QString::number(o->TaxID), o));
            waiting.erase(waiting.begin() + w);
        }
    }

    const int r = RootID.isNull() ? 0 : RootID.toInt();
    QTreeWidgetItem* firstTop = nullptr;
    for (size_t i = 0; !placed.empty();) {
        TTaxObj* o = placed[i].second;
        QTreeWidgetItem* node = nullptr;
        if (o->TaxSupID == r || o->TaxID == r) {
            node = new QTreeWidgetItem(root, QStringList(o->Nome));
            // A top row starts a new branch, so the finished rows before it are dropped and parent
            // searches stay short. With 1, 2, 3, 4 placed and 1 and 4 at the top, reaching 4 at
            // index 3 leaves only 4, now at index 0.
            placed.erase(placed.begin(), placed.begin() + static_cast<long>(i));
            i = 0;
        } else {
            const int parent = findPlaced(o->TaxSupID);
            if (parent >= 0 && placed[static_cast<size_t>(parent)].second->TaxNode) {
                node = new QTreeWidgetItem(QStringList(o->Nome.trimmed()));
                placed[static_cast<size_t>(parent)].second->TaxNode->insertChild(0, node);
            }
        }
        if (node) {
            node->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(o)));
            o->TaxNode = node;
            if (!firstTop && node->parent() == root)
                firstTop = node;
        }
        if (i + 1 >= placed.size())
            placed.clear();
        else
            ++i;
    }
    expandAll();
    // firstTop is the first top row in dataset order, so after the sort it need not be the first
    // child.
    setCurrentItem(ds->IsEmpty() || root->childCount() == 0 || !firstTop ? root : firstTop);
    sortItems(0, Qt::AscendingOrder);
    builded_ = true;
}

void TDBTreeView::setKeyValue(const QVariant& v)
{
    if (!sameValue(v, keyValue_) || v.isNull() != keyValue_.isNull()) {
        keyValue_ = v;
        KeyValueChanged();
    }
}

void TDBTreeView::KeyValueChanged()
{
    // When the key is not found, or AllowLocateKey is off, the lookup goes to its first row.
    if (treeActive_ && !LocateKey())
        if (SqlDataset* ds = datasetOf(lookupSource_); ds && ds->Active())
            ds->First();
    SelectNode();
}

bool TDBTreeView::LocateKey()
{
    if (!AllowLocateKey)
        return false;
    SqlDataset* ds = datasetOf(lookupSource_);
    if (keyValue_.isNull() || !ds || !ds->Active() || !keyField_)
        return false;
    try {
        return ds->Locate(keyName_, {keyValue_});
    } catch (const std::exception&) {
        return false;
    }
}

void TDBTreeView::SelectNode()
{
    // The old selection goes first, so a key without a node leaves nothing selected.
    setCurrentItem(nullptr);
    clearSelection();
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (TTaxObj* o = dataOf(*it); o && sameValue(o->TaxID, keyValue_)) {
            setCurrentItem(*it);
            return;
        }
}

void TDBTreeView::click(QTreeWidgetItem* node)
{
    TTaxObj* o = dataOf(node);
    // The root only clears the stored key. KeyValueChanged does not run, so the root stays
    // selected and the lookup cursor and bound field are left alone.
    if (!o) {
        keyValue_ = QVariant();
        return;
    }
    setUpdatesEnabled(false);
    // setKeyValue ignores an equal key, so a lookup that has scrolled away is brought back here.
    if (sameValue(keyValue_, o->TaxID))
        LocateKey();
    setKeyValue(o->TaxID);
    QVariant chosen = keyValue_;
    setUpdatesEnabled(true);
    SqlDataset* bound = datasetOf(dataSource_);
    if (bound && bound->Active() && dataField_ && !sameValue(dataField_->Value(), o->TaxID)) {
        // If Edit fails, chosen becomes null: key and selection are cleared and the field is not
        // written. Otherwise, clicking 7 while the field holds 3 writes 7 to the field.
        try {
            bound->Edit();
        } catch (const std::exception&) {
            chosen = QVariant();
        }
        setKeyValue(chosen);
        if (chosen.isValid())
            dataField_->setValue(chosen);
    }
}

void TDBTreeView::mousePressEvent(QMouseEvent* e)
{
    // Only a tree at the full level reacts to the mouse.
    if (S()->ActualLevel() != alFull) {
        e->ignore();
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

void TDBTreeView::DataFieldChanged()
{
    // Reset before FieldByName, so a name it rejects leaves no stale field behind.
    dataField_ = nullptr;
    SqlDataset* ds = datasetOf(dataSource_);
    if (ds && ds->Active() && !dataFieldName_.isEmpty()) {
        CheckNotCircular();
        dataField_ = &ds->FieldByName(dataFieldName_);
    }
    DataRecordChanged();
}

void TDBTreeView::DataRecordChanged()
{
    // Without a field the key becomes null, and no node is selected for it.
    setKeyValue(dataField_ ? dataField_->Value() : QVariant());
}
