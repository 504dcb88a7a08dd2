// Data-aware control wrappers: each binds to one field of a dataset through
// a FieldDataLink and carries the extension object `S`. The edit adds number
// handling: its maximum length and the decimals it keeps follow the field's
// formats, an emptied edit writes a null and the minus key is checked.
#pragma once

#include "DataSource.h"
#include "PlainChoices.h"
#include "ZvCommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#define CORVANE_DATA_CONTROL                              \
public:                                                   \
    TDataSource* DataSource() const override              \
    {                                                     \
        return link_.DataSource();                        \
    }                                                     \
    void setDataSource(TDataSource* ds) override          \
    {                                                     \
        link_.setDataSource(ds);                          \
    }                                                     \
    QString DataField() const override                    \
    {                                                     \
        return link_.FieldName();                         \
    }                                                     \
    void setDataField(const QString& f)                   \
    {                                                     \
        link_.setFieldName(f);                            \
    }                                                     \
    FieldDataLink& DataLink()                             \
    {                                                     \
        return link_;                                     \
    }                                                     \
                                                          \
protected:                                                \
    FieldDataLink link_;                                  \
    bool loading_ = false; /* the field is being shown */ \
                                                          \
public:

class TDBEditZv : public QLineEdit, public TDataControl {
    Q_OBJECT
    CORVANE_EXTENSIONS
    CORVANE_DATA_CONTROL
public:
    explicit TDBEditZv(QWidget* parent = nullptr);
    bool ChangeFocusEnter() const { return changeFocusEnter_; }
    void setChangeFocusEnter(bool b) { changeFocusEnter_ = b; }
    // The minus key is taken when set, and always over a column whose values
    // may be negative (ColunasComSinal).
    bool NegativeAccepted() const;
    void setNegativeAccepted(bool b) { negativeAccepted_ = b; }
    // Decimals kept of a typed value; -1 keeps all.
    int Arredondar() const { return arredondar_; }

    // Length and decimals from the field's formats (on entering the edit and
    // when the dataset opens or closes).
    void AdjustFormat();
    // Writes the text into the field.
    void UpdateData();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void showField();
    bool changeFocusEnter_ = false;
    bool negativeAccepted_ = false;
    int arredondar_ = -1;
    QString displayFormat_;
    QString editFormat_;
};

class TDBMemoZv : public QPlainTextEdit, public TDataControl {
    Q_OBJECT
    CORVANE_EXTENSIONS
    CORVANE_DATA_CONTROL
public:
    explicit TDBMemoZv(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// Checked for a true field (Jet's -1 included), unchecked for false.
class TDBCheckBoxZv : public QCheckBox, public TDataControl {
    Q_OBJECT
    CORVANE_EXTENSIONS
    CORVANE_DATA_CONTROL
public:
    explicit TDBCheckBoxZv(QWidget* parent = nullptr);
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    void Loaded();

private:
    QString caption2_;
};

// Item i stands for Values[i] (or for i when Values is empty).
class TDBRadioGroupZv : public TRadioGroupZv, public TDataControl {
    Q_OBJECT
    CORVANE_DATA_CONTROL
public:
    explicit TDBRadioGroupZv(QWidget* parent = nullptr);
    QStringList& Values() { return values_; }
    TDataSource* TrueDataSource() const { return trueDataSource_; }
    void setDataSourceTrue(TDataSource* ds)
    {
        trueDataSource_ = ds;
        setDataSource(ds);
    }

private:
    QStringList values_;
    TDataSource* trueDataSource_ = nullptr;
};

class TDBComboBoxZv : public TReadOnlyCombo, public TDataControl {
    Q_OBJECT
    CORVANE_EXTENSIONS
    CORVANE_DATA_CONTROL
public:
    explicit TDBComboBoxZv(QWidget* parent = nullptr);

protected:
    TExtensions* extensions() const override { return s_; }
};

class TDbSpinEditzv : public QSpinBox, public TDataControl {
    Q_OBJECT
    CORVANE_EXTENSIONS
    CORVANE_DATA_CONTROL
public:
    explicit TDbSpinEditzv(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* e) override;
};

// A date edit in the program's date format; a date typed over the whole
// selected text replaces the whole date.
class TDateEditZv : public QDateEdit {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TDateEditZv(QWidget* parent = nullptr);
    bool ChangeFocusEnter() const { return changeFocusEnter_; }
    void setChangeFocusEnter(bool b) { changeFocusEnter_ = b; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The calendar of an empty box opens on today's month.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool changeFocusEnter_ = false;
    bool sectionFilled_ = false; // the last digit typed filled a part and moved on
};

class TDBDateEditZv : public TDateEditZv, public TDataControl {
    Q_OBJECT
    CORVANE_DATA_CONTROL
public:
    explicit TDBDateEditZv(QWidget* parent = nullptr);
};
