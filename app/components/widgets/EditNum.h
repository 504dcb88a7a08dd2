// The numeric input field: a right-aligned line holding a double, showing it
// with a number pattern when not focused and without grouping while focused,
// filtering the typed keys (15 characters at most; a value the program sets
// shows whole), checking a range on leaving and marking missing values.
#pragma once

#include "ZvCommon.h"

#include <QLineEdit>
#include <functional>

class TEditNum : public QLineEdit {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TEditNum(QWidget* parent = nullptr);

    // Reading parses the current text; writing stores and redisplays.
    double Value() const;
    void setValue(double v);
    int DecimalPlaces() const { return decimalPlaces_; }
    // Rebuilds the suffix "." + zeros (at most 9); does not redisplay.
    void setDecimalPlaces(int n);
    const QString& DecimalSufix() const { return decimalSufix_; }
    bool ZeroAsBlank() const { return zeroAsBlank_; }
    void setZeroAsBlank(bool b) { zeroAsBlank_ = b; }
    bool NegativeAccepted() const { return negativeAccepted_; }
    void setNegativeAccepted(bool b) { negativeAccepted_ = b; }
    bool ChangeFocusEnter() const { return changeFocusEnter_; }
    void setChangeFocusEnter(bool b) { changeFocusEnter_ = b; }
    double MinValue() const { return minValue_; }
    void setMinValue(double v) { minValue_ = v; }
    double MaxValue() const { return maxValue_; }
    void setMaxValue(double v) { maxValue_ = v; }
    bool AllowMissing() const { return allowMissing_; }
    void setAllowMissing(bool b) { allowMissing_ = b; }
    double MissingSign() const { return missingSign_; }
    void setMissingSign(double v) { missingSign_ = v; }
    const QString& MissingDisplay() const { return missingDisplay_; }
    void setMissingDisplay(const QString& s) { missingDisplay_ = s; }
    QChar Ponto() const { return ponto_; }
    QChar Virgula() const { return virgula_; }

    // The missing test of a value.
    bool IsMissing(double x) const;
    // The value that a text stands for (missing sign, or the number read up
    // to the first character that does not fit).
    double ValueOfText(const QString& text) const;
    // Raises "Valor fora da faixa permitida" when the value lies outside a
    // set range (MinValue != MaxValue).
    void CheckRange() const;
    void Assign(const TEditNum& src);
    // Shows the stored value again (after the window is built).
    void Loaded() { setValue(value_); }

    std::function<void(TEditNum*)> OnChangeValue;
    std::function<void(TEditNum*)> OnEnter;
    std::function<void(TEditNum*)> OnExit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    QString mascara_ = QStringLiteral("###,###,##0");

private:
    void display();

    bool changeFocusEnter_ = false;
    double value_ = 0;
    bool zeroAsBlank_ = false;
    int decimalPlaces_ = 2;
    bool negativeAccepted_ = false;
    QString decimalSufix_ = QStringLiteral(".00");
    QChar ponto_;
    QChar virgula_;
    QString lastTextValue_;
    double lastValue_ = 0;
    double maxValue_ = 0;
    double minValue_ = 0;
    bool allowMissing_ = false;
    double missingSign_ = -0.05021971;
    QString missingDisplay_ = QStringLiteral("- - -");
    bool restoringFocus_ = false;
};

// The application's numeric field, with a settable pattern ("#0.0000").
class TEditNumKqz : public TEditNum {
    Q_OBJECT
public:
    explicit TEditNumKqz(QWidget* parent = nullptr);
    const QString& Mask() const { return mascara_; }
    // Shows at the next assignment of Value or the next exit.
    void setMask(const QString& m) { mascara_ = m; }
};
