/*
 * Presents a table as a dataset by building a SELECT over all its columns, with an ORDER BY taken
 * from an index or a field list. setIndexFieldNames stores the order according to the cursor
 * location, and selectText reads it when the statement is built. Inserted rows get their ids
 * through postWithNewId, which wraps the base post.
 */
#include "TADOTableZV.h"

#include "DatabaseError.h"
#include "RecordIds.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

TADOTableZV::TADOTableZV() = default;

TADOTableZV::TADOTableZV(TADOConnectionZV* connection, const QString& tableName) : tableName_(tableName)
{
    setConnection(connection);
}

TADOTableZV::~TADOTableZV() = default;

void TADOTableZV::setTableName(const QString& name)
{
    if (name == tableName_)
        return;
    if (Active())
        Close();
    tableName_ = name;
}

void TADOTableZV::setIndexFieldNames(const QString& value)
{
    if (cursorLocation_ == clUseClient) {
        adoIndexFieldNames_ = value;
    } else {
        // A server cursor is ordered through the index named by its fields.
        const QString name = QString(value).replace(';', '_');
        if (name != indexName_)
            indexName_ = name;
        adoIndexFieldNames_.clear();
    }
    // Kept for both cursor locations, because selectText falls back on it when the index yields no
    // columns. The order is part of the SELECT, so an open table has to be queried again.
    orderFields_ = value;
    if (Active())
        Requery();
}

QString TADOTableZV::selectText() const
{
    if (tableName_.isEmpty())
        throw corvane::ComponentError(QStringLiteral("Nome da tabela não definido"));
    QString sql = "SELECT * FROM [" + tableName_ + "]";
    QStringList order;
    // The columns of the index, in key order, take precedence over orderFields_. An unknown index
    // gives no rows here and leaves the list empty.
    if (cursorLocation_ == clUseServer && !indexName_.isEmpty() && connection_ && connection_->Connected()) {
        corvane::SqliteStatement st(connection_->handle(),
                                    QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
        st.bind(1, indexName_);
        while (st.step())
            order.append(st.text(0));
    }
    if (order.isEmpty())
        order = orderFields_.split(';', Qt::SkipEmptyParts);
    if (!order.isEmpty()) {
        // "Name; Id" becomes ORDER BY [Name], [Id].
        for (QString& f : order)
            f = "[" + f.trimmed() + "]";
        sql += " ORDER BY " + order.join(", ");
    }
    return sql;
}

void TADOTableZV::DoAfterOpen()
{
    corvane::SqlDataset::DoAfterOpen();
    notify(corvane::DataEvent::Scrolled, RecNo() - 1);
}

void TADOTableZV::InternalPost()
{
    corvane::postWithNewId(*this, connection_, idField_, postTries_, lastId_,
                           [this] { corvane::SqlDataset::InternalPost(); });
}
