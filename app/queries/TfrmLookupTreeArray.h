// Picking one row of a self-referencing lookup by browsing its tree: the
// dialog TfrmLookupTreeArray (one for the program, one tree per lookup) and
// the edit TDBLookupTreeViewZv, a read-only text with a "..." button.
#pragma once

#include "FormZv.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "TDBTreeView.h"

#include <QPointer>
#include <vector>

class QLabel;
class QVBoxLayout;

// One tree of the dialog: the lookup it shows and its names.
struct TRecTree {
    QVariant RootID;
    QString RootName;
    QString LookupKeyField, LookupLeafField, LookupParentKeyField;
    QPointer<TDataSource> Source;
    QPointer<TDBTreeView> Tree;
};

class TfrmLookupTreeArray : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmLookupTreeArray(QWidget* owner = nullptr);

    // Shows the tree of the lookup (keyed, leafed and parented by the given
    // columns) modally; true when the user pressed OK. The tree of a lookup
    // is built once and shown as built on later calls.
    static bool NovaArvore(TDataSource* lookupDataSrc, const QVariant& rootId, const QString& rootName,
                           const QString& selectedName, const QString& keyField, const QString& leafField,
                           const QString& parentKeyField);
    // The selected node of the current tree.
    static QTreeWidgetItem* SelectedNode();
    // The program's dialog (made on first use) and its current tree.
    static TfrmLookupTreeArray& instance();
    TDBTreeView* currentTree() const;
    const std::vector<TRecTree>& trees() const { return trees_; }

    void btnAceitaClick() { done(mrOk); }
    void btnCancelaClick() { done(mrCancel); }

private:
    std::vector<TRecTree> trees_;
    int current_ = -1;
    QVBoxLayout* treeArea_ = nullptr;
};

class TDBLookupTreeViewZv : public TPanelZv {
    Q_OBJECT
public:
    explicit TDBLookupTreeViewZv(QWidget* parent = nullptr);
    ~TDBLookupTreeViewZv() override;

    QString RootName = QStringLiteral("Identificação");
    QVariant RootID;
    QString DataField;
    QString LookupField;
    QString LookupDisplay;
    QString LookupParentKeyField;
    TDataSource* DataSource = nullptr;
    TDataSource* LookupDataSource() const { return lookupSource_; }
    void setLookupDataSource(TDataSource* ds);

    TEditZv* txtLookUp = nullptr;
    TBitBtnZv* btnLookUp = nullptr;
    // True while the edit shows the root (nothing chosen, or the root chosen).
    bool IsInRoot() const { return txtLookUp->text() == RootName; }
    void btnLookUpClick();

private:
    void LookupFieldChange();

    TDataSource* lookupSource_ = nullptr;
    int link_ = 0;
    bool LookupAction = false;
};
