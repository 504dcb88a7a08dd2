// A whole table of the database as a dataset, with clock-based record ids
// for inserted rows.
#pragma once

#include "SqlDataset.h"

#include <cstdint>

class TADOTableZV : public corvane::SqlDataset {
public:
    TADOTableZV();
    explicit TADOTableZV(TADOConnectionZV* connection, const QString& tableName = QString());
    ~TADOTableZV() override;

    const QString& TableName() const { return tableName_; }
    void setTableName(const QString& name);

    // The order of the rows: field names separated by ";". With a server
    // cursor the value also names the index (A;B -> IndexName "A_B").
    const QString& IndexFieldNames() const { return adoIndexFieldNames_; }
    void setIndexFieldNames(const QString& value);
    const QString& IndexName() const { return indexName_; }
    void setIndexName(const QString& name) { indexName_ = name; }
    TCursorLocation CursorLocation() const { return cursorLocation_; }
    void setCursorLocation(TCursorLocation c) { cursorLocation_ = c; }

    const QString& IdField() const { return idField_; }
    void setIdField(const QString& f) { idField_ = f; }
    uint32_t LastID() const { return lastId_; }
    int PostTries() const { return postTries_; }
    void setPostTries(int n) { postTries_ = n; }

protected:
    QString selectText() const override;
    QString preferredBaseTable() const override { return tableName_; }
    void DoAfterOpen() override;
    void InternalPost() override;

private:
    QString tableName_;
    QString orderFields_; // the order in force (fields separated by ";")
    QString adoIndexFieldNames_;
    QString indexName_;
    TCursorLocation cursorLocation_ = clUseServer;
    QString idField_;
    uint32_t lastId_ = 0;
    int postTries_ = 1;
};
