// Plain selection wrappers: check box, radio button, radio group and the
// combo boxes, which turn read-only below the full level.
#pragma once

#include "ZvCommon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>

class TDataSource;
class FieldDataLink;

// What the check box and the radio button share: with ChangeFocusEnter the
// Enter key moves the focus on, and the caption has a second-language text.
template <class Button>
class TChoiceButton : public Button {
public:
    explicit TChoiceButton(QWidget* parent = nullptr) : Button(parent) {}
    bool ChangeFocusEnter() const { return changeFocusEnter_; }
    void setChangeFocusEnter(bool b) { changeFocusEnter_ = b; }
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    void Loaded();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool changeFocusEnter_ = false;
    QString caption2_;
};

extern template class TChoiceButton<QCheckBox>;
extern template class TChoiceButton<QRadioButton>;

class TCheckBoxZv : public TChoiceButton<QCheckBox> {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TCheckBoxZv(QWidget* parent = nullptr) : TChoiceButton(parent) {}
    // Sets the check state without running the click handlers.
    void SetCheck(bool value);
    void Assign(const QCheckBox& src);
};

class TRadioButtonZv : public TChoiceButton<QRadioButton> {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TRadioButtonZv(QWidget* parent = nullptr) : TChoiceButton(parent) {}
};

// A group of radio buttons, one per item, in `Columns` columns of equal
// width filled column by column: ceil(items / columns) buttons each.
class TRadioGroupZv : public QGroupBox {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TRadioGroupZv(QWidget* parent = nullptr);
    QStringList Items() const { return items_; }
    void setItems(const QStringList& items);
    int ItemIndex() const;
    void setItemIndex(int i);
    int Columns() const { return columns_; }
    void setColumns(int columns);
    QStringList& ItemsSecondLanguage() { return items2_; }
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    void Loaded();

signals:
    void itemIndexChanged(int index);

private:
    QStringList items_, items2_;
    QString caption2_;
    QButtonGroup* group_;
    int columns_ = 1;
    void arrangeButtons();
};

// Base of the combo boxes: below the full level typed characters, the
// moving keys and the drop-down are refused (Home and End still work).
class TReadOnlyCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TReadOnlyCombo(QWidget* parent = nullptr);
    bool ChangeFocusEnter() const { return changeFocusEnter_; }
    void setChangeFocusEnter(bool b) { changeFocusEnter_ = b; }
    void showPopup() override;

protected:
    bool readOnlySelection() const;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    virtual TExtensions* extensions() const = 0;

private:
    bool changeFocusEnter_ = false;
};

class TComboBoxZv : public TReadOnlyCombo {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TComboBoxZv(QWidget* parent = nullptr);
    QStringList& ItemsSecondLanguage() { return items2_; }
    void Loaded();

protected:
    TExtensions* extensions() const override { return s_; }

private:
    QStringList items2_;
};

class TComboBoxcxZv : public TReadOnlyCombo {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TComboBoxcxZv(QWidget* parent = nullptr) : TReadOnlyCombo(parent) {}

protected:
    TExtensions* extensions() const override { return s_; }
};

// A combo box listing the rows of a dataset: it shows the list fields and
// its value is the key field of the chosen row.
class TLookupComboBoxZv : public TReadOnlyCombo {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TLookupComboBoxZv(QWidget* parent = nullptr);
    ~TLookupComboBoxZv() override;

    TDataSource* ListSource() const;
    void setListSource(TDataSource* ds);
    const QString& KeyFieldName() const { return keyField_; }
    void setKeyFieldName(const QString& f);
    // Fields shown, separated by ";".
    const QString& ListFieldNames() const { return listFields_; }
    void setListFieldNames(const QString& f);
    int DropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int w) { dropDownWidth_ = w; }
    // Key of the chosen row (null when none).
    QVariant EditValue() const;
    // Clears the choice without raising OnValueChanged.
    void Clear();
    // Fills the list again from the dataset.
    void refill();

    std::function<void(TLookupComboBoxZv*)> OnValueChanged;

protected:
    TExtensions* extensions() const override { return s_; }

private:
    FieldDataLink* link_;
    QString keyField_, listFields_;
    int dropDownWidth_ = 0;
    bool filling_ = false;
};
