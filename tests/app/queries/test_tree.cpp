// The data-aware tree and the lookup tree dialog and edit.
#include "DataSource.h"
#include "QueriesTestSupport.h"
#include "TADOQueryZv.h"
#include "TDBTreeView.h"
#include "TField.h"
#include "TfrmLookupTreeArray.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using querytest::QueryTest;

namespace {

// One row for either lookup table: TAX and LUGAR have the same three columns in the same order, so
// fill() can serve both.
struct Row {
    int id;
    const char* nome;
    QVariant pai; // null: a top row
};

// Writes the tree as text, one node a line, with two blanks for each level and "  <" after the
// current node. A selected child of the root reads "  A  <", so one string checks shape, order and
// selection together.
QString treeText(const QTreeWidget& tree)
{
    QStringList out;
    // A std::function taken by reference, because the lambda has to call itself for the children.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* n, int depth) {
        out << QString(depth * 2, QLatin1Char(' ')) + n->text(0) + (tree.currentItem() == n ? "  <" : "");
        for (int i = 0; i < n->childCount(); ++i)
            walk(n->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return out.join('\n');
}

class TreeTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        // The two tables differ only in their names, so a lookup that used the other one's fields
        // or rows would be noticed. PAI has no foreign key, which lets a test store a parent that
        // does not exist.
        db->ExecuteNative(QStringLiteral("CREATE TABLE TAX (ID INTEGER PRIMARY KEY, NOME TEXT, PAI INTEGER)"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE LUGAR (LID INTEGER PRIMARY KEY, LNOME TEXT, LSUP INTEGER)"));
    }
    // Replaces the whole content of the table. A query that is already open has to be closed and
    // opened again to show the new rows.
    void fill(const std::vector<Row>& rows, const QString& table = QStringLiteral("TAX"))
    {
        exec(QStringLiteral("DELETE FROM ") + table);
        for (const Row& r : rows)
            exec(QStringLiteral("INSERT INTO %1 VALUES (:P1, :P2, :P3)").arg(table),
                 {r.id, QString::fromUtf8(r.nome), r.pai});
    }
    // A tree over TAX.
    std::unique_ptr<TDBTreeView> tree(TADOQueryZv& q, TDataSource& src)
    {
        auto t = std::make_unique<TDBTreeView>();
        t->setLookupKeyField(QStringLiteral("ID"));
        t->setLookupLeafField(QStringLiteral("NOME"));
        t->setLookupParentKeyField(QStringLiteral("PAI"));
        src.setDataSet(&q);
        t->setLookupDataSource(&src);
        // Opened last, when the field names and the source are in place, so the rows reach a tree
        // that is ready for them. The tree works on the caller's query and source, so both must
        // outlive it; the tests declare them first for that reason.
        q.Open();
        return t;
    }
};

const QVariant null;

TEST_F(TreeTest, RowsHangUnderTheirParentsSortedByText)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* expected;
    };
    // The root "Classificação" is not a row of the table, and it is the current node when there
    // are no rows. The node selected otherwise is the first top row read, not the first shown:
    // Peixes has key 1 and is selected although Aves sorts above it. Under Atum, Zeta is read
    // before Alfa but shown after it.
    const Case cases[] = {
        {"empty lookup", {}, "Classificação  <"},
        {"children sorted at every level, first top row selected",
         {{1, "Peixes", null},
          {2, "Tubarão", 1},
          {3, "Atum", 1},
          {4, "Aves", null},
          {5, "Bagre", 1},
          {6, "Zeta", 3},
          {7, "Alfa", 3}},
         "Classificação\n  Aves\n  Peixes  <\n    Atum\n      Alfa\n      Zeta\n    Bagre\n    Tubarão"},
        {"a parent 0 is no top row without a key 0", {{1, "A", null}, {2, "B", 0}}, "Classificação\n  A  <"},
        {"an orphan and its descendants are left out, its siblings stay",
         {{1, "A", null}, {2, "Orfão", 99}, {3, "Neto", 2}, {4, "Filho", 1}},
         "Classificação\n  A  <\n    Filho"},
        {"a child read before its parent", {{5, "Filho", 9}, {9, "Pai", null}}, "Classificação\n  Pai  <\n    Filho"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.rows);
        // No ORDER BY: the sorting has to come from the tree. SQLite reads this table by its
        // integer key, so in the last case Filho (5) does arrive before its parent Pai (9).
        TADOQueryZv q(db.get(), QStringLiteral("SELECT * FROM TAX"));
        TDataSource src;
        auto t = tree(q, src);
        EXPECT_EQ(treeText(*t), QString::fromUtf8(c.expected));
    }
}

TEST_F(TreeTest, KeyValueSelectsAndMovesTheLookup)
{
    fill({{1, "A", null}, {2, "B", 1}, {3, "C", null}});
    TADOQueryZv q(db.get(), QStringLiteral("SELECT * FROM TAX ORDER BY ID"));
    TDataSource src;
    auto t = tree(q, src);
    // Setting the key moves two things together, the selected node and the current record of the
    // lookup query.
    t->setKeyValue(2);
    ASSERT_TRUE(t->SelectedData());
    EXPECT_EQ(t->SelectedData()->Nome, QStringLiteral("B"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    // A null key clears the selection and sends the query back to its first record. A key that no
    // row has, such as 77, ends the same way instead of raising an error.
    t->setKeyValue(QVariant());
    EXPECT_EQ(t->currentItem(), nullptr);
    EXPECT_EQ(q.RecNo(), 1);
    t->setKeyValue(77);
    EXPECT_EQ(t->currentItem(), nullptr);
    EXPECT_EQ(q.RecNo(), 1);

    // A click on a node chooses it; on the root, nothing.
    t->show();
    // The root's children are A and C, as B hangs under A, so C is child 1.
    QTreeWidgetItem* c = t->topLevelItem(0)->child(1);
    ASSERT_EQ(c->text(0), QStringLiteral("C"));
    t->scrollToItem(c);
    // The click goes to the viewport, which is the widget that receives the mouse in an item view
    // and the one visualItemRect() measures from.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(c).center());
    EXPECT_EQ(t->KeyValue(), QVariant(3));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(0)).center());
    EXPECT_TRUE(t->KeyValue().isNull());

    // A tree below the full level ignores the mouse.
    t->S()->setAccessLevel(alReadOnly);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(c).center());
    EXPECT_TRUE(t->KeyValue().isNull());
}

