// Plain edit wrappers: single-line and multi-line edits and the spin edit.
#pragma once

#include "ZvCommon.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

class TEditZv : public QLineEdit {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TEditZv(QWidget* parent = nullptr) : QLineEdit(parent) {}
    bool ChangeFocusEnter() const { return changeFocusEnter_; }
    void setChangeFocusEnter(bool b) { changeFocusEnter_ = b; }
    // Copies geometry, state, texts, colours, read-only flag and `S`.
    void Assign(const TEditZv& src);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool changeFocusEnter_ = false;
};

class TMemoZv : public QPlainTextEdit {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TMemoZv(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
    QStringList& LinesSecondLanguage() { return lines2_; }
    // Applies the second-language lines (call once the control is built).
    void Loaded();

private:
    QStringList lines2_;
};

class TSpinEditzv : public QSpinBox {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TSpinEditzv(QWidget* parent = nullptr) : QSpinBox(parent) {}
};
