// One column of a dataset: name, type, display attributes and access to the
// value of the dataset's current record (or of its edit buffer).
#pragma once

#include "FieldTypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace corvane {
class SqlDataset;
}

class TField {
public:
    TField(corvane::SqlDataset* owner, int index, QString name, TFieldType type);

    const QString& FieldName() const { return name_; }
    TFieldType DataType() const { return type_; }
    int Index() const { return index_; }
    corvane::SqlDataset* DataSet() const { return owner_; }

    // Value of the current record; a null QVariant for NULL or an empty dataset.
    QVariant Value() const;
    // Writes into the edit buffer; the dataset must be editing or inserting
    // (an edit is started as Delphi's auto-edit does when the dataset browses).
    void setValue(const QVariant& v);
    bool IsNull() const;
    void Clear() { setValue(QVariant()); }

    // Conversions of the current value. AsString gives "" for NULL, numbers as
    // the default float text, dates "YYYY-MM-DD HH:MM:SS"; the numeric forms
    // give 0 for NULL and raise for text that is not a number.
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    void setAsString(const QString& s) { setValue(s); }
    void setAsInteger(int v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }

    // Display attributes used by grids and data-aware controls.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString& s) { displayLabel_ = s; }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool Required() const { return required_; }
    void setRequired(bool v) { required_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    int Size() const { return size_; }
    void setSize(int n) { size_ = n; }
    // Formats of the controls and grids: number pattern shown, pattern while
    // editing, edit mask, width in characters (0 = by type) and a free tag.
    const QString& DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& f) { displayFormat_ = f; }
    const QString& EditFormat() const { return editFormat_; }
    void setEditFormat(const QString& f) { editFormat_ = f; }
    const QString& EditMask() const { return editMask_; }
    void setEditMask(const QString& m) { editMask_ = m; }
    int DisplayWidth() const;
    void setDisplayWidth(int n) { displayWidth_ = n; }
    int Tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Where the column comes from: the base table and column when the engine
    // knows them (empty for expressions); such columns are written back on Post.
    const QString& OriginTable() const { return originTable_; }
    const QString& OriginColumn() const { return originColumn_; }
    void setOrigin(const QString& table, const QString& column)
    {
        originTable_ = table;
        originColumn_ = column;
    }

    // The value converted to this field's type (as stored in the buffer).
    QVariant coerce(const QVariant& v) const;

private:
    corvane::SqlDataset* owner_;
    int index_;
    QString name_;
    TFieldType type_;
    QString displayLabel_;
    bool visible_ = true;
    bool required_ = false;
    bool readOnly_ = false;
    int size_ = 0;
    QString displayFormat_;
    QString editFormat_;
    QString editMask_;
    int displayWidth_ = 0;
    int tag_ = 0;
    QString originTable_;
    QString originColumn_;
};

// The stored width, or the usual width of the type: a text's size (20 when
// unsized), 6 for a small integer, 11 for an integer, 10 for reals and dates.
inline int TField::DisplayWidth() const
{
    if (displayWidth_ > 0)
        return displayWidth_;
    switch (type_) {
    case ftSmallint:
        return 6;
    case ftInteger:
    case ftLargeint:
    case ftAutoInc:
        return 11;
    case ftBoolean:
        return 5;
    case ftDateTime:
        return 18;
    case ftFloat:
    case ftCurrency:
    case ftDate:
    case ftTime:
        return 10;
    default:
        return size_ > 0 ? size_ : 20;
    }
}