TEST_F(TreeTest, NamesAreCheckedAndAFixedTreeIsNotRebuilt)
{
    fill({{1, "A", null}});
    TADOQueryZv q(db.get(), QStringLiteral("SELECT * FROM TAX"));
    TDataSource src;
    auto t = tree(q, src);
    try {
        t->setLookupParentKeyField(QStringLiteral("ID"));
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "LookupParentKeyField MUST be diferent from LookupKeyField");
    }
    EXPECT_THROW(t->setLookupParentKeyField(QStringLiteral("NADA")), std::exception);
    // The valid name is set again after two refusals, and the tree must come out as it was before
    // them.
    t->setLookupParentKeyField(QStringLiteral("PAI"));
    EXPECT_EQ(treeText(*t), QStringLiteral("Classificação\n  A  <"));
    // From here on neither the new row B nor the new root name may show, although the query is
    // opened again.
    t->AllowRebuild = false;
    fill({{1, "A", null}, {2, "B", null}});
    q.Close();
    q.Open();
    t->setRootName(QStringLiteral("Outro"));
    EXPECT_EQ(treeText(*t), QStringLiteral("Classificação\n  A  <"));
}

TEST_F(TreeTest, EachLookupOfTheDialogShowsItsOwnRows)
{
    fill({{1, "Peixes", null}, {2, "Atum", 1}});
    fill({{10, "Brasil", null}, {11, "Santos", 10}}, QStringLiteral("LUGAR"));
    TADOQueryZv taxa(db.get(), QStringLiteral("SELECT * FROM TAX"));
    TADOQueryZv lugares(db.get(), QStringLiteral("SELECT * FROM LUGAR"));
    // Each source is tied to its own query, while the lookups share one dialog through
    // TfrmLookupTreeArray::instance(). The test checks that the dialog does not mix them up.
    TDataSource srcTaxa(nullptr, &taxa), srcLugares(nullptr, &lugares);
    taxa.Open();
    lugares.Open();

    TDBLookupTreeViewZv editTaxa, editLugares;
    editTaxa.LookupField = QStringLiteral("ID");
    editTaxa.LookupDisplay = QStringLiteral("NOME");
    editTaxa.LookupParentKeyField = QStringLiteral("PAI");
    editTaxa.setLookupDataSource(&srcTaxa);
    editLugares.LookupField = QStringLiteral("LID");
    editLugares.LookupDisplay = QStringLiteral("LNOME");
    editLugares.LookupParentKeyField = QStringLiteral("LSUP");
    editLugares.setLookupDataSource(&srcLugares);

    QString seen;
    // Pick "Santos" in the second lookup's tree and confirm.
    onModal([&](QWidget*) {
        TDBTreeView* t = TfrmLookupTreeArray::instance().currentTree();
        seen = treeText(*t);
        t->setCurrentItem(t->topLevelItem(0)->child(0)->child(0));
        t->setKeyValue(11);
        TfrmLookupTreeArray::instance().btnAceitaClick();
    });
    editLugares.btnLookUpClick();
    EXPECT_EQ(seen, QStringLiteral("Identificação  <\n  Brasil\n    Santos"));
    EXPECT_EQ(editLugares.txtLookUp->text(), QStringLiteral("Santos"));
    // Accepting does more than fill the edit: the lookup query is moved to the chosen row, key 11.
    EXPECT_EQ(lugares.FieldByName(QStringLiteral("LID")).AsInteger(), 11);
    EXPECT_FALSE(editLugares.IsInRoot());

    // The first lookup gets its own tree; OK on the root shows the root.
    onModal([&](QWidget*) {
        TDBTreeView* t = TfrmLookupTreeArray::instance().currentTree();
        seen = treeText(*t);
        t->setCurrentItem(t->topLevelItem(0));
        TfrmLookupTreeArray::instance().btnAceitaClick();
    });
    editTaxa.btnLookUpClick();
    // The mark is on the root, so the choice of Santos made in the other lookup has not carried
    // over.
    EXPECT_EQ(seen, QStringLiteral("Identificação  <\n  Peixes\n    Atum"));
    EXPECT_EQ(editTaxa.txtLookUp->text(), QStringLiteral("Identificação"));
    EXPECT_TRUE(editTaxa.IsInRoot());

    // Cancel keeps the edit's text.
    onModal([&](QWidget*) { TfrmLookupTreeArray::instance().btnCancelaClick(); });
    editLugares.btnLookUpClick();
    EXPECT_EQ(editLugares.txtLookUp->text(), QStringLiteral("Santos"));

    // An empty lookup opens nothing.
    fill({}, QStringLiteral("LUGAR"));
    // The open query still holds the old rows; opening it again lets the lookup see that the table
    // is empty.
    lugares.Close();
    lugares.Open();
    // A text that belongs to no row, so any change made by the click would show. No answer is
    // registered for a dialog here, since none may open.
    editLugares.txtLookUp->setText(QStringLiteral("antes"));
    editLugares.btnLookUpClick();
    EXPECT_EQ(editLugares.txtLookUp->text(), QStringLiteral("antes"));
}

} // namespace
